#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>

#include "core/AtomicSave.h"
#include "core/LeagueFiles.h"
#include "core/Paths.h"
#include "core/Model.h"
#include "processing/PlayerFiles.h"
#include "reports/WeeklyTeamReport.h"
#include "reports/frmWeeklyTeamReport.h"
#include "reports/gui/ReportList.h"
#include "reports/gui/ReportOutputs.h"
#include "reports/gui/ReportWindow.h"
#include "support/FakeScreen.h"
#include "support/MainWindowFixture.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"
#include "support/WeekRecords.h"

namespace {
PlayerRecord record(const char* name, const char* team, std::initializer_list<std::pair<int, float>> stats,
                    int16_t units) {
    // The roster slot's position stands in for the record's "XX".
    return playerRecord(name, "1", team, "XX", stats, units);
}

void slot(int t, int s, const char* name, const char* pos, int16_t recNo, int16_t status) {
    setWeekOneSlot(t, s, name, int16_t(s + 1), pos, recNo, status);
}

// One team, two weeks. Offense QB and K, defense K and DL (K in both).
// Offensive plays TD 6, FG 3, a play without code, YD 0.5; defensive SK 2.
struct SmallLeague {
    TempAppDir app;
    SmallLeague() {
        startLeague("Small", "Small League", 2, 1);
        League.Teams[0].TeamName = "Eagles & <Co>";
        setOwnPositions(League.OffPositions, {"QB", "K"});
        setOwnPositions(League.DefPositions, {"K", "DL"});
        ScoringRules.OffUnitCode = "G ";
        ScoringRules.DefUnitCode = "  ";
        ScoringRules.OffPlays[0] = {FixedText<25>("Touchdown"), FixedText<4>("TD"), 6};
        ScoringRules.OffPlays[1] = {FixedText<25>("Field goal"), FixedText<4>("FG"), 3};
        ScoringRules.OffPlays[2] = {FixedText<25>("No code"), FixedText<4>(""), 1};
        ScoringRules.OffPlays[3] = {FixedText<25>("Yards"), FixedText<4>(" YD "), 0.5f};
        ScoringRules.DefPlays[0] = {FixedText<25>("Sack"), FixedText<4>("SK"), 2};

        const std::vector<PlayerRecord> week1{
            record("Ann", "AAA", {{0, 2}, {1, 1}, {3, 10}}, 2),   // 12 + 3 + 5 = 20 points
            record("Bob", "BBB", {{0, 1}}, 0),                    // kicker: offense values, 6 points
            record("Cal", "CCC", {{0, 3}}, 1),                    // 3 sacks, 6 points
            record("Dan", "DDD", {{0, 1}}, 1),
            record("Eve", "EEE", {{0, 1}}, 1),
            record("Fay", "FFF", {{1, 2}}, 3),                    // 6 points
        };
        EXPECT_TRUE(writePlayerFile(app.file("Leagues/Player Files/Small Week 1"), week1));
        slot(0, 0, "Ann", "QB", 1, 1);
        slot(0, 1, "Bob", "K", 2, 0);
        slot(0, 2, "Nobody", "QB", 0, 1);    // no record this week
        slot(0, 3, "Cal", "DL", 3, 1);
        slot(0, 4, "Dan", "QB", 4, 3);       // cut
        slot(0, 5, "Eve", "QB", 5, 4);       // traded
        slot(0, 6, "Fay", "QB", 6, 2);       // injured reserve
        slot(0, 7, "Ghost", "QB", 99, 1);    // past the end of the file
        slot(0, 8, "Stale", "QB", 1, 1);     // beyond the slots in use
        PlayerCount[0] = 8;
        League.Teams[0].History.OffFP[0] = 20.5f;
        League.Teams[0].History.DefFP[0] = 6;
        League.Teams[0].History.TotFP[0] = 26.5f;
        League.Teams[0].History.OffFP[1] = 1.25f;
    }
};

QStringList names(const std::vector<QStringList>& rows) {
    QStringList out;
    for (const auto& r : rows) out << r[0].trimmed();
    return out;
}
}  // namespace

