#include <csignal>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "communications/FileExchange.h"
#include "core/Model.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"

namespace {

// The bytes a test file of this name holds: its own name, so that a file
// in the wrong place or with the wrong contents shows at once.
QByteArray bytesOf(const QString& name) { return name.toUtf8() + "\r\n"; }

// The download folder "Inbox" of the program directory, seeded with files
// holding their own names; DownloadDirectory names it without a trailing
// separator.
void seedInbox(const TempAppDir& app, const QStringList& names) {
    // mkpath also succeeds when the folder is already there, and it makes the folder even for an
    // empty list of names.
    QDir().mkpath(app.file("Inbox"));
    for (const QString& n : names) app.write("Inbox/" + n, bytesOf(n));
    // The missing separator matters to tests that look at the path afterwards: a completed receive
    // turns "Inbox" into "Inbox/", while a run whose only file was declined leaves it alone.
    DownloadDirectory = app.file("Inbox");
}

// Lists the plain files directly in a folder under the program directory; an empty sub means that
// directory itself. Hidden and system entries are included so that a leftover temporary copy would
// show up in a comparison. Subfolders are left out. The sort is case-sensitive, so "Sample Season
// To Date" comes before "sample week 3", and expected lists must be written in that order.
QStringList filesIn(const TempAppDir& app, const QString& sub) {
    return QDir(app.file(sub)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Joins title and text with a bar, so that one list comparison checks the number, the order and
// the wording of the messages together. Icons and buttons are not part of it and are checked
// separately.
QStringList texts(const FakeScreen& fake) {
    QStringList out;
    for (const auto& m : fake.messages) out << m.title + "|" + m.text;
    return out;
}

// True when this process can still write into a folder it made read-only
// (as the administrator can): such a test cannot make the write fail.
bool writableDespiteReadOnly(const QString& folder) {
    // Tries a real write instead of reading the permission bits, because those bits do not bind a
    // privileged user.
    QFile probe(folder + "/probe");
    if (!probe.open(QIODevice::WriteOnly)) return false;
    probe.close();
    // The probe has to go again, or it would appear in later listings of the folder.
    probe.remove();
    return true;
}

}  // namespace

// Checks the mapping from name to folder without touching a file. The result is a path relative to
// the program directory, written with backslashes at both ends; a lone backslash means the program
// directory itself, and an empty text means the name is not recognized.
TEST(FileExchange, DestinationByNameInLowerCase) {
    TempAppDir app;
    startLeague("Sample", "Sample League", 3, 2);
    // Names holding two keywords fix the order of the tests: history, then format, then scoring or
    // roster, then week. For example "roster format" goes to Data Format and "week roster" to
    // Rosters. The setup file must match the league ID as a whole, so "sample" is found but
    // "samples" is not, and a bare "season" is not enough for a player file.
    struct Case { const char* name; const char* want; } cases[] = {
        {"settings", "\\"},
        {"SETTINGS", "\\"},
        {"settings.ini", ""},
        {"sample", "\\Leagues\\Setup\\"},
        {"SAMPLE", "\\Leagues\\Setup\\"},
        {"sample history", "\\Leagues\\History Files\\"},
        {"sample week 3", "\\Leagues\\Player Files\\"},
        {"Sample Season To Date", "\\Leagues\\Player Files\\"},
        {"Sample Eligibility", "\\Leagues\\Player Files\\"},
        {"Sample Player File", "\\Leagues\\Player Files\\"},
        {"Sample Roster", "\\Leagues\\Rosters\\"},
        {"Roster History", "\\Leagues\\History Files\\"},   // history is tested before roster
        {"Format Scoring", "\\Data Format\\"},              // format before scoring
        {"format history", "\\Leagues\\History Files\\"},   // history before format
        {"roster format", "\\Data Format\\"},              // format before roster
        {"Sample Format", "\\Data Format\\"},
        {"Sample Scoring", "\\Scoring\\"},
        {"week roster", "\\Leagues\\Rosters\\"},            // roster before week
        {"scoring history", "\\Leagues\\History Files\\"},
        {"Other", ""},
        {"samples", ""},
        {"readme.txt", ""},
        {"season", ""},
    };
    for (const auto& c : cases) {
        // The name is streamed into the failure text because all the rows share this one check.
        EXPECT_EQ(ReceivedFileDestination(c.name), QString(c.want)) << c.name;
    }
    // with no league loaded no name is the setup file
    League.LeagueID.clear();
    // With the ID cleared, the empty name on the next line would equal it, so a plain comparison
    // would take the empty name for the setup file. Both names must give the empty text.
    EXPECT_EQ(ReceivedFileDestination("sample"), "");
    EXPECT_EQ(ReceivedFileDestination(""), "");
}

// Subfolders are not entered and the dot file is not listed; a name without an extension counts
// like any other. The expected lists also fix the order, with "A Roster" ahead of "b.txt".
TEST(FileExchange, FolderFilesListsEveryFileAndNothingElse) {
    TempAppDir app;
    app.write("Box/b.txt", "b");
    app.write("Box/A Roster", "a");   // no extension
    app.write("Box/c", "c");
    app.write("Box/.hidden", "h");
    app.write("Box/Sub/inner", "i");
    EXPECT_EQ(folderFiles(app.file("Box")), (QStringList{"A Roster", "b.txt", "c"}));
    // A trailing separator on the folder must make no difference, since callers hold the path in
    // both forms.
    EXPECT_EQ(folderFiles(app.file("Box/")), (QStringList{"A Roster", "b.txt", "c"}));
    EXPECT_TRUE(folderFiles(app.file("Nowhere")).isEmpty());
    // an empty text is no folder, not the working directory
    EXPECT_TRUE(folderFiles("").isEmpty());
}

// The Sample league's kinds of file, received under other letter case:
// each lands in its folder, keeps its name and its bytes; the ones that are
// no league file, or whose name is no plain file name, are reported and
// skipped while the rest go on.
TEST(FileExchange, ReceivedFilesGoWhereTheyBelong) {
    TempAppDir app;
    FakeScreen fake;
    startLeague("Sample", "Sample League", 3, 2);
    const QStringList names{"sample",        "sample history", "sample week 3", "Sample Season To Date",
                            "Sample Roster", "roster history", "Format Scoring", "SAMPLE SCORING",
                            "settings",      "readme.txt",     "sample\\history"};
    seedInbox(app, names);
    // a link in the download folder is refused: neither it nor what it
    // leads to is received
    app.write("Elsewhere/eligibility", "outside");
    ASSERT_TRUE(QFile::link(app.file("Elsewhere/eligibility"), app.file("Inbox/Sample Eligibility")));
    QStringList entries = names;
    entries << "Sample Eligibility";

    LoadReceivedFiles(entries);

    struct Case { const char* name; const char* folder; } cases[] = {
        {"sample", "Leagues/Setup"},
        {"sample history", "Leagues/History Files"},
        {"sample week 3", "Leagues/Player Files"},
        {"Sample Season To Date", "Leagues/Player Files"},
        {"Sample Roster", "Leagues/Rosters"},
        {"roster history", "Leagues/History Files"},
        {"Format Scoring", "Data Format"},
        {"SAMPLE SCORING", "Scoring"},
        {"settings", ""},
    };
    for (const auto& c : cases) {
        const QString sub = QString(c.folder).isEmpty() ? QString(c.name) : QString(c.folder) + "/" + c.name;
        EXPECT_EQ(app.read(sub), bytesOf(c.name)) << c.name;
    }
    EXPECT_FALSE(QFileInfo::exists(app.file("Leagues/Player Files/Sample Eligibility")));
    EXPECT_EQ(filesIn(app, "Leagues/Player Files"), (QStringList{"Sample Season To Date", "sample week 3"}));
    EXPECT_EQ(filesIn(app, "Leagues/History Files"), (QStringList{"roster history", "sample history"}));
    ASSERT_EQ(fake.messages.size(), 3u);
    EXPECT_EQ(texts(fake).mid(0, 2),
              (QStringList{"File Load Error|readme.txt is not a recognized Tallyforge file",
                           "File Load Error|sample\\history is not a recognized Tallyforge file"}));
    EXPECT_EQ(fake.messages[2].title, "File Load Error");
    EXPECT_TRUE(fake.messages[2].text.startsWith("Could not copy " + app.file("Inbox/Sample Eligibility") + " to " +
                                                 app.file("Leagues/Player Files/Sample Eligibility") + ".\r\n"))
        << fake.messages[2].text.toStdString();
    EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
    // the download folder keeps its files: receiving copies
    EXPECT_EQ(filesIn(app, "Inbox").size(), names.size() + 1);
    EXPECT_EQ(DownloadDirectory, app.file("Inbox/"));
}

// A file already there, under whatever letter case, is replaced only after
// the question, and in its place: no second file that differs only in case.
TEST(FileExchange, ReplacingAsksFirst) {
    // slashAdded records a side effect on DownloadDirectory: the separator appears once the file
    // has been copied, but not when the only file is declined.
    struct Case {
        const char* what;
        Answer answer;
        QByteArray want;
        bool slashAdded;
    } cases[] = {
        {"OK replaces the old file", Answer::Ok, bytesOf("Sample Roster"), true},
        {"Cancel keeps it", Answer::Cancel, "old roster", false},
    };
    for (const auto& c : cases) {
        TempAppDir app;
        FakeScreen fake;
        startLeague("Sample", "Sample League", 3, 2);
        seedInbox(app, {"Sample Roster"});
        // The old file differs from the incoming one in letter case only. On a case-sensitive file
        // system a plain existence test for "Sample Roster" would miss it.
        app.write("Leagues/Rosters/SAMPLE ROSTER", "old roster");
        // The answer must be scripted before the call, since the question comes up while
        // LoadReceivedFiles is running.
        fake.answers = {c.answer};
        LoadReceivedFiles({"Sample Roster"});
        ASSERT_EQ(fake.messages.size(), 1u) << c.what;
        EXPECT_EQ(fake.messages[0].text,
                  app.file("Leagues/Rosters/SAMPLE ROSTER") + " already exists.\r\nDo you want to overwrite?")
            << c.what;
        EXPECT_EQ(fake.messages[0].title, "File Load Message");
        EXPECT_EQ(fake.messages[0].icon, Icon::Question);
        EXPECT_EQ(fake.messages[0].buttons, Buttons::OkCancel);
        // One entry under the old spelling shows that the bytes were replaced under the existing
        // name. A second file "Sample Roster" would make the list two long.
        EXPECT_EQ(filesIn(app, "Leagues/Rosters"), QStringList{"SAMPLE ROSTER"}) << c.what;
        EXPECT_EQ(app.read("Leagues/Rosters/SAMPLE ROSTER"), c.want) << c.what;
        EXPECT_EQ(DownloadDirectory.endsWith('/'), c.slashAdded) << c.what;
    }
}

// A hidden file is a file all the same: it is not replaced unasked.
TEST(FileExchange, AHiddenFileThereIsAskedAboutToo) {
    TempAppDir app;
    FakeScreen fake;
    startLeague("Sample", "Sample League", 3, 2);
    // The two spellings differ in case as well, so the lookup has to find hidden files and ignore
    // case at the same time.
    seedInbox(app, {".sample roster"});
    app.write("Leagues/Rosters/.Sample Roster", "old");
    app.write("Send Files/.notes", "old notes");
    app.write("Reports/.notes", "new notes");
    // One answer for the receive and one for the send; both decline, so both old files must
    // survive.
    fake.answers = {Answer::Cancel, Answer::Cancel};
    LoadReceivedFiles({".sample roster"});
    AddFileToSend(app.file("Reports"), ".notes");
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].title, "File Load Message");
    EXPECT_EQ(fake.messages[1].title, "File Send Message");
    EXPECT_EQ(app.read("Leagues/Rosters/.Sample Roster"), "old");
    EXPECT_EQ(app.read("Send Files/.notes"), "old notes");
}

