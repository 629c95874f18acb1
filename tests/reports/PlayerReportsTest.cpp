// The player statistics report on player files laid out here.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/AtomicSave.h"
#include "core/Model.h"
#include "processing/PlayerFiles.h"
#include "reports/PlayerReports.h"
#include "reports/frmPlayerReports.h"
#include "reports/gui/ReportList.h"
#include "reports/gui/ReportOutputs.h"
#include "support/Controls.h"
#include "support/ReportListTexts.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"
#include "support/WeekRecords.h"

namespace {
// Each pair is a play's index in the scoring rules and how often the player made it. {5, 4} means
// four of OffPlays[5], worth 4 x 0.5 = 2 points in the league below.
PlayerRecord record(const char* name, const char* pos, std::initializer_list<std::pair<int, float>> stats,
                    int16_t units) {
    return playerRecord(name, "1", "PRO", pos, stats, units);
}

void position(PositionRecord& row, const char* description, const char* code, const char* map) {
    row.Description = description;
    row.Code = code;
    row.MapCode = map;
}

// Offense: Catcher C, Left Field OF, Right Field OF (two rows of one code),
// an alias of C, a row without description. Plays 1, 2 and 5 coded:
// A 1, B 2, E 0.5 points. Defense: Pitcher P, play K 1.
struct PlayersLeague {
    // Declared first, so the folder exists before the constructor body writes the player file into
    // it.
    TempAppDir app;
    PlayersLeague() {
        startLeague("Pl", "Players League", 1, 1);
        auto& off = League.OffPositions;
        position(off[0], "Catcher", "C", "C");
        position(off[1], "Left Field", "OF", "OF");
        // The listed rows are 0, 1 and 4: the blank description in row 3 skips that row but does
        // not end the list, so Right Field still appears.
        position(off[2], "Backstop", "BK", "C");   // an alias: not listed
        position(off[3], "", "X", "X");             // no description: not listed
        position(off[4], "Right Field", "OF", "OF");
        position(League.DefPositions[0], "Pitcher", "P", "P");
        // The unit codes become captions: "G" heads column 4 and turns column 6 into "FP/G". The
        // defense gets "IP" and "FP/IP" in the same places.
        ScoringRules.OffUnitCode = "G";
        ScoringRules.DefUnitCode = "IP";
        ScoringRules.OffPlays[1] = {FixedText<25>("A"), FixedText<4>("A"), 1};
        ScoringRules.OffPlays[2] = {FixedText<25>("B"), FixedText<4>("B"), 2};
        // The blanks around this code are deliberate: the column caption is expected to be a plain
        // "E".
        ScoringRules.OffPlays[5] = {FixedText<25>("E"), FixedText<4>(" E "), 0.5f};
        // Index 0 is a valid play, so the defense checks that the first slot of the table gets a
        // column too.
        ScoringRules.DefPlays[0] = {FixedText<25>("K"), FixedText<4>("K"), 1};
        const std::vector<PlayerRecord> week{
            record("Cat", "C", {{1, 2}, {2, 1}, {5, 4}}, 2),   // 2 + 2 + 2 = 6 points
            record("Out", "OF", {{2, 3}}, 0),                  // 6 points, no units
            record("Pit", "P", {{0, 7}}, 1),                   // 7 strike-outs
            record("Far", "OF", {{1, 10}}, 4),                 // 10 points
        };
        // EXPECT and not ASSERT: a fatal assertion returns from its function with a value, which a
        // constructor does not allow. A failed write is therefore reported while the test goes on.
        EXPECT_TRUE(writePlayerFile(app.file("Leagues/Player Files/Pl Week 1"), week));
    }
};

// The loaded form with pointers to four of its controls, which the form owns. Build it after the
// league, the fake screen and any extra player files, because loading fills the lists from what
// exists at that moment.
struct Window {
    frmPlayerReports w;
    QListWidget* files;
    QListWidget* positions;
    QPushButton* load;
    ReportList* list;
    Window() {
        w.Form_Load();
        files = control<QListWidget>(w, "File1");
        positions = control<QListWidget>(w, "lstPositions");
        load = control<QPushButton>(w, "cmdLoad");
        list = control<ReportList>(w, "ListView1");
    }
    // Needs exactly one entry of that name. A failed ASSERT leaves only this helper; the calling
    // test runs on with the old choice.
    void chooseFile(const QString& name) {
        const auto found = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        files->setCurrentItem(found[0]);
    }
    // Replaces the selection; an empty list leaves nothing selected. The numbers are rows of the
    // list, not of the position table: 2 is Right Field, which sits in OffPositions[4]. Each row
    // must exist, since item() gives null beyond the end.
    void select(std::initializer_list<int> rows) {
        positions->clearSelection();
        for (int r : rows) positions->item(r)->setSelected(true);
    }
};
}  // namespace

