#include <gtest/gtest.h>

#include "core/AtomicSave.h"
#include "support/TempAppDir.h"

TEST(ReadWholeFile, GivesEveryByteAsStored) {
    TempAppDir app;
    // line ends, a NUL and a high code-page byte must come back untouched
    const QByteArray bytes("\"Name\"\r\n12\r\n\0\xE9\n", 15);
    app.write(QStringLiteral("Leagues/Rosters/X Roster"), bytes);
    QString error = QStringLiteral("untouched");
    const auto got = readWholeFile(app.file(QStringLiteral("Leagues/Rosters/X Roster")), &error);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, bytes);
    EXPECT_EQ(got->size(), 15);
    EXPECT_EQ(error, QStringLiteral("untouched"));
}

TEST(ReadWholeFile, EmptyFileIsEmptyNotMissing) {
    TempAppDir app;
    app.write(QStringLiteral("Scoring/Empty"), QByteArray());
    const auto got = readWholeFile(app.file(QStringLiteral("Scoring/Empty")));
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->isEmpty());
}

TEST(ReadWholeFile, MissingFileOrFolderGivesNothingWithReason) {
    TempAppDir app;
    for (const QString& sub : {QStringLiteral("Scoring/None"), QStringLiteral("Scoring")}) {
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
    ASSERT_TRUE(saveWholeFile(path, QByteArray("second\r\n")));
    EXPECT_EQ(readWholeFile(path).value_or(QByteArray("none")), QByteArray("second\r\n"));
}
