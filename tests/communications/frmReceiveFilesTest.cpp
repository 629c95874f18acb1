/*
 * Drives the receive dialog through its real controls and checks what it lists, copies, asks and
 * deletes. Files go from the download folder into one list, are picked into a second, and are then
 * copied to program folders. Each test builds a temporary program directory and a FakeScreen
 * first; the latter records messages and supplies the queued answers, so no real message box waits
 * for a user. The global DownloadDirectory outlives a single test, so each one sets or clears it
 * before creating a dialog. The last test reaches the dialogs through the main window's menu
 * instead.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

#include "communications/frmReceiveFiles.h"
#include "core/Model.h"
#include "core/frmKVR.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"

namespace {

// The user's click on an entry, with Ctrl or Shift held for a wider selection.
void click(QListWidget* list, QListWidgetItem* item, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    // visualItemRect gives viewport coordinates, and an item view takes its mouse input through
    // the viewport, so both events go there and not to the list itself. The release passes
    // NoButton as its held buttons because that argument is the state after the event. sendEvent
    // delivers at once, so the selection is already updated when this returns.
    const QPointF at = list->visualItemRect(item).center();
    QWidget* vp = list->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, keys);
    QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, keys);
    QApplication::sendEvent(vp, &press);
    QApplication::sendEvent(vp, &release);
}

// The index picks the action: 0 selects, 1 loads, 2 cancels, 3 exits, 4 clears the download
// directory.
QPushButton* button(QWidget& w, int index) {
    return control<QPushButton>(w, "Command1", index);
}

// The download folder "Inbox" with files holding their own names.
void seedInbox(const TempAppDir& app, const QStringList& names) {
    // A name may contain a slash, as "Sub/inner" does, which puts the file in a sub-folder. Since
    // the content equals the name, a copy can later be traced to its source.
    for (const QString& n : names) app.write("Inbox/" + n, n.toUtf8());
    // Creates the folder even when the list of names is empty.
    QDir().mkpath(app.file("Inbox"));
    DownloadDirectory = app.file("Inbox");
}

}  // namespace

TEST(frmReceiveFiles, ControlsCaptionsAndTheDownloadList) {
    TempAppDir app;
    FakeScreen fake;
    seedInbox(app, {"b.txt", "A Roster", "c", ".hidden", "Sub/inner"});
    frmReceiveFiles dlg;
    EXPECT_EQ(dlg.windowTitle(), "Receive Files");
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(dlg.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(dlg.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const char* captions[5] = {"Select File(s) to Load", "Load Selected File(s)", "Cancel", "Exit",
                               "Clear Download Directory"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(button(dlg, i)->text(), captions[i]) << i;
    QStringList labels;
    for (QLabel* l : dlg.findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains("Download Directory:"));
    EXPECT_TRUE(labels.contains("Files to Load:"));
    EXPECT_NE(dlg.findChild<QLabel*>("Image1"), nullptr);
    auto* files = control<QListWidget>(dlg, "flbDownloadDirectory");
    // Five files were seeded and three are listed: the hidden one and the one inside Sub are left
    // out.
    EXPECT_EQ(itemTexts(files), (QStringList{"A Roster", "b.txt", "c"}));
    EXPECT_EQ(files->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(control<QListWidget>(dlg, "lstFilesToLoad")->count(), 0);
    EXPECT_TRUE(fake.messages.empty());
}

TEST(frmReceiveFiles, PickingFilesForTheList) {
    TempAppDir app;
    FakeScreen fake;
    seedInbox(app, {"a", "b", "c"});
    frmReceiveFiles dlg;
    dlg.show();
    auto* files = control<QListWidget>(dlg, "flbDownloadDirectory");
    auto* list = control<QListWidget>(dlg, "lstFilesToLoad");
    click(files, files->item(2));
    // Ctrl adds to the selection where a plain click would replace it. Item 2 is clicked before
    // item 0, so the result shows that click order does not matter.
    click(files, files->item(0), Qt::ControlModifier);
    button(dlg, 0)->click();
    EXPECT_EQ(itemTexts(list), (QStringList{"a", "c"}));   // in list order
    EXPECT_TRUE(files->item(0)->isSelected() && files->item(2)->isSelected());   // the selection stays
    // The selection is still a and c, so a second press appends both again; duplicates are
    // allowed.
    button(dlg, 0)->click();
    doubleClickItem(files, files->item(1));
    EXPECT_EQ(itemTexts(list), (QStringList{"a", "c", "a", "c", "b"}));
    // Removes just the row that was clicked: the c at row 1 goes, the second c stays.
    doubleClickItem(list, list->item(1));
    EXPECT_EQ(itemTexts(list), (QStringList{"a", "a", "c", "b"}));
    button(dlg, 2)->click();   // Cancel empties the list, the dialog stays
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(dlg.isVisible());
    button(dlg, 3)->click();   // Exit
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(fake.messages.empty());
}

TEST(frmReceiveFiles, LoadCopiesTheListedFiles) {
    TempAppDir app;
    FakeScreen fake;
    startLeague("Sample", "Sample League", 3, 2);
    seedInbox(app, {"SAMPLE", "sample roster", "sample week 1"});
    frmReceiveFiles dlg;
    dlg.show();
    auto* files = control<QListWidget>(dlg, "flbDownloadDirectory");
    auto* list = control<QListWidget>(dlg, "lstFilesToLoad");
    click(files, files->item(0));
    // Shift extends the selection from the first click to the last row, so all three files are
    // picked.
    click(files, files->item(files->count() - 1), Qt::ShiftModifier);
    button(dlg, 0)->click();
    // one of them goes away after it was listed
    QFile::remove(app.file("Inbox/sample week 1"));
    button(dlg, 1)->click();
    // The target folder follows from the file's name: the one named after the league goes to
    // Setup, the roster to Rosters. The missing third file does not hold these two back.
    EXPECT_EQ(app.read("Leagues/Setup/SAMPLE"), "SAMPLE");
    EXPECT_EQ(app.read("Leagues/Rosters/sample roster"), "sample roster");
    // An ASSERT, because the next lines index into the messages and must not run on an empty list.
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, "File Load Error");
    EXPECT_TRUE(fake.messages[0].text.startsWith("Could not copy " + app.file("Inbox/sample week 1")));
    EXPECT_EQ(list->count(), 3);   // the list stays as it was
    // The seeded path had no trailing slash; after loading, the global has one.
    EXPECT_EQ(DownloadDirectory, app.file("Inbox/"));
    // loading again asks about each file now there; Cancel keeps them
    fake.messages.clear();
    // One answer for each of the two files already copied. The third message is left for the file
    // that is still missing.
    fake.answers = {Answer::Cancel, Answer::Cancel};
    // The source must differ from the earlier copy, or the last check could not tell a kept file
    // from an overwritten one.
    app.write("Inbox/SAMPLE", "changed");
    button(dlg, 1)->click();
    ASSERT_EQ(fake.messages.size(), 3u);
    EXPECT_EQ(fake.messages[0].title, "File Load Message");
    EXPECT_EQ(fake.messages[1].title, "File Load Message");
    EXPECT_EQ(app.read("Leagues/Setup/SAMPLE"), "SAMPLE");
}

// The download directory holds what anyone put there: a link named like a
// roster file that leads to a private file outside the program directory,
// a FIFO, a folder. Only plain files are offered, and a file that turns
// into a link after it was listed is refused, not followed.
TEST(frmReceiveFiles, ReceivingNeverFollowsALink) {
    TempAppDir app;
    FakeScreen fake;
    startLeague("Sample", "Sample League", 3, 2);
    QTemporaryDir outside;
    const QString secret = outside.path() + "/private";
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not for the league");
    }
    seedInbox(app, {"Sample Scoring"});
    // These entries all carry names that look like league files, so only their type can keep them
    // out of the list: a link to a file, a link to a folder, a link to nothing, a FIFO and a
    // folder.
    ASSERT_TRUE(QFile::link(secret, app.file("Inbox/Sample Roster")));
    ASSERT_TRUE(QFile::link(outside.path(), app.file("Inbox/Sample Eligibility")));
    ASSERT_TRUE(QFile::link(outside.path() + "/nothing", app.file("Inbox/sample week 2")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(app.file("Inbox/sample week 1")).constData(), 0600), 0);
    QDir().mkpath(app.file("Inbox/sample history"));

    frmReceiveFiles dlg;
    dlg.show();
    auto* files = control<QListWidget>(dlg, "flbDownloadDirectory");
    // Six entries are in the folder, and only the plain file is offered.
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), "Sample Scoring");
    click(files, files->item(0));
    button(dlg, 0)->click();
    ASSERT_EQ(control<QListWidget>(dlg, "lstFilesToLoad")->count(), 1);

    // between the listing and the copy the file becomes a link to the secret
    QFile::remove(app.file("Inbox/Sample Scoring"));
    // The swap comes after the file was listed and picked, so the check made for the listing
    // cannot catch it; the copy has to look again.
    ASSERT_TRUE(QFile::link(secret, app.file("Inbox/Sample Scoring")));
    button(dlg, 1)->click();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, "File Load Error");
    EXPECT_TRUE(fake.messages[0].text.startsWith("Could not copy " + app.file("Inbox/Sample Scoring") + " to " +
                                                 app.file("Scoring/Sample Scoring") + ".\r\n"))
        << fake.messages[0].text.toStdString();
    EXPECT_TRUE(fake.messages[0].text.contains("link")) << fake.messages[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(app.file("Scoring/Sample Scoring")));
    // Lists hidden entries too, so a partial copy left under some other name would also show up.
    EXPECT_EQ(QDir(app.file("Scoring")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{});
}

TEST(frmReceiveFiles, ClearingRefreshesTheList) {
    TempAppDir app;
    FakeScreen fake;
    seedInbox(app, {"a", "b.txt", "Sub/inner"});
    frmReceiveFiles dlg;
    auto* files = control<QListWidget>(dlg, "flbDownloadDirectory");
    fake.answers = {Answer::No};
    // Answered No: the files and the list stay as they were.
    button(dlg, 4)->click();
    EXPECT_EQ(itemTexts(files), (QStringList{"a", "b.txt"}));
    fake.answers = {Answer::Yes};
    button(dlg, 4)->click();
    EXPECT_EQ(files->count(), 0);
    EXPECT_TRUE(QDir(app.file("Inbox")).entryList(QDir::Files).isEmpty());
    // Clearing removes files directly in the folder and does not descend into sub-folders.
    EXPECT_EQ(app.read("Inbox/Sub/inner"), "Sub/inner");
    // One question per click, with no further message after the deletion.
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[1].title, "Tallyforge Message");
}

// With no download directory set the list is empty and clearing deletes
// nothing, least of all the working directory's files.
TEST(frmReceiveFiles, NoDownloadDirectory) {
    TempAppDir app;
    FakeScreen fake;
    app.write("Leagues/Setup/Sample", "setup");
    DownloadDirectory.clear();
    {
        // Qt treats an empty directory path as the current directory, so the test moves there to
        // make such a mix-up visible. The dialog is declared later and is therefore destroyed
        // before cwd.
        InAppDir cwd(app);
        frmReceiveFiles dlg;
        auto* files = control<QListWidget>(dlg, "flbDownloadDirectory");
        EXPECT_EQ(files->count(), 0);
        button(dlg, 4)->click();
        EXPECT_EQ(files->count(), 0);
    }
    // The single message is the notice itself; no question is asked first.
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "No download directory is set.\r\nNothing was deleted.");
    EXPECT_EQ(app.read("Leagues/Setup/Sample"), "setup");
    EXPECT_TRUE(DownloadDirectory.isEmpty());
}

// Both exchange dialogs open from their menu items, modal and centred.
TEST(frmReceiveFiles, MenuItemsOpenTheDialogsModalAndCentred) {
    TempAppDir app;
    FakeScreen fake;
    DownloadDirectory = app.file("Receive Files");
    frmKVR w;
    struct Case { QAction* item; const char* window; const char* exitButton; } cases[] = {
        {w.mnuReceiveFiles, "frmReceiveFiles", "Command1(3)"},
        {w.mnuSendFiles, "frmSendFiles", "Command1(3)"},
    };
    for (const auto& c : cases) {
        QString seen;
        bool modal = false;
        // A value far off centre, so the checks below fail if no dialog opens.
        QPoint offCentre(999, 999);
        // Has to be queued before the trigger: a modal dialog runs its own event loop inside that
        // call, and the timer fires there while the dialog is up.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            seen = d->objectName();
            modal = d->isModal();
            const QRect screenRect = d->screen()->geometry();
            offCentre = d->frameGeometry().center() - screenRect.center();
            // Closing the dialog from inside its loop is what lets trigger() return.
            if (auto* exit = d->findChild<QPushButton*>(QLatin1String(c.exitButton))) exit->click();
        });
        c.item->trigger();
        QApplication::processEvents();   // the check runs while its values live, opened or not
        EXPECT_EQ(seen, c.window);
        EXPECT_TRUE(modal) << c.window;
        // Two pixels of slack absorb the rounding of integer centres.
        EXPECT_LE(std::abs(offCentre.x()), 2) << c.window;
        EXPECT_LE(std::abs(offCentre.y()), 2) << c.window;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.window;
    }
}