TEST(FileExchange, TheSameFileTwiceAsksAboutTheCopyJustMade) {
    TempAppDir app;
    FakeScreen fake;
    startLeague("Sample", "Sample League", 3, 2);
    seedInbox(app, {"sample week 3", "sample history"});
    // A single answer is enough: the first entry finds an empty place, and only the third meets
    // the file that the first one made.
    fake.answers = {Answer::Cancel};
    LoadReceivedFiles({"sample week 3", "sample history", "sample week 3"});
    EXPECT_EQ(texts(fake), QStringList{"File Load Message|" + app.file("Leagues/Player Files/sample week 3") +
                                       " already exists.\r\nDo you want to overwrite?"});
    EXPECT_EQ(app.read("Leagues/Player Files/sample week 3"), bytesOf("sample week 3"));
    EXPECT_EQ(app.read("Leagues/History Files/sample history"), bytesOf("sample history"));
}

// A download directory that is the destination folder, by its own path or
// through a link: the file is passed over with a message, never lost.
TEST(FileExchange, ReceivingAFileOntoItselfIsPassedOver) {
    // The second round reaches the same folder through the link "Inbox", so the two paths differ
    // as text and only a comparison of the files themselves can tell that they are one. Opening
    // the target for writing before that comparison would empty the source.
    for (bool throughLink : {false, true}) {
        TempAppDir app;
        FakeScreen fake;
        startLeague("Sample", "Sample League", 3, 2);
        app.write("Leagues/Rosters/Sample Roster", "the roster");
        DownloadDirectory = app.file("Leagues/Rosters");
        if (throughLink) {
            ASSERT_TRUE(QFile::link(app.file("Leagues/Rosters"), app.file("Inbox")));
            DownloadDirectory = app.file("Inbox/");
        }
        LoadReceivedFiles({"Sample Roster"});
        // A single message means that the overwrite question is not asked, although the target
        // exists.
        ASSERT_EQ(fake.messages.size(), 1u) << throughLink;
        EXPECT_EQ(fake.messages[0].title, "File Load Error");
        // The message names the source by the path the user set, link included, and not by the
        // resolved one. filePath puts in a separator only where it is missing, so this works for
        // both forms of DownloadDirectory.
        EXPECT_EQ(fake.messages[0].text, QDir(DownloadDirectory).filePath("Sample Roster") + " and " +
                                             app.file("Leagues/Rosters/Sample Roster") +
                                             " are the same file; it was not copied.");
        EXPECT_EQ(app.read("Leagues/Rosters/Sample Roster"), "the roster");
    }
}

