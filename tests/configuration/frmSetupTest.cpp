// The league setup editor window, driven through its controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTabWidget>

#include "configuration/EditorWindows.h"
#include "configuration/frmDataFormat.h"
#include "configuration/frmScoring.h"
#include "configuration/frmSetup.h"
#include "core/gui/WindowHelpers.h"
#include "support/FakeScreen.h"
#include "support/SampleLeague.h"

TEST(frmSetup, OpensOnTheModel) {
    FakeScreen fake;
    SampleLeagueApp app;
    // Made before the window opens, so that List1 has a second folder to show when its entries are
    // counted.
    QDir(app.path()).mkpath("Data Files/Other");
    frmSetup w;
    EXPECT_EQ(w.windowTitle(), "League Setup");
    auto* tabs = control<QTabWidget>(w, "SSTab1");
    ASSERT_TRUE(tabs);
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
    EXPECT_EQ(captions, (QStringList{"General ", "Teams ", "Offense ", "Defense ", "Scoring ", "Data Files",
                                     "Team Codes"}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(control<QLineEdit>(w, "txtLeagueName")->text(), "Sample League");
    EXPECT_EQ(control<QLineEdit>(w, "txtNumWeeks")->text(), "16");
    auto* teams = control<TypedGrid>(w, "grdTeams");
    // A heading and rows numbered 1 to 99, with the number in the fixed column 0. Team n is on row
    // n.
    EXPECT_EQ(teams->gridRows(), 100);
    EXPECT_EQ(teams->fixedCols(), 1);
    EXPECT_EQ(teams->cellText(0, 1), "Team Name");
    EXPECT_EQ(teams->cellText(99, 0), "99");
    EXPECT_EQ(teams->cellText(8, 1), "Duncombe Drakes");
    auto* offense = control<TypedGrid>(w, "grdOffense");
    EXPECT_EQ(offense->cellText(7, 1), "LF  *");
    EXPECT_EQ(offense->cellText(0, 2), "Maximum");
    EXPECT_EQ(control<TypedGrid>(w, "grdTeamNames")->gridRows(), 51);
    EXPECT_EQ(control<QListWidget>(w, "List1")->count(), 2);
    EXPECT_TRUE(control<QCheckBox>(w, "chkHeadToHead")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(w, "chkDefaultSetup")->isChecked());
    EXPECT_EQ(control<QCheckBox>(w, "chkDefaultSetup")->text(), "Save as default setup");
    // Controls with no value checked above still have to exist under these names, since the other
    // tests and callers of findChild get a null pointer for a missing one.
    for (const char* name : {"cmdOK(0)", "cmdOK(1)", "cmdLoadSetup", "cmdSaveSetup", "cmdViewScoring",
                             "cmdViewFormats", "flbSetupFiles", "flbScoringFiles", "flbFileFormats", "txtLeagueID",
                             "txtNumPlayers", "txtNumActivePlayers", "txtNumIR", "txtScoringFile", "txtDataDirectory",
                             "txtFileFormat", "grdDefense", "Check1", "Image1"})
        EXPECT_TRUE(w.findChild<QWidget*>(name)) << name;
}

// The lists differ on purpose in this test: the scoring files and data folders wait for a double
// click, while the data formats and setup files answer a single one. Each list is tried with the
// click it should obey, and the two slower ones also with the click they should ignore.
TEST(frmSetup, FileListsReactAsTheirClicksSay) {
    FakeScreen fake;
    SampleLeagueApp app;
    QDir(app.path()).mkpath("Data Files/Other");
    // The content is no real scoring or format file. Picking one here only has to put its name in
    // the box, and the check for no messages at the end shows that nothing complained about the
    // content.
    app.write("Scoring/Second", "x");
    app.write("Data Format/Second", "x");
    frmSetup w;
    w.show();
    auto* tabs = control<QTabWidget>(w, "SSTab1");
    tabs->setCurrentIndex(4);
    auto* scoring = control<QLineEdit>(w, "txtScoringFile");
    clickEntry(control<QListWidget>(w, "flbScoringFiles"), "Second");
    EXPECT_EQ(scoring->text(), "Sample Scoring");   // a single click does nothing
    doubleClickEntry(control<QListWidget>(w, "flbScoringFiles"), "Second");
    EXPECT_EQ(scoring->text(), "Second");

    tabs->setCurrentIndex(5);
    clickEntry(control<QListWidget>(w, "flbFileFormats"), "Second");
    EXPECT_EQ(control<QLineEdit>(w, "txtFileFormat")->text(), "Second");
    clickEntry(control<QListWidget>(w, "List1"), "Other");
    // The single click has left the folder name alone; the next step repeats it as a double click.
    EXPECT_EQ(control<QLineEdit>(w, "txtDataDirectory")->text(), "Sample");
    doubleClickEntry(control<QListWidget>(w, "List1"), "Other");
    EXPECT_EQ(control<QLineEdit>(w, "txtDataDirectory")->text(), "Other");

    tabs->setCurrentIndex(0);
    auto* id = control<QLineEdit>(w, "txtLeagueID");
    // The box is given another text first, because it might already show "Sample" and the click
    // would then prove nothing.
    typeBox(id, "Typed");
    clickEntry(control<QListWidget>(w, "flbSetupFiles"), "Sample");
    EXPECT_EQ(id->text(), "Sample");
    EXPECT_TRUE(fake.messages.empty());
}

TEST(frmSetup, TeamCodeGridFollowsTheCheckBox) {
    TempAppDir app;
    FakeScreen fake;
    frmSetup w;
    w.show();
    auto* check = control<QCheckBox>(w, "Check1");
    auto* grid = control<TypedGrid>(w, "grdTeamNames");
    EXPECT_FALSE(check->isChecked());
    EXPECT_TRUE(grid->isEnabled());   // it follows from the first change on
    control<QTabWidget>(w, "SSTab1")->setCurrentIndex(6);
    // The box starts off while the grid is enabled, so the two disagree at first. This click turns
    // the box on and the grid stays enabled; the second turns it off and disables the grid.
    check->click();
    EXPECT_TRUE(grid->isEnabled());
    check->click();
    EXPECT_FALSE(grid->isEnabled());
}

TEST(frmSetup, TypedTeamsAreTakenByOk) {
    FakeScreen fake;
    SampleLeagueApp app;
    frmSetup w;
    w.show();
    control<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
    auto* teams = control<TypedGrid>(w, "grdTeams");
    // The sample fills rows 1 to 8, so row 9 is the next free team. Typing there is what raises
    // the team count to 9.
    typeInto(teams, 9, 1, "Newcomers");
    typeInto(teams, 9, 2, "Nia New");
    control<QTabWidget>(w, "SSTab1")->setCurrentIndex(2);
    // Row 1 is OffPositions[0] and column 2 its maximum, a whole number: 3.5 is rounded to 4, not
    // cut to 3.
    typeInto(control<TypedGrid>(w, "grdOffense"), 1, 2, "3.5");
    control<QPushButton>(w, "cmdOK(0)")->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(NumTeams, 9);
    // One element more than the nine teams. Row 9 is index 8, so the extra element comes after the
    // last team. The ASSERT stops the test before the indexing below could run past a shorter
    // list.
    ASSERT_EQ(League.Teams.size(), 10u);
    EXPECT_EQ(League.Teams[8].TeamName, "Newcomers");
    EXPECT_EQ(League.Teams[8].Manager, "Nia New");
    EXPECT_EQ(League.OffPositions[0].Maximum, 4);
    EXPECT_EQ(fake.lastStatus(), "Sample League");
}

TEST(frmSetup, OkWithTooManyWeeksKeepsTheDialogOpen) {
    FakeScreen fake;
    SampleLeagueApp app;
    frmSetup w;
    w.show();
    // One over the limit of 25 that the message names.
    typeBox(control<QLineEdit>(w, "txtNumWeeks"), "26");
    // A valid change goes along with the bad one, to show that a refused OK stores neither: the
    // name and the 16 weeks both stay.
    typeBox(control<QLineEdit>(w, "txtLeagueName"), "Renamed");
    control<QPushButton>(w, "cmdOK(0)")->click();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Number of weeks in season may not exceed 25");
    EXPECT_EQ(League.LeagueName, "Sample League");
    EXPECT_EQ(League.NumWeeks, 16);
}

TEST(frmSetup, LoadSaveUnchangedAndCancelLeaveTheModel) {
    FakeScreen fake;
    SampleLeagueApp app;
    const QByteArray before = app.read("Leagues/Setup/Sample");
    // The model now differs from the setup file, so the checks can tell whether a text came from
    // memory or from disk.
    League.LeagueName = "In Memory";
    frmSetup w;
    w.show();
    doubleClickEntry(control<QListWidget>(w, "flbSetupFiles"), "Sample");   // loads at once
    EXPECT_EQ(control<QLineEdit>(w, "txtLeagueName")->text(), "Sample League");
    EXPECT_EQ(control<TypedGrid>(w, "grdOffense")->cellText(1, 0), "Catcher");
    // The file is spoiled after loading. Save must write what the window holds, so the original
    // bytes come back, which also shows that loading and saving lose nothing.
    app.write("Leagues/Setup/Sample", "changed on disk");
    control<QPushButton>(w, "cmdSaveSetup")->click();
    EXPECT_EQ(app.read("Leagues/Setup/Sample"), before);
    // The default setup box was left off, so this save must not make the league the default one.
    EXPECT_TRUE(DefaultLeague.isEmpty());
    control<QPushButton>(w, "cmdOK(1)")->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(League.LeagueName, "In Memory");
    EXPECT_TRUE(fake.messages.empty());
}

TEST(frmSetup, SaveAsDefaultSetup) {
    FakeScreen fake;
    SampleLeagueApp app;
    frmSetup w;
    w.show();
    // The blanks around the ID are trimmed before it serves as file name, as default league and as
    // the second line of the file.
    typeBox(control<QLineEdit>(w, "txtLeagueID"), " Copy ");
    // The box opens unchecked, so one click turns it on. The default is set by the save that
    // follows.
    control<QCheckBox>(w, "chkDefaultSetup")->click();
    control<QPushButton>(w, "cmdSaveSetup")->click();
    EXPECT_EQ(DefaultLeague, "Copy");
    EXPECT_TRUE(app.read("Leagues/Setup/Copy").startsWith("\"Sample League\"\r\n\"Copy\"\r\n"));
}

TEST(frmSetup, ViewButtonsOpenTheEditorsOnTop) {
    FakeScreen fake;
    SampleLeagueApp app;
    frmSetup w;
    w.show();
    // A known place for the window, since the editor is expected at a fixed distance from it: 750
    // twips to the right and 350 down.
    w.move(100, 80);
    struct Case {
        const char* button;
        const char* editor;
        const char* loading;
    } cases[] = {{"cmdViewScoring", "frmScoring", "Loading League Scoring File..."},
                 {"cmdViewFormats", "frmDataFormat", "Loading Data File Format..."}};
    for (const Case& c : cases) {
        // Emptied for each button, so that statuses[0] is the loading text of this editor and not
        // one left by the round before.
        fake.statuses.clear();
        QString seen;
        QPoint at;
        // Set up before the click, because the click does not return until the editor closes. The
        // callback runs meanwhile, notes the editor's name and place and presses its Cancel. With
        // no modal window it returns early, seen stays empty and the name check fails.
        whenModal([&](QWidget* top) {
            if (!top) return;
            seen = top->objectName();
            at = top->pos();
            if (auto* cancel = top->findChild<QPushButton*>("cmdOK(1)")) cancel->click();
        });
        control<QPushButton>(w, c.button)->click();
        EXPECT_EQ(seen, c.editor);
        EXPECT_EQ(at, QPoint(100 + twipsToPixelsX(750), 80 + twipsToPixelsY(350))) << c.editor;
        // At least two texts: the loading one first, then the league name again once the editor
        // has gone. ASSERT guards the indexing below.
        ASSERT_GE(fake.statuses.size(), 2);
        EXPECT_EQ(fake.statuses[0], c.loading);
        EXPECT_EQ(fake.lastStatus(), "Sample League");
        EXPECT_TRUE(w.isVisible());
    }
}

TEST(frmSetup, WhatTheScoringEditorStoresStaysAfterCancel) {
    FakeScreen fake;
    SampleLeagueApp app;
    frmSetup w;
    w.show();
    // Runs while the click on cmdViewScoring is still waiting. OK in the editor stores the new
    // unit name in ScoringRules at once.
    whenModal([](QWidget* top) {
        auto* units = top->findChild<QLineEdit*>("txtOffUnitName");
        units->setText("Changed Units");
        top->findChild<QPushButton*>("cmdOK(0)")->click();
    });
    control<QPushButton>(w, "cmdViewScoring")->click();
    // Cancel of the setup window drops its own edits but does not take back what the editor has
    // already stored.
    control<QPushButton>(w, "cmdOK(1)")->click();
    EXPECT_EQ(ScoringRules.OffUnitName, "Changed Units");
}
