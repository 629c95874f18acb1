// The eligibility report on an eligibility file laid out here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/Model.h"
#include "processing/PlayerFiles.h"
#include "reports/EligibilityReport.h"
#include "reports/frmEligibilityReport.h"
#include "reports/gui/ReportList.h"
#include "reports/gui/ReportWindow.h"
#include "support/Controls.h"
#include "support/ReportListTexts.h"
#include "support/FakeScreen.h"
#include "support/MainWindowFixture.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"

namespace {
// Each pair is an index into Values and the number to put there; the index is the row of the
// eligibility format, so {5, 12} ends up in the column of format row 5. Entries left out keep the
// record's default.
EligibilityRecord player(const char* name, const char* id, std::initializer_list<std::pair<int, float>> values) {
    EligibilityRecord r;
    r.Name = name;
    r.ID = id;
    r.ProTeam = "PRO";
    for (const auto& [j, v] : values) r.Values[size_t(j)] = v;
    return r;
}

// Eligibility rows 0 (offensive position 1, C), 5 (defensive position 102,
// P) and 7 (number 50, no position) are used; the others have no start.
struct EligLeague {
    TempAppDir app;
    EligLeague() {
        startLeague("Elig", "Elig League", 1, 1);
        setOwnPositions(League.OffPositions, {"C ", "1B"});
        setOwnPositions(League.DefPositions, {"SP", " P "});
        // A reference into the global DataFormat, so these rows are what the code under test
        // reads.
        auto& pos = DataFormat.EligibilityFormat.Positions;
        // The last number of a row is its Play: 1 to 20 stand for OffPositions and 101 to 120 for
        // DefPositions, each counted from one. So 1 is "C " at index 0 and 102 is " P " at index
        // 1.
        pos[0] = {10, 3, 1};
        pos[5] = {20, 3, 102};
        pos[7] = {30, 3, 50};
        pos[8] = {0, 3, 2};   // no start: no column
    }
    void writeFile(const std::vector<EligibilityRecord>& records) {
        // A fatal assertion needs a void function and leaves only this helper: the failure is
        // recorded, but the calling test runs on.
        ASSERT_TRUE(writeEligibilityFile(app.file("Leagues/Player Files/Elig Eligibility"), records));
    }
};

}  // namespace

TEST(EligibilityReport, ColumnsByRowAndWholeValues) {
    EligLeague league;
    // The columns come from the format table and the position tables alone, so they can be asked
    // for before a file is written.
    const EligibilityColumns c = eligibilityColumns();
    // A number that names no position gives an empty caption.
    EXPECT_EQ(c.captions, (QStringList{"C", "P", ""}));
    // Runs parallel to the captions: the third column, captionless, shows Values[7]. Row 8 is
    // absent because its start is 0.
    EXPECT_EQ(c.rows, (std::vector<int>{0, 5, 7}));
    // 2.4 must come out as "2", which tells whole-number text from plain decimal output.
    league.writeFile({player("Ann", "7", {{0, 2.4f}, {5, 12}, {7, 3}}), EligibilityRecord()});
    FakeScreen fake;
    const EligibilityReport r = LoadEligibilityReport();
    EXPECT_TRUE(fake.messages.empty());
    ASSERT_EQ(r.rows.size(), 2u);   // a blank record is listed too
    // The text cells keep the padding of their fixed fields: 20 characters of name, 5 of ID and 4
    // of team.
    EXPECT_EQ(r.rows[0], (QStringList{"Ann" + QString(17, ' '), "7    ", "PRO ", "2", "12", "3"}));
    EXPECT_EQ(r.rows[1][0], QString(20, ' '));
}

TEST(EligibilityReport, PositionNumbersOutsideTheTablesNameNothing) {
    EligLeague league;
    auto& pos = DataFormat.EligibilityFormat.Positions;
    // The spare rows past the twenty used ones must never be read.
    League.OffPositions[20].Code = "SPAR";
    League.DefPositions[20].Code = "SPAR";
    // Numbers just outside both ranges, then the extremes. Taken without a range check, 21 would
    // reach OffPositions[20] and 121 DefPositions[20], and the caption would read "SPAR".
    const int16_t numbers[] = {0, 21, 100, 121, -1, 32767};
    for (int16_t n : numbers) {
        pos[7].Play = n;
        // Index 2 is the column of format row 7. The fallback "missing" tells a column that
        // vanished from one with an empty caption.
        EXPECT_EQ(eligibilityColumns().captions.value(2, "missing"), "") << n;
    }
    pos[7].Play = 120;   // the last defensive row, blank as the table has it
    EXPECT_EQ(eligibilityColumns().captions.value(2, "missing"), "");
    // Shows that 120 was blank because of the row's content and not because it was refused: 120
    // leads to index 19.
    League.DefPositions[19].Code = "LAST";
    EXPECT_EQ(eligibilityColumns().captions.value(2), "LAST");
    pos[7].Play = 20;
    League.OffPositions[19].Code = "OL";
    EXPECT_EQ(eligibilityColumns().captions.value(2), "OL");
}