// Copies that fail part way through the list: each failure names the paths
// and the reason, the old target stays as it was, the next entry still goes.
TEST(FileExchange, AFailedCopyLosesNothingAndTheRestGoOn) {
    TempAppDir app;
    FakeScreen fake;
    startLeague("Sample", "Sample League", 3, 2);
    // The four entries are seeded first and then spoiled one by one; only "sample week 2" is left
    // intact, and it stands last to show that the run reaches the end of the list.
    seedInbox(app, {"Sample Roster", "sample history", "sample week 1", "sample week 2"});
    // the roster's place is taken by a folder
    app.write("Leagues/Rosters/sample roster/inside", "kept");
    // the history file vanishes after it was listed; the old one must stay
    app.write("Leagues/History Files/Sample History", "old history");
    QFile::remove(app.file("Inbox/sample history"));
    // a source that turned into a folder
    QFile::remove(app.file("Inbox/sample week 1"));
    // A folder now has the name of the listed file, so the path still exists but cannot be read as
    // a file.
    QDir().mkpath(app.file("Inbox/sample week 1"));

    LoadReceivedFiles({"Sample Roster", "sample history", "sample week 1", "sample week 2"});

    // Four messages: the roster fails without a question because a folder is in its place, the
    // history gives a question and then a failure, and week 1 fails. Week 2 adds none.
    ASSERT_EQ(fake.messages.size(), 4u);
    const auto& roster = fake.messages[0];
    EXPECT_EQ(roster.title, "File Load Error");
    // The target appears in the spelling found on disk, "sample roster", not in that of the
    // incoming file.
    EXPECT_TRUE(roster.text.startsWith("Could not copy " + app.file("Inbox/Sample Roster") + " to " +
                                       app.file("Leagues/Rosters/sample roster") + ".\r\n"))
        << roster.text.toStdString();
    EXPECT_EQ(fake.messages[1].title, "File Load Message");   // the question about the old history
    const auto& history = fake.messages[2];
    EXPECT_EQ(history.title, "File Load Error");
    EXPECT_TRUE(history.text.startsWith("Could not copy " + app.file("Inbox/sample history") + " to " +
                                        app.file("Leagues/History Files/Sample History") + ".\r\n"));
    // The line break is two characters long, so a text longer than its position plus two has
    // something after it. The check above has already made sure that the break is there.
    EXPECT_GT(history.text.size(), history.text.indexOf("\r\n") + 2) << "the reason is given";
    EXPECT_TRUE(fake.messages[3].text.startsWith("Could not copy " + app.file("Inbox/sample week 1")));
    EXPECT_EQ(app.read("Leagues/Rosters/sample roster/inside"), "kept");
    EXPECT_EQ(app.read("Leagues/History Files/Sample History"), "old history");
    // Hidden files are listed too, so a temporary copy left behind by the failed attempt would be
    // caught here.
    EXPECT_EQ(filesIn(app, "Leagues/History Files"), QStringList{"Sample History"});
    EXPECT_EQ(filesIn(app, "Leagues/Player Files"), QStringList{"sample week 2"});
    EXPECT_EQ(app.read("Leagues/Player Files/sample week 2"), bytesOf("sample week 2"));
}

