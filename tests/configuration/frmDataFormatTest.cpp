// The data format editor window, driven through its controls.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "configuration/EditorWindows.h"
#include "configuration/frmDataFormat.h"
#include "support/FakeScreen.h"
#include "support/SampleLeague.h"

// The model is left as it stands and no sample league is copied in, so the controls must fill from
// that alone, and OK must store usable values from boxes nobody typed in.
TEST(frmDataFormat, OpensOnAModelWithoutAFile) {
    TempAppDir app;
    FakeScreen fake;
    frmDataFormat w;
    EXPECT_EQ(w.windowTitle(), "Data File Format");
    auto* tabs = control<QTabWidget>(w, "SSTab1");
    ASSERT_EQ(tabs->count(), 10);
    EXPECT_EQ(tabs->tabText(5), "Eligibility");
    EXPECT_EQ(tabs->currentIndex(), 0);
    const char* grids[] = {"grdOffFormat",  "grdDefFormat",  "grdSTDOffFormat",  "grdSTDDefFormat",
                           "grdOff2Format", "grdDef2Format", "grdSTDOff2Format", "grdSTDDef2Format"};
    for (const char* name : grids) {
        auto* g = control<TypedGrid>(w, name);
        ASSERT_TRUE(g);
        // The 26 rows are the heading, five field rows and twenty plays: 1 + 5 + 20. Play n
        // therefore sits on row n + 5, which puts Play 1 on row 6 and Play 20 on row 25.
        EXPECT_EQ(g->gridRows(), 26) << name;
        EXPECT_EQ(g->fixedCols(), 1) << name;
        EXPECT_EQ(g->cellText(0, 0), "          Field Name");
        EXPECT_EQ(g->cellText(6, 0), "Play 1");
        EXPECT_EQ(g->cellText(25, 0), "Play 20");
        EXPECT_EQ(g->cellText(5, 1), "0") << name;   // the five fields show 0
        EXPECT_EQ(g->cellText(6, 1), "") << name;
    }
    EXPECT_EQ(control<TypedGrid>(w, "grdDefFormat")->cellText(5, 0), "Defensive Units");
    EXPECT_EQ(control<TypedGrid>(w, "grdOff2Format")->cellText(5, 0), "Offensive Units");
    auto* e = control<TypedGrid>(w, "grdEligibility");
    // Position n sits on row n + 3, so Position 40 is on row 43; with the heading as row 0 that
    // makes 44 rows.
    EXPECT_EQ(e->gridRows(), 44);
    EXPECT_EQ(e->cellText(0, 4), "O/D");
    EXPECT_EQ(e->cellText(43, 0), "Position 40");
    EXPECT_EQ(e->cellText(1, 1), "");
    EXPECT_TRUE(control<QRadioButton>(w, "optPositionMethod(0)")->isChecked());
    EXPECT_EQ(control<QPlainTextEdit>(w, "txtHeaderLines")->toPlainText(), "0");
    EXPECT_EQ(control<QLineEdit>(w, "txtFixedPos(3)")->text(), "");
    EXPECT_EQ(control<QLineEdit>(w, "txtFileFormat")->text(), "");

    // OK leaves the numbers at 0 and each fixed position four blanks
    control<QPushButton>(w, "cmdOK(0)")->click();
    EXPECT_EQ(DataFormat.FixedPositions[2], "    ");
    EXPECT_EQ(DataFormat.STDDef2.PlayerName.Start, 0);
}

