// The report workbook: cells, kinds, bold, alignments and widths, read back
// from the shown file with openpyxl.
#include <gtest/gtest.h>

#include <QFile>

#include "core/Model.h"
#include "reports/ReportWorkbook.h"
#include "support/FakeReportSource.h"
#include "support/FakeScreen.h"
#include "support/FileSizeLimit.h"
#include "support/TempAppDir.h"
#include "support/WorkbookReader.h"

namespace {
// Builds a list whose cells tell where they came from. The first column is the prefix and the row
// number from 1; the others hold row * 10 + column index and ".5", so row 2 under the third
// heading reads "22.5". A cell written to the wrong place therefore shows by its value.
ReportTable list(const QStringList& headers, int rows, const QString& prefix) {
    ReportTable t;
    t.headers = headers;
    t.widths.assign(size_t(headers.size()), 500);
    for (int i = 1; i <= rows; ++i) {
        QStringList row{prefix + QString::number(i)};
        for (int c = 1; c < headers.size(); ++c) row << QStringLiteral("%1.5").arg(i * 10 + c);
        t.rows.push_back(row);
    }
    return t;
}

// The score boxes hold offense, defense and total in that order, while the report prints the total
// first. The defense list has one column more than the offense list, so anything in column D must
// come from it.
FakeSource weeklyTeam(int offense, int defense) {
    FakeSource s;
    s.cap = kWeeklyTeamCaption;
    s.texts = {{"cboTeam", "Anchors"}, {"cboWeek", "Week 1"}, {"txtScore(0)", "20.50"}, {"txtScore(1)", "6.00"},
               {"txtScore(2)", "26.50"}};
    s.l1 = list({"Name", "Pos", "FP"}, offense, "Off ");
    s.l2 = list({"Name", "Pos", "FP", "Wk"}, defense, "Def ");
    return s;
}

// Runs the workbook command against a fake screen that records statuses, messages, prompts and
// opened documents. The fake is a member, so its record is still there when TearDown needs it.
class ReportWorkbookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Returns from SetUp and keeps the test body from running, so a machine without openpyxl
        // skips these tests and does not fail them.
        if (openpyxlPython().isEmpty()) GTEST_SKIP() << "python3-openpyxl is not installed (scripts/setup.sh installs it)";
        // The league name opens the title in A1 and is also the status text that the command puts
        // back when it ends.
        League.LeagueName = "Sample League";
    }
    void TearDown() override {
        // The command leaves its workbook on disk for the program that shows it, so the files are
        // removed here by their recorded paths.
        for (const QString& p : fake.openedDocuments) QFile::remove(p);
    }
    // Runs the command and reads back the workbook it showed.
    Workbook write(FakeSource* s) {
        // Documents pile up over several runs in one test. Comparing the count tells a run that
        // showed nothing from one that did, so an earlier run's workbook is not read again.
        const size_t before = size_t(fake.openedDocuments.size());
        WriteReportWorkbook(s);
        if (size_t(fake.openedDocuments.size()) == before) return Workbook{};
        return readWorkbook(fake.openedDocuments.back());
    }
    TempAppDir app;
    FakeScreen fake;
};
}  // namespace