// A disk that fills up in the middle of the copy, made with a file size
// limit, which binds the administrator too: the half-written copy is thrown
// away and the old file stays.
TEST(FileExchange, ACopyCutOffPartWayKeepsTheOldFile) {
    TempAppDir app;
    FakeScreen fake;
    startLeague("Sample", "Sample League", 3, 2);
    QDir().mkpath(app.file("Inbox"));
    // 256 KiB against a limit of 64 KiB: the copy starts normally and breaks off after about a
    // quarter, which is the state the test needs.
    const QByteArray big(256 * 1024, 'x');
    app.write("Inbox/Sample History", big);
    app.write("Inbox/sample week 1", bytesOf("sample week 1"));
    app.write("Leagues/History Files/Sample History", "old history");
    DownloadDirectory = app.file("Inbox");

    rlimit before{};
    // The old limit is kept because it holds for the whole process and would otherwise affect the
    // tests that follow.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);   // the write fails instead of ending the process
    rlimit small = before;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards. The limit applies to each file on its own, so the 15 bytes of
    // "sample week 1" still go through.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    LoadReceivedFiles({"Sample History", "sample week 1"});
    // Limit and signal handling are put back before the checks, because a failed ASSERT leaves the
    // test at once and would skip the restoring.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);

    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].title, "File Load Message");
    // The question about the old file comes first and the failure second, so the user had already
    // agreed to the overwrite when the copy broke off.
    EXPECT_EQ(fake.messages[1].title, "File Load Error");
    EXPECT_TRUE(fake.messages[1].text.startsWith("Could not copy " + app.file("Inbox/Sample History")));
    EXPECT_EQ(app.read("Leagues/History Files/Sample History"), "old history");
    EXPECT_EQ(filesIn(app, "Leagues/History Files"), QStringList{"Sample History"}) << "no half copy left";
    EXPECT_EQ(app.read("Leagues/Player Files/sample week 1"), bytesOf("sample week 1"));
}

