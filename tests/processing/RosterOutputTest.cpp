// The rosters of one week printed and written to a workbook from the
// roster editor's File menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>

#include "core/Model.h"
#include "output/gui/PrintTarget.h"
#include "processing/RosterOutput.h"
#include "processing/frmRosters.h"
#include "support/FakeScreen.h"
#include "support/PrintedPages.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"
#include "support/WorkbookReader.h"

namespace {
// Three teams over five weeks: Anchors with three players (a fourth slot
// past its count still holds a removed player), Badgers with none,
// Cardinals with one whose name takes all 20 characters and a second slot
// in use whose name is blank.
struct PrintoutLeague {
    TempAppDir app;
    FakeScreen fake;
    PrintoutLeague() {
        startLeague("TST", "Test League", 5, 3);
        League.Teams[0].TeamName = "Anchors";
        League.Teams[1].TeamName = "Badgers";
        League.Teams[2].TeamName = "Cardinals";
        const char* names[4] = {"Ann", "Bob", "Cy", "Gone"};
        for (int i = 0; i < 4; ++i) {
            League.Teams[0].Players[size_t(i)].Name = names[i];
            League.Teams[0].Players[size_t(i)].Status = {1, int16_t(i), 4};
        }
        PlayerCount[0] = 3;
        League.Teams[2].Players[0].Name = "Bartholomew Fitzgera";
        League.Teams[2].Players[0].Status = {0, 2, 3};
        League.Teams[2].Players[1].Status = {1, 1, 1};
        PlayerCount[2] = 2;
    }
};

QAction* item(frmRosters& w, const char* name) { return w.findChild<QAction*>(QString::fromLatin1(name)); }
}  // namespace

TEST(RosterWeekPrompt, AnswersGiveTheWeekOrTheDataError) {
    PrintoutLeague league;
    struct Case { std::optional<QString> answer; int week; bool error; } cases[] = {
        {QString("3.5"), 4, false}, {QString("2.5"), 2, false}, {QString(" 1 week"), 1, false}, {QString("5"), 5, false},
        {QString("abc"), 0, true},  {QString("0"), 0, true},     {QString("6"), 0, true},        {QString("40000"), 0, true},
        {QString("-1"), 0, true},   {QString(""), 0, false},     {std::nullopt, 0, false},
    };
    for (const auto& c : cases) {
        league.fake.messages.clear();
        league.fake.inputAnswers.push_back(c.answer);
        const auto week = AskRosterWeek();
        EXPECT_EQ(week.value_or(0), c.week) << c.answer.value_or("(cancel)").toStdString();
        ASSERT_EQ(league.fake.messages.size(), c.error ? 1u : 0u) << c.answer.value_or("(cancel)").toStdString();
        if (c.error) {
            EXPECT_EQ(league.fake.messages[0].text, "You have entered an invalid week");
            EXPECT_EQ(league.fake.messages[0].title, "Data Error");
            EXPECT_EQ(league.fake.messages[0].icon, Icon::Exclamation);
        }
    }
    EXPECT_EQ(league.fake.prompts.front(), "Enter Week of Rosters to Write (1-5):|");
    EXPECT_EQ(league.fake.dialogs.front(), "Tallyforge");
}

TEST(RosterPage, LinesColumnsAndBold) {
    PrintoutLeague league;
    ReportFileTarget page;
    QStringList bold;
    writeRosterPage(page, 2, [&](bool on) { bold << (on ? "on" : "off"); });
    const QStringList lines = QString::fromLatin1(page.bytes()).split("\r\n");
    ASSERT_EQ(lines.size(), 106 + 1);   // the last line ended too
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(bold, (QStringList{"on", "off"}));
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"", "Tallyforge:", "Test League - Rosters for Week 2", "", ""}));
    // teams at columns 1, 20 and 40
    EXPECT_EQ(lines[5], "Anchors" + QString(12, ' ') + "Badgers" + QString(13, ' ') + "Cardinals");
    // slot 0: Ann's week-2 status 0, the long name cut to 15 and its status at once
    EXPECT_EQ(lines[6], "Ann" + QString(12, ' ') + "0" + QString(23, ' ') + "Bartholomew Fit2");
    EXPECT_EQ(lines[7], "Bob" + QString(12, ' ') + "1");   // Cardinals' blank name: no entry
    EXPECT_EQ(lines[8], "Cy" + QString(13, ' ') + "2");
    // the removed player past the count, and every later slot: empty lines
    for (int i = 9; i < 106; ++i) EXPECT_EQ(lines[i], "") << i;
}

