// The player comparisons: sums over a league put together here, the week
// columns, the sort, its own menu bar in the main window and its printout.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "core/Model.h"
#include "core/frmKVR.h"
#include "reports/TeamPlayerComparisons.h"
#include "reports/frmTeamHistoryReport.h"
#include "reports/frmTeamPlayerComparisons.h"
#include "reports/gui/ReportList.h"
#include "support/Controls.h"
#include "support/ReportListTexts.h"
#include "support/FakeScreen.h"
#include "support/PrintedPages.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"

namespace {
// A 16-week league; team 0 has 12 slots in use and an earlier player still
// in slot 12. Player k of the team scores k + w + 1 points in week w.
struct ComparisonLeague {
    TempAppDir app;
    ComparisonLeague() {
        startLeague("Cmp", "Cmp League", 16, 2);
        League.Teams[0].TeamName = "Anchors";
        League.Teams[1].TeamName = "Bees";
        for (int s = 0; s < 13; ++s) {
            RosterSlot& slot = League.Teams[0].Players[size_t(s)];
            slot.Name = QStringLiteral("Player %1").arg(QChar('A' + (s * 5) % 13));
            slot.Position = s % 2 ? "OF" : "C";
            slot.ID = int16_t(s + 1);
            for (int w = 0; w < 16; ++w) {
                slot.FP[size_t(w)] = float(s + w + 1);
                slot.Status[size_t(w)] = int16_t((s + w) % 5);
            }
        }
        PlayerCount[0] = 12;
        RosterSlot& b = League.Teams[1].Players[0];
        b.Name = "Decimal";
        b.FP[0] = 12.34f;
        b.FP[1] = 3.5f;
        PlayerCount[1] = 1;
    }
};

// Sum of player s's points of weeks a..b (indexes), added in week order in
// single precision as the report adds them.
QString sum(int s, int a, int b) {
    float total = 0;
    for (int w = a; w <= b; ++w) total += float(s + w + 1);
    return QString::number(double(total), 'f', 1);
}
}  // namespace

TEST(TeamPlayerComparisons, WeekColumnsAndSums) {
    ComparisonLeague league;
    struct Case {
        int week;   // index chosen
        QStringList weekColumns;
        int first;  // first week index of Last 5
    } cases[] = {
        {0, {"Wk 1"}, 0},
        {2, {"Wk 1", "Wk 2", "Wk 3"}, 0},
        {7, {"Wk 4", "Wk 5", "Wk 6", "Wk 7", "Wk 8"}, 3},
        {15, {"Wk 12", "Wk 13", "Wk 14", "Wk 15", "Wk 16"}, 11},
    };
    frmTeamPlayerComparisons w;
    w.Form_Load();
    auto* l = control<ReportList>(w, "ListView1");
    auto* week = control<QComboBox>(w, "cboWeek");
    ASSERT_EQ(week->count(), 16);
    EXPECT_EQ(control<QComboBox>(w, "cboTeam")->count(), 2);
    for (const Case& c : cases) {
        week->setCurrentIndex(c.week);
        EXPECT_EQ(listCaptions(l), QStringList({"Player", "Position", "Status", "STD", "Last 5"}) + c.weekColumns)
            << c.week;
        // Twelve slots in use: the player still in slot 12 is not shown.
        ASSERT_EQ(l->rowCount(), 12) << c.week;
        for (int s : {0, 11}) {
            const QStringList cells = listRow(l, s);
            EXPECT_EQ(cells[0], QStringLiteral("Player %1").arg(QChar('A' + (s * 5) % 13)));
            EXPECT_EQ(cells[2], QString::number((s + c.week) % 5));
            EXPECT_EQ(cells[3], sum(s, 0, c.week)) << c.week;
            EXPECT_EQ(cells[4], sum(s, c.first, c.week)) << c.week;
            for (int k = c.first; k <= c.week; ++k) EXPECT_EQ(cells[5 + k - c.first], sum(s, k, k));
        }
    }
}

TEST(TeamPlayerComparisons, SinglePrecisionSumsAndWidths) {
    ComparisonLeague league;
    ReportColWidth[6] = "650";
    frmTeamPlayerComparisons w;
    w.Form_Load();
    auto* l = control<ReportList>(w, "ListView1");
    // Right after loading every column from the second is 500 wide.
    for (int c = 2; c <= l->columnCount(); ++c) EXPECT_EQ(l->columnWidthTwips(c), 500) << c;
    EXPECT_EQ(l->columnWidthTwips(1), 2000);
    control<QComboBox>(w, "cboTeam")->setCurrentIndex(1);
    control<QComboBox>(w, "cboWeek")->setCurrentIndex(1);
    // 12.34 + 3.5 in single precision is 15.84: 15.8 as STD and as Last 5.
    EXPECT_EQ(listRow(l, 0), (QStringList{"Decimal", "", "0", "15.8", "15.8", "12.3", "3.5"}));
    EXPECT_EQ(l->columnWidthTwips(6), 600);
    EXPECT_EQ(l->columnWidthTwips(7), 600);
    EXPECT_EQ(l->columnWidthTwips(4), 500);
}

