#include <gtest/gtest.h>

#include "processing/PlayerFiles.h"
#include "support/TempAppDir.h"

TEST(PlayerFiles, CountsWholeRecordsAndReadsByNumber) {
    TempAppDir app;
    League.LeagueID = QStringLiteral("Sample");
    PlayerRecord a, b;
    a.ID = QStringLiteral("1");
    b.ID = QStringLiteral("2");
    QString path = playerFilePath(weekPeriodText(3));
    EXPECT_EQ(path, app.file(QStringLiteral("Leagues/Player Files/Sample Week 3")));
    ASSERT_TRUE(writePlayerFile(path, {a, b}));
    // trailing bytes that do not fill a record are no record
    app.write(QStringLiteral("Leagues/Player Files/Sample Week 3"),
              app.read(QStringLiteral("Leagues/Player Files/Sample Week 3")) + QByteArray(118, 'x'));
    auto all = readPlayerFile(path);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->size(), 2u);
    EXPECT_EQ(readPlayerRecord(path, 2)->idValue(), 2);
    EXPECT_FALSE(readPlayerRecord(path, 3).has_value());
    EXPECT_FALSE(readPlayerRecord(path, 0).has_value());
    // the name resolves whatever the case of its letters
    League.LeagueID = QStringLiteral("SAMPLE");
    EXPECT_EQ(playerFilePath(QStringLiteral("week 3")), path);
}

TEST(PlayerFiles, TheListOfPlayerFilesLeavesTheEligibilityFilesOut) {
    // An eligibility file holds 193-byte records: listed as a player file it
    // would show meaningless players that Add then puts on a roster.
    TempAppDir app;
    League.LeagueID = QStringLiteral("TST");
    app.write(QStringLiteral("Leagues/Setup/Other"), "a setup");
    for (const char* name : {"TST Week 2", "tst eligibility", "TST Week 10", "Other Eligibility", "Other Week 1",
                             "Stray Eligibility", "TST Eligibility old"})
        app.write(QStringLiteral("Leagues/Player Files/") + QString::fromLatin1(name), "x");
    // a league without a setup file here names no eligibility file but the loaded one's
    EXPECT_EQ(playerFileNames(app.file(QStringLiteral("Leagues/Player Files"))),
              (QStringList{"Other Week 1", "Stray Eligibility", "TST Eligibility old", "TST Week 10", "TST Week 2"}));
}