TEST(PlayerReports, PositionEntriesAndColumns) {
    PlayersLeague league;
    // Entries keep the table's order and are padded to 25 characters: 7 + 18, 10 + 15 and 11 + 14.
    EXPECT_EQ(playerPositionEntries(true),
              (QStringList{"Catcher" + QString(18, ' '), "Left Field" + QString(15, ' '), "Right Field" + QString(14, ' ')}));
    // Plays 1, 2 and 5 coded: columns 7, 8 and 9.
    const PlayerReportColumns c = playerReportColumns(true);
    // Six fixed columns, then one per coded play. plays[i] belongs to captions[6 + i], so "E" at
    // index 8 leads to play 5.
    EXPECT_EQ(c.captions, (QStringList{"Name", "Team", "Pos", "G", "FP", "FP/G", "A", "B", "E"}));
    EXPECT_EQ(c.plays, (std::vector<int>{1, 2, 5}));
}

TEST(PlayerReports, LoadListsTheSelectedPositions) {
    PlayersLeague league;
    FakeScreen fake;
    Window win;
    EXPECT_EQ(win.files->count(), 1);
    ASSERT_EQ(win.positions->count(), 3);
    EXPECT_EQ(win.list->columnCaption(9), "E");
    win.chooseFile("Pl Week 1");
    win.select({0});
    win.load->click();
    ASSERT_EQ(win.list->rowCount(), 1);
    QStringList cells;
    // Rows count from 0 but columns from 1, so the ninth column is the last caption, "E".
    for (int c = 1; c <= 9; ++c) cells << win.list->cellText(0, c);
    // Points per unit are 6 / 2 = 3.00. The play columns show counts, not points: E reads 4.0
    // although it brought 2 points. Name, team and position keep the padding of their fixed-width
    // fields.
    EXPECT_EQ(cells, (QStringList{"Cat" + QString(17, ' '), "PRO ", "C   ", "2.0", "6.0", "3.00", "2.0", "1.0", "4.0"}));
    EXPECT_TRUE(fake.statuses.contains("Loading Report, Please Wait..."));
    EXPECT_EQ(fake.lastStatus(), "Players League");
    // Back at zero, so each start of the busy state during the load was matched by its end.
    EXPECT_EQ(fake.busyDepth, 0);

    // Left and Right Field share the code OF: each OF record comes twice.
    win.select({1, 2});
    win.load->click();
    // Rows follow the file, with the selected entries tried for each record in turn. Going entry
    // by entry would give Out, Far, Out, Far.
    EXPECT_EQ(listColumn(win.list, 1), (QStringList{"Out", "Out", "Far", "Far"}));
    EXPECT_EQ(win.list->cellText(0, 6), "");   // no units, no points per unit

    // No selection means no rows, not all positions.
    win.select({});
    win.load->click();
    EXPECT_EQ(win.list->rowCount(), 0);
}

