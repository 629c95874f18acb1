/*
 * Triggers the main window's menu items and toolbar buttons that start outside programs, open web
 * pages or show the download dialog, and checks what was started and what was reported. The
 * program paths, the league's data directory and the web address are globals, so a test sets them
 * before it triggers the action. Programs are stood in for by small shell scripts that leave a
 * marker file, and waitForFile polls for that file because the scripts run as separate processes.
 * FakeScreen supplies the answers to questions and collects messages, opened addresses and program
 * windows for the checks.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QToolBar>

#include "core/ExternalPrograms.h"
#include "core/Model.h"
#include "core/frmKVR.h"
#include "support/FakeScreen.h"
#include "support/ModalCloser.h"
#include "support/TempAppDir.h"
#include "support/ToolbarButtons.h"

namespace {
// A shell script that writes what `command` prints (by default its working
// directory) into `marker`.
QString markerScript(const TempAppDir& app, const QString& name, const QString& marker,
                     const QByteArray& command = "pwd") {
    const QString path = app.file(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // The output goes to a .part file that is renamed when complete. Redirecting straight into the
    // marker would create it empty first, and a waiting test could read it before the command had
    // printed. With && a failed command leaves no marker. The single quotes keep a path with
    // spaces in one piece.
    f.write("#!/bin/sh\n" + command + " > '" + marker.toUtf8() + ".part' && mv '" + marker.toUtf8() + ".part' '" +
            marker.toUtf8() + "'\n");
    // Closing flushes the script to disk and gives up the write handle; Linux refuses to execute a
    // file that is still open for writing.
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

// Polls for up to five seconds and keeps the event loop running meanwhile. A timeout is not
// reported here: the open then fails and an empty array comes back, so callers treat empty as "did
// not run". Trimming drops the newline that pwd and echo add.
QByteArray waitForFile(const QString& path) {
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(path) && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

}  // namespace

TEST(ExternalPrograms, AProgramThatCannotStartIsReported) {
    TempAppDir app;
    app.write("notes.txt", "not a program");
    frmKVR w;
    FakeScreen fake;
    // Each case points at the global path its menu item uses, so the loop can set that path just
    // before the trigger.
    struct Case { QAction* item; QString* path; QString value; const char* title; } cases[] = {
        {w.mnuEmail, &EmailPath, QString(), "Communications Error"},                 // empty
        {w.mnuLaunch, &CommPath, app.file("no/such/program"), "Communications Error"},
        {w.mnuZip, &ZipPath, app.file("notes.txt"), "Communications Error"},         // not executable
        {w.mnuZip, &ZipPath, app.path(), "Communications Error"},                    // a folder
        {w.mnuEditData, &TextEditor, QString(), "Edit Error"},
    };
    // The editor also needs the league's data folder and gives the same message without it.
    // Creating the folder makes the empty program path the cause of the failure in the last case.
    League.DataDirectory = QStringLiteral("TST");
    QDir(app.path()).mkpath(QStringLiteral("Data Files/TST"));
    for (const Case& c : cases) {
        *c.path = c.value;
        // Messages pile up in the fake, so without this the second case would already count two.
        fake.messages.clear();
        c.item->trigger();
        ASSERT_EQ(fake.messages.size(), 1u) << c.item->objectName().toStdString();
        // For an empty path the expected text is "Cannot execute " with its trailing space.
        EXPECT_EQ(fake.messages[0].text, "Cannot execute " + c.value);
        EXPECT_EQ(fake.messages[0].title, c.title);
        EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
        EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
    }
}

TEST(ExternalPrograms, ToolbarButtonsStartTheSamePrograms) {
    TempAppDir app;
    frmKVR w;
    FakeScreen fake;
    struct Case { const char* tag; QString* path; const char* name; } cases[] = {
        {"comm", &CommPath, "comm"}, {"email", &EmailPath, "mail"}, {"zip", &ZipPath, "zip"}};
    for (const Case& c : cases) {
        // A marker of its own for each button, so a script that ran earlier cannot satisfy a later
        // case.
        const QString marker = app.file(QLatin1String(c.name) + ".ran");
        *c.path = markerScript(app, QLatin1String(c.name) + ".sh", marker);
        QAction* button = toolbarButton(w, c.tag);
        ASSERT_NE(button, nullptr) << c.tag;
        button->trigger();
        EXPECT_FALSE(waitForFile(marker).isEmpty()) << c.tag;
    }
    EXPECT_TRUE(fake.messages.empty());
}

TEST(ExternalPrograms, EachProgramIsShownInItsWindowState) {
    TempAppDir app;
    // Needed for the editor case, which is refused when the league has no data folder.
    League.DataDirectory = QStringLiteral("TST");
    QDir(app.path()).mkpath(QStringLiteral("Data Files/TST"));
    frmKVR w;
    FakeScreen fake;
    struct Case { QAction* item; QString* path; const char* name; bool maximised; } cases[] = {
        {w.mnuLaunch, &CommPath, "comm", true},
        {w.mnuEmail, &EmailPath, "mail", false},
        {w.mnuZip, &ZipPath, "zip", false},
        {w.mnuEditData, &TextEditor, "editor", true},
    };
    for (const Case& c : cases) {
        // the script writes its own process number
        const QString marker = app.file(QLatin1String(c.name) + ".pid");
        *c.path = markerScript(app, QLatin1String(c.name) + ".sh", marker, "echo $$");
        fake.programWindows.clear();
        c.item->trigger();
        const QByteArray pid = waitForFile(marker);
        ASSERT_FALSE(pid.isEmpty()) << c.name;
        ASSERT_EQ(fake.programWindows.size(), 1u) << c.name;
        // The script prints $$, its own process number. Equal numbers show that the window state
        // was requested for the very process that was started, not for some other one.
        EXPECT_EQ(fake.programWindows[0].pid, pid.toLongLong()) << c.name;
        EXPECT_EQ(fake.programWindows[0].maximised, c.maximised) << c.name;
    }
    EXPECT_TRUE(fake.messages.empty());
}

TEST(ExternalPrograms, TheEditorStartsInTheLeaguesDataFolder) {
    TempAppDir app;
    League.DataDirectory = QStringLiteral("TST");
    QDir(app.path()).mkpath(QStringLiteral("Data Files/tst"));  // the folder spelled in other letters
    const QString marker = app.file("editor.ran");
    TextEditor = markerScript(app, "editor.sh", marker);
    frmKVR w;
    FakeScreen fake;
    const QString workingDir = QDir::currentPath();
    w.mnuEditData->trigger();
    EXPECT_EQ(QDir::currentPath(), workingDir);  // ours is not changed
    const QByteArray ranIn = waitForFile(marker);
    // canonicalPath resolves symbolic links on both sides, so the folders compare equal even if
    // the temporary directory is reached through a link.
    EXPECT_EQ(QDir(QString::fromUtf8(ranIn)).canonicalPath(), QDir(app.file("Data Files/tst")).canonicalPath());
    EXPECT_TRUE(fake.messages.empty());
}

TEST(ExternalPrograms, TheEditorNeedsTheDataFolder) {
    TempAppDir app;
    const QString marker = app.file("editor.ran");
    // The script is a valid, executable program, so the error has to come from the data folder.
    TextEditor = markerScript(app, "editor.sh", marker);
    frmKVR w;
    FakeScreen fake;
    const QString workingDir = QDir::currentPath();
    // Three names that must be refused: a folder that is not there, a path that climbs out with
    // "..", and an empty name.
    for (const char* data : {"Missing", "../Leagues", ""}) {
        League.DataDirectory = QLatin1String(data);
        fake.messages.clear();
        w.mnuEditData->trigger();
        ASSERT_EQ(fake.messages.size(), 1u) << data;
        EXPECT_EQ(fake.messages[0].text, "Cannot execute " + TextEditor);
        EXPECT_EQ(fake.messages[0].title, "Edit Error");
        EXPECT_EQ(QDir::currentPath(), workingDir);
    }
    QApplication::processEvents();
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(WebPages, TheQuestionThenTheAddressInTheBrowser) {
    TempAppDir app;
    frmKVR w;
    const QString helpQuestion = QStringLiteral(
        "Click OK to launch your Windows default internet browser\r\n and go to the Tallyforge On Line Help "
        "System.\r\n\r\nOtherwise, click cancel.");
    const QString homeQuestion = QStringLiteral(
        "Click OK to launch your Windows default internet browser\r\n and go to the Tallyforge Home "
        "Page.\r\n\r\nOtherwise, click cancel.");
    // opened lists the addresses the browser should get, and failed says whether a second message
    // follows the question. The help item appends /help/intro.html to the site, while the home
    // page item opens the address as it stands. The file: and javascript: addresses and the empty
    // one are refused after OK, with nothing opened.
    struct Case { QAction* item; const char* site; Answer answer; QString question; QStringList opened; bool failed; };
    const Case cases[] = {
        {w.mnuHelpOnLine, "http://tallyforge.example/site", Answer::Ok, helpQuestion,
         {"http://tallyforge.example/site/help/intro.html"}, false},
        {w.mnuWebSite, "https://tallyforge.example", Answer::Ok, homeQuestion, {"https://tallyforge.example"}, false},
        {w.mnuHelpOnLine, "http://tallyforge.example", Answer::Cancel, helpQuestion, {}, false},
        {w.mnuWebSite, "http://tallyforge.example", Answer::Cancel, homeQuestion, {}, false},
        {w.mnuWebSite, "file:///etc/passwd", Answer::Ok, homeQuestion, {}, true},
        {w.mnuHelpOnLine, "javascript:alert(1)", Answer::Ok, helpQuestion, {}, true},
        {w.mnuWebSite, "", Answer::Ok, homeQuestion, {}, true},
    };
    for (const Case& c : cases) {
        // A new fake for each case, so messages and opened addresses start out empty.
        FakeScreen fake;
        WebSiteAddress = QLatin1String(c.site);
        // Queued before the trigger, because the question is asked and answered while trigger()
        // runs.
        fake.answers = {c.answer};
        c.item->trigger();
        ASSERT_GE(fake.messages.size(), 1u) << c.site;
        EXPECT_EQ(fake.messages[0].text, c.question) << c.site;
        EXPECT_EQ(fake.messages[0].title, "Tallyforge");
        EXPECT_EQ(fake.messages[0].icon, Icon::None);
        EXPECT_EQ(fake.messages[0].buttons, Buttons::OkCancel);
        EXPECT_EQ(fake.openedUrls, c.opened) << c.site;
        // The exact count comes after the checks on the question, and being fatal it also guards
        // messages[1] below.
        ASSERT_EQ(fake.messages.size(), c.failed ? 2u : 1u) << c.site;
        if (c.failed) {
            EXPECT_EQ(fake.messages[1].text, "Unable to locate your web browser.");
        }
    }
}

TEST(WebPages, ABrowserThatCannotBeFoundIsReported) {
    TempAppDir app;
    frmKVR w;
    FakeScreen fake;
    // The address itself is acceptable here; it is the opening that fails. The address is
    // therefore still recorded as tried, and the failure message follows the question.
    fake.openUrlResult = false;
    WebSiteAddress = QStringLiteral("http://tallyforge.example");
    QAction* help = toolbarButton(w, "help");
    ASSERT_NE(help, nullptr);
    help->trigger();
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.openedUrls, QStringList{"http://tallyforge.example/help/intro.html"});
    EXPECT_EQ(fake.messages[1].text, "Unable to locate your web browser.");
    EXPECT_EQ(fake.messages[1].title, "Tallyforge");
    EXPECT_EQ(fake.messages[1].icon, Icon::None);
    EXPECT_EQ(fake.messages[1].buttons, Buttons::Ok);
}

TEST(frmKVR, DownloadItemOpensTheDownloadDialog) {
    TempAppDir app;
    frmKVR w;
    // Must be in place before the trigger, since a modal dialog keeps trigger() from returning
    // until something closes it.
    ModalCloser closer;
    w.mnuDownload->trigger();
    EXPECT_EQ(closer.name, "frmDownload");
    EXPECT_EQ(closer.title, "Download KVR Format Data Files");
}
