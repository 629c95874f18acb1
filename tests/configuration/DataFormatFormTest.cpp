// The data format editor's contents: what it shows of the model, the O/D
// mark of the eligibility rows, OK's numbers, Load and Save of data format
// files.
#include <gtest/gtest.h>

#include "configuration/DataFormatForm.h"
#include "configuration/Unwritable.h"
#include "core/LeagueFiles.h"
#include "support/FakeScreen.h"
#include "support/SampleLeague.h"
#include "support/TempAppDir.h"

namespace {
// Eligibility row r (from 1) of a form: Start, Length, Position, O/D.
std::array<QString, 4>& elig(DataFormatForm& f, int r) { return f.eligibility[r - 1]; }
}  // namespace

// Form and record are compared in memory here, with no file or screen involved. Layout rows 0 to 4
// are the named fields and row 5 is Plays[0], so a play is found at its index plus 5.
TEST(DataFormatForm, ShowsTheModel) {
    DataFormatRecord d;
    d.LoadedDataFormat = "Fmt";
    // The braces hold Start, Length and Play, the same order as the three cells of a layout row,
    // so {1, 20, 0} must come out as "1", "20", "0".
    d.WeeklyOff1.PlayerName = {1, 20, 0};
    d.WeeklyOff1.Plays[0] = {0, 4, 7};     // no start: not shown
    d.WeeklyOff1.Plays[1] = {-1, 4, 2};    // a start other than 0 shows
    d.EligibilityFormat.PlayerID = {-1, 5, 0};        // name rows need a start above 0
    d.EligibilityFormat.Positions[0] = {-1, 4, 100};  // position rows a start other than 0
    d.EligibilityFormat.Positions[1] = {5, 4, 101};
    // 100 is taken off once, and only from numbers above 100: 101 shows as 1 with D and 250 as 150
    // with D, while 100 itself stays 100 with O.
    d.EligibilityFormat.Positions[2] = {9, 4, 250};
    d.HeaderLines = 2;
    // 7 matches none of the options, so the form must hold -1, its value for no selection, instead
    // of passing the number on.
    d.PositionMethod = 7;
    d.FixedPositions[1] = "DL  ";
    DataFormatForm f = dataFormatFormFromModel(d);
    EXPECT_EQ(f.fileFormat, "Fmt");
    EXPECT_EQ(f.layouts[0][0], (std::array<QString, 3>{"1", "20", "0"}));
    EXPECT_EQ(f.layouts[0][4], (std::array<QString, 3>{"0", "0", "0"}));   // the five fields always show
    EXPECT_EQ(f.layouts[0][5], (std::array<QString, 3>{}));
    EXPECT_EQ(f.layouts[0][6], (std::array<QString, 3>{"-1", "4", "2"}));
    // Rows 1 to 3 are the name rows and Positions[0] is row 4. PlayerID, in row 2, has a start of
    // -1 and stays blank, though the same start shows in row 4.
    EXPECT_EQ(elig(f, 2), (std::array<QString, 4>{}));
    EXPECT_EQ(elig(f, 4), (std::array<QString, 4>{"-1", "4", "100", "O"}));
    EXPECT_EQ(elig(f, 5), (std::array<QString, 4>{"5", "4", "1", "D"}));
    EXPECT_EQ(elig(f, 6), (std::array<QString, 4>{"9", "4", "150", "D"}));
    EXPECT_EQ(elig(f, 7), (std::array<QString, 4>{}));
    EXPECT_EQ(f.headerLines, "2");
    EXPECT_EQ(f.positionMethod, -1);
    EXPECT_EQ(f.fixedPositions[1], "DL  ");
}