TEST(RosterPage, PrintedFromTheEditorsMenu) {
    if (!PrintedPages::toolsPresent()) GTEST_SKIP() << "poppler-utils are not installed (scripts/setup.sh installs them)";
    PrintoutLeague league;
    frmRosters w;
    PrintedPages pages(league.fake, league.app.file("Send Files/rosters.pdf"));
    league.fake.inputAnswers = {QString("3")};
    item(w, "mnuPrintRosters")->trigger();
    ASSERT_TRUE(pages.printed());
    EXPECT_EQ(pages.words(), (QStringList{"Tallyforge:", "Test League - Rosters for Week 3", "Anchors Badgers Cardinals",
                                          "Ann 4 Bartholomew Fit3", "Bob 4", "Cy 4"}))
        << pages.lines().join('\n').toStdString();
    QStringList fonts = pages.fonts();
    EXPECT_EQ(fonts.size(), 2) << fonts.join(',').toStdString();   // bold titles, plain rosters
    EXPECT_EQ(fonts.filter("Bold").size(), 1) << fonts.join(',').toStdString();
    // An invalid week prints nothing.
    QFile::remove(pages.pdf);
    league.fake.inputAnswers = {QString("9")};
    item(w, "mnuPrintRosters")->trigger();
    EXPECT_FALSE(pages.printed());
    EXPECT_EQ(league.fake.messages.size(), 1u);
}

// Teams stand 20 average character widths apart. A page that fits the
// printable width keeps that spacing; one whose teams would run past the
// right edge (eight teams in the printer's usual font) is printed smaller
// as a whole, so the last team is on the paper too.
TEST(RosterPage, EveryTeamFitsThePageWidth) {
    if (!PrintedPages::toolsPresent()) GTEST_SKIP() << "poppler-utils are not installed (scripts/setup.sh installs them)";
    const char* names[8] = {"Anchors", "Badgers", "Cardinals", "Dolphins", "Eagles", "Falcons", "Giants", "Hornets"};
    QFont plain = PrintTarget(Printer()).font();
    plain.setBold(false);
    const double columnPoints = QFontMetricsF(plain, &Printer()).averageCharWidth() * 72 / Printer().resolution();
    for (const int teams : {3, 8}) {
        TempAppDir app;
        FakeScreen fake;
        startLeague("TST", "Test League", 5, teams);
        for (int t = 0; t < teams; ++t) {
            League.Teams[size_t(t)].TeamName = names[t];
            League.Teams[size_t(t)].Players[0].Name = QStringLiteral("Player%1").arg(t + 1);
            League.Teams[size_t(t)].Players[0].Status[0] = 1;
            PlayerCount[size_t(t)] = 1;
        }
        frmRosters w;
        PrintedPages pages(fake, app.file("Send Files/rosters.pdf"));
        fake.inputAnswers = {QString("1")};
        item(w, "mnuPrintRosters")->trigger();
        ASSERT_TRUE(pages.printed());
        double paper = 0;
        const auto words = pages.words(&paper);
        std::map<QString, PrintedPages::Word> at;
        for (const auto& word : words) at.emplace(word.text, word);
        for (int t = 0; t < teams; ++t) {
            ASSERT_TRUE(at.count(names[t])) << teams << " teams: " << names[t];
            ASSERT_TRUE(at.count(QStringLiteral("Player%11").arg(t + 1))) << teams << " teams: player of " << names[t];
        }
        const double margin = at.at("Anchors").left;
        for (const auto& word : words) EXPECT_LE(word.right, paper - margin + 0.5) << teams << " teams: " << word.text.toStdString();
        const double spacing = (at.at("Badgers").left - at.at("Anchors").left) / 19;
        if (teams == 3) EXPECT_NEAR(spacing, columnPoints, 0.05);
        else EXPECT_LT(spacing, columnPoints * 0.95);
        EXPECT_NEAR(at.at(names[teams - 1]).left - margin, spacing * 20 * (teams - 1) - spacing, 0.5);
    }
}