// A received file is at most as large as a league file can be: one of that
// size is copied whole, a byte more (or a 3 GB file) is refused at once,
// the old file kept. The sources are sparse: they take no room on the disk.
TEST(FileExchange, AReceivedFileLargerThanAnyLeagueFileIsRefused) {
    struct Case { const char* what; qint64 size; bool copied; } cases[] = {
        {"the largest league file", kLargestLeagueFile, true},
        {"one byte more", kLargestLeagueFile + 1, false},
        {"3 GB", qint64(3) << 30, false},
    };
    for (const Case& c : cases) {
        TempAppDir app;
        FakeScreen fake;
        startLeague("Sample", "Sample League", 3, 2);
        QDir().mkpath(app.file("Inbox"));
        DownloadDirectory = app.file("Inbox");
        app.write("Inbox/Sample History", "head");
        ASSERT_TRUE(QFile::resize(app.file("Inbox/Sample History"), c.size)) << c.what;
        app.write("Leagues/History Files/Sample History", "old history");
        fake.answers = {Answer::Ok};   // replace the old file
        LoadReceivedFiles({"Sample History"});
        const QString target = app.file("Leagues/History Files/Sample History");
        if (c.copied) {
            ASSERT_EQ(fake.messages.size(), 1u) << c.what;   // the question only
            EXPECT_EQ(QFileInfo(target).size(), c.size) << c.what;
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.read(4), "head") << c.what;
        } else {
            ASSERT_EQ(fake.messages.size(), 2u) << c.what;
            EXPECT_EQ(fake.messages[1].title, "File Load Error");
            EXPECT_TRUE(fake.messages[1].text.startsWith("Could not copy " + app.file("Inbox/Sample History")))
                << c.what;
            // refused on its size as it stands, before anything is copied
            EXPECT_TRUE(fake.messages[1].text.contains(QStringLiteral("It is %1 bytes long, more than any league file")
                                                           .arg(c.size)))
                << c.what << ": " << fake.messages[1].text.toStdString();
            EXPECT_EQ(app.read("Leagues/History Files/Sample History"), "old history") << c.what;
        }
        EXPECT_EQ(filesIn(app, "Leagues/History Files"), QStringList{"Sample History"}) << c.what;
    }
}

