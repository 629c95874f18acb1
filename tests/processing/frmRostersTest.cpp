// The roster editor window, driven through its controls: load, Add, Delete,
// Modify, the block commands and the pop-up menu, Save with its alerts, and
// Exit, the close box and a change of team with unsaved edits.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include "configuration/gui/TypedGrid.h"
#include "core/LeagueFiles.h"
#include "core/frmKVR.h"
#include "configuration/Unwritable.h"
#include "processing/RosterWindowFixture.h"
#include "processing/frmRosters.h"
#include "processing/gui/PlayerFileList.h"
#include "support/Controls.h"
#include "support/GridPoints.h"

namespace {

// Member order matters here: the window fills its team list, grid and player list while it is
// constructed, so the league and its files must exist before w, and they outlive it because
// members are destroyed in reverse order. The grid pointer is only borrowed from the window.
struct Editor {
    RosterWindowLeague league;
    frmRosters w;
    TypedGrid* grid;
    Editor() : w() {
        w.show();
        grid = control<TypedGrid>(w, "Grid1");
    }
    QPushButton* button(const char* name) { return control<QPushButton>(w, name); }
    // Gives nullptr for a name that does not exist, which the load test relies on. The menu
    // entries' object names include their index in parentheses, as in "mnuEdit(2)".
    QAction* action(const char* name) { return w.findChild<QAction*>(QString::fromLatin1(name)); }
    // Row 0 holds the headings, so roster slot i stands in row i + 1, and week w (counted from 0)
    // in column 4 + w: Cy, slot 2, has his week 3 status in cell (3, 6).
    QString cell(int r, int c) const { return grid->cellText(r, c); }
    // Types keys into a grid cell as the user does.
    void type(int row, int col, const QString& keys) {
        // setGridCell returns false for a cell that cannot be entered, such as one in a fixed
        // column. The assertion then leaves only this helper: the failure is recorded and no keys
        // are typed, but the calling test runs on.
        ASSERT_TRUE(grid->setGridCell(row, col)) << row << "," << col;
        QTest::keyClicks(grid, keys);
    }
    // The titles of all messages shown so far, in order. Comparing the whole list with a
    // one-element list checks the number of messages as well as the title.
    QStringList titles() const {
        QStringList out;
        for (const auto& m : league.fake.messages) out << m.title;
        return out;
    }
};

// Compared character for character, line breaks included, both by the tests that close the window
// and by the one that changes the team.
const QString kUnsaved = QStringLiteral("You have unsaved changes\r\n\r\nDo you want to save them now?");

}  // namespace

