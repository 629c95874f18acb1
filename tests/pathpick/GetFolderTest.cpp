/*
 * Calls GetFolder through the built shared library, the way a C caller would, and checks the
 * 260-byte buffer it fills. The tests that call it create a FolderChooser beforehand, which
 * answers the folder dialog with a path or, for nullopt, a cancel, and records what it saw. The
 * pointer returned is the caller's buffer on choice, cancel and overlong path alike, so the
 * outcome shows in the bytes, not in the result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include <QDir>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include "communications/gui/FolderPicker.h"
#include "support/FolderChooser.h"

namespace {
using GetFolderFunction = char* (*)(std::uintptr_t, const char*, char*);

// The static QLibrary is loaded at first use and shared by later calls. A load failure or a
// missing symbol gives null, so the tests check the pointer before calling through it.
GetFolderFunction getFolder() {
    static QLibrary library(pathpickLibraryPath());
    if (!library.isLoaded() && !library.load()) return nullptr;
    return reinterpret_cast<GetFolderFunction>(library.resolve("GetFolder"));
}

struct Buffer {
    char bytes[260];
    Buffer() { std::memset(bytes, 0, sizeof bytes); }
    bool allNul() const {
        for (char c : bytes)
            if (c) return false;
        return true;
    }
    // strnlen stops at the array's end, so a buffer left without a NUL gives 260 bytes of text and
    // not an overrun.
    QString text() const { return QString::fromUtf8(bytes, int(strnlen(bytes, sizeof bytes))); }
};

// A folder under `base` whose absolute path is exactly `length` bytes long.
QString folderOfLength(const QString& base, int length) {
    QString path = base;
    while (path.size() < length) {
        const int room = length - int(path.size()) - 1;  // less the '/'
        // For a 58-byte base and length 260, room is 201 but a name is held to 200, which makes
        // 259 bytes. The one byte left cannot hold a slash and a name, so this name loses a byte
        // and the next round adds "/d" to reach 260.
        path += QLatin1Char('/') + QString(std::min(room, 200), QLatin1Char('d'));
        if (length - path.size() == 1) path.chop(1);  // no room for "/x": shorten this one
    }
    QDir().mkpath(path);
    return path;
}
}  // namespace

TEST(GetFolder, ExportsOnlyGetFolder) {
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), pathpickLibraryPath()});
    if (!nm.waitForStarted(5000)) GTEST_SKIP() << "nm is not installed";
    ASSERT_TRUE(nm.waitForFinished(10000));
    QStringList ours;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        // A line of nm has address, type and name; T marks an exported symbol in the code section.
        // The empty piece after the last newline has fewer than three fields and is passed over.
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 3) continue;
        const QString name = QString::fromLatin1(f[2]);
        if (name == QLatin1String("_init") || name == QLatin1String("_fini")) continue;
        ours << QString::fromLatin1(f[1]) + QLatin1Char(' ') + name;
    }
    EXPECT_EQ(ours, QStringList{QStringLiteral("T GetFolder")});
}

TEST(GetFolder, CancelLeavesTheBufferAndReturnsIt) {
    GetFolderFunction fn = getFolder();
    ASSERT_NE(fn, nullptr) << pathpickLibraryPath().toStdString();
    QWidget owner;
    owner.show();
    Buffer buffer;
    FolderChooser chooser(std::nullopt);
    char* result = fn(static_cast<std::uintptr_t>(owner.winId()), "Select Download Directory", buffer.bytes);
    EXPECT_TRUE(chooser.shown);
    EXPECT_EQ(chooser.title, QStringLiteral("Select Download Directory"));
    EXPECT_EQ(chooser.parent, &owner);  // modal to the owner window
    EXPECT_TRUE(chooser.modal);
    EXPECT_EQ(result, buffer.bytes);
    EXPECT_TRUE(buffer.allNul());
}

TEST(GetFolder, ChosenFolderComesBackWhole) {
    GetFolderFunction fn = getFolder();
    ASSERT_NE(fn, nullptr);
    QTemporaryDir tmp;
    // The ä takes two bytes in UTF-8, so the length below is counted in bytes, not characters.
    const QString sub = tmp.path() + QStringLiteral("/Receive Files ä");
    QDir().mkpath(sub);
    struct Case { QString typed; QString want; } cases[] = {
        {sub, sub},                              // a sub-folder: no trailing '/'
        {sub + QLatin1Char('/'), sub},           // typed with one: still none
        {QStringLiteral("/"), QStringLiteral("/")},  // the root keeps its '/'
    };
    for (const Case& c : cases) {
        Buffer buffer;
        FolderChooser chooser(c.typed);
        char* result = fn(0, "Pick", buffer.bytes);
        EXPECT_TRUE(chooser.accepted) << c.typed.toStdString();
        EXPECT_EQ(result, buffer.bytes);
        EXPECT_EQ(buffer.text(), c.want) << c.typed.toStdString();
        // the NUL ends the text and nothing is written past it
        const int n = int(c.want.toUtf8().size());
        // The buffer began zeroed, so a non-zero byte after the text could come only from the
        // call.
        for (int i = n; i < 260; ++i) ASSERT_EQ(buffer.bytes[i], '\0') << i;
    }
}

TEST(GetFolder, TwoCallsAreIndependent) {
    GetFolderFunction fn = getFolder();
    ASSERT_NE(fn, nullptr);
    QTemporaryDir tmp;
    const QString first = tmp.path() + QStringLiteral("/first");
    QDir().mkpath(first);
    Buffer a;
    {
        FolderChooser chooser(first);
        fn(0, "One", a.bytes);
        EXPECT_TRUE(chooser.accepted);
    }
    EXPECT_EQ(a.text(), first);
    Buffer b;
    FolderChooser chooser(std::nullopt);
    fn(0, "Two", b.bytes);
    EXPECT_TRUE(chooser.shown);
    EXPECT_EQ(chooser.title, QStringLiteral("Two"));
    EXPECT_NE(chooser.startFolder, first);  // the second chooser does not start at the first choice
    EXPECT_TRUE(b.allNul());
}

TEST(GetFolder, PathMustFitTheBufferWithItsNul) {
    GetFolderFunction fn = getFolder();
    ASSERT_NE(fn, nullptr);
    QTemporaryDir tmp;
    // 259 bytes plus the NUL fill the buffer exactly; a path of 260 would need 261.
    struct Case { int length; bool fits; } cases[] = {{259, true}, {260, false}, {300, false}};
    for (const Case& c : cases) {
        const QString folder = folderOfLength(tmp.path(), c.length);
        ASSERT_EQ(folder.toUtf8().size(), c.length);
        ASSERT_TRUE(QDir(folder).exists());
        Buffer buffer;
        // Filling with 'x' tells an untouched buffer from one merely cleared, and in the fitting
        // case text() stops at 259 only if the call wrote the NUL.
        std::memset(buffer.bytes, 'x', sizeof buffer.bytes);  // the caller's own contents
        FolderChooser chooser(folder);
        char* result = fn(0, "Pick", buffer.bytes);
        EXPECT_TRUE(chooser.accepted) << c.length;
        EXPECT_EQ(result, buffer.bytes);
        if (c.fits) {
            EXPECT_EQ(buffer.text(), folder);
        } else {
            for (char ch : buffer.bytes) ASSERT_EQ(ch, 'x') << c.length;  // untouched
        }
    }
}