TEST(FileExchange, AReadOnlyTargetFolderKeepsTheOldFile) {
    TempAppDir app;
    FakeScreen fake;
    startLeague("Sample", "Sample League", 3, 2);
    seedInbox(app, {"Sample History"});
    app.write("Leagues/History Files/Sample History", "old history");
    const QString folder = app.file("Leagues/History Files");
    // The execute bit is kept so that files inside can still be found and read. Without the write
    // bit no entry can be created, renamed or removed in the folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (writableDespiteReadOnly(folder)) {
        // Write permission comes back before the skip, since the contents of a read-only folder
        // cannot be deleted when the temporary directory is cleaned up.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders; the other failure cases cover the promise";
    }
    LoadReceivedFiles({"Sample History"});
    // Restored before the ASSERT for the same reason: an early return must not leave the folder
    // locked.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[1].title, "File Load Error");
    EXPECT_TRUE(fake.messages[1].text.startsWith("Could not copy "));
    EXPECT_EQ(app.read("Leagues/History Files/Sample History"), "old history");
    EXPECT_EQ(filesIn(app, "Leagues/History Files"), QStringList{"Sample History"});
}

// Deleting covers the visible files directly in the folder and links to files. Hidden files,
// subfolders and links to folders stay.
TEST(FileExchange, ClearingTheDownloadDirectory) {
    struct Case {
        const char* what;
        Answer answer;
        bool deleted;
    } cases[] = {{"Yes deletes the files", Answer::Yes, true}, {"No deletes nothing", Answer::No, false}};
    for (const auto& c : cases) {
        TempAppDir app;
        FakeScreen fake;
        DownloadDirectory = app.file("Receive Files");
        for (const char* n : {"a.txt", "Sample Roster", "noext"}) app.write(QString("Receive Files/") + n, "x");
        app.write("Receive Files/.hidden", "h");
        app.write("Receive Files/Sub/inner", "kept");
        // links lead out of the folder: the link goes, nothing behind it
        app.write("Outside/file", "outside");
        app.write("Outside/Folder/file", "outside");
        ASSERT_TRUE(QFile::link(app.file("Outside/file"), app.file("Receive Files/to file")));
        ASSERT_TRUE(QFile::link(app.file("Outside/Folder"), app.file("Receive Files/to folder")));
        fake.answers = {c.answer};
        EXPECT_EQ(ClearDownloadDirectory(), c.deleted) << c.what;
        ASSERT_EQ(texts(fake), QStringList{"Tallyforge Message|This will erase all files in the download "
                                           "directory.\r\nAre you sure you want to do this?"});
        EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
        EXPECT_EQ(fake.messages[0].buttons, Buttons::YesNo);
        // This listing takes in folders and hidden entries, unlike filesIn, because the test is
        // also about what must remain.
        const QStringList left = QDir(app.file("Receive Files"))
                                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                QDir::Name);
        if (c.deleted) {
            EXPECT_EQ(left, (QStringList{".hidden", "Sub", "to folder"})) << c.what;
            EXPECT_EQ(DownloadDirectory, app.file("Receive Files/"));
        } else {
            // All seven are still there: three plain files, the hidden one, "Sub" and the two
            // links.
            EXPECT_EQ(left.size(), 7) << c.what;
            // Declining leaves the path without a separator too, so the text the user set is
            // unchanged.
            EXPECT_EQ(DownloadDirectory, app.file("Receive Files"));
        }
        EXPECT_EQ(app.read("Receive Files/Sub/inner"), "kept");
        EXPECT_EQ(app.read("Outside/file"), "outside");
        EXPECT_EQ(app.read("Outside/Folder/file"), "outside");
    }
}

