/*
 * Checks that whole files are read back byte for byte and that a save either replaces the old file
 * completely or leaves it as it was. Write failures are real ones: a child process lowers its own
 * file size limit and then saves, so the limit ends with the child and the test process goes on
 * unharmed. The child's answer tells how the save ended, and the parent then looks at the folder
 * for the old content and for leftover temporaries. Killed saves, a missing folder and the
 * permissions of the replaced file are covered too.
 */
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "core/AtomicSave.h"
#include "support/ChildProcess.h"
#include "support/TempAppDir.h"

TEST(ReadWholeFile, GivesEveryByteAsStored) {
    TempAppDir app;
    // line ends, a NUL and a high code-page byte must come back untouched
    const QByteArray bytes("\"Name\"\r\n12\r\n\0\xE9\n", 15);
    app.write(QStringLiteral("Leagues/Rosters/X Roster"), bytes);
    // Filled beforehand to show that a successful read leaves the caller's text alone.
    QString error = QStringLiteral("untouched");
    const auto got = readWholeFile(app.file(QStringLiteral("Leagues/Rosters/X Roster")), &error);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, bytes);
    // The length is given by hand in the array above, since a plain string would end at the NUL: 8
    // bytes for the first line, 4 for the second, then the NUL, the high byte and the line feed
    // make 15.
    EXPECT_EQ(got->size(), 15);
    EXPECT_EQ(error, QStringLiteral("untouched"));
}

TEST(ReadWholeFile, EmptyFileIsEmptyNotMissing) {
    TempAppDir app;
    app.write(QStringLiteral("Scoring/Empty"), QByteArray());
    const auto got = readWholeFile(app.file(QStringLiteral("Scoring/Empty")));
    // An empty file gives a value holding no bytes; a file that cannot be read gives no value.
    // Callers need the two kept apart.
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->isEmpty());
}

TEST(ReadWholeFile, MissingFileOrFolderGivesNothingWithReason) {
    TempAppDir app;
    // One path with no file behind it and one that is a folder, which cannot be read as a file
    // either.
    for (const QString& sub : {QStringLiteral("Scoring/None"), QStringLiteral("Scoring")}) {
        // Declared inside the loop, so the second path cannot pass on the reason left by the
        // first.
        QString error;
        EXPECT_FALSE(readWholeFile(app.file(sub), &error).has_value()) << sub.toStdString();
        EXPECT_FALSE(error.isEmpty()) << sub.toStdString();
    }
    EXPECT_FALSE(readWholeFile(app.file(QStringLiteral("Scoring/None"))).has_value());   // no error wanted
}

TEST(ReadWholeFile, ReadsBackWhatSaveWholeFileWrote) {
    TempAppDir app;
    const QString path = app.file(QStringLiteral("Leagues/Setup/L"));
    ASSERT_TRUE(saveWholeFile(path, QByteArray("first")));
    // The second save must replace the first text, not add to it.
    ASSERT_TRUE(saveWholeFile(path, QByteArray("second\r\n")));
    EXPECT_EQ(readWholeFile(path).value_or(QByteArray("none")), QByteArray("second\r\n"));
}

namespace {

QStringList entriesOf(const QString& folder) {
    // Hidden and system entries are included, so a temporary with a leading dot would be seen as
    // well.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray patterned(int size) {
    QByteArray b(size, '\0');
    // The letters run from a to z and start again, so byte 26 is 'a' like byte 0. A shifted or
    // zero-filled file would differ, which a block of equal bytes might not show.
    for (int i = 0; i < size; ++i) b[i] = static_cast<char>('a' + i % 26);
    return b;
}

// Saves in a child process that may write at most `limit` bytes to any file
// (SIGXFSZ ignored, so the write fails instead of killing the child); the
// child answers "1" or "0" and the reason.
ChildResult saveUnderSizeLimit(const QString& path, const QByteArray& data, rlim_t limit) {
    // A child is needed because the limit holds for the whole process, and the hard limit lowered
    // here cannot be raised again without privileges.
    return runInChild([&](const ChildSend&) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit rl {limit, limit};
        // An answer of its own, so that a limit that could not be set is not taken for a failed
        // save.
        if (::setrlimit(RLIMIT_FSIZE, &rl) != 0) return QByteArray("no limit");
        QString why;
        const bool ok = saveWholeFile(path, data, &why);
        return QByteArray(ok ? "1" : "0") + why.toUtf8();
    });
}

}  // namespace

