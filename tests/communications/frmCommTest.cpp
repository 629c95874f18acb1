/*
 * Drives the frmComm dialog through its named controls and compares the boxes with the four global
 * paths behind them. The paths are read when the dialog is built and written back by Command4,
 * while Command3 drops the edits. Command1 browses for whichever box last had the focus, so a test
 * must give a box the focus before clicking it. Scripted answers in FakeScreen stand in for the
 * file dialog, and FolderChooser deals with the folder picker.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "communications/frmComm.h"
#include "core/Model.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/FolderChooser.h"
#include "support/TempAppDir.h"

namespace {
// Sends the focus event straight to the widget, so the dialog sees it even when its window is not
// shown or active. The event can live on the stack because sendEvent delivers it before returning
// and does not take ownership.
void giveFocus(QWidget* w) {
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

// Must be created before the dialog, since frmComm takes over the paths while it is being built.
// Setting all four here also overwrites whatever an earlier test left in the globals.
struct CommFixture {
    TempAppDir app;
    FakeScreen fake;
    CommFixture() {
        DownloadDirectory = QStringLiteral("/srv/in/");
        CommPath = QStringLiteral("/opt/comm");
        ZipPath = QStringLiteral("/usr/bin/zip");
        EmailPath = QStringLiteral("/usr/bin/mail");
    }
};
}  // namespace

TEST(frmComm, LoadFillsTheBoxesAndOkStoresThemAsTyped) {
    CommFixture f;
    frmComm dlg;
    EXPECT_EQ(dlg.windowTitle(), "Communications");
    EXPECT_EQ(control<QLineEdit>(dlg, "txtDownloadDirectory")->text(), "/srv/in/");
    EXPECT_EQ(control<QLineEdit>(dlg, "txtCommProgram")->text(), "/opt/comm");
    EXPECT_EQ(control<QLineEdit>(dlg, "txtZipProgram")->text(), "/usr/bin/zip");
    EXPECT_EQ(control<QLineEdit>(dlg, "txtEmail")->text(), "/usr/bin/mail");
    control<QLineEdit>(dlg, "txtCommProgram")->setText(" /opt/new comm ");  // no trimming
    control<QLineEdit>(dlg, "txtZipProgram")->clear();                      // an emptied box
    control<QLineEdit>(dlg, "txtDownloadDirectory")->setText("/no/such/folder");  // not checked
    control<QPushButton>(dlg, "Command4")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(CommPath, " /opt/new comm ");
    EXPECT_EQ(ZipPath, "");
    EXPECT_EQ(DownloadDirectory, "/no/such/folder");
    EXPECT_EQ(EmailPath, "/usr/bin/mail");
}

TEST(frmComm, CancelAfterEditsKeepsThePaths) {
    CommFixture f;
    frmComm dlg;
    // All four boxes are changed, so a path stored too early would show whichever box it belongs
    // to.
    for (const char* box : {"txtDownloadDirectory", "txtCommProgram", "txtZipProgram", "txtEmail"})
        control<QLineEdit>(dlg, box)->setText("changed");
    control<QPushButton>(dlg, "Command3")->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(DownloadDirectory, "/srv/in/");
    EXPECT_EQ(CommPath, "/opt/comm");
    EXPECT_EQ(ZipPath, "/usr/bin/zip");
    EXPECT_EQ(EmailPath, "/usr/bin/mail");
}

TEST(frmComm, BrowseBeforeAnyBoxHadTheFocusDoesNothing) {
    CommFixture f;
    frmComm dlg;
    // Set to cancel, but its real use here is the shown flag, which proves that the folder picker
    // was never opened.
    FolderChooser chooser(std::nullopt);
    control<QPushButton>(dlg, "Command1")->click();
    EXPECT_TRUE(f.fake.dialogs.isEmpty());
    EXPECT_FALSE(chooser.shown);
    EXPECT_TRUE(f.fake.messages.empty());
    EXPECT_EQ(control<QLineEdit>(dlg, "txtDownloadDirectory")->text(), "/srv/in/");
}

TEST(frmComm, BrowseForAProgramFillsTheFocusedBox) {
    CommFixture f;
    frmComm dlg;
    struct Case { const char* box; const char* title; } cases[] = {
        {"txtCommProgram", "Select Communications Program"},
        {"txtZipProgram", "Select Compression Program"},
        {"txtEmail", "Select E-mail Program"},
    };
    for (const Case& c : cases) {
        // The box gets the focus first because the click itself does not say which path is meant.
        auto* box = control<QLineEdit>(dlg, c.box);
        giveFocus(box);
        f.fake.dialogs.clear();
        // Two answers for the two clicks below: the first picks a file, and the empty one stands
        // for Cancel.
        f.fake.fileAnswers = {QStringLiteral("/usr/local/bin/chosen"), std::nullopt};
        control<QPushButton>(dlg, "Command1")->click();
        EXPECT_EQ(f.fake.dialogs, QStringList{c.title}) << c.box;
        EXPECT_EQ(box->text(), "/usr/local/bin/chosen") << c.box;
        control<QPushButton>(dlg, "Command1")->click();  // Cancel keeps the text
        EXPECT_EQ(box->text(), "/usr/local/bin/chosen") << c.box;
    }
    // the button took the focus last; the box that had it before still counts
    giveFocus(control<QPushButton>(dlg, "Command1"));
    f.fake.dialogs.clear();
    control<QPushButton>(dlg, "Command1")->click();
    EXPECT_EQ(f.fake.dialogs, QStringList{"Select E-mail Program"});
}

TEST(frmComm, BrowseForTheDownloadDirectoryUsesTheFolderPicker) {
    CommFixture f;
    QTemporaryDir tmp;
    const QString chosen = tmp.path() + QStringLiteral("/Downloads");
    QDir().mkpath(chosen);
    // Kept for the comparison further down, as picking a folder must not move the working
    // directory of the process.
    const QString workingDir = QDir::currentPath();
    frmComm dlg;
    dlg.show();
    auto* box = control<QLineEdit>(dlg, "txtDownloadDirectory");
    // Two boxes get the focus in turn, so the folder picker may come up only if the later one
    // counts.
    giveFocus(control<QLineEdit>(dlg, "txtEmail"));
    giveFocus(box);
    {
        // The block ends this chooser's life before the next one is created, so the two never
        // overlap.
        FolderChooser chooser(chosen);
        control<QPushButton>(dlg, "Command1")->click();
        EXPECT_TRUE(chooser.accepted);
        EXPECT_EQ(chooser.title, "Select Download Directory");
        EXPECT_EQ(chooser.parent, &dlg);  // modal to the setup dialog
    }
    EXPECT_EQ(box->text(), chosen);
    EXPECT_TRUE(f.fake.dialogs.isEmpty());  // no file dialog for the folder
    {
        FolderChooser chooser(std::nullopt);
        control<QPushButton>(dlg, "Command1")->click();
        EXPECT_TRUE(chooser.shown);
    }
    EXPECT_EQ(box->text(), chosen);  // Cancel keeps the text
    EXPECT_TRUE(f.fake.messages.empty());
    EXPECT_EQ(QDir::currentPath(), workingDir);
    // The chosen path reaches the global only through OK, and without a separator added.
    control<QPushButton>(dlg, "Command4")->click();
    EXPECT_EQ(DownloadDirectory, chosen);
}

TEST(frmComm, AFolderPathTooLongForThePickerIsReported) {
    CommFixture f;
    QTemporaryDir tmp;
    // Each round of the loop adds 121 bytes, a slash and 120 letters, which keeps every added
    // folder name within the usual limit of 255 bytes. Starting from 20 bytes, the path grows to
    // 141, 262 and then 383, where the loop stops.
    QString deep = tmp.path();
    while (deep.toUtf8().size() < 300) deep += QLatin1Char('/') + QString(120, QLatin1Char('f'));
    QDir().mkpath(deep);
    frmComm dlg;
    dlg.show();
    auto* box = control<QLineEdit>(dlg, "txtDownloadDirectory");
    giveFocus(box);
    FolderChooser chooser(deep);
    control<QPushButton>(dlg, "Command1")->click();
    // The picker was confirmed, not cancelled, so the unchanged box below comes from refusing the
    // long path.
    EXPECT_TRUE(chooser.accepted);
    EXPECT_EQ(box->text(), "/srv/in/");
    ASSERT_EQ(f.fake.messages.size(), 1u);
    // The whole path has to appear in the message, not a shortened form of it.
    EXPECT_TRUE(f.fake.messages[0].text.contains(deep));
    EXPECT_TRUE(f.fake.messages[0].text.contains("too long"));
    EXPECT_EQ(f.fake.messages[0].title, "Tallyforge");
}
