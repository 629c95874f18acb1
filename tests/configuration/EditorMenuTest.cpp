// The main window opens the three editors from its menu and toolbar, and a
// new league made with the editors alone loads back as it was saved.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>

#include "configuration/EditorWindows.h"
#include "core/LeagueFiles.h"
#include "core/frmKVR.h"
#include "core/frmLoadLeague.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"
#include "support/TempSettings.h"

TEST(EditorMenu, MenuItemsAndToolbarOpenTheEditorsCentred) {
    TempAppDir app;
    TempSettings settings;
    FakeScreen fake;
    frmKVR w;
    w.show();
    QAction* setupButton = nullptr;
    // The toolbar button is found by its Tag property, not by its text or place.
    for (QAction* a : w.Toolbar1->actions())
        if (a->property("Tag").toString() == "setup") setupButton = a;
    ASSERT_TRUE(setupButton);
    // The toolbar button comes last and must open the same editor, with the same status text, as
    // the first menu item.
    struct Case {
        QAction* action;
        const char* editor;
        const char* loading;
    } cases[] = {
        {w.findChild<QAction*>("mnuSetup"), "frmSetup", "Loading League Setup..."},
        {w.findChild<QAction*>("mnuScoring"), "frmScoring", "Loading League Scoring File..."},
        {w.findChild<QAction*>("mnuDataFormat"), "frmDataFormat", "Loading Data File Format..."},
        {setupButton, "frmSetup", "Loading League Setup..."},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.action) << c.editor;
        // Emptied for each case, so that the first status found below belongs to this opening.
        fake.statuses.clear();
        QString seen;
        bool modal = false;
        QPoint centre, screenCentre;
        // Set up before the trigger, which does not return until the editor is closed. The values
        // are copied out here because the window can only be measured while it is open.
        whenModal([&](QWidget* top) {
            // If no editor appeared, seen stays empty and the comparison after the trigger reports
            // it.
            if (!top) return;
            seen = top->objectName();
            modal = top->isModal();
            centre = top->frameGeometry().center();
            screenCentre = top->screen()->geometry().center();
            // Closes the editor and so lets trigger() return.
            top->findChild<QPushButton*>("cmdOK(1)")->click();
        });
        c.action->trigger();
        EXPECT_EQ(seen, c.editor);
        EXPECT_TRUE(modal) << c.editor;
        // The limit is for both directions together and leaves room for rounding to whole pixels.
        EXPECT_LE((centre - screenCentre).manhattanLength(), 4) << c.editor;
        ASSERT_FALSE(fake.statuses.isEmpty());
        EXPECT_EQ(fake.statuses.front(), c.loading);
    }
}

