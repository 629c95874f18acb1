#include <gtest/gtest.h>

#include <QDir>

#include "core/Paths.h"
#include "support/TempAppDir.h"

TEST(Paths, AppPathJoinsBackslashSubPaths) {
    TempAppDir app(false);
    EXPECT_EQ(appPath(QStringLiteral("\\Leagues\\Setup")), app.path() + QStringLiteral("/Leagues/Setup"));
}

TEST(Paths, ResolveIgnoresLetterCase) {
    TempAppDir app;
    app.write(QStringLiteral("Leagues/Rosters/Sample Roster"), "x");
    EXPECT_EQ(leaguePath(QStringLiteral("\\Leagues\\Rosters"), QStringLiteral("sample roster")),
              app.file(QStringLiteral("Leagues/Rosters/Sample Roster")));
    // a new name is given back as spelled
    EXPECT_EQ(leaguePath(QStringLiteral("\\Leagues\\Rosters"), QStringLiteral("New Roster")),
              app.file(QStringLiteral("Leagues/Rosters/New Roster")));
}

TEST(Paths, FolderNamesIgnoreLetterCaseToo) {
    TempAppDir app(false);
    QDir(app.path()).mkpath(QStringLiteral("leagues/ROSTERS"));
    app.write(QStringLiteral("leagues/ROSTERS/Sample Roster"), "x");
    EXPECT_EQ(appPath(QStringLiteral("\\Leagues\\Rosters")), app.file(QStringLiteral("leagues/ROSTERS")));
    EXPECT_EQ(leaguePath(QStringLiteral("\\Leagues\\Rosters"), QStringLiteral("SAMPLE ROSTER")),
              app.file(QStringLiteral("leagues/ROSTERS/Sample Roster")));
    // a folder that does not exist yet keeps its spelling
    EXPECT_EQ(appPath(QStringLiteral("\\Leagues\\Setup\\")), app.file(QStringLiteral("leagues/Setup/")));
}

TEST(Paths, PlainNames) {
    struct Case { const char* name; bool ok; } cases[] = {
        {"Sample", true}, {"My League 2", true}, {"", false}, {"   ", false}, {".", false}, {"..", false},
        {"../x", false}, {"a/b", false}, {"a\\b", false}, {"C:x", false}, {"a\tb", false}, {"..x", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isPlainName(QString::fromLatin1(c.name)), c.ok) << c.name;
}

TEST(Paths, FileExistsIsForPlainFilesOnly) {
    TempAppDir app;
    app.write(QStringLiteral("Scoring/Baseball"), "x");
    app.write(QStringLiteral("Scoring/.hidden"), "x");
    EXPECT_TRUE(FileExists(app.file(QStringLiteral("Scoring/Baseball"))));
    EXPECT_FALSE(FileExists(app.file(QStringLiteral("Scoring"))));          // a folder with files
    EXPECT_FALSE(FileExists(app.file(QStringLiteral("Scoring/"))));
    EXPECT_FALSE(FileExists(app.file(QStringLiteral("Scoring/.hidden"))));
    EXPECT_FALSE(FileExists(app.file(QStringLiteral("Scoring/Base*"))));    // no patterns
    EXPECT_FALSE(FileExists(QString()));
}

TEST(Paths, EnsureDirectoryMakesOneLevelQuietly) {
    TempAppDir app(false);
    EnsureDirectory(app.file(QStringLiteral("Leagues/Rosters")));  // parent missing: nothing
    EXPECT_FALSE(QDir(app.file(QStringLiteral("Leagues"))).exists());
    EnsureDirectory(app.file(QStringLiteral("Leagues")));
    EnsureDirectory(app.file(QStringLiteral("Leagues")));          // exists: no change
    EnsureDirectory(app.file(QStringLiteral("Leagues/Rosters")));
    EXPECT_TRUE(QDir(app.file(QStringLiteral("Leagues/Rosters"))).exists());
}
