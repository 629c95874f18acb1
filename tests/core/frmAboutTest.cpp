/*
 * Checks the About box: its texts and layout, the search for a system information tool, the ways
 * to close it and the program icon it draws. SearchPath replaces PATH with an empty folder, so the
 * tests decide which tools exist. It has to be in place before the dialog is built, as the dialog
 * already holds its SystemInfoPath afterwards. FakeScreen collects messages that would otherwise
 * open a box, and a marker file proves that a tool really ran.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/SystemInfo.h"
#include "core/frmAbout.h"
#include "core/frmKVR.h"
#include "core/gui/ProgramIcon.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/ModalCloser.h"
#include "support/TempAppDir.h"

namespace {
// The search path is this one folder for the life of the object.
class SearchPath {
public:
    // The old PATH is kept before it is overwritten, so that the destructor can put it back for
    // the tests that follow.
    SearchPath() : saved_(qgetenv("PATH")) { qputenv("PATH", dir_.path().toUtf8()); }
    ~SearchPath() { qputenv("PATH", saved_); }
    // A script of that name in the folder that writes `marker` when run.
    QString addProgram(const QString& name, const QString& marker) const {
        const QString path = dir_.path() + QLatin1Char('/') + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // The script gets by with the reduced PATH: its shell is named by an absolute path and
        // echo is built into the shell.
        f.write("#!/bin/sh\necho ran > '" + marker.toUtf8() + "'\n");
        // Closing flushes the script to disk, and a file still open for writing could not be
        // executed on Linux.
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        return path;
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray saved_;
};

// The tool runs as a process of its own, so its file may appear some time after the click. Events
// are processed while waiting, for at most about five seconds; the final check then decides the
// result.
bool waitForFile(const QString& path) {
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(path) && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return QFile::exists(path);
}
}  // namespace

TEST(ReadSystemInfoPath, FirstToolOnTheSearchPathElseFalse) {
    SearchPath search;
    // The folder is still empty here, and the answer for no tool is the word "False", not an empty
    // string.
    EXPECT_EQ(ReadSystemInfoPath("MSInfo"), "False");
    search.addProgram("kinfocenter", "/dev/null");
    EXPECT_EQ(ReadSystemInfoPath("MSInfo"), search.path() + "/kinfocenter");
    const QString hardinfo = search.addProgram("hardinfo", "/dev/null");
    EXPECT_EQ(ReadSystemInfoPath("MSInfo"), hardinfo);  // the preferred one wins
    // a file that cannot be run does not count
    QFile plain(search.path() + "/hardinfo2");
    // Opening and closing creates an empty file; the permissions set below leave out execution, so
    // it must be passed over.
    plain.open(QIODevice::WriteOnly);
    plain.close();
    plain.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(ReadSystemInfoPath("MSInfo"), hardinfo);
}

TEST(frmAbout, WithoutASystemInfoToolOkStandsCentred) {
    TempAppDir app;
    SearchPath search;
    frmAbout dlg;
    EXPECT_EQ(dlg.windowTitle(), "About Tallyforge");
    EXPECT_EQ(control<QLabel>(dlg, "lbl_Title")->text(), "Tallyforge");
    EXPECT_EQ(control<QLabel>(dlg, "lbl_Version")->text(), "Version 3.10.1007");
    EXPECT_TRUE(control<QLabel>(dlg, "lbl_Title")->font().bold());
    EXPECT_EQ(control<QLabel>(dlg, "lbl_Title")->font().pointSizeF(), 12);
    EXPECT_EQ(control<QLabel>(dlg, "lbl_Version")->font().pointSizeF(), 9.75);
    EXPECT_EQ(dlg.SystemInfoPath, "False");
    dlg.show();
    auto* ok = control<QPushButton>(dlg, "cmd_OK");
    // Checked after show, since a child of a hidden dialog counts as invisible in any case and the
    // test would prove nothing.
    EXPECT_FALSE(control<QPushButton>(dlg, "cmd_Sys_Info")->isVisible());
    EXPECT_EQ(ok->text(), "&OK");
    // Half of the free width lies on each side: a button 80 wide in a box 300 wide would stand at
    // 110.
    EXPECT_EQ(ok->x(), (dlg.width() - ok->width()) / 2);
}

TEST(frmAbout, WithASystemInfoToolItsButtonStartsIt) {
    TempAppDir app;
    SearchPath search;
    const QString marker = app.file("tool-ran");
    const QString tool = search.addProgram("hardinfo", marker);
    frmAbout dlg;
    dlg.show();
    EXPECT_EQ(dlg.SystemInfoPath, tool);
    auto* ok = control<QPushButton>(dlg, "cmd_OK");
    auto* info = control<QPushButton>(dlg, "cmd_Sys_Info");
    ASSERT_TRUE(info->isVisible());
    EXPECT_EQ(info->text(), "&System Info...");
    EXPECT_EQ(ok->x(), info->x());  // OK above System Info, on the right
    EXPECT_LT(ok->y(), info->y());
    EXPECT_GT(ok->x(), dlg.width() / 2);
    FakeScreen fake;
    info->click();
    EXPECT_TRUE(waitForFile(marker));
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(dlg.isVisible());  // the box stays open
}

TEST(frmAbout, AToolThatCannotStartIsReported) {
    TempAppDir app;
    SearchPath search;
    // A tool must be found while the box is built; the path is then changed to one in a folder
    // that does not exist, so the start itself fails. The marker "never" is not expected to
    // appear.
    search.addProgram("hardinfo", app.file("never"));
    frmAbout dlg;
    dlg.SystemInfoPath = app.file("gone/hardinfo");  // removed after the box opened
    FakeScreen fake;
    control<QPushButton>(dlg, "cmd_Sys_Info")->click();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Cannot execute " + app.file("gone/hardinfo"));
    EXPECT_EQ(fake.messages[0].title, "Edit Error");
    EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
}

TEST(frmAbout, EnterAndEscBothClose) {
    TempAppDir app;
    // Each key gets a fresh dialog, because the first key closes the one it is sent to. Return
    // must give Accepted and Escape Rejected, so a caller can tell them apart.
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        frmAbout dlg;
        dlg.show();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // Sent straight to the dialog, so the result does not depend on which window has the
        // keyboard focus.
        QApplication::sendEvent(&dlg, &press);
        EXPECT_FALSE(dlg.isVisible()) << key;
        EXPECT_EQ(dlg.result(), key == Qt::Key_Return ? QDialog::Accepted : QDialog::Rejected) << key;
    }
}

TEST(frmAbout, DrawsTheProgramIconAtFiveFive) {
    TempAppDir app;
    const QIcon saved = QApplication::windowIcon();
    // The icon belongs to the whole application, so it is set before the box is made and put back
    // once the picture has been taken.
    QApplication::setWindowIcon(programIcon());
    frmAbout dlg;
    dlg.show();
    const QImage shot = dlg.grab().toImage();
    QApplication::setWindowIcon(saved);
    // the icon's green tile, left of its strokes: (4, 16) of the 32-pixel icon
    EXPECT_EQ(shot.pixelColor(5 + 4, 5 + 16).rgb() & 0xffffff, 0x1f6b3aU);
    // The mask drops the alpha byte, which rgb() fills in and the expected colour leaves at zero.
    EXPECT_NE(shot.pixelColor(2, 2).rgb() & 0xffffff, 0x1f6b3aU);  // and only from (5, 5) on
}

TEST(frmAbout, WithoutAProgramIconTheStandardOneIsDrawn) {
    TempAppDir app;
    const QIcon saved = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon());
    frmAbout dlg;
    dlg.show();
    const QImage shot = dlg.grab().toImage().copy(5, 5, 32, 32);
    QApplication::setWindowIcon(saved);
    // Same size and format as the cut-out, so the two can differ only in what was painted.
    QImage blank(shot.size(), shot.format());
    blank.fill(dlg.palette().window().color());
    EXPECT_NE(shot, blank);  // something was drawn there
}

TEST(frmKVR, SetupAboutAndEditorItemsOpenTheirDialogs) {
    TempAppDir app;
    frmKVR w;
    struct Case { QAction* item; const char* name; const char* title; } cases[] = {
        {w.mnuCommSetup, "frmComm", "Communications"},
        {w.mnuAbout, "frmAbout", "About Tallyforge"},
        {w.mnuEditor, "frmTextEditor", "Text Editor"},
    };
    for (const Case& c : cases) {
        // Made before the trigger, because a modal dialog holds up trigger() until it is closed.
        // What the closer noted can be read once the call has returned.
        ModalCloser closer;
        c.item->trigger();
        EXPECT_EQ(closer.name, c.name);
        EXPECT_EQ(closer.title, c.title);
    }
}