// Everything is typed through the widgets, nested editors included. The files are then loaded into
// the model, and at the end each one goes through its editor once more to show that saving is
// stable.
TEST(EditorMenu, NewLeagueMadeWithTheEditorsAlone) {
    TempAppDir app;
    TempSettings settings;
    FakeScreen fake;
    frmKVR main;
    main.show();

    // the scoring and data format files, from the league setup editor's View buttons
    whenModal([](QWidget* setup) {
        auto* tabs = setup->findChild<QTabWidget*>("SSTab1");
        typeBox(setup->findChild<QLineEdit*>("txtLeagueName"), "Harbour League");
        typeBox(setup->findChild<QLineEdit*>("txtLeagueID"), "Harbour");
        typeBox(setup->findChild<QLineEdit*>("txtNumPlayers"), "10");
        typeBox(setup->findChild<QLineEdit*>("txtNumActivePlayers"), "8");
        typeBox(setup->findChild<QLineEdit*>("txtNumWeeks"), "12");
        typeBox(setup->findChild<QLineEdit*>("txtNumIR"), "1");
        // The page is brought to the front before its grid is used, as a user would have to do.
        tabs->setCurrentIndex(1);
        auto* teams = setup->findChild<TypedGrid*>("grdTeams");
        // Row 0 of the grid is left out, so the first team is typed into row 1 and arrives in the
        // model as Teams[0].
        typeInto(teams, 1, 1, "Gulls");
        typeInto(teams, 1, 2, "Gail");
        typeInto(teams, 2, 1, "Terns");
        typeInto(teams, 2, 2, "Tom");
        tabs->setCurrentIndex(2);
        auto* offense = setup->findChild<TypedGrid*>("grdOffense");
        typeInto(offense, 1, 0, "Pitcher");
        typeInto(offense, 1, 1, "P");
        typeInto(offense, 1, 2, "2");
        typeInto(offense, 2, 0, "Reliever");
        // The star is not part of the code. After loading, the code is RP and its map code is P,
        // the position typed in the row before.
        typeInto(offense, 2, 1, "RP*");
        tabs->setCurrentIndex(4);
        typeBox(setup->findChild<QLineEdit*>("txtScoringFile"), "Harbour Scoring");
        // This handler is set up inside the running one for the league setup, because the View
        // button opens a second modal window on top of the first.
        whenModal([](QWidget* scoring) {
            typeBox(scoring->findChild<QLineEdit*>("txtScoringFile"), "Harbour Scoring");
            typeBox(scoring->findChild<QLineEdit*>("txtOffUnitName"), "Games");
            scoring->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
            auto* plays = scoring->findChild<TypedGrid*>("grdOffPlays");
            typeInto(plays, 1, 0, "Hits");
            typeInto(plays, 1, 1, "H");
            typeInto(plays, 1, 2, "1.5");
            typeBox(scoring->findChild<QLineEdit*>("txtOffBench"), "0.5");
            scoring->findChild<QPushButton*>("cmdSaveScoring")->click();
            scoring->findChild<QPushButton*>("cmdOK(1)")->click();
        });
        // Returns only after the scoring editor is closed, so the steps below work on the setup
        // editor again.
        setup->findChild<QPushButton*>("cmdViewScoring")->click();
        tabs->setCurrentIndex(5);
        typeBox(setup->findChild<QLineEdit*>("txtDataDirectory"), "Harbour");
        typeBox(setup->findChild<QLineEdit*>("txtFileFormat"), "Harbour Format");
        whenModal([](QWidget* format) {
            typeBox(format->findChild<QLineEdit*>("txtFileFormat"), "Harbour Format");
            format->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
            auto* layout = format->findChild<TypedGrid*>("grdOffFormat");
            typeInto(layout, 1, 1, "1");
            typeInto(layout, 1, 2, "20");
            format->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(5);
            auto* e = format->findChild<TypedGrid*>("grdEligibility");
            // Row 4 is the first position row. Start 30, position 2 and the mark D come back from
            // the file as play 102 in Positions[0].
            typeInto(e, 4, 1, "30");
            typeInto(e, 4, 3, "2");
            typeInto(e, 4, 4, "D");
            format->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(0);
            format->findChild<QPushButton*>("cmdSaveFormat")->click();
            format->findChild<QPushButton*>("cmdOK(1)")->click();
        });
        setup->findChild<QPushButton*>("cmdViewFormats")->click();
        tabs->setCurrentIndex(0);
        // With this box ticked, saving also makes the league the default, which is checked through
        // DefaultLeague below.
        setup->findChild<QCheckBox*>("chkDefaultSetup")->click();
        // Saving has to come before cmdOK(1), which only closes the window here: the typed league
        // reaches the disk through this click alone.
        setup->findChild<QPushButton*>("cmdSaveSetup")->click();
        setup->findChild<QPushButton*>("cmdOK(1)")->click();
    });
    main.findChild<QAction*>("mnuSetup")->trigger();
    // The text after << is evaluated only when the check fails, so messages[0] is not touched
    // while the list is empty.
    ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text.toStdString();
    EXPECT_EQ(DefaultLeague, "Harbour");
    EXPECT_EQ(League.LeagueName, "");   // nothing was stored by OK

    // loaded with the league chooser
    whenModal([](QWidget* chooser) {
        // A single click just selects the league, and the button after it does the loading.
        clickEntry(chooser->findChild<QListWidget*>("flbSetupFiles"), "Harbour");
        chooser->findChild<QPushButton*>("Command1(0)")->click();
    });
    main.findChild<QAction*>("mnuLoadLeague")->trigger();
    ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text.toStdString();
    EXPECT_EQ(League.LeagueName, "Harbour League");
    // Nobody typed a number of teams: it follows from the two filled rows.
    EXPECT_EQ(NumTeams, 2);
    EXPECT_EQ(League.Teams[1].Manager, "Tom");
    EXPECT_EQ(League.NumWeeks, 12);
    EXPECT_EQ(League.OffPositions[1].Code.str(), "RP  ");
    EXPECT_EQ(League.OffPositions[1].MapCode.str(), "P   ");
    EXPECT_EQ(League.OffPositions[0].Maximum, 2);
    EXPECT_EQ(ScoringRules.OffUnitName, "Games");
    // 1.5 and 0.5 have exact float values, so a plain comparison is enough.
    EXPECT_EQ(ScoringRules.OffPlays[0].Value, 1.5f);
    EXPECT_EQ(ScoringRules.OffBenchFactor, 0.5f);
    EXPECT_EQ(DataFormat.WeeklyOff1.PlayerName.Length, 20);
    EXPECT_EQ(DataFormat.EligibilityFormat.Positions[0].Play, 102);
    // The test never creates this folder itself. It comes from the data directory typed into the
    // setup editor.
    EXPECT_TRUE(QFileInfo(app.file("Data Files/Harbour")).isDir());

    // each file loaded into its editor and saved again is the same file
    const QByteArray setupBytes = app.read("Leagues/Setup/Harbour");
    const QByteArray scoringBytes = app.read("Scoring/Harbour Scoring");
    const QByteArray formatBytes = app.read("Data Format/Harbour Format");
    whenModal([](QWidget* setup) {
        // The double-click loads the file into the editor. Without it the save would write
        // whatever the editor opened with.
        doubleClickEntry(setup->findChild<QListWidget*>("flbSetupFiles"), "Harbour");
        setup->findChild<QPushButton*>("cmdSaveSetup")->click();
        setup->findChild<QPushButton*>("cmdOK(1)")->click();
    });
    main.findChild<QAction*>("mnuSetup")->trigger();
    whenModal([](QWidget* scoring) {
        doubleClickEntry(scoring->findChild<QListWidget*>("flbScoringFiles"), "Harbour Scoring");
        scoring->findChild<QPushButton*>("cmdSaveScoring")->click();
        scoring->findChild<QPushButton*>("cmdOK(1)")->click();
    });
    main.findChild<QAction*>("mnuScoring")->trigger();
    whenModal([](QWidget* format) {
        // In this list a single click already loads the format, unlike the double-click used in
        // the other two editors.
        clickEntry(format->findChild<QListWidget*>("flbFileFormats"), "Harbour Format");
        format->findChild<QPushButton*>("cmdSaveFormat")->click();
        format->findChild<QPushButton*>("cmdOK(1)")->click();
    });
    main.findChild<QAction*>("mnuDataFormat")->trigger();
    // Saving over files that exist brings up no question in any of the three editors.
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(app.read("Leagues/Setup/Harbour"), setupBytes);
    EXPECT_EQ(app.read("Scoring/Harbour Scoring"), scoringBytes);
    EXPECT_EQ(app.read("Data Format/Harbour Format"), formatBytes);
}