TEST(WeeklyTeamReportLogic, RowsScoresAndColumns) {
    SmallLeague league;
    FakeScreen fake;
    const WeeklyTeamReport r = LoadWeeklyTeamReport(0, 0);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(r.offense, "20.50");
    EXPECT_EQ(r.defense, "6.00");
    EXPECT_EQ(r.total, "26.50");
    EXPECT_EQ(names(r.offRows), (QStringList{"Ann", "Bob", "Fay"}));
    EXPECT_EQ(names(r.defRows), (QStringList{"Bob", "Cal"}));
    ASSERT_EQ(r.offRows.size(), 3u);
    EXPECT_EQ(r.offRows[0], (QStringList{"Ann" + QString(17, ' '), "AAA ", "QB  ", "2.0", "20.00", "10.00", "1", "2.0",
                                         "1.0", "10.0"}));
    // Zero units: no points per unit; a kicker in both tables has the same points in both lists.
    EXPECT_EQ(r.offRows[1][4], "6.00");
    EXPECT_EQ(r.offRows[1][5], "");
    EXPECT_EQ(r.defRows[0][4], "6.00");
    EXPECT_EQ(r.defRows[0].size(), 8);   // one defensive play column
    EXPECT_EQ(r.defRows[1], (QStringList{"Cal" + QString(17, ' '), "CCC ", "DL  ", "1.0", "6.00", "6.00", "1", "3.0"}));
    EXPECT_EQ(r.offRows[2][6], "2");

    const WeeklyTeamColumns off = weeklyTeamColumns(true);
    EXPECT_EQ(off.captions, (QStringList{"Name", "Team", "Pos", "G", "FP", "FP/G", "Status", "TD", "FG", "YD"}));
    EXPECT_EQ(off.plays, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(weeklyTeamColumns(false).captions.mid(3, 3), (QStringList{"", "FP", "FP/"}));
}

TEST(WeeklyTeamReportLogic, MissingPlayerFile) {
    SmallLeague league;
    FakeScreen fake;
    const WeeklyTeamReport r = LoadWeeklyTeamReport(0, 1);
    EXPECT_TRUE(r.fileMissing);
    EXPECT_FALSE(r.fileUnreadable);
    EXPECT_TRUE(r.offRows.empty());
    EXPECT_EQ(r.offense, "1.25");
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, "File Error");
    EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(fake.messages[0].text, "Tallyforge cannot locate the following file:\r\n\r\n" +
                                         league.app.file("Leagues/Player Files/Small Week 2") + "\r\n\r\n");
}

TEST(WeeklyTeamReportLogic, PlayerFileThatCannotBeRead) {
    SmallLeague league;
    // A file that is there but gives a read error (whoever runs the test).
    const QString path = league.app.file("Leagues/Player Files/Small Week 2");
    if (!QFile::link("/proc/self/mem", path) || !FileExists(path))
        GTEST_SKIP() << "no unreadable file can be made here";
    FakeScreen fake;
    const WeeklyTeamReport r = LoadWeeklyTeamReport(0, 1);
    EXPECT_FALSE(r.fileMissing);
    EXPECT_TRUE(r.fileUnreadable);
    EXPECT_TRUE(r.offRows.empty());
    EXPECT_TRUE(r.defRows.empty());
    EXPECT_EQ(r.offense, "1.25");
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, "File Error");
    EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
    EXPECT_EQ(fake.messages[0].text, "Tallyforge cannot read the following file:\r\n\r\n" + path + "\r\n\r\n");
}

TEST(WeeklyTeamReportWindow, LoadsSortsAndWritesItsReport) {
    SmallLeague league;
    // The window reads the roster and history files again when it opens.
    std::vector<RosterTeam> roster(1);
    roster[0].count = PlayerCount[0];
    roster[0].players = League.Teams[0].Players;
    ASSERT_TRUE(saveWholeFile(rosterFilePath(), formatRosterFile(roster, League.NumWeeks)));
    std::vector<TeamHistory> history(1);
    history[0].OffPlayFP[0][0] = 20.5f;
    history[0].DefPlayFP[0][0] = 6;
    ASSERT_TRUE(saveWholeFile(historyFilePath(), formatHistoryFile(history, League.NumWeeks)));
    League.Teams[0].History = TeamHistory{};
    ReportColWidth[2] = "400";

    FakeScreen fake;
    frmWeeklyTeamReport w;
    w.Form_Load();
    auto* list1 = w.findChild<ReportList*>("ListView1");
    auto* list2 = w.findChild<ReportList*>("ListView2");
    ASSERT_TRUE(list1 && list2);
    EXPECT_EQ(w.findChild<QLineEdit*>("txtScore(2)")->text(), "26.50");
    EXPECT_EQ(w.findChild<QComboBox*>("cboWeek")->currentText(), "Week 1");
    ASSERT_EQ(list1->rowCount(), 3);
    EXPECT_EQ(list1->columnCount(), 10);
    EXPECT_EQ(list1->columnCaption(10), "YD");
    EXPECT_EQ(list1->cellText(0, 10), "10.0");
    EXPECT_EQ(list1->columnWidthTwips(1), 1500);
    EXPECT_EQ(list1->columnWidthTwips(10), 400);
    EXPECT_EQ(list2->columnCaption(4), "");
    EXPECT_EQ(list2->columnCaption(6), "FP/");

    w.ListView1_ColumnClick(7);   // status, descending, one decimal
    EXPECT_EQ(list1->cellText(0, 1).trimmed(), "Fay");
    EXPECT_EQ(list1->cellText(0, 7), "2.0");
    EXPECT_EQ(list1->cellText(1, 7), "1.0");
    w.ListView1_ColumnClick(4);   // units with two decimals
    EXPECT_EQ(list1->cellText(0, 4), "3.00");
    w.ListView1_ColumnClick(6);   // the empty points-per-unit cell becomes zero
    EXPECT_EQ(list1->cellText(2, 6), "0.00");
    w.ListView1_ColumnClick(1);   // names ascending as text
    EXPECT_EQ(list1->cellText(0, 1).trimmed(), "Ann");

    WidgetReportSource source(&w);
    ReportFileTarget f;
    WriteReportText(source, f, 0, QString());
    const QString text = QString::fromLatin1(f.bytes());
    EXPECT_TRUE(text.startsWith("Team:   Eagles & <Co>     Week:   Week 1\r\n"
                                "Total Score:  26.50     Offense:   20.50     Defense:   6.00\r\n\r\nName"))
        << text.toStdString();

    // A week whose player file is missing: message, that week's scores, empty
    // lists -- already while the message is up.
    QString scoreBehindBox;
    int rowsBehindBox = -1;
    fake.onMessage = [&](const FakeScreen::Message&) {
        scoreBehindBox = w.findChild<QLineEdit*>("txtScore(2)")->text();
        rowsBehindBox = list1->rowCount() + list2->rowCount();
    };
    w.findChild<QComboBox*>("cboWeek")->setCurrentIndex(1);
    fake.onMessage = nullptr;
    EXPECT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(scoreBehindBox, "0.00");
    EXPECT_EQ(rowsBehindBox, 0);
    EXPECT_EQ(list1->rowCount(), 0);
    EXPECT_EQ(list2->rowCount(), 0);
    EXPECT_EQ(w.findChild<QLineEdit*>("txtScore(0)")->text(), "0.00");
}