// The cells hold free text, so this pins how OK turns it into numbers, and which parts of an
// existing record it leaves alone.
TEST(DataFormatForm, OkTakesTheCellsAsNumbers) {
    DataFormatForm f;
    f.fileFormat = " Fmt ";
    // The leading number counts and the rest is dropped: "7abc" gives 7, and "abc", having none,
    // gives 0. A half goes to the even neighbour, so "2.5" gives 2 while "3.5" in the next line
    // gives 4.
    f.layouts[2][0] = {"7abc", "abc", "2.5"};
    f.layouts[2][6] = {"3.5", "-1", ""};
    elig(f, 1) = {"1", "20", "5", "D"};       // name rows: the mark is not looked at
    elig(f, 4) = {"5", "4", "3", "D"};
    // An empty number counts as 0 before the mark is applied, so with D it is stored as 100.
    elig(f, 5) = {"5", "4", "", "D"};
    // A small d is not the mark, so the 3 is stored without the added 100.
    elig(f, 6) = {"5", "4", "3", "d"};
    elig(f, 7) = {"5", "4", "3", " D"};       // OK takes only an exact D
    f.positionMethod = -1;
    f.headerLines = "2";
    f.fixedPositions = {" WR ", "ABCDE", "qb", ""};
    DataFormatRecord d;
    // These values are set beforehand to show what OK must not touch: the method when none is
    // selected, and entries past the ones the form edits.
    d.PositionMethod = 1;
    d.FixedPositions[4] = "KEEP";
    d.WeeklyOff1.Plays[20] = {9, 9, 9};
    ASSERT_TRUE(applyDataFormatForm(f, d));
    EXPECT_EQ(d.LoadedDataFormat, " Fmt ");
    EXPECT_EQ(d.STDOff1.PlayerName.Start, 7);
    EXPECT_EQ(d.STDOff1.PlayerName.Length, 0);
    EXPECT_EQ(d.STDOff1.PlayerName.Play, 2);
    EXPECT_EQ(d.STDOff1.Plays[1].Start, 4);
    EXPECT_EQ(d.STDOff1.Plays[1].Length, -1);
    EXPECT_EQ(d.EligibilityFormat.PlayerName.Play, 5);
    EXPECT_EQ(d.EligibilityFormat.Positions[0].Play, 103);
    EXPECT_EQ(d.EligibilityFormat.Positions[1].Play, 100);
    EXPECT_EQ(d.EligibilityFormat.Positions[2].Play, 3);
    EXPECT_EQ(d.EligibilityFormat.Positions[3].Play, 3);
    EXPECT_EQ(d.PositionMethod, 1);   // none selected: stays
    EXPECT_EQ(d.HeaderLines, 2);
    // Fixed positions are trimmed and then brought to four characters: " WR " becomes "WR" and two
    // spaces, "ABCDE" loses its E, and an empty box becomes four spaces. Case is kept, as "qb"
    // shows.
    EXPECT_EQ(d.FixedPositions[0], "WR  ");
    EXPECT_EQ(d.FixedPositions[1], "ABCD");
    EXPECT_EQ(d.FixedPositions[2], "qb  ");
    EXPECT_EQ(d.FixedPositions[3], "    ");
    EXPECT_EQ(d.FixedPositions[4], "KEEP");
    EXPECT_EQ(d.WeeklyOff1.Plays[20].Start, 9);
}

// The limits are those of a 16-bit number, and the eligibility position is checked after the 100
// for D is added: 32700 is in range alone, but 32800 is not.
TEST(DataFormatForm, OkRefusesNumbersOutOfRange) {
    struct Case {
        // A lambda without captures converts to a plain function pointer, so each case can carry
        // the one change that spoils its form. Indexes start at 0 but messages count from 1:
        // layouts[1][5][1] is reported as the Length of row 6.
        void (*set)(DataFormatForm&);
        const char* field;
    } cases[] = {
        {[](DataFormatForm& f) { f.layouts[1][5][1] = "40000"; }, "Length of row 6 of Weekly Def 1"},
        {[](DataFormatForm& f) { elig(f, 10) = {"1", "1", "32700", "D"}; }, "Position of row 10 of Eligibility"},
        {[](DataFormatForm& f) { f.headerLines = "-40000"; }, "Header lines"},
    };
    for (const Case& c : cases) {
        // A new FakeScreen for each case starts with an empty message list, so the count of one
        // belongs to this refusal alone.
        FakeScreen fake;
        DataFormatForm f;
        c.set(f);
        DataFormatRecord d;
        // The 3 must survive the refusal, even where the bad cell is in another part of the form:
        // a refused OK must not store the header count.
        d.HeaderLines = 3;
        EXPECT_FALSE(applyDataFormatForm(f, d)) << c.field;
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_TRUE(fake.messages[0].text.startsWith(c.field)) << fake.messages[0].text.toStdString();
        EXPECT_EQ(d.HeaderLines, 3);
    }
    // 32667 with D is 32767: it fits
    FakeScreen fake;
    DataFormatForm f;
    elig(f, 10) = {"1", "1", "32667", "D"};
    DataFormatRecord d;
    EXPECT_TRUE(applyDataFormatForm(f, d));
    // Row 10 is Positions[6], because the three name rows come first: 10 - 1 - 3 = 6.
    EXPECT_EQ(d.EligibilityFormat.Positions[6].Play, 32767);
}