TEST(PlayerReports, HeaderClicksSort) {
    PlayersLeague league;
    FakeScreen fake;
    Window win;
    win.chooseFile("Pl Week 1");
    win.select({0, 1});
    win.load->click();
    clickHeader(win.list, 6);   // points per unit, descending, two decimals
    // Cat has 6 / 2, Far 10 / 4 and Out no units at all. Out's cell is blank after loading, but
    // sorting by this column leaves it as 0.00, at the bottom.
    EXPECT_EQ(listColumn(win.list, 6), (QStringList{"3.00", "2.50", "0.00"}));
    clickHeader(win.list, 5);   // points, one decimal
    EXPECT_EQ(listColumn(win.list, 5), (QStringList{"10.0", "6.0", "6.0"}));
    clickHeader(win.list, 1);   // names ascending
    EXPECT_EQ(listColumn(win.list, 1), (QStringList{"Cat", "Far", "Out"}));
    clickHeader(win.list, 3);   // positions ascending as text
    EXPECT_EQ(listColumn(win.list, 3), (QStringList{"C", "OF", "OF"}));
    clickHeader(win.list, 4);   // units descending
    EXPECT_EQ(listColumn(win.list, 4), (QStringList{"4.0", "2.0", "0.0"}));
}

TEST(PlayerReports, SideChangeEmptiesAndRebuilds) {
    PlayersLeague league;
    FakeScreen fake;
    Window win;
    win.chooseFile("Pl Week 1");
    win.select({0});
    win.load->click();
    ASSERT_EQ(win.list->rowCount(), 1);
    // Switches to the defense. The loaded rows must go, because their play columns belong to the
    // offense.
    control<QRadioButton>(win.w, "optOffDef(1)")->click();
    EXPECT_EQ(win.list->rowCount(), 0);
    ASSERT_EQ(win.positions->count(), 1);
    // Six fixed columns and K, the one coded defensive play.
    EXPECT_EQ(win.list->columnCount(), 7);
    EXPECT_EQ(win.list->columnCaption(4), "IP");
    EXPECT_EQ(win.list->columnCaption(6), "FP/IP");
    EXPECT_EQ(win.list->columnCaption(7), "K");
    EXPECT_EQ(win.list->columnWidthTwips(7), 350);
    // The position list was rebuilt, so its selection has to be made again. The chosen file
    // survives the change of side.
    win.select({0});
    win.load->click();
    ASSERT_EQ(win.list->rowCount(), 1);
    // Seven times K at 1 point each: the points and the count of K are both 7.0.
    EXPECT_EQ(win.list->cellText(0, 5), "7.0");
    EXPECT_EQ(win.list->cellText(0, 7), "7.0");
}

TEST(PlayerReports, NoFileChosenKeepsTheRows) {
    PlayersLeague league;
    FakeScreen fake;
    Window win;
    win.chooseFile("Pl Week 1");
    win.select({0});
    win.load->click();
    // Leaves no current file, while the position stays selected and the loaded row is still there.
    win.files->setCurrentItem(nullptr);
    win.load->click();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "You need to select a player file!");
    EXPECT_EQ(fake.messages[0].title, "Tallyforge");
    EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
    // The check for a file comes before the list is emptied, so the old row survives the message.
    EXPECT_EQ(win.list->rowCount(), 1);
}