TEST(RosterWorkbook, WrittenFromTheEditorsMenu) {
    if (openpyxlPython().isEmpty()) GTEST_SKIP() << "python3-openpyxl is not installed (scripts/setup.sh installs it)";
    PrintoutLeague league;
    // A team name as long as the names below the other teams: the fit
    // measures it in the plain font, as those names are; row 3 is made
    // bold only afterwards.
    League.Teams[1].TeamName = "Badgers of the Bayou";
    frmRosters w;
    league.fake.statuses.clear();
    league.fake.inputAnswers = {QString("2")};
    item(w, "mnuWriteToExcel")->trigger();
    ASSERT_EQ(league.fake.openedDocuments.size(), 1);
    const QString path = league.fake.openedDocuments[0];
    EXPECT_TRUE(path.contains("Tallyforge Rosters"));
    const Workbook b = readWorkbook(path);
    QFile::remove(path);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    EXPECT_TRUE(league.fake.messages.empty());
    EXPECT_EQ(league.fake.statuses, (QStringList{"Loading Excel...", "Writing Excel Workbook...", "Test League"}));
    EXPECT_EQ(b.at("A1").value, "Test League Rosters for Week 2");
    EXPECT_TRUE(b.at("A1").bold);
    struct Case { const char* cell; const char* value; const char* kind; } cases[] = {
        {"A3", "Anchors", "s"}, {"B3", "St", "s"}, {"D3", "Badgers of the Bayou", "s"}, {"E3", "St", "s"},
        {"G3", "Cardinals", "s"}, {"H3", "St", "s"},
        {"A4", "Ann                 ", "s"}, {"B4", "0", "n"}, {"A6", "Cy                  ", "s"}, {"B6", "2", "n"},
        {"G4", "Bartholomew Fitzgera", "s"}, {"H4", "2", "n"},
    };
    for (const auto& c : cases) {
        const WorkbookCell cell = b.at(QLatin1String(c.cell));
        EXPECT_EQ(cell.value, QLatin1String(c.value)) << c.cell;
        EXPECT_EQ(cell.kind, QLatin1String(c.kind)) << c.cell;
        EXPECT_EQ(cell.font, "Arial") << c.cell;
        EXPECT_EQ(cell.size, 8) << c.cell;
        EXPECT_EQ(cell.bold, c.cell[1] == '3') << c.cell;   // row 3 bold
    }
    // No cell in the spacer columns, none below a team's count, none past column I.
    for (const auto& [address, cell] : b.cells) {
        const QChar column = address.at(0);
        EXPECT_TRUE(column != 'C' && column != 'F' && column != 'I' && column <= 'I') << address.toStdString();
    }
    EXPECT_FALSE(b.has("A7"));   // the removed player past the count
    EXPECT_FALSE(b.has("D4"));   // no players
    // The spacer columns keep their narrow width, the name columns fit the names.
    EXPECT_EQ(b.width("C"), b.width("F"));
    EXPECT_EQ(b.width("C"), b.width("I"));
    EXPECT_LT(b.width("C"), 3);
    EXPECT_GT(b.width("A"), 10);
    EXPECT_GT(b.width("A"), b.width("B"));
    EXPECT_EQ(b.width("D"), b.width("A"));
}

TEST(RosterWorkbook, CancelAndNoProgram) {
    PrintoutLeague league;
    frmRosters w;
    league.fake.statuses.clear();
    item(w, "mnuWriteToExcel")->trigger();   // the prompt cancelled
    EXPECT_EQ(league.fake.statuses, (QStringList{"Loading Excel...", "Test League"}));
    EXPECT_TRUE(league.fake.openedDocuments.isEmpty());
    league.fake.documentsOpen = false;
    league.fake.inputAnswers = {QString("1")};
    item(w, "mnuWriteToExcel")->trigger();
    ASSERT_EQ(league.fake.messages.size(), 1u);
    EXPECT_EQ(league.fake.messages[0].text, "Tallyforge cannot locate Excel");
    EXPECT_EQ(league.fake.messages[0].title, "File Load Error");
    EXPECT_EQ(league.fake.lastStatus(), "Test League");
    for (const QString& p : league.fake.openedDocuments) QFile::remove(p);
}