TEST_F(ReportWorkbookTest, WeeklyTeamReportWithTheLongerDefenseList) {
    FakeSource s = weeklyTeam(2, 4);
    const Workbook b = write(&s);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    EXPECT_TRUE(fake.messages.empty());
    // The last status is the league name again, so neither progress text stays behind.
    EXPECT_EQ(fake.statuses, (QStringList{"Loading Excel...", "Writing Excel Workbook...", "Sample League"}));
    EXPECT_EQ(b.at("A1").value, "Sample League   Weekly Team Report");
    EXPECT_TRUE(b.at("A1").bold);
    EXPECT_EQ(b.at("A2").value, "Team:   Anchors     Week:   Week 1");
    EXPECT_EQ(b.at("A3").value, "Total Score:  26.50     Offense:   20.50     Defense:   6.00");
    // The scores stand inside a sentence, so the cell is text although it holds numbers.
    EXPECT_EQ(b.at("A3").kind, "s");
    EXPECT_FALSE(b.has("A4"));
    // list 1: headings in row 5, rows 6 and 7
    EXPECT_EQ(b.at("A5").value, "Name");
    EXPECT_EQ(b.at("A5").align, "center");
    EXPECT_EQ(b.at("B5").align, "right");
    EXPECT_EQ(b.at("A6").value, "Off 1");
    EXPECT_EQ(b.at("A6").kind, "s");
    // Row 2, column index 2: 2 * 10 + 2 and ".5".
    EXPECT_EQ(b.at("C7").value, "22.5");
    EXPECT_EQ(b.at("C7").kind, "n");        // numbers are numbers
    EXPECT_EQ(b.at("C7").align, "right");   // column C as a whole
    // Only the heading of column B is aligned right; its data cells keep the default.
    EXPECT_EQ(b.at("B6").align, "");
    // an empty row 8, list 2 headings in row L1 + 7 = 9, all four rows below
    for (const char* a : {"A8", "B8", "C8"}) EXPECT_FALSE(b.has(a)) << a;
    EXPECT_EQ(b.at("A9").value, "Name");
    EXPECT_EQ(b.at("A9").align, "center");
    EXPECT_EQ(b.at("D9").value, "Wk");
    EXPECT_EQ(b.at("D9").align, "right");
    // Headings in row 9 and four rows below them end at 13, so row 14 must be empty.
    EXPECT_EQ(b.at("A13").value, "Def 4");
    EXPECT_EQ(b.at("D13").value, "43.5");
    EXPECT_FALSE(b.has("A14"));
    EXPECT_NEAR(b.width("A"), 14, 0.75);
}

TEST_F(ReportWorkbookTest, EmptyFirstListPutsTheSecondListsHeadingsInRowSeven) {
    FakeSource s = weeklyTeam(0, 1);
    const Workbook b = write(&s);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    EXPECT_EQ(b.at("A5").value, "Name");
    EXPECT_FALSE(b.has("A6"));
    // The rule L1 + 7 holds with L1 = 0, leaving row 6 empty.
    EXPECT_EQ(b.at("A7").value, "Name");
    EXPECT_EQ(b.at("A8").value, "Def 1");
}

TEST_F(ReportWorkbookTest, PlayerStatisticsWritesTheRecordsAsked) {
    FakeSource s;
    s.cap = kPlayerStatisticsCaption;
    s.texts = {{"File1", "Sample Week 1"}};
    // Only the positions flagged true are named in A3, so RB must be missing there.
    s.positions = std::vector<std::pair<QString, bool>>{{"QB", true}, {"RB", false}, {"WR", true}};
    s.l1 = list({"Player", "Team", "FP"}, 10, "P");
    // 0 means all ten records and 30 is cut to the ten there are. A negative number writes none
    // but still makes a workbook, and 2.5 comes out as 2.
    struct Case { const char* answer; int rows; } cases[] = {{"3", 3}, {"0", 10}, {"30", 10}, {"-1", 0}, {"2.5", 2}};
    for (const auto& c : cases) {
        // Each run asks for the number of records once, so one answer is queued for each.
        fake.inputAnswers.push_back(QString::fromLatin1(c.answer));
        const Workbook b = write(&s);
        ASSERT_TRUE(b.ok) << c.answer;
        EXPECT_EQ(b.at("A2").value, "Player File:  Sample Week 1") << c.answer;
        EXPECT_EQ(b.at("A3").value, "Positions:    QB  WR  ") << c.answer;
        EXPECT_EQ(b.at("A5").value, "Player") << c.answer;
        for (int r = 1; r <= 10; ++r)
            EXPECT_EQ(b.has(QStringLiteral("A%1").arg(5 + r)), r <= c.rows) << c.answer << " row " << r;
        EXPECT_NEAR(b.width("A"), 14, 0.75);
        // the second heading row's alignment stands below all ten rows
        EXPECT_EQ(b.rowAligns, (std::map<int, QString>{{5, "right"}, {17, "right"}})) << c.answer;
    }
    EXPECT_EQ(fake.prompts.front(), "Enter number of records to write:\r\n\r\n(enter 0 to print all)|25");
    EXPECT_EQ(fake.dialogs.front(), "Player Statistics");
}