TEST(TeamPlayerComparisons, HeaderClicksSort) {
    ComparisonLeague league;
    frmTeamPlayerComparisons w;
    w.Form_Load();
    auto* l = control<ReportList>(w, "ListView1");
    control<QComboBox>(w, "cboWeek")->setCurrentIndex(2);
    clickHeader(l, 4);   // the highest season total first
    EXPECT_EQ(listColumn(l, 4).first(), sum(11, 0, 2));
    EXPECT_EQ(listColumn(l, 4).last(), sum(0, 0, 2));
    clickHeader(l, 1);   // names A to Z
    QStringList names = listColumn(l, 1);
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted);
    EXPECT_EQ(names.first(), "Player A");
}

TEST(TeamPlayerComparisons, NoTeamsOrNoWeeksShowEmptyLists) {
    for (const auto& [weeks, teams] : {std::pair{0, 2}, std::pair{3, 0}}) {
        ComparisonLeague league;
        League.NumWeeks = int16_t(weeks);
        NumTeams = int16_t(teams);
        frmTeamPlayerComparisons w;
        w.Form_Load();
        EXPECT_EQ(control<ReportList>(w, "ListView1")->rowCount(), 0) << weeks << " " << teams;
        EXPECT_TRUE(LoadTeamPlayerComparisons(0, std::max(weeks - 1, 0)).empty()) << weeks << " " << teams;
    }
}

TEST(TeamPlayerComparisons, OwnMenuBarStandsInForTheMainMenus) {
    ComparisonLeague league;
    FakeScreen fake;
    frmKVR main;
    main.show();
    auto visibleBar = [&main] {
        QStringList out;
        for (QAction* a : main.menuBar()->actions())
            if (a->isVisible()) out << a->text();
        return out;
    };
    const QStringList mainMenus = visibleBar();
    ASSERT_FALSE(mainMenus.isEmpty());
    OpenTeamPlayerComparisons();
    QApplication::processEvents();
    EXPECT_EQ(visibleBar(), (QStringList{"Close", "Print"}));

    OpenTeamHistoryReport();   // another child active: the main menus are back
    QApplication::processEvents();
    EXPECT_EQ(visibleBar(), mainMenus);

    QMdiSubWindow* comparisons = nullptr;
    for (QMdiSubWindow* sub : main.MDIArea->subWindowList())
        if (sub->widget()->objectName() == "frmTeamPlayerComparisons") comparisons = sub;
    ASSERT_TRUE(comparisons);
    main.MDIArea->setActiveSubWindow(comparisons);
    QApplication::processEvents();
    EXPECT_EQ(visibleBar(), (QStringList{"Close", "Print"}));

    // Its "Close" closes it, and the main menus come back.
    for (QAction* a : main.menuBar()->actions())
        if (a->text() == "Close") a->trigger();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(visibleBar(), mainMenus);
    for (QMdiSubWindow* sub : main.MDIArea->subWindowList())
        EXPECT_NE(sub->widget()->objectName(), "frmTeamPlayerComparisons");
    main.MDIArea->closeAllSubWindows();
    QApplication::processEvents();
    EXPECT_EQ(visibleBar(), mainMenus);
}

TEST(TeamPlayerComparisons, PrintoutOnThePrinter) {
    if (!PrintedPages::toolsPresent()) GTEST_SKIP() << "poppler-utils are not installed (scripts/setup.sh installs them)";
    ComparisonLeague league;
    frmTeamPlayerComparisons w;
    w.Form_Load();
    control<QComboBox>(w, "cboWeek")->setCurrentIndex(2);
    FakeScreen fake;
    PrintedPages pages(fake, league.app.file("Send Files/comparisons.pdf"));
    w.mnuPrint->trigger();
    ASSERT_TRUE(pages.printed());
    const QStringList lines = pages.lines();
    const QStringList words = pages.words();
    ASSERT_GE(words.size(), 14) << lines.join('\n').toStdString();
    EXPECT_EQ(words[0], "Cmp League - Player Comparisons by Team");
    EXPECT_EQ(words[1], "Team: Anchors Status Shown for Week: Week 3");
    EXPECT_EQ(words[2], "Player Position Status STD Last 5 Wk 1 Wk 2 Wk 3");
    EXPECT_EQ(words[3], "Player A C 2 " + sum(0, 0, 2) + " " + sum(0, 0, 2) + " 1.0 2.0 3.0");
    EXPECT_EQ(words.size(), 3 + 12);
}