TEST(frmDataFormat, ClickInTheListLoadsAtOnce) {
    TempAppDir app;
    FakeScreen fake;
    copySampleLeague(app);
    frmDataFormat w;
    w.show();
    // Text typed beforehand shows that the click replaces what the box held.
    typeBox(control<QLineEdit>(w, "txtFileFormat"), "typed");
    clickEntry(control<QListWidget>(w, "flbFileFormats"), "Sample Format");
    EXPECT_EQ(control<QLineEdit>(w, "txtFileFormat")->text(), "Sample Format");
    EXPECT_EQ(control<TypedGrid>(w, "grdOffFormat")->cellText(1, 2), "20");
    EXPECT_EQ(control<TypedGrid>(w, "grdEligibility")->cellText(4, 4), "O");
    EXPECT_EQ(control<QPlainTextEdit>(w, "txtHeaderLines")->toPlainText(), "2");
    EXPECT_EQ(DataFormat.WeeklyOff1.PlayerName.Length, 0);   // the model waits for OK
    control<QPushButton>(w, "cmdOK(0)")->click();
    EXPECT_EQ(DataFormat.WeeklyOff1.PlayerName.Length, 20);
    EXPECT_EQ(DataFormat.HeaderLines, 2);
    EXPECT_EQ(DataFormat.LoadedDataFormat, "Sample Format");
}

TEST(frmDataFormat, TypedDefensiveRowSavesWithOneHundredAdded) {
    TempAppDir app;
    FakeScreen fake;
    copySampleLeague(app);
    // Read before the window writes over the file, so the save can be compared byte for byte.
    const QByteArray sample = app.read("Data Format/Sample Format");
    frmDataFormat w;
    w.show();
    clickEntry(control<QListWidget>(w, "flbFileFormats"), "Sample Format");
    control<QPushButton>(w, "cmdSaveFormat")->click();
    EXPECT_EQ(app.read("Data Format/Sample Format"), sample);   // unchanged, the same bytes

    auto* tabs = control<QTabWidget>(w, "SSTab1");
    tabs->setCurrentIndex(5);
    auto* e = control<TypedGrid>(w, "grdEligibility");
    // Row 6 is Position 3. Column 3 takes the play and column 4 the O/D letter; the D is what
    // makes the save add 100.
    typeInto(e, 6, 3, "3");
    typeInto(e, 6, 4, "D");
    tabs->setCurrentIndex(0);
    control<QRadioButton>(w, "optPositionMethod(2)")->click();
    // Blanks on both sides: the save trims the text, then pads it at the end to four characters.
    typeBox(control<QLineEdit>(w, "txtFixedPos(1)"), " DL ");
    typeBox(control<QLineEdit>(w, "txtFileFormat"), "Mine");
    control<QPushButton>(w, "cmdSaveFormat")->click();
    const auto t = parseDataFormatTexts(app.read("Data Format/Mine"));
    ASSERT_TRUE(t);
    // The parsed list starts at the row below the heading, so grid row 6 is index 5, and play 3
    // with a D is written as 100 + 3 = 103. The grid itself keeps showing 3.
    EXPECT_EQ(t->eligibility[5].play, "103");
    EXPECT_EQ(t->positionMethod, "2");
    EXPECT_EQ(t->fixedPositions[1], "DL  ");
    EXPECT_EQ(e->cellText(6, 3), "3");
    // Cancel after a save leaves the model
    control<QPushButton>(w, "cmdOK(1)")->click();
    EXPECT_EQ(DataFormat.PositionMethod, 0);
    // Positions starts at Position 1, unlike the parsed list above, so the same grid row 6 is
    // index 2 here.
    EXPECT_EQ(DataFormat.EligibilityFormat.Positions[2].Play, 0);
    EXPECT_TRUE(fake.messages.empty());
}

TEST(frmDataFormat, OkRefusesACellOutOfRange) {
    TempAppDir app;
    FakeScreen fake;
    frmDataFormat w;
    w.show();
    control<QTabWidget>(w, "SSTab1")->setCurrentIndex(3);
    // Row 2 is the player ID and column 1 its start, so an accepted value would land in
    // STDOff1.PlayerID.Start, which is checked last.
    typeInto(control<TypedGrid>(w, "grdSTDOffFormat"), 2, 1, "99999");
    control<QPushButton>(w, "cmdOK(0)")->click();
    // A refused OK shows one message that names the cell, keeps the window open and stores
    // nothing.
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].text.startsWith("Start of row 2 of STD Off 1"));
    EXPECT_EQ(DataFormat.STDOff1.PlayerID.Start, 0);
}