TEST(EligibilityReport, WindowLoadsSortsAndMarksItsWidth) {
    EligLeague league;
    // The numbers are picked so that sorting by value and sorting as text differ: 9, 100 and 10 in
    // the first position, 20, 3 and 100 as IDs.
    league.writeFile({player("Bob", "20", {{0, 9}, {5, 1}}), player("Ann", "3", {{0, 100}, {5, 2}}),
                      player("Cal", "100", {{0, 10}, {5, 2}})});
    MainWindowFixture main;
    // Set before the window opens, since loading takes the column width and the checked menu item
    // from it.
    ReportColWidth[5] = "650";
    FakeScreen fake;
    OpenEligibilityReport();
    QWidget* w = FindOpenReportWindow("frmEligibilityReport");
    ASSERT_TRUE(w);
    // a child window of 0.98 of the main window's inner area
    const QSize inner = main.area->viewport()->size();
    ASSERT_EQ(main.area->subWindowList().size(), 1);
    EXPECT_EQ(main.area->subWindowList()[0]->size(), QSize(qRound(0.98 * inner.width()), qRound(0.98 * inner.height())));
    EXPECT_EQ(main.checked(), 8);   // "650"
    auto* l = control<ReportList>(*w, "ListView1");
    ASSERT_TRUE(l);
    // Name, ID and team, then one column for each of the three used format rows. Columns count
    // from 1 here, so column 4 is the first position.
    EXPECT_EQ(l->columnCount(), 6);
    EXPECT_EQ(l->columnCaption(4), "C");
    EXPECT_EQ(l->columnAlign(4), ReportList::Align::Right);
    EXPECT_EQ(l->columnWidthTwips(1), 1440);
    EXPECT_EQ(l->columnWidthTwips(2), 650);
    EXPECT_EQ(fake.lastStatus(), "Elig League");

    // Sorted as text, descending order would put "9" before "100".
    clickHeader(l, 4);   // descending by value, shown whole
    EXPECT_EQ(listColumn(l, 4), (QStringList{"100", "10", "9"}));
    EXPECT_TRUE(fake.statuses.contains("Sorting Report, Please Wait..."));
    EXPECT_EQ(fake.lastStatus(), "Elig League");
    clickHeader(l, 4);   // the same order again
    EXPECT_EQ(listColumn(l, 4), (QStringList{"100", "10", "9"}));
    clickHeader(l, 1);   // names ascending
    EXPECT_EQ(listColumn(l, 1), (QStringList{"Ann", "Bob", "Cal"}));
    clickHeader(l, 2);   // IDs descending as text
    // Text order compares the first characters, so "3" comes before "20" and "20" before "100".
    EXPECT_EQ(listColumn(l, 2), (QStringList{"3", "20", "100"}));

    main.items[9]->trigger();   // "700"
    w->close();
    QApplication::processEvents();
    // Read after the window has closed: the menu choice has to outlive it. Comparing as a number
    // leaves the form of the stored text open.
    EXPECT_EQ(ReportColWidth[5].toDouble(), 700);
}

TEST(EligibilityReport, MissingFileLeavesTheDesignedWindow) {
    EligLeague league;
    FakeScreen fake;
    frmEligibilityReport w;
    // Taken before Form_Load, which is called by hand here, so a resize during loading would show.
    const QSize designed = w.size();
    w.Form_Load();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Cannot locate Eligibility File for this league.");
    EXPECT_EQ(fake.messages[0].title, "File Error");
    EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
    auto* l = control<ReportList>(w, "ListView1");
    // Name, ID and team; the position columns are not added when there is no file.
    EXPECT_EQ(l->columnCount(), 3);
    EXPECT_EQ(l->rowCount(), 0);
    EXPECT_EQ(w.size(), designed);
}

TEST(EligibilityReport, FileThatCannotBeReadIsNamed) {
    EligLeague league;
    const QString path = league.app.file("Leagues/Player Files/Elig Eligibility");
    // On Linux this link exists and can be opened, but reading from its start fails. Where /proc
    // is absent the link dangles, exists() says no and the test is skipped.
    if (!QFile::link("/proc/self/mem", path) || !QFile::exists(path)) GTEST_SKIP() << "no unreadable file here";
    FakeScreen fake;
    frmEligibilityReport w;
    w.Form_Load();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, "File Error");
    EXPECT_TRUE(fake.messages[0].text.contains(path));
    EXPECT_EQ(control<ReportList>(w, "ListView1")->rowCount(), 0);
    // The failed read must also end the busy state and put the league name back in the status
    // line.
    EXPECT_EQ(fake.busyDepth, 0);
    EXPECT_EQ(fake.lastStatus(), "Elig League");
}