TEST(SaveWholeFile, WriteCutShortBySizeLimitFailsAndLeavesOldFile) {
    // A write under the buffer size of a buffered file, and one far beyond
    // it: each must come back as a failure, not as a short file.
    struct Case { const char* what; int size; rlim_t limit; } cases[] = {
        {"small", 10000, 4096},
        {"large", 3 * 1024 * 1024, 256 * 1024},
    };
    for (const auto& c : cases) {
        TempAppDir app;
        const QString path = app.file(QStringLiteral("Leagues/Rosters/L Roster"));
        const QByteArray old("\"old roster\"\r\n3\r\n");
        app.write(QStringLiteral("Leagues/Rosters/L Roster"), old);

        const ChildResult r = saveUnderSizeLimit(path, patterned(c.size), c.limit);
        // A child ended by the signal would mean that ignoring it had not worked, and its output
        // would say nothing about the save.
        ASSERT_TRUE(r.exitedNormally()) << c.what << " status " << r.status;
        ASSERT_FALSE(r.output.startsWith("no limit")) << c.what;
        EXPECT_TRUE(r.output.startsWith('0')) << c.what << ": reported " << r.output.constData();
        // The first byte is the result digit, so more than one byte means that a reason follows.
        EXPECT_GT(r.output.size(), 1) << c.what << ": no reason given";
        EXPECT_EQ(app.read(QStringLiteral("Leagues/Rosters/L Roster")), old) << c.what;
        EXPECT_EQ(entriesOf(app.file(QStringLiteral("Leagues/Rosters"))), QStringList{QStringLiteral("L Roster")})
            << c.what << ": a temporary was left";
    }
}

// The counterpart of the test above: 10000 bytes under a limit of 65536 must go through, which
// shows that the failures there come from the limit and not from the child process.
TEST(SaveWholeFile, SaveWithinSizeLimitReplacesOldFile) {
    TempAppDir app;
    const QString path = app.file(QStringLiteral("Scoring/S"));
    app.write(QStringLiteral("Scoring/S"), QByteArray("old"));
    const QByteArray data = patterned(10000);
    const ChildResult r = saveUnderSizeLimit(path, data, 64 * 1024);
    ASSERT_TRUE(r.exitedNormally());
    // Exactly "1", so a successful save also gives no reason text.
    EXPECT_EQ(r.output, QByteArray("1"));
    EXPECT_EQ(app.read(QStringLiteral("Scoring/S")), data);
    EXPECT_EQ(entriesOf(app.file(QStringLiteral("Scoring"))), QStringList{QStringLiteral("S")});
}

TEST(SaveWholeFile, FailedSaveIntoMissingFolderReportsAndMakesNothing) {
    TempAppDir app;
    QString why;
    EXPECT_FALSE(saveWholeFile(app.file(QStringLiteral("No Folder/F")), QByteArray("x"), &why));
    EXPECT_FALSE(why.isEmpty());
    // The save must not create the folder on its own when it is missing.
    EXPECT_FALSE(QFileInfo::exists(app.file(QStringLiteral("No Folder"))));
}

TEST(SaveWholeFile, NextSaveRemovesWhatAKilledSaveOfTheSameFileLeft) {
    TempAppDir app;
    const QString folder = app.file(QStringLiteral("Leagues/History Files"));
    const QString path = folder + QStringLiteral("/L History");
    const QString other = folder + QStringLiteral("/M History");
    app.write(QStringLiteral("Leagues/History Files/L History"), QByteArray("old"));
    // Two saves killed in the middle of their write (the size limit's signal
    // left at its default ends the child there): one of this file, one of
    // another file in the same folder.
    for (const QString& p : {path, other}) {
        const ChildResult r = runInChild([&](const ChildSend&) {
            std::signal(SIGXFSZ, SIG_DFL);
            struct rlimit rl {4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &rl);
            // 100000 bytes against a limit of 4096: the signal ends the child inside this call, so
            // no clean-up code runs and the temporary stays behind. The answer below is sent only
            // if the save returns.
            saveWholeFile(p, patterned(100000));
            return QByteArray("survived");
        });
        ASSERT_TRUE(r.killedBy(SIGXFSZ)) << r.output.constData();
    }
    const QStringList left = entriesOf(folder);
    // The old L History and one temporary from each killed save. M History itself never came into
    // being, because its first save did not finish.
    ASSERT_EQ(left.size(), 3) << left.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(app.read(QStringLiteral("Leagues/History Files/L History")), QByteArray("old"));

    ASSERT_TRUE(saveWholeFile(path, QByteArray("new")));
    EXPECT_EQ(app.read(QStringLiteral("Leagues/History Files/L History")), QByteArray("new"));
    const QStringList after = entriesOf(folder);
    // The new save removed the leftover of its own file, so 3 entries become 2: L History and the
    // temporary of M History. The lookup below needs exactly two, as it takes whichever is not L
    // History.
    ASSERT_EQ(after.size(), 2) << after.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("L History")));
    // the other file's temporary is not this save's to remove
    const QString otherLeft = after[0] == QStringLiteral("L History") ? after[1] : after[0];
    EXPECT_TRUE(isTemporaryOf(otherLeft, QStringLiteral("M History"))) << otherLeft.toStdString();
}

TEST(SaveWholeFile, KeepsThePermissionsOfTheFileItReplaces) {
    TempAppDir app;
    const QString path = app.file(QStringLiteral("Scoring/P"));
    app.write(QStringLiteral("Scoring/P"), QByteArray("old"));
    // Owner only, which is narrower than the mode a newly created file usually gets, so a save
    // that forgot to carry the permissions over would show.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(saveWholeFile(path, QByteArray("new")));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask drops the file type bits that st_mode also holds and leaves the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}