// Folders that must never be emptied as a download directory: refused with
// a message before any question, and every file stays.
TEST(FileExchange, ClearingADangerousFolderIsRefused) {
    TempAppDir app;
    ASSERT_TRUE(QFile::link(app.file("Leagues/Setup"), app.file("Link")));
    // The message repeats the folder as it was given, while the decision rests on where it leads:
    // "Player Files/../Setup" and "Link" are both refused as Leagues/Setup. If the home folder is
    // itself "/", the root message is expected, so the root is tested before the home folder.
    struct Case { QString folder; QString why; } cases[] = {
        {"", "No download directory is set."},
        {"   ", "No download directory is set."},
        {app.file("Nowhere"), app.file("Nowhere") + " is not a folder."},
        {app.file("Leagues/Setup/Sample"), app.file("Leagues/Setup/Sample") + " is not a folder."},
        {app.path(), app.path() + " is the program directory."},
        {app.path() + "/", app.path() + "/ is the program directory."},
        {app.file("Send Files"), app.file("Send Files") + " holds the program's own files."},
        {app.file("Leagues"), app.file("Leagues") + " holds the program's own files."},
        {app.file("Leagues/Rosters/"), app.file("Leagues/Rosters/") + " holds the program's own files."},
        {app.file("Leagues/Player Files/../Setup"),
         app.file("Leagues/Player Files/../Setup") + " holds the program's own files."},
        {app.file("Link"), app.file("Link") + " holds the program's own files."},
        {app.file("Scoring"), app.file("Scoring") + " holds the program's own files."},
        {QDir::homePath(), QDir::homePath() + (QDir::homePath() == "/" ? " is the root folder." : " is your home folder.")},
        {"/", "/ is the root folder."},
    };
    // Already in the order filesIn returns, since a capital S sorts before a small x. "Sample" in
    // Leagues/Setup also serves as the file in the row that names a file instead of a folder.
    const QStringList marked{"Sample", "x.txt"};
    for (const char* sub : {"Send Files", "Leagues", "Leagues/Rosters", "Leagues/Setup", "Scoring"})
        for (const QString& m : marked) app.write(QString(sub) + "/" + m, "keep");
    for (const QString& m : marked) app.write(m, "keep");
    for (const auto& c : cases) {
        FakeScreen fake;
        DownloadDirectory = c.folder;
        EXPECT_FALSE(ClearDownloadDirectory()) << c.folder.toStdString();
        // The list holds exactly one entry, so a question asked before the refusal would fail
        // here.
        EXPECT_EQ(texts(fake), QStringList{"Tallyforge Message|" + c.why + "\r\nNothing was deleted."})
            << c.folder.toStdString();
        EXPECT_EQ(DownloadDirectory, c.folder) << "unchanged";
    }
    for (const char* sub : {"Send Files", "Leagues", "Leagues/Rosters", "Leagues/Setup", "Scoring"})
        EXPECT_EQ(filesIn(app, sub), marked) << sub;
    // "Link" does not show up because it leads to a folder and filesIn lists files only.
    EXPECT_EQ(filesIn(app, ""), marked);
}

TEST(FileExchange, AddingAFileToSend) {
    TempAppDir app;
    FakeScreen fake;
    app.write("Reports/week1.htm", "new report");
    app.write("Reports/Sample Roster", "roster");
    AddFileToSend(app.file("Reports"), "week1.htm");
    // The folder is passed once without and once with a trailing separator, and both must give the
    // same kind of source path.
    AddFileToSend(app.file("Reports") + "/", "Sample Roster");
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(filesIn(app, "Send Files"), (QStringList{"Sample Roster", "week1.htm"}));
    EXPECT_EQ(app.read("Send Files/week1.htm"), "new report");
    // The source is still in place, so adding copies the file and does not move it.
    EXPECT_EQ(app.read("Reports/week1.htm"), "new report");
}

// A file of that name, in whatever letter case, is replaced only after the
// question, in its place.
TEST(FileExchange, AddingOverAnOldFileAsksFirst) {
    for (Answer answer : {Answer::Ok, Answer::Cancel}) {
        TempAppDir app;
        FakeScreen fake;
        app.write("Reports/week1.htm", "new report");
        app.write("Send Files/WEEK1.HTM", "old report");
        fake.answers = {answer};
        AddFileToSend(app.file("Reports"), "week1.htm");
        // The wording differs from the receiving side: two spaces stand where that message has a
        // line break.
        EXPECT_EQ(texts(fake), QStringList{"File Send Message|" + app.file("Send Files/WEEK1.HTM") +
                                           " already exists.  Do you want to overwrite?"});
        EXPECT_EQ(fake.messages[0].icon, Icon::Question);
        EXPECT_EQ(fake.messages[0].buttons, Buttons::OkCancel);
        EXPECT_EQ(filesIn(app, "Send Files"), QStringList{"WEEK1.HTM"});
        EXPECT_EQ(app.read("Send Files/WEEK1.HTM"), answer == Answer::Ok ? "new report" : "old report");
    }
}