TEST(DataFormatForm, SaveRefusesWhatLoadingTheFileWouldRefuse) {
    // Written, such a file would not load, and the league would keep its old
    // layouts: nothing is written, and the field is named.
    struct Case {
        void (*set)(DataFormatForm&);
        const char* message;
    } cases[] = {
        {[](DataFormatForm& f) { f.layouts[0][0][0] = "99999"; },
         "Start of row 1 of Weekly Off 1 must be a number from -32768 to 32767."},
        {[](DataFormatForm& f) { f.layouts[7][24][2] = "-32769"; },
         "Play of row 25 of STD Def 2 must be a number from -32768 to 32767."},
        {[](DataFormatForm& f) { elig(f, 10) = {"1", "1", "32700", "D"}; },
         "Position of row 10 of Eligibility (saved with 100 added for \"D\") must be a number from -32768 to 32767."},
        {[](DataFormatForm& f) { elig(f, 43) = {"1", "40000", "2", "O"}; },
         "Length of row 43 of Eligibility must be a number from -32768 to 32767."},
        {[](DataFormatForm& f) { f.headerLines = "1e6"; }, "Header lines must be a number from -32768 to 32767."},
    };
    for (const Case& c : cases) {
        TempAppDir app;
        FakeScreen fake;
        // A file of the same name is already there, so a save that opened or emptied it before
        // checking the numbers would be noticed.
        app.write("Data Format/Mine", "old bytes");
        DataFormatForm f;
        f.fileFormat = "Mine";
        // Besides the bad cell there is a good D row. If Save left its number as 103 in the form
        // after refusing, the comparison with the copy would fail.
        elig(f, 4) = {"5", "3", "3", "D"};
        c.set(f);
        // The copy is taken after the case has made its change, so it holds the bad text too: the
        // user's typing must stay in view to be corrected.
        const DataFormatForm before = f;
        EXPECT_FALSE(saveDataFormatForm(f)) << c.message;
        ASSERT_EQ(fake.messages.size(), 1u) << c.message;
        EXPECT_EQ(fake.messages[0].text, c.message);
        EXPECT_EQ(fake.messages[0].title, "Tallyforge");
        EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
        EXPECT_EQ(app.read("Data Format/Mine"), "old bytes") << c.message;
        EXPECT_EQ(f.eligibility, before.eligibility) << c.message;
        // The busy state must be balanced on the way out of a refusal as well, or the screen would
        // go on showing work in progress.
        EXPECT_EQ(fake.busyDepth, 0);
    }
    // the edges of the range are written, and the file loads
    TempAppDir app;
    FakeScreen fake;
    DataFormatForm f;
    f.fileFormat = "Edges";
    f.layouts[0][0][0] = "32767";
    elig(f, 10) = {"1", "1", "32667", "D"};
    ASSERT_TRUE(saveDataFormatForm(f));
    // Loading by name fills the global DataFormat, so the two checks below read values that went
    // through the file, not ones left in the form.
    LoadDataFormat("Edges");
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(DataFormat.WeeklyOff1.PlayerName.Start, 32767);
    EXPECT_EQ(DataFormat.EligibilityFormat.Positions[6].Play, 32767);
}

