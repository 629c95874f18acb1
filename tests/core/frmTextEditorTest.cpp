/*
 * Drives the editor-path dialog by clicking its buttons and checks what reaches the global
 * TextEditor. Text goes from the global into txtPath when the dialog is built, so a test that
 * needs a starting value sets it first; it goes back when Command2 is clicked.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Model.h"
#include "core/frmTextEditor.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"

TEST(frmTextEditor, CancelAfterTypingKeepsTheEditor) {
    TempAppDir app;
    FakeScreen fake;
    TextEditor = QStringLiteral("/usr/bin/mousepad");
    frmTextEditor dlg;
    EXPECT_EQ(dlg.windowTitle(), "Text Editor");
    auto* path = control<QLineEdit>(dlg, "txtPath");
    EXPECT_EQ(path->text(), "/usr/bin/mousepad");
    path->setText("/opt/other editor");
    control<QPushButton>(dlg, "Command1")->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(TextEditor, "/usr/bin/mousepad");
}

TEST(frmTextEditor, OkStoresThePathAsTyped) {
    TempAppDir app;
    FakeScreen fake;
    frmTextEditor dlg;
    // The outer spaces must survive: the path is stored untrimmed.
    control<QLineEdit>(dlg, "txtPath")->setText(" /opt/ed ");
    control<QPushButton>(dlg, "Command2")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(TextEditor, " /opt/ed ");
}

TEST(frmTextEditor, BrowsePutsTheChosenProgramIntoTheBox) {
    TempAppDir app;
    FakeScreen fake;
    TextEditor = QStringLiteral("/usr/bin/vi");
    frmTextEditor dlg;
    auto* path = control<QLineEdit>(dlg, "txtPath");
    // The answers are used in order: the first click gets nullopt, a cancelled file dialog, the
    // second gets the gedit path.
    fake.fileAnswers = {std::nullopt, QStringLiteral("/usr/bin/gedit")};
    control<QPushButton>(dlg, "cmdBrowse")->click();
    EXPECT_EQ(path->text(), "/usr/bin/vi");  // Cancel keeps the text
    control<QPushButton>(dlg, "cmdBrowse")->click();
    EXPECT_EQ(path->text(), "/usr/bin/gedit");
    EXPECT_EQ(fake.dialogs, (QStringList{"Select Text Editor", "Select Text Editor"}));
    EXPECT_EQ(TextEditor, "/usr/bin/vi");  // only OK stores it
}