TEST(FileExchange, AddingAFileThatCannotBeCopied) {
    struct Case {
        const char* what;
        QString folder;
        QString name;
        QString message;   // the start of the one message
    };
    // One directory serves all the rows, so the checks after the loop prove that none of the four
    // attempts changed anything.
    TempAppDir app;
    app.write("Send Files/week1.htm", "in the send folder");
    app.write("Send Files/gone", "old");
    app.write("Send Files/Box/inner", "kept");
    app.write("Reports/Box", "a file");
    app.write("Reports/a\\b", "backslash");
    const Case cases[] = {
        {"a file of Send Files onto itself", app.file("Send Files"), "week1.htm",
         app.file("Send Files/week1.htm") + " and " + app.file("Send Files/week1.htm") +
             " are the same file; it was not copied."},
        {"a vanished source", app.file("Reports"), "gone",
         "Could not copy " + app.file("Reports/gone") + " to " + app.file("Send Files/gone") + ".\r\n"},
        {"a folder in the target's place", app.file("Reports"), "Box",
         "Could not copy " + app.file("Reports/Box") + " to " + app.file("Send Files/Box") + ".\r\n"},
        {"a name that is no plain file name", app.file("Reports"), "a\\b", "a\\b is not a valid file name."},
    };
    for (const auto& c : cases) {
        FakeScreen fake;
        fake.answers = {Answer::Ok};   // the question about "gone" is answered OK
        AddFileToSend(c.folder, c.name);
        ASSERT_FALSE(fake.messages.empty()) << c.what;
        // The last message is the one that counts, because "gone" first brings the question about
        // the old file and then the failure.
        EXPECT_EQ(fake.messages.back().title, "File Send Message") << c.what;
        // Only the start is compared, as a failed copy adds a reason after the line break that
        // depends on the system.
        EXPECT_TRUE(fake.messages.back().text.startsWith(c.message)) << c.what << ": "
                                                                      << fake.messages.back().text.toStdString();
    }
    EXPECT_EQ(app.read("Send Files/week1.htm"), "in the send folder");
    EXPECT_EQ(app.read("Send Files/gone"), "old");
    EXPECT_EQ(app.read("Send Files/Box/inner"), "kept");
    // "Box" is missing from this list because it is a folder; the line above shows that its
    // contents were kept.
    EXPECT_EQ(filesIn(app, "Send Files"), (QStringList{"gone", "week1.htm"}));
}

TEST(FileExchange, RemovingAndClearingFilesToSend) {
    TempAppDir app;
    FakeScreen fake;
    for (const char* n : {"a.htm", "b", "c.txt"}) app.write(QString("Send Files/") + n, "x");
    app.write("Send Files/Sub/inner", "kept");
    RemoveFileToSend("b");
    EXPECT_EQ(filesIn(app, "Send Files"), (QStringList{"a.htm", "c.txt"}));
    EXPECT_TRUE(fake.messages.empty());
    // The first removal was silent, so the single message checked next belongs to this second
    // attempt.
    RemoveFileToSend("b");   // already gone
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, "File Send Message");
    EXPECT_TRUE(fake.messages[0].text.startsWith("Could not delete " + app.file("Send Files/b") + ".\r\n"));
    RemoveFileToSend("../a.htm");   // never outside the folder
    // The name is refused before a deletion is tried; otherwise the text would start with "Could
    // not delete".
    EXPECT_EQ(fake.messages.back().text, "../a.htm is not a valid file name.");
    // Emptied so that the last check sees only what the two calls of ClearSendFiles might report.
    // Clearing asks no question here, unlike clearing the download directory.
    fake.messages.clear();
    ClearSendFiles();
    EXPECT_TRUE(filesIn(app, "Send Files").isEmpty());
    EXPECT_EQ(app.read("Send Files/Sub/inner"), "kept");
    ClearSendFiles();   // an empty folder: nothing to say
    EXPECT_TRUE(fake.messages.empty());
}