// Follows the numbers all the way round: cells to file, the raw texts in the file, the cells after
// saving, and a second form loaded from that file.
TEST(DataFormatForm, DefensiveRowsGoToTheFileWithOneHundredAdded) {
    TempAppDir app;
    FakeScreen fake;
    DataFormatForm f;
    f.fileFormat = "Mine";
    elig(f, 4) = {"5", "3", "3", "D"};
    elig(f, 5) = {"5", "3", "3", "O"};
    elig(f, 6) = {"5", "3", "3", ""};
    elig(f, 7) = {"5", "3", "", "D"};
    elig(f, 8) = {"5", "3", "3.0", " D "};   // Save takes a padded D as defense
    elig(f, 2) = {"9", "5", "1", "D"};       // the name rows too
    f.positionMethod = -1;                   // none selected writes method 0
    f.fixedPositions = {"Q", " WR ", "", "ABCDE"};
    ASSERT_TRUE(saveDataFormatForm(f));
    const auto t = parseDataFormatTexts(app.read("Data Format/Mine"));
    ASSERT_TRUE(t);
    // The parsed rows count from 0, so row 4 of the grid is eligibility[3]; its 3 with D is
    // written as 103.
    EXPECT_EQ(t->eligibility[3].play, "103");
    EXPECT_EQ(t->eligibility[4].play, "3");
    EXPECT_EQ(t->eligibility[5].play, "3");
    // The empty number of row 7 is taken as 0, which gives 0 + 100 = 100 in the file.
    EXPECT_EQ(t->eligibility[6].play, "100");
    EXPECT_EQ(t->eligibility[7].play, "103");
    EXPECT_EQ(t->eligibility[1].play, "101");
    EXPECT_EQ(t->positionMethod, "0");
    EXPECT_EQ(t->fixedPositions, (std::array<QString, 4>{"Q   ", "WR  ", "    ", "ABCD"}));
    // the cells come back holding the number itself
    EXPECT_EQ(elig(f, 7)[2], "0");
    // Save rewrites the cell from the number it read, so "3.0" comes back as "3", without the 100
    // that went to the file.
    EXPECT_EQ(elig(f, 8)[2], "3");
    EXPECT_EQ(elig(f, 5)[2], "3");

    // loaded back: 103 shows as 3 with D, 3 as 3 with O
    DataFormatForm back;
    // Put in before loading, to tell a mark cell that loading leaves alone from one that it
    // clears.
    elig(back, 1)[3] = "kept";
    ASSERT_TRUE(loadDataFormatForm(QString("Mine"), back));
    EXPECT_EQ(elig(back, 4), (std::array<QString, 4>{"5", "3", "3", "D"}));
    EXPECT_EQ(elig(back, 5), (std::array<QString, 4>{"5", "3", "3", "O"}));
    EXPECT_EQ(elig(back, 6), (std::array<QString, 4>{"5", "3", "3", "O"}));
    // 100 is no defensive number: it loads as 100 with O
    EXPECT_EQ(elig(back, 7), (std::array<QString, 4>{"5", "3", "100", "O"}));
    EXPECT_EQ(elig(back, 10), (std::array<QString, 4>{"", "", "", ""}));   // no start: no mark
    // Only position rows are split on loading. The 101 of this name row therefore shows in full,
    // and its mark cell stays as empty as it was in the new form.
    EXPECT_EQ(elig(back, 2), (std::array<QString, 4>{"9", "5", "101", ""}));
    EXPECT_EQ(elig(back, 1)[3], "kept");   // name rows keep their mark cell
    // Having no selection does not survive the trip: -1 is written as 0, and 0 loads as the first
    // option.
    EXPECT_EQ(back.positionMethod, 0);
    EXPECT_EQ(back.fixedPositions[1], "WR  ");
}

// Bytes are compared, so quoting, line ends and number texts must all be reproduced. Loading must
// also fill in the file name, since Save refuses a blank one.
TEST(DataFormatForm, SampleFileLoadsAndSavesUnchanged) {
    TempAppDir app;
    FakeScreen fake;
    copySampleLeague(app);
    const QByteArray before = app.read("Data Format/Sample Format");
    DataFormatForm f;
    ASSERT_TRUE(loadDataFormatForm(QString("Sample Format"), f));
    EXPECT_EQ(f.layouts[0][0][1], "20");
    EXPECT_EQ(f.headerLines, "2");
    ASSERT_TRUE(saveDataFormatForm(f));
    EXPECT_EQ(app.read("Data Format/Sample Format"), before);
    EXPECT_TRUE(fake.messages.empty());
}