TEST_F(ReportWorkbookTest, ComparisonsAndOtherWindowsHaveNoHeaderCells) {
    FakeSource s;
    // The source does offer a team and a week, but with this caption they are not written, so A2
    // and A3 stay empty.
    s.cap = kPlayerComparisonsCaption;
    s.texts = {{"cboTeam", "Anchors"}, {"cboWeek", "Week 2"}};
    s.l1 = list({"Player", "Position", "Status"}, 1, "=HYPERLINK(\"x\")");   // a name that looks like a formula
    const Workbook b = write(&s);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    EXPECT_FALSE(b.has("A2"));
    EXPECT_FALSE(b.has("A3"));
    EXPECT_NEAR(b.width("A"), 18, 0.75);
    // The builder adds the row number, hence the 1 at the end. The kind must be text, or a
    // spreadsheet would evaluate the name as a formula.
    EXPECT_EQ(b.at("A6").value, "=HYPERLINK(\"x\")1");
    EXPECT_EQ(b.at("A6").kind, "s");
}

TEST_F(ReportWorkbookTest, CancelMissingWindowAndNoProgram) {
    // No window: the status text comes back, nothing else happens.
    WriteReportWorkbook(nullptr);
    EXPECT_EQ(fake.statuses, (QStringList{"Loading Excel...", "Sample League"}));
    // The records prompt cancelled, or a number beyond 16 bits: no workbook.
    FakeSource s;
    s.cap = kPlayerStatisticsCaption;
    s.texts = {{"File1", "f"}};
    s.positions = std::vector<std::pair<QString, bool>>{};
    s.l1 = list({"Player"}, 2, "P");
    // No value stands for the cancelled prompt and the empty string for an empty answer; 40000 is
    // above 32767, the largest signed 16-bit number. All three end quietly, with no message.
    for (const std::optional<QString>& answer : {std::optional<QString>(), std::optional<QString>(""),
                                                 std::optional<QString>("40000")}) {
        // Cleared in each round, so the comparison sees only the statuses of that run.
        fake.statuses.clear();
        fake.inputAnswers.push_back(answer);
        WriteReportWorkbook(&s);
        EXPECT_EQ(fake.statuses, (QStringList{"Loading Excel...", "Sample League"}));
    }
    EXPECT_TRUE(fake.openedDocuments.isEmpty());
    EXPECT_TRUE(fake.messages.empty());
    // A window without lists (the head-to-head one), and no program to
    // open the workbook: the league name back, then the message.
    FakeSource grids;
    grids.cap = kHeadToHeadCaption;
    WriteReportWorkbook(&grids);
    FakeSource weekly = weeklyTeam(1, 1);
    // From here on opening a document fails, so the weekly report gets as far as handing its
    // workbook on and then reports the failure.
    fake.documentsOpen = false;
    WriteReportWorkbook(&weekly);
    // One message from the window without lists and one from the failed opening; both causes give
    // the same text.
    ASSERT_EQ(fake.messages.size(), 2u);
    for (const auto& m : fake.messages) {
        EXPECT_EQ(m.text, "Tallyforge cannot locate Excel");
        EXPECT_EQ(m.title, "File Load Error");
        EXPECT_EQ(m.icon, Icon::Exclamation);
    }
    EXPECT_EQ(fake.lastStatus(), "Sample League");
    EXPECT_EQ(fake.openedDocuments.size(), 1);   // only the one that had lists was handed on
}

// A workbook that cannot be written on this machine (a disk that takes no
// more) is told as a file error naming it and the reason, not as a missing
// spreadsheet program; nothing is handed on.
TEST_F(ReportWorkbookTest, AWorkbookThatCannotBeWrittenIsAFileError) {
    // Enough rows in both lists to take the workbook past the 4096 bytes allowed below.
    FakeSource weekly = weeklyTeam(400, 400);
    QString statusBehindBox;
    // Takes the status at the moment the message appears, which proves that the league name is
    // back before the user sees the box and not just after it closes.
    fake.onMessage = [&](const FakeScreen::Message&) { statusBehindBox = fake.lastStatus(); };
    // The limit covers only the command, so the test's own files are not held to it.
    withFileSizeLimit(4096, [&] { WriteReportWorkbook(&weekly); });
    ASSERT_EQ(fake.messages.size(), 1u);
    const auto& m = fake.messages[0];
    EXPECT_EQ(m.title, "File Error");
    EXPECT_EQ(m.icon, Icon::Exclamation);
    EXPECT_TRUE(m.text.startsWith("Tallyforge cannot write the following file:\r\n\r\n")) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains("/Tallyforge Report ")) << m.text.toStdString();
    // The 9 covers the five characters of ".xlsx" and four more, as many as the two line breaks
    // after the first sentence take. The text must run on past that point.
    EXPECT_GT(m.text.size(), m.text.lastIndexOf(".xlsx") + 9) << "the reason is given";
    EXPECT_EQ(statusBehindBox, "Sample League");
    EXPECT_TRUE(fake.openedDocuments.isEmpty());
}