TEST(WeeklyTeamReportWindow, SelectorsAndScoreBoxesAreWhite) {
    TempAppDir app;
    // A desktop whose boxes are not white by default.
    const QPalette saved = QApplication::palette();
    QPalette grey = saved;
    grey.setColor(QPalette::Base, QColor(64, 64, 64));
    grey.setColor(QPalette::Button, QColor(64, 64, 64));
    QApplication::setPalette(grey);
    frmWeeklyTeamReport w;
    QApplication::setPalette(saved);
    for (const char* name : {"cboTeam", "cboWeek", "txtScore(0)", "txtScore(1)", "txtScore(2)"}) {
        auto* box = w.findChild<QWidget*>(name);
        ASSERT_TRUE(box) << name;
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::white)) << name;
        if (qobject_cast<QComboBox*>(box)) {
            EXPECT_EQ(box->palette().color(QPalette::Button), QColor(Qt::white)) << name;
        }
    }
}

TEST(WeeklyTeamReportWindow, SecondListSortsOnItsHeaderClickAndCloseStoresSlotTwo) {
    SmallLeague league;
    std::vector<RosterTeam> roster(1);
    roster[0].count = PlayerCount[0];
    roster[0].players = League.Teams[0].Players;
    ASSERT_TRUE(saveWholeFile(rosterFilePath(), formatRosterFile(roster, League.NumWeeks)));
    ASSERT_TRUE(saveWholeFile(historyFilePath(), formatHistoryFile(std::vector<TeamHistory>(1), League.NumWeeks)));
    for (int slot : {1, 2, 3}) {
        ReportFontName[slot] = "Arial";
        ReportFontSize[slot] = "8.25";
        ReportColWidth[slot] = "500";
    }
    FakeScreen fake;
    MainWindowFixture fx;
    auto* w = OpenReportWindow("frmWeeklyTeamReport", [] { return new frmWeeklyTeamReport; });
    ASSERT_TRUE(w);
    auto* list2 = w->findChild<ReportList*>("ListView2");
    ASSERT_TRUE(list2);
    const auto names = [list2] {
        QStringList out;
        for (int r = 0; r < list2->rowCount(); ++r) out << list2->cellText(r, 1).trimmed();
        return out;
    };
    ASSERT_EQ(names(), (QStringList{"Bob", "Cal"}));   // roster order
    // the header's own click signal, as a mouse click sends it: the status
    // column (7) sorts descending, Cal (active) before Bob (inactive)
    emit list2->header()->sectionClicked(6);
    EXPECT_EQ(names(), (QStringList{"Cal", "Bob"}));
    emit list2->header()->sectionClicked(0);            // names ascending
    EXPECT_EQ(names(), (QStringList{"Bob", "Cal"}));

    w->findChild<ReportList*>("ListView1")->setFont(QFont("Courier", 11));
    fx.items[8]->setChecked(true);   // "650"
    w->parentWidget()->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FindOpenReportWindow("frmWeeklyTeamReport"), nullptr);
    EXPECT_EQ(ReportFontName[2].toString(), "Courier");
    EXPECT_EQ(slotNumber(ReportFontSize[2]), 11);
    EXPECT_EQ(slotNumber(ReportColWidth[2]), 650);
    for (int other : {1, 3}) {
        EXPECT_EQ(ReportFontName[other].toString(), "Arial") << other;
        EXPECT_EQ(ReportColWidth[other].toString(), "500") << other;
    }
}