TEST(DataFormatForm, LoadOfAMethodOutsideTheOptionsSelectsNone) {
    TempAppDir app;
    FakeScreen fake;
    QByteArray file;
    // The method comes after 729 texts. The highest cells used in these tests, layouts[7][24][2]
    // and eligibility row 43, account for them: 8 x 25 x 3 = 600 and 43 x 3 = 129.
    for (int i = 0; i < 729; ++i) file += "\"\"\r\n";
    // The unquoted 5 is the method, "1" the header lines, and the four empty texts are the fixed
    // positions. The load succeeds despite the unknown method; only the selection is dropped.
    file += "5\r\n\"1\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
    app.write("Data Format/Odd", file);
    DataFormatForm f;
    ASSERT_TRUE(loadDataFormatForm(QString("Odd"), f));
    EXPECT_EQ(f.positionMethod, -1);
    EXPECT_EQ(f.headerLines, "1");
}

TEST(DataFormatForm, RefusalsAndFailures) {
    TempAppDir app;
    FakeScreen fake;
    // One text is far too few for a format, so this file is found but cannot be parsed. That must
    // give a different title from a file that does not exist.
    app.write("Data Format/Short", "\"1\"\r\n");
    app.write("Data Format/Old", "old bytes");
    struct Case {
        // An empty optional means that no list entry is selected; the message then has no path to
        // name.
        std::optional<QString> selected;
        const char* title;
        QString text;
    } loads[] = {
        {std::nullopt, "Tallyforge", "Cannot Find Data Format File\r\n"},
        {QString("Gone"), "Tallyforge", "Cannot Find Data Format File\r\n" + app.file("Data Format/Gone")},
        {QString("Short"), "File Load Error", "The Data Format File cannot be loaded:\r\n" + app.file("Data Format/Short")},
    };
    for (const Case& c : loads) {
        fake.messages.clear();
        DataFormatForm f;
        f.fileFormat = "Typed";
        f.headerLines = "kept";
        EXPECT_FALSE(loadDataFormatForm(c.selected, f));
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].title, c.title);
        // Only the beginning is compared, so a message may go on after the path without failing
        // the test.
        EXPECT_EQ(fake.messages[0].text.left(c.text.size()), c.text);
        EXPECT_EQ(f.headerLines, "kept");
        EXPECT_EQ(fake.busyDepth, 0);
    }
    // A blank name, one that climbs out of the folder and one that points into a subfolder: the
    // first has a message of its own, the other two are file name errors.
    for (const char* name : {"   ", "../Old", "x/y"}) {
        fake.messages.clear();
        DataFormatForm f;
        f.fileFormat = name;
        EXPECT_FALSE(saveDataFormatForm(f));
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].title, QString(name).trimmed().isEmpty() ? "Tallyforge" : "File Name Error");
        if (QString(name).trimmed().isEmpty()) {
            EXPECT_EQ(fake.messages[0].text, "Invalid File Format Name!");
        }
        // Two files, Short and Old, were put there at the start. A third would mean that a refused
        // name had been written after all.
        EXPECT_EQ(QDir(app.file("Data Format")).entryList(QDir::Files).size(), 2);
        // This is where "../Old" would land, one level above the format folder.
        EXPECT_FALSE(QFile::exists(app.file("Old")));
    }
    fake.messages.clear();
    DataFormatForm f;
    f.fileFormat = "Old";
    elig(f, 4) = {"5", "3", "3", "D"};
    {
        Unwritable locked(app.file("Data Format"));
        // Skipping leaves the test at once, so where folders cannot be locked the checks below are
        // not run. The refusals above have been checked by then.
        if (!locked.works()) GTEST_SKIP() << "no folder can be made to refuse files here";
        EXPECT_FALSE(saveDataFormatForm(f));
    }
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, "File Error");
    EXPECT_TRUE(fake.messages[0].text.contains(app.file("Data Format/Old")));
    // A failed write must not cost the user the existing file, so its old content has to be intact
    // afterwards.
    EXPECT_EQ(app.read("Data Format/Old"), "old bytes");
    EXPECT_EQ(elig(f, 4)[2], "3");   // a failed save leaves the cells too
}