TEST(PlayerReports, DamagedAndUnreadableFiles) {
    PlayersLeague league;
    // Two records and part of a third: a damaged file.
    QByteArray bytes = encodePlayerRecords({record("One", "C", {}, 1), record("Two", "C", {}, 1)});
    ASSERT_TRUE(saveWholeFile(league.app.file("Leagues/Player Files/Pl Whole"), bytes));
    // The first 60 bytes of a third record, so the length is no longer a whole number of records.
    bytes += encodePlayerRecords({record("Part", "C", {}, 1)}).left(60);
    const QString shortFile = league.app.file("Leagues/Player Files/Pl Short");
    ASSERT_TRUE(saveWholeFile(shortFile, bytes));
    // The league's eligibility file may be chosen as well: one record of
    // 193 bytes, read as player records whatever its length.
    ASSERT_TRUE(writeEligibilityFile(league.app.file("Leagues/Player Files/Pl Eligibility"), {EligibilityRecord{}}));
    const QString bad = league.app.file("Leagues/Player Files/Pl Bad");
    // On Linux this link opens but reading from its start fails, even for root, whom file
    // permissions would not stop. exists() follows the link, so the flag stays false where there
    // is no such target.
    const bool haveBad = QFile::link("/proc/self/mem", bad) && QFile::exists(bad);
    FakeScreen fake;
    Window win;
    win.chooseFile("Pl Whole");
    win.select({0});
    win.load->click();
    EXPECT_EQ(listColumn(win.list, 1), (QStringList{"One", "Two"}));
    win.chooseFile("Pl Short");
    win.load->click();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, "File Error");
    EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(fake.messages[0].text, "Tallyforge cannot read the following file:\r\n\r\n" + shortFile + "\r\n\r\n");
    // The two complete records are not shown either, and the rows of the file loaded before are
    // gone.
    EXPECT_EQ(win.list->rowCount(), 0);
    win.chooseFile("Pl Eligibility");
    win.load->click();
    EXPECT_EQ(fake.messages.size(), 1u);
    // Placed this late so that the checks above run on every system; the skip ends the test here.
    if (!haveBad) GTEST_SKIP() << "no unreadable file here";
    win.chooseFile("Pl Bad");
    win.load->click();
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[1].title, "File Error");
    EXPECT_TRUE(fake.messages[1].text.contains(bad));
    EXPECT_EQ(win.list->rowCount(), 0);
    // The window goes on working.
    EXPECT_EQ(fake.busyDepth, 0);
    win.chooseFile("Pl Whole");
    win.load->click();
    EXPECT_EQ(win.list->rowCount(), 2);
}

TEST(PlayerReports, TextFileWithHeaderLinesAndRecordLimit) {
    PlayersLeague league;
    FakeScreen fake;
    Window win;
    win.chooseFile("Pl Week 1");
    // Right Field without Left Field brings each OF record in once, so the rows are Cat, Out and
    // Far.
    win.select({0, 2});
    win.load->click();
    ASSERT_EQ(win.list->rowCount(), 3);
    const QString out = league.app.file("Send Files/players.txt");
    fake.inputAnswers = {QStringLiteral("2.5")};   // two rows, halves to even
    fake.fileAnswers = {out};
    PrintActiveReportToTextFile(&win.w);
    ASSERT_EQ(fake.dialogs.value(0), "Player Statistics");
    EXPECT_EQ(fake.prompts.value(0), "Enter number of records to print:\r\n\r\n(enter 0 to print all)|25");
    // A file that was not written reads as empty text, so the checks below fail instead of the
    // test crashing.
    const QString text = QString::fromLatin1(readWholeFile(out).value_or(QByteArray()));
    EXPECT_TRUE(text.startsWith("Tallyforge\r\nPlayer Statistics Reports - Players League\r\n\r\n"
                                "Player File:  Pl Week 1\r\n"
                                "Positions:    Catcher                    Right Field                \r\n\r\nName"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\r\nCat "));
    EXPECT_TRUE(text.contains("\r\nOut "));
    // Far is the third row and falls beyond the limit of two.
    EXPECT_FALSE(text.contains("\r\nFar "));

    fake.inputAnswers = {std::nullopt};   // cancelled: no dialog, no file
    PrintActiveReportToTextFile(&win.w);
    // The first run asked for the number and for the file, this one for the number only: 2 + 1 =
    // 3.
    EXPECT_EQ(fake.dialogs.size(), 3);
}

TEST(PlayerReports, EntryThatNamesNoPositionMatchesNobody) {
    // The positions changed under the open window: a stale entry must not
    // match the records without a position.
    PlayersLeague league;
    const QString path = league.app.file("Leagues/Player Files/Pl Blank");
    // The empty position is the trap: an unknown entry that resolved to an empty code would equal
    // it.
    ASSERT_TRUE(writePlayerFile(path, {record("NoPos", "", {}, 1), record("Cat", "C", {}, 1)}));
    FakeScreen fake;
    EXPECT_TRUE(LoadPlayerReport(path, true, {{QStringLiteral("Gone"), true}}).rows.empty());
    // A known entry beside the stale one still finds its own record, so only Cat is returned.
    EXPECT_EQ(LoadPlayerReport(path, true, {{QStringLiteral("Gone"), true}, {"Catcher" + QString(18, ' '), true}})
                  .rows.size(),
              1u);
}