TEST(frmRosters, LoadShowsTheFirstTeamAndThePlayerFile) {
    Editor e;
    EXPECT_EQ(e.w.windowTitle(), "Team Rosters");
    EXPECT_FALSE(e.w.isModal());
    EXPECT_EQ(e.w.parent(), nullptr);
    auto* teams = control<QComboBox>(e.w, "cboTeam");
    auto* managers = control<QComboBox>(e.w, "cboManager");
    ASSERT_EQ(teams->count(), 2);
    EXPECT_EQ(teams->itemText(1), "Badgers");
    EXPECT_EQ(managers->itemText(0), "Pell");
    EXPECT_EQ(teams->currentIndex(), 0);
    EXPECT_EQ(managers->currentIndex(), 0);
    // The grid's size does not follow the league's roster size of five: row 0 is the heading,
    // which leaves rows 1 to 99 for players. The seven columns are the four fixed ones plus one
    // for each of the three weeks.
    EXPECT_EQ(e.grid->gridRows(), 100);
    EXPECT_EQ(e.grid->gridCols(), 7);
    EXPECT_EQ(e.grid->fixedCols(), 4);
    const QStringList headings{"Player Name", "ID", "Pos", "Team", "Wk 1", "Wk 2", "Wk 3"};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(e.cell(0, c), headings[c]);
    EXPECT_EQ(e.cell(1, 0), "Ann");
    EXPECT_EQ(e.cell(3, 1), "13");
    EXPECT_EQ(e.cell(3, 4), "0");
    EXPECT_TRUE(e.cell(4, 0).isEmpty());
    // The editor starts on the first cell that can be entered: the first player's row and, past
    // fixed columns 0 to 3, the column of week 1.
    EXPECT_EQ(e.grid->gridRow(), 1);
    EXPECT_EQ(e.grid->gridCol(), 4);
    EXPECT_EQ(control<QListWidget>(e.w, "File1")->currentRow(), 0);
    EXPECT_EQ(control<PlayerLineList>(e.w, "List1")->count(), 2);
    EXPECT_EQ(e.w.Dirty, 0);
    EXPECT_EQ(e.league.fake.lastStatus(), "Test League");
    for (const char* name : {"Frame1", "Frame2", "cmdAdd", "cmdRemove", "cmdModify", "cmdSave", "cmdCancel",
                             "cmdExit", "Image1", "lblSelectedPlayer"})
        EXPECT_NE(e.w.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    for (const char* name : {"mnuPrintRosters", "mnuWriteToExcel", "mnuExit", "mnuEdit(0)", "mnuEdit(3)",
                             "mnuStatus(0)", "mnuStatus(4)", "mnuPopEdit(0)", "mnuPopEdit(3)"})
        EXPECT_NE(e.action(name), nullptr) << name;
    // The blank at the end belongs to the menu text and is part of the comparison.
    EXPECT_EQ(e.action("mnuStatus(0)")->text(), "0 - Inactive ");
    EXPECT_EQ(e.action("mnuEdit(0)")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(e.action("mnuEdit(2)")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_EQ(e.action("mnuEdit(3)")->shortcut(), QKeySequence(Qt::Key_Delete));
}

TEST(frmRosters, OpensOnTheFirstPlayerFileNotOnTheEligibilityFile) {
    RosterWindowLeague league;
    // the eligibility file sorts first; its records are no player records
    league.app.write(QStringLiteral("Leagues/Player Files/TST Eligibility"), QByteArray(193 * 3, 'E'));
    // Built by hand instead of through Editor, because the folder is listed during construction
    // and the eligibility file has to be there by then. The window is never shown, so the checks
    // below also prove that loading does not wait for show().
    frmRosters w;
    auto* files = control<QListWidget>(w, "File1");
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), "TST Week 1");
    EXPECT_EQ(files->currentRow(), 0);
    auto* list = control<PlayerLineList>(w, "List1");
    ASSERT_EQ(list->count(), 2);
    // The fixture writes Zed before Dee, so finding Dee on top shows that the lines are sorted and
    // not left in file order.
    EXPECT_TRUE(list->lineText(0).startsWith(" Dee"));
}

TEST(frmRosters, AddTakesTheClickedLineOrElseThePlayerPickedLast) {
    Editor e;
    auto* list = control<PlayerLineList>(e.w, "List1");
    clickLine(list, 1);   // " Zed ..." sorts after " Dee ..."
    EXPECT_EQ(control<QLabel>(e.w, "lblSelectedPlayer")->text(), list->lineText(1));
    // A value that no listed file has. Finding 0 after the click therefore proves that Add itself
    // stored the position of the current file.
    LastPlayerFileIndex = 9;
    e.button("cmdAdd")->click();
    // An added player's cells keep the blanks that fill each field: "31" becomes five characters
    // and "NYY" four. Rows loaded from the roster hold trimmed text such as "Ann", so a comparison
    // has to know which way a row came in.
    EXPECT_EQ(e.cell(4, 0), QStringLiteral("Zed                 "));
    EXPECT_EQ(e.cell(4, 1), QStringLiteral("31   "));
    EXPECT_EQ(e.cell(4, 2), QStringLiteral("C   "));
    EXPECT_EQ(e.cell(4, 3), QStringLiteral("NYY "));
    EXPECT_EQ(e.w.Dirty, 1);
    EXPECT_EQ(LastPlayerFileIndex, 0);
    // Add clears both the label and the list's selection, so a second click on Add finds no line
    // and falls back to SelectedPlayer, which still names Zed.
    EXPECT_TRUE(control<QLabel>(e.w, "lblSelectedPlayer")->text().isEmpty());
    EXPECT_EQ(list->currentRow(), -1);

    // no line clicked: the player picked last, who holds row 4 already: one
    // player, one slot
    e.league.fake.messages.clear();
    e.button("cmdAdd")->click();
    EXPECT_TRUE(e.cell(5, 0).isEmpty());
    ASSERT_EQ(e.league.fake.messages.size(), 1u);
    EXPECT_TRUE(e.league.fake.messages[0].text.startsWith("Zed (ID 31) is already on this team's roster, in row 4."));
    EXPECT_EQ(e.w.Dirty, 1);

    // the player picked last is added when the grid does not hold him
    SelectedPlayer = pickerIdentity("Earlier", "99");
    // Still no line is selected, so this Add takes the pick that was just assigned. It lands in
    // row 5, the first free row after the three loaded players and Zed.
    e.button("cmdAdd")->click();
    EXPECT_EQ(e.cell(5, 1), QStringLiteral("99   "));

    // a full grid takes nobody but is marked changed
    Editor full;
    for (int r = 1; r < 100; ++r) full.grid->setCellText(r, 0, QStringLiteral("P%1").arg(r));
    // Reset by hand after the rows are filled, so that the 1 expected below can only come from the
    // Add that found no room.
    full.w.Dirty = 0;
    full.button("cmdAdd")->click();
    EXPECT_EQ(full.cell(99, 0), "P99");
    EXPECT_EQ(full.w.Dirty, 1);
}

TEST(frmRosters, DeleteAsksAndMovesTheRowsBelowUp) {
    Editor e;
    // The arguments are start row, start column, end row, end column: here rows 1 to 2 and columns
    // 5 to 6, that is Ann and Bob in weeks 2 and 3.
    e.grid->selectBlock(1, 5, 2, 6);   // whole rows go, whatever columns are picked
    e.league.fake.answers = {Answer::Cancel};
    e.button("cmdRemove")->click();
    ASSERT_EQ(e.league.fake.messages.size(), 1u);
    EXPECT_EQ(e.league.fake.messages[0].text, "Are you sure you want to delete the selected player(s)?");
    EXPECT_EQ(e.league.fake.messages[0].icon, Icon::Question);
    EXPECT_EQ(e.league.fake.messages[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(e.cell(1, 0), "Ann");
    EXPECT_EQ(e.w.Dirty, 1);   // marked as soon as the command starts

    // The queued Cancel was used up by the first question, and with no answer queued the fake lets
    // the deletion go ahead. Rows 1 and 2 are dropped, Cy moves from row 3 to row 1, and the empty
    // row 4 moves to row 2.
    e.button("cmdRemove")->click();
    EXPECT_EQ(e.cell(1, 0), "Cy");
    EXPECT_TRUE(e.cell(2, 0).isEmpty());
    // The selection stays on the same cells and does not follow the rows that moved up, so a
    // second Delete would act on whatever stands there now.
    const TypedGrid::Block sel = e.grid->selectedBlock();
    EXPECT_EQ(std::tie(sel.startRow, sel.endRow, sel.startCol, sel.endCol), std::make_tuple(1, 2, 5, 6));
    EXPECT_EQ(e.league.fake.busyDepth, 0);
}

TEST(frmRosters, ModifyModeOpensTheFixedColumnsAndLocksTheRest) {
    Editor e;
    // The same button enters and leaves the mode, and its text tells which of the two the next
    // click does.
    e.button("cmdModify")->click();
    EXPECT_EQ(e.button("cmdModify")->text(), "OK");
    EXPECT_EQ(e.grid->fixedCols(), 0);
    // With these buttons and both lists disabled, none of them can start a save, a reload or a
    // change of team until OK ends the mode.
    for (const char* name : {"cmdAdd", "cmdRemove", "cmdExit", "cmdSave", "cmdCancel"})
        EXPECT_FALSE(e.button(name)->isEnabled()) << name;
    EXPECT_FALSE(control<QComboBox>(e.w, "cboTeam")->isEnabled());
    EXPECT_FALSE(control<QComboBox>(e.w, "cboManager")->isEnabled());
    e.type(2, 0, "Robert");
    EXPECT_EQ(e.cell(2, 0), "Robert");
    e.button("cmdModify")->click();
    EXPECT_EQ(e.button("cmdModify")->text(), "Modify");
    EXPECT_EQ(e.grid->fixedCols(), 4);
    EXPECT_TRUE(e.button("cmdSave")->isEnabled());
    EXPECT_TRUE(control<QComboBox>(e.w, "cboManager")->isEnabled());
    // Once the columns are fixed again the name cell refuses to become the current cell, and so
    // typing cannot reach it.
    EXPECT_FALSE(e.grid->setGridCell(2, 0));
    EXPECT_EQ(e.w.Dirty, 1);
}

TEST(frmRosters, CopyCutPasteAndDeleteThroughTheClipboard) {
    Editor e;
    e.grid->selectBlock(1, 4, 2, 6);
    e.action("mnuEdit(0)")->trigger();
    // Columns are separated by tabs and rows by a single newline, with none after the last row.
    // All six values are 1 because Ann and Bob are active in all three weeks.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1\t1\t1\n1\t1\t1"));
    EXPECT_EQ(e.w.Dirty, 1);   // Copy alone marks the grid changed
    // The copied block is also kept in a global, in grid coordinates, where row 1 is the first
    // player and column 4 is week 1.
    EXPECT_EQ(std::tie(CopyExtent.StartRow, CopyExtent.EndRow, CopyExtent.StartCol, CopyExtent.EndCol),
              std::make_tuple(int16_t(1), int16_t(2), int16_t(4), int16_t(6)));

    // a 2 x 3 block onto one cell fills 2 rows and 3 columns from it
    QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\tc\nd\te\tf"));
    e.grid->setGridCell(5, 4);
    e.action("mnuEdit(2)")->trigger();
    EXPECT_EQ(e.cell(5, 4), "a");
    EXPECT_EQ(e.cell(6, 6), "f");
    // The selection grows from the one target cell to the pasted block: 2 rows from row 5 end at
    // row 6, and 3 columns from column 4 end at column 6.
    const TypedGrid::Block pasted = e.grid->selectedBlock();
    EXPECT_EQ(std::tie(pasted.startRow, pasted.endRow, pasted.startCol, pasted.endCol), std::make_tuple(5, 6, 4, 6));

    // near the last row the block is cut at the grid's edge
    e.grid->setGridCell(99, 5);
    // From cell (99, 5) only one row and two columns are left, so "a" and "b" are stored, while
    // "c" and the whole second row are dropped.
    e.action("mnuPopEdit(2)")->trigger();
    EXPECT_EQ(e.cell(99, 5), "a");
    EXPECT_EQ(e.cell(99, 6), "b");

    // Cut empties what it copied; Delete empties the selection
    e.grid->selectBlock(5, 4, 5, 5);
    e.action("mnuEdit(1)")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\tb"));
    EXPECT_TRUE(e.cell(5, 4).isEmpty());
    // Cut clears cells in place. The "c" beside the block keeps its column and no row moves up,
    // unlike with the Delete button.
    EXPECT_EQ(e.cell(5, 6), "c");
    e.grid->selectBlock(6, 4, 6, 6);
    e.action("mnuPopEdit(3)")->trigger();
    EXPECT_TRUE(e.cell(6, 5).isEmpty());
}

TEST(frmRosters, PopUpStatusAndTypingMarkTheGridChanged) {
    Editor e;
    e.grid->setGridCell(3, 5);
    // The index in the menu entry's name is the status it writes into the current cell, here Cy's
    // week 2.
    e.action("mnuStatus(2)")->trigger();
    EXPECT_EQ(e.cell(3, 5), "2");
    EXPECT_EQ(e.w.Dirty, 1);

    control<QPushButton>(e.w, "cmdCancel")->click();
    EXPECT_EQ(e.w.Dirty, 0);
    EXPECT_EQ(e.cell(3, 5), "0");   // back to the roster in memory
    e.type(2, 4, "3");
    EXPECT_EQ(e.cell(2, 4), "3");
    EXPECT_EQ(e.w.Dirty, 1);
    // Brings Dirty back to 0, so that the Enter key alone has to account for the 1 checked next.
    control<QPushButton>(e.w, "cmdCancel")->click();
    QTest::keyClick(e.grid, Qt::Key_Return);   // any key, Enter too
    EXPECT_EQ(e.w.Dirty, 1);

    // the right button opens the status menu at the mouse
    auto* menu = e.w.findChild<QMenu*>(QStringLiteral("mnuMainStatus"));
    ASSERT_NE(menu, nullptr);
    // A press without a release is enough to open the menu. It has to open without waiting for a
    // choice, because a menu run with exec() would hold the test inside this call.
    QTest::mousePress(e.grid->viewport(), Qt::RightButton, {}, e.grid->cellRect(2, 5).center());
    EXPECT_TRUE(menu->isVisible());
    // Closed first, so that the left press starts with no menu showing and would reveal one that
    // it opened itself.
    menu->close();
    QTest::mousePress(e.grid->viewport(), Qt::LeftButton, {}, e.grid->cellRect(2, 5).center());
    EXPECT_FALSE(menu->isVisible());
}

TEST(frmRosters, SaveWritesTheFileThatTheLoaderReadsBack) {
    Editor e;
    // two active a week, as the league wants: Cy for Bob in week 1, for Ann in week 2
    e.type(2, 4, "0");
    e.type(3, 4, "1");
    e.type(1, 5, "2");
    e.type(3, 5, "1");
    // Each week now has two active players: Ann and Cy in week 1, Bob and Cy in week 2, Ann and
    // Bob in week 3. Ann's status 2 does not count as active, so no alert is raised.
    e.button("cmdSave")->click();
    EXPECT_TRUE(e.league.fake.messages.empty());
    EXPECT_EQ(e.w.Dirty, 0);
    EXPECT_TRUE(e.league.fake.statuses.contains("Saving team rosters..."));
    EXPECT_EQ(e.league.fake.lastStatus(), "Test League");
    // Memory is emptied before loading. Otherwise the checks below would pass on what Save left in
    // League, even if the file were wrong.
    resetTeams(NumTeams);
    LoadRosterFile();
    ASSERT_EQ(PlayerCount[0], 3);
    EXPECT_EQ(League.Teams[0].Players[2].Status[0], 1);
    EXPECT_EQ(League.Teams[0].Players[1].Status[0], 0);
    EXPECT_EQ(League.Teams[0].Players[0].Status[1], 2);
    EXPECT_EQ(League.Teams[0].Players[2].Status[1], 1);
    EXPECT_EQ(League.Teams[0].Players[1].Name.trimmed(), "Bob");
}

TEST(frmRosters, ACancelledAlertStoresNothingAndKeepsTheEdits) {
    Editor e;
    // Written after the window has loaded, so it is never read as a roster. It serves as a mark
    // that any save would replace.
    e.league.app.write(QStringLiteral("Leagues/Rosters/TST Roster"), "old");
    e.type(3, 6, "1");   // three active in week 3 of two
    e.league.fake.answers = {Answer::Cancel};
    e.button("cmdSave")->click();
    ASSERT_EQ(e.league.fake.messages.size(), 1u);
    EXPECT_EQ(e.league.fake.messages[0].text, "There are 3 active players in Week 3");
    EXPECT_EQ(e.league.fake.messages[0].title, "Roster File Alert");
    EXPECT_EQ(e.league.rosterFile(), "old");
    // Cancelling the alert has to leave League alone as well as the file, so that the two still
    // agree while the edit lives on only in the grid.
    EXPECT_EQ(League.Teams[0].Players[2].Status[2], 0);
    EXPECT_EQ(e.cell(3, 6), "1");
    EXPECT_EQ(e.w.Dirty, 1);
    EXPECT_TRUE(e.w.SaveCancelled);
    EXPECT_EQ(e.league.fake.lastStatus(), "Test League");
}

TEST(frmRosters, AFailedSaveKeepsTheEditsUnsavedAndTheLeagueAsOnDisk) {
    Editor e;
    // Week 3 keeps Ann and Bob as its two active players, so no alert comes up and the file error
    // is the only message expected.
    e.type(3, 6, "2");   // Cy goes on injured reserve in week 3
    {
        // The folder refuses files only while this object lives. The inner block ends that before
        // the second attempt, which needs a writable folder again.
        Unwritable locked(e.league.app.file(QStringLiteral("Leagues/Rosters")));
        // Some accounts and file systems ignore such a lock. The test is then skipped, since the
        // save would succeed and prove nothing.
        if (!locked.works()) GTEST_SKIP() << "no folder can be made to refuse files here";
        e.button("cmdSave")->click();
    }
    EXPECT_EQ(e.titles(), QStringList{"File Error"});
    EXPECT_EQ(League.Teams[0].Players[2].Status[2], 0);   // memory holds what the disk does
    EXPECT_EQ(e.cell(3, 6), "2");
    EXPECT_EQ(e.w.Dirty, 1);

    // tried again, it saves
    e.league.fake.messages.clear();
    e.button("cmdSave")->click();
    EXPECT_TRUE(e.league.fake.messages.empty());
    EXPECT_EQ(e.w.Dirty, 0);
    EXPECT_EQ(League.Teams[0].Players[2].Status[2], 2);
}

TEST(frmRosters, ExitAndTheCloseBoxAskBeforeUnsavedEditsGo) {
    struct Case {
        const char* what;
        bool edit;
        bool closeBox;
        // Used up in order: the first answers the question about unsaved changes, the second the
        // roster alert that a Yes can lead to.
        std::vector<Answer> answers;
        bool wantOpen;
        bool wantSaved;
    } cases[] = {
        {"no edits: Exit closes at once", false, false, {}, false, false},
        {"Cancel keeps the window", true, false, {Answer::Cancel}, true, false},
        {"No closes without saving", true, false, {Answer::No}, false, false},
        {"Yes saves and closes", true, false, {Answer::Yes}, false, true},
        {"Yes with a cancelled alert keeps the window and the edits", true, false, {Answer::Yes, Answer::Cancel},
         true, false},
        {"the close box asks too: Cancel", true, true, {Answer::Cancel}, true, false},
        {"the close box asks too: Yes", true, true, {Answer::Yes}, false, true},
    };
    for (const auto& c : cases) {
        Editor e;
        e.league.app.write(QStringLiteral("Leagues/Rosters/TST Roster"), "old");
        if (c.edit) {
            e.grid->selectBlock(1, 4, 1, 4);
            e.action("mnuEdit(0)")->trigger();   // Copy alone is an edit
            // Only cases with a second answer make a third player active in week 3. In the other
            // cases the save raises no alert that would need one.
            if (c.answers.size() > 1) e.type(3, 6, "1");   // an alert on Save
        }
        e.league.fake.answers.assign(c.answers.begin(), c.answers.end());
        if (c.closeBox)
            e.w.close();
        else
            e.button("cmdExit")->click();
        EXPECT_EQ(e.w.isVisible(), c.wantOpen) << c.what;
        // The file still reads "old" unless a save replaced it, so one comparison covers both the
        // cases that save and those that must not.
        EXPECT_EQ(e.league.rosterFile() != "old", c.wantSaved) << c.what;
        if (c.edit) {
            ASSERT_FALSE(e.league.fake.messages.empty()) << c.what;
            EXPECT_EQ(e.league.fake.messages[0].text, kUnsaved) << c.what;
            EXPECT_EQ(e.league.fake.messages[0].buttons, Buttons::YesNoCancel) << c.what;
            EXPECT_EQ(e.league.fake.messages[0].icon, Icon::Exclamation) << c.what;
        } else {
            EXPECT_TRUE(e.league.fake.messages.empty()) << c.what;
        }
        if (c.wantOpen && c.answers.size() > 1) {
            EXPECT_EQ(e.cell(3, 6), "1") << c.what;
        }
    }
    // the File menu's Exit is the same command
    Editor e;
    e.action("mnuExit")->trigger();
    EXPECT_FALSE(e.w.isVisible());
}

TEST(frmRosters, AnotherTeamWithUnsavedEditsAsksFirst) {
    struct Case {
        Answer answer;
        int wantTeam;
        const char* wantRow1;
        bool wantSaved;
    } cases[] = {
        {Answer::Cancel, 0, "Edited", false},
        {Answer::No, 1, "", false},
        {Answer::Yes, 1, "", true},
    };
    for (const auto& c : cases) {
        Editor e;
        e.league.app.write(QStringLiteral("Leagues/Rosters/TST Roster"), "old");
        // Names are in a fixed column, so the edit needs modify mode, and the mode is left again
        // because the team lists are disabled while it is on.
        e.button("cmdModify")->click();
        e.type(1, 0, "Edited");
        e.button("cmdModify")->click();
        e.league.fake.answers = {c.answer};
        control<QComboBox>(e.w, "cboManager")->setCurrentIndex(1);   // the manager's list picks the team too
        // Choosing a manager also moves the team list, and going back after Cancel moves a list
        // again. Exactly one message shows that these follow-up changes do not ask a second time.
        ASSERT_EQ(e.league.fake.messages.size(), 1u);
        EXPECT_EQ(e.league.fake.messages[0].text, kUnsaved);
        EXPECT_EQ(control<QComboBox>(e.w, "cboTeam")->currentIndex(), c.wantTeam);
        EXPECT_EQ(control<QComboBox>(e.w, "cboManager")->currentIndex(), c.wantTeam);
        // Badgers has no players, so its first row is empty. After Cancel the grid must still show
        // the edited name, not a fresh copy of the first team.
        EXPECT_EQ(e.cell(1, 0), QString::fromLatin1(c.wantRow1));
        EXPECT_EQ(e.league.rosterFile() != "old", c.wantSaved);
        if (c.wantSaved) {
            EXPECT_EQ(League.Teams[0].Players[0].Name.trimmed(), "Edited");   // into the team it showed
        }
        // Both No and Yes end with a clean grid, because the new team's rows have replaced the
        // edited ones.
        EXPECT_EQ(e.w.Dirty, c.answer == Answer::Cancel ? 1 : 0);
    }
    // without edits the team changes at once
    Editor e;
    control<QComboBox>(e.w, "cboTeam")->setCurrentIndex(1);
    EXPECT_TRUE(e.league.fake.messages.empty());
    EXPECT_EQ(control<QComboBox>(e.w, "cboManager")->currentIndex(), 1);
}

TEST(frmRosters, SaveRefusesWhenAnotherLeagueWasLoadedSince) {
    Editor e;
    e.league.app.write(QStringLiteral("Leagues/Rosters/TST Roster"), "old");
    e.type(1, 5, "0");
    // The other league has the same three weeks and two teams, so the refusal cannot come from a
    // difference in size. The window has to notice that the league itself has changed.
    startLeague(QStringLiteral("OTHER"), QStringLiteral("Other League"), 3, 2);
    e.button("cmdSave")->click();
    EXPECT_EQ(e.titles(), QStringList{"Tallyforge"});
    EXPECT_EQ(e.w.Dirty, 1);
    EXPECT_EQ(e.league.rosterFile(), "old");
    EXPECT_FALSE(QFile::exists(e.league.app.file(QStringLiteral("Leagues/Rosters/OTHER Roster"))));
}

TEST(frmRosters, ALeagueWithoutTeamsShowsAnEmptyUsableEditor) {
    // Set up without RosterWindowLeague, which would start a league with two teams. The folder and
    // the fake screen still have to come before the window.
    TempAppDir app;
    FakeScreen fake;
    frmRosters w;
    w.show();
    auto* grid = control<TypedGrid>(w, "Grid1");
    EXPECT_EQ(control<QComboBox>(w, "cboTeam")->count(), 0);
    EXPECT_EQ(grid->gridRows(), 100);
    EXPECT_TRUE(grid->cellText(1, 0).isEmpty());
    // With no team to work on, Add and Save must stay silent. Dirty ends at 0, so the Exit below
    // closes the window without a question.
    control<QPushButton>(w, "cmdAdd")->click();
    control<QPushButton>(w, "cmdSave")->click();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(w.Dirty, 0);
    control<QPushButton>(w, "cmdExit")->click();
    EXPECT_FALSE(w.isVisible());
}

TEST(frmRosters, ResizeKeepsTheListsAndButtonsInPlace) {
    Editor e;
    auto* frame2 = control<QWidget>(e.w, "Frame2");
    const int gridWidth = e.grid->width(), gridHeight = e.grid->height();
    const int frame2Width = frame2->width();
    e.w.resize(e.w.width() + 200, e.w.height() + 100);
    // Lets pending resize and layout events run, so that the positions read below are the final
    // ones.
    QApplication::processEvents();
    EXPECT_EQ(e.grid->width(), gridWidth + 200);
    EXPECT_EQ(e.grid->height(), gridHeight + 100);
    EXPECT_EQ(frame2->width(), frame2Width);
    auto* frame1 = control<QWidget>(e.w, "Frame1");
    // Half of Frame1's left margin lies between the frames. In whole numbers, a margin of 7 gives
    // 7 * 3 / 2 = 10, so Frame2 starts 10 pixels past Frame1's width.
    EXPECT_EQ(frame2->x(), frame1->width() + frame1->x() * 3 / 2);
    EXPECT_EQ(e.button("cmdExit")->y(), e.button("cmdAdd")->y());
    EXPECT_GT(e.button("cmdExit")->y(), control<QWidget>(e.w, "Frame1")->geometry().bottom());
    EXPECT_LE(e.button("cmdExit")->geometry().bottom(), e.w.centralWidget()->height());
}

TEST(frmRosters, TheMainWindowOpensOneEditor) {
    RosterWindowLeague league;
    frmKVR main;
    main.mnuRosters->trigger();
    frmRosters* first = frmRosters::openEditor();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_TRUE(league.fake.statuses.contains("Loading team rosters..."));
    EXPECT_EQ(league.fake.lastStatus(), "Test League");
    EXPECT_EQ(league.fake.busyDepth, 0);
    // The toolbar is a second way to the same command and must bring back the open editor instead
    // of making another.
    main.Toolbar1_ButtonClick(QStringLiteral("rosters"));
    EXPECT_EQ(frmRosters::openEditor(), first);
    first->findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    // Closing only schedules the window's deletion. No event loop runs here to carry it out, so it
    // is forced before openEditor() is asked again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmRosters::openEditor(), nullptr);
}

TEST(frmRosters, AnUnreadablePlayerFileIsReportedAndAddUsesThePlayerPickedLast) {
    Editor e;
    e.league.writePlayers(QStringLiteral("TST Week 2"), {pickerRecord("Moe", "5", "A", "P")});
    auto* files = control<QListWidget>(e.w, "File1");
    auto* list = control<PlayerLineList>(e.w, "List1");
    QFile::remove(e.league.app.file(QStringLiteral("Leagues/Player Files/TST Week 1")));
    files->addItem(QStringLiteral("TST Week 2"));   // the folder as it was listed, and a newer file
    ASSERT_EQ(files->count(), 2);
    // Row 0 is current from the start, so the test moves to the other file first. The later click
    // on row 0 is then a real change that makes the window read the missing file.
    clickLine(files, 1);
    ASSERT_EQ(list->count(), 1);
    clickLine(files, 0);
    ASSERT_EQ(e.titles(), QStringList{"File Error"});
    EXPECT_TRUE(e.league.fake.messages[0].text.contains("TST Week 1"));
    EXPECT_EQ(list->count(), 0);
    // The emptied list offers no line to pick, so Add has only this global to work from.
    SelectedPlayer.Name = "Picked Before";
    SelectedPlayer.ID = "77";
    e.button("cmdAdd")->click();
    EXPECT_EQ(e.cell(4, 0).trimmed(), "Picked Before");
    EXPECT_EQ(e.cell(4, 1).trimmed(), "77");
}

TEST(frmRosters, TheNamesStayInViewWhenTheGridScrollsToTheLastWeek) {
    Editor e;
    // The checks below depend on real cell positions and on what is drawn, which are settled only
    // once the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e.w));
    e.grid->setFocus();
    QTest::keyClick(e.grid, Qt::Key_End);   // from week 1 to week 3
    ASSERT_EQ(e.grid->gridCol(), 6);
    ASSERT_GT(e.grid->horizontalScrollBar()->value(), 0) << "the grid must have scrolled for this test";
    // The model does not count the heading row, so its row 0 is grid row 1. Columns are numbered
    // alike in both, and 6 is week 3.
    const QModelIndex row1 = e.grid->model()->index(0, 6);
    EXPECT_EQ(shownAtLeftEdge(e.grid, row1).toStdString(), "Ann");
    EXPECT_EQ(headingAtLeftEdge(e.grid).toStdString(), "Player Name");
    // and the week cell, at the window's first size, is not hidden under them
    e.type(1, 6, "4");
    // Cell rectangles are in viewport coordinates, while shownAt is given a point in the grid
    // widget, hence the mapping.
    EXPECT_EQ(shownAt(e.grid, e.grid->viewport()->mapTo(e.grid, e.grid->visualRect(row1).center())).toStdString(), "4");

    // the right button over the names opens the status menu too
    auto* menu = e.w.findChild<QMenu*>(QStringLiteral("mnuMainStatus"));
    ASSERT_NE(menu, nullptr);
    // Finds the child widget that lies on top at the left edge, three pixels in. The press must go
    // to that widget, since the names shown there cover the scrolled cells.
    QWidget* names = e.grid->childAt(e.grid->viewport()->mapTo(e.grid, QPoint(3, e.grid->visualRect(row1).center().y())));
    ASSERT_NE(names, nullptr);
    // The row's height is carried from the viewport to the grid and then into the names widget, so
    // that the press lands on Ann's row in that widget's own coordinates.
    QTest::mousePress(names, Qt::RightButton, {}, QPoint(3, names->mapFrom(e.grid, e.grid->viewport()->mapTo(e.grid, e.grid->visualRect(row1).center())).y()));
    EXPECT_TRUE(menu->isVisible());
    menu->close();

    // in modify mode the names are cells like the others and scroll with them
    e.button("cmdModify")->click();
    // With no fixed columns left, going to week 3 scrolls the names out of view, so the left edge
    // must now show something other than "Ann".
    e.grid->setGridCell(1, 6);
    ASSERT_GT(e.grid->horizontalScrollBar()->value(), 0);
    EXPECT_NE(shownAtLeftEdge(e.grid, row1).toStdString(), "Ann");
}
