// The scoring editor window, driven through its controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTabWidget>

#include "configuration/EditorWindows.h"
#include "configuration/frmScoring.h"
#include "support/FakeScreen.h"
#include "support/SampleLeague.h"

// The window is never shown here, so the expectations hold for what its constructor alone puts
// into the controls.
TEST(frmScoring, OpensOnTheRulesWithTheDefensivePlaysInFront) {
    FakeScreen fake;
    SampleLeagueApp app;
    frmScoring w;
    EXPECT_EQ(w.windowTitle(), "League Scoring");
    auto* tabs = control<QTabWidget>(w, "SSTab1");
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(tabs->tabText(2), "Defensive Plays ");
    EXPECT_EQ(control<QCheckBox>(w, "chkIP")->text(), "  Innings Pitched \"1/3 per 1/10\" Rule");
    EXPECT_TRUE(control<QCheckBox>(w, "chkIP")->isChecked());
    EXPECT_EQ(control<QLineEdit>(w, "txtScoringFile")->text(), "Sample Scoring");
    EXPECT_EQ(control<QLineEdit>(w, "txtOffBench")->text(), "0.5");
    auto* off = control<TypedGrid>(w, "grdOffPlays");
    ASSERT_TRUE(off);
    // Row 0 holds the headings, which leaves rows 1 to 20 for the plays: grid row r stands for
    // OffPlays[r - 1].
    EXPECT_EQ(off->gridRows(), 21);
    EXPECT_EQ(off->cellText(0, 0), "Play Description");
    EXPECT_EQ(off->cellText(1, 0).trimmed(), "Singles");
    EXPECT_EQ(control<QListWidget>(w, "flbScoringFiles")->count(), 1);
    // Checks that these controls exist under their exact object names, parentheses included; the
    // streamed name tells which one is missing.
    for (const char* name : {"cmdOK(0)", "cmdOK(1)", "cmdLoadScoring", "cmdSaveScoring", "grdDefPlays",
                             "txtOffUnitName", "txtOffUnitCode", "txtDefUnitName", "txtDefUnitCode", "txtDefBench"})
        EXPECT_TRUE(w.findChild<QWidget*>(name)) << name;
}

TEST(frmScoring, TypedValueIsStoredByOk) {
    FakeScreen fake;
    SampleLeagueApp app;
    frmScoring w;
    w.show();
    auto* tabs = control<QTabWidget>(w, "SSTab1");
    tabs->setCurrentIndex(1);
    auto* off = control<TypedGrid>(w, "grdOffPlays");
    // Row 1 is the play at index 0. Text after the number does not spoil it: "2.5 pts" is stored
    // as 2.5, which a float holds exactly, so the equality check below is sound.
    typeInto(off, 1, 2, "2.5 pts");
    typeInto(off, 20, 0, "Last Play");
    control<QPushButton>(w, "cmdOK(0)")->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(ScoringRules.OffPlays[0].Value, 2.5f);
    EXPECT_EQ(ScoringRules.OffPlays[19].Name.trimmed(), "Last Play");
}

// 1e39 is a valid double but lies above the largest float, about 3.4e38, so the rule cannot hold
// it. OK must then name the field in one message, stay open and leave the stored value as it was.
TEST(frmScoring, OkWithAValueBeyondSinglePrecisionKeepsTheDialogOpen) {
    FakeScreen fake;
    SampleLeagueApp app;
    const float before = ScoringRules.OffPlays[0].Value;
    frmScoring w;
    w.show();
    control<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
    typeInto(control<TypedGrid>(w, "grdOffPlays"), 1, 2, "1e39");
    control<QPushButton>(w, "cmdOK(0)")->click();
    EXPECT_TRUE(w.isVisible());
    // Fatal on a wrong count, because the next check indexes messages[0].
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].text.startsWith("The Value of offensive play row 1"));
    EXPECT_EQ(ScoringRules.OffPlays[0].Value, before);
}

TEST(frmScoring, DoubleClickLoadsAndCancelLeavesTheRules) {
    FakeScreen fake;
    SampleLeagueApp app;
    // A copy by value, so a change to the global rules cannot move the expected values along with
    // it.
    const ScoringRecord before = ScoringRules;
    // another scoring file with other values
    QByteArray other = app.read("Scoring/Sample Scoring");
    other.replace("\"Singles\"", "\"Bunts\"");
    // Has to be on disk before the window is made, because the constructor fills the file list.
    app.write("Scoring/Other", other);
    frmScoring w;
    w.show();
    auto* list = control<QListWidget>(w, "flbScoringFiles");
    auto* offGrid = control<TypedGrid>(w, "grdOffPlays");
    clickEntry(list, "Other");   // a single click does nothing
    EXPECT_EQ(control<QLineEdit>(w, "txtScoringFile")->text(), "Sample Scoring");
    doubleClickEntry(list, "Other");
    EXPECT_EQ(control<QLineEdit>(w, "txtScoringFile")->text(), "Other");
    EXPECT_EQ(offGrid->cellText(1, 0), "Bunts");
    w.close();   // the close box is Cancel
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(ScoringRules.OffPlays[0].Name, before.OffPlays[0].Name);
    EXPECT_EQ(ScoringRules.LoadedScoringFile, "Sample Scoring");
    EXPECT_TRUE(fake.messages.empty());
}

TEST(frmScoring, LoadAndSaveGiveTheSameFile) {
    FakeScreen fake;
    SampleLeagueApp app;
    const QByteArray before = app.read("Scoring/Sample Scoring");
    // With the rules emptied first, the saved copy has to get its contents from the loaded file
    // and not from values already in memory. The check after cmdOK(1) relies on this too: a unit
    // name found there would have come through the window.
    ScoringRules = ScoringRecord{};
    frmScoring w;
    w.show();
    clickEntry(control<QListWidget>(w, "flbScoringFiles"), "Sample Scoring");
    control<QPushButton>(w, "cmdLoadScoring")->click();
    // Saving under a new name keeps the sample file as the untouched source, and the comparison
    // below is byte for byte.
    typeBox(control<QLineEdit>(w, "txtScoringFile"), "Copy");
    control<QPushButton>(w, "cmdSaveScoring")->click();
    EXPECT_EQ(app.read("Scoring/Copy"), before);
    control<QPushButton>(w, "cmdOK(1)")->click();
    EXPECT_EQ(ScoringRules.OffUnitName, "");   // Load and Save leave the rules
    EXPECT_TRUE(fake.messages.empty());
}

// A QDialog by itself closes on Esc and lets Enter press its default button. Both keys are sent to
// a grid and then to a line edit, since each kind of control may handle a key or pass it on to the
// dialog.
TEST(frmScoring, EnterAndEscPressNoButton) {
    TempAppDir app;
    FakeScreen fake;
    frmScoring w;
    w.show();
    auto* grid = control<TypedGrid>(w, "grdDefPlays");
    typeInto(grid, 2, 1, "K");
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(grid->cellText(2, 1), "");   // Esc emptied the cell
    QTest::keyClick(control<QLineEdit>(w, "txtDefBench"), Qt::Key_Escape);
    QTest::keyClick(control<QLineEdit>(w, "txtDefBench"), Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
}