#include <QListWidget>
#include <QMdiArea>
#include <QToolBar>

#include "core/frmKVR.h"
#include "reports/frmWeeklyTeamReport.h"
#include "support/SampleLeague.h"

TEST_F(ReportWorkbookTest, SampleWeeklyTeamReportFromTheToolbar) {
    frmKVR main;
    main.resize(1000, 700);
    main.show();
    ASSERT_TRUE(loadSampleLeagueAfterWeekOne(app));
    OpenWeeklyTeamReport();
    ASSERT_NE(main.ActiveReportWindow(), nullptr);
    // Drops what loading and opening reported, leaving the command's own statuses.
    fake.statuses.clear();
    // The button is found by its tag, so its place on the toolbar does not matter.
    for (QAction* a : main.Toolbar1->actions())
        if (a->property("Tag").toString() == "excel") a->trigger();
    ASSERT_EQ(fake.openedDocuments.size(), 1);
    const Workbook b = readWorkbook(fake.openedDocuments[0]);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(fake.lastStatus(), "Sample League");
    EXPECT_EQ(b.at("A1").value, "Sample League   Weekly Team Report");
    EXPECT_EQ(b.at("A2").value, "Team:   Ashcombe Anchors     Week:   Week 1");
    // 85.50 + 47.05 = 132.55.
    EXPECT_EQ(b.at("A3").value, "Total Score:  132.55     Offense:   85.50     Defense:   47.05");
    EXPECT_EQ(b.at("A5").value, "Name");
    EXPECT_EQ(b.at("A6").value.trimmed(), "Elmfield, Cosmo");
    EXPECT_EQ(b.at("B6").value.trimmed(), "QRY");   // the 4-character pro-team code
    EXPECT_EQ(b.at("D6").value, "4");
    EXPECT_EQ(b.at("D6").kind, "n");
    EXPECT_EQ(b.at("E6").value, "9.5");
    // nine offensive players in rows 6 to 14, the defense's heading in row 16
    EXPECT_TRUE(b.has("A14"));
    EXPECT_FALSE(b.has("A15"));
    // Nine players give the second heading row 9 + 7 = 16.
    EXPECT_EQ(b.at("A16").value, "Name");
    EXPECT_EQ(b.at("H16").value, "IP");
    EXPECT_TRUE(b.has("A17"));
    EXPECT_NEAR(b.width("A"), 14, 0.75);
}

// The report menu, reached by the toolbar: its list of reports goes into
// column A below the (empty) heading row, one entry a row in its order.
TEST_F(ReportWorkbookTest, TheReportMenuWritesItsListOfReports) {
    frmKVR main;
    main.resize(1000, 700);
    main.show();
    main.mnuReports->trigger();
    QWidget* menu = main.ActiveReportWindow();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->windowTitle(), "Reports");
    const QListWidget* entries = menu->findChild<QListWidget*>("ListView1");
    ASSERT_NE(entries, nullptr);
    // With no entries the loop below would check nothing and the test would pass.
    ASSERT_GT(entries->count(), 0);
    for (QAction* a : main.Toolbar1->actions())
        if (a->property("Tag").toString() == "excel") a->trigger();
    ASSERT_EQ(fake.openedDocuments.size(), 1);
    const Workbook b = readWorkbook(fake.openedDocuments[0]);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(b.at("A1").value, "Sample League   Reports");
    EXPECT_FALSE(b.has("A5"));
    for (int i = 0; i < entries->count(); ++i)
        EXPECT_EQ(b.at(QStringLiteral("A%1").arg(6 + i)).value, entries->item(i)->text()) << i;
    // The cell after the last entry must be empty, so surplus rows would be caught.
    EXPECT_FALSE(b.has(QStringLiteral("A%1").arg(6 + entries->count())));
    EXPECT_NEAR(b.width("A"), 18, 0.75);
}
