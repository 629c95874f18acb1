// The lines of the player pickers and the hand-over of a picked line.
#include <gtest/gtest.h>

#include "processing/PlayerFiles.h"
#include "processing/PlayerList.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"
#include "support/WeekRecords.h"

namespace {
PlayerRecord rec(const char* name, const char* id, const char* team, const char* pos) {
    return playerRecord(name, id, team, pos, {}, 0);
}
}  // namespace

TEST(PlayerListLine, LaysOutTheFourFieldsAsStored) {
    const QString line = PlayerListLine(rec("Quill, Ambrose", "42", "HAR", "OF"));
    //                        1 2-21                 22 23-27 28 29-32 33 34-37
    EXPECT_EQ(line, QStringLiteral(" Quill, Ambrose       42    HAR  OF  "));
    EXPECT_EQ(line.size(), 37);
}

TEST(PlayerListLine, HandOverCutsTheFieldsBack) {
    struct Case {
        const char* what;
        PlayerRecord record;
    } cases[] = {
        {"short fields", rec("Quill, Ambrose", "42", "HAR", "OF")},
        {"every field full", rec("Abcdefghijklmnopqrst", "12345", "WXYZ", "LF/R")},
        {"blank name", rec("", "7", "BOS", "C")},
    };
    for (const auto& c : cases) {
        const PlayerIdentity p = playerFromLine(PlayerListLine(c.record));
        EXPECT_EQ(p.Name, c.record.Name) << c.what;   // no leading blank, all 20 characters
        EXPECT_EQ(p.ID, c.record.ID) << c.what;
        EXPECT_EQ(p.ProTeam, c.record.ProTeam) << c.what;
        EXPECT_EQ(p.Position, c.record.Position) << c.what;
    }
    // a line cut short still gives blank-filled fields, and a blank ID
    const PlayerIdentity shortLine = playerFromLine(QStringLiteral(" Ann"));
    EXPECT_EQ(shortLine.Name.str(), QStringLiteral("Ann                 "));
    EXPECT_TRUE(shortLine.ID.isBlank());
    EXPECT_TRUE(shortLine.Position.isBlank());
}

TEST(PlayerListLine, ListSortsLeavesOutBlankRecordsAndKeepsDuplicates) {
    const std::vector<PlayerRecord> records = {
        rec("Zeller, Tom", "3", "BOS", "C"), rec("", "", "", ""),          // all blank: not listed
        rec("adams, Lee", "9", "NYY", "SS"), rec("", "8", "CHI", "P"),     // blank name: first
        rec("Baker, Al", "5", "SEA", "1B"),  rec("Zeller, Tom", "3", "BOS", "C"),
    };
    const QStringList lines = playerListLines(records);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(QString(22, QLatin1Char(' ')) + QStringLiteral("8")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral(" adams, Lee")));   // letter case does not split the list
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral(" Baker, Al")));
    EXPECT_EQ(lines[3], lines[4]);
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral(" Zeller, Tom")));
}

TEST(PlayerListLine, ListsAnyFileAsPlayerRecordsAndReportsOneThatCannotBeRead) {
    TempAppDir app;
    FakeScreen fake;
    // two whole records and a few trailing bytes, which are no record
    QByteArray bytes = encodePlayerRecords({rec("Ann", "1", "A", "P"), rec("Bob", "2", "B", "C")});
    app.write(QStringLiteral("Leagues/Player Files/TST Week 1"), bytes + QByteArray(50, 'x'));
    const auto lines = listPlayerFile(app.file(QStringLiteral("Leagues/Player Files/TST Week 1")));
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(lines->size(), 2);

    const QString missing = app.file(QStringLiteral("Leagues/Player Files/TST Week 9"));
    EXPECT_FALSE(listPlayerFile(missing).has_value());
    reportUnlistedPlayerFile(missing);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, "File Error");
    EXPECT_TRUE(fake.messages[0].text.contains(missing));
}

// The list's order comes from keys computed once per record; it is the
// order of the text compare it replaces (without regard to case, equal
// lines but for case by their characters), here kept as the reference, on
// every byte of the code page in a name, letters in both cases, accented
// and folded ones (S with caron, Y with diaeresis, micro sign, sharp s) and
// blank-looking bytes (no-break space: blank; ellipsis byte: not).
TEST(PlayerListLine, KeyOrderIsTheTextCompareOrder) {
    const auto reference = [](const std::vector<PlayerRecord>& records) {
        QStringList lines;
        for (const PlayerRecord& r : records) {
            QString line = PlayerListLine(r);
            if (!line.trimmed().isEmpty()) lines.push_back(std::move(line));
        }
        std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
            const int c = QString::compare(a, b, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a < b;
        });
        return lines;
    };
    std::vector<PlayerRecord> records;
    const auto add = [&records](const QByteArray& name, const char* id, const char* team, const char* pos) {
        PlayerRecord r = rec("", id, team, pos);
        r.Name.setBytes(name);
        records.push_back(r);
    };
    for (int b = 0; b < 256; ++b) {
        add(QByteArray(1, char(b)) + "mith", "1", "BOS", "C");
        add("S" + QByteArray(1, char(b)), "2", "NYY", "SS");
        add(QByteArray(1, char(b)), "", "", "");
    }
    for (const char* name : {"adams", "Adams", "ADAMS", "adamS", "\xC0" "da", "\xE0" "da", "\x8A" "ek", "\x9A" "ek",
                             "\x9F" "o", "\xFF" "o", "\xB5" "u", "\xDF" "a", "ss", "SS", "\xA0\xA0", "\x85", "", " "})
        for (const char* id : {"3", "30", ""}) add(name, id, "a", "b");
    add("Adams", "3", "BOS", "C");
    add("Adams", "3", "BOS", "C");
    add("", "", "", "\xA0");
    add("", "", "", "x");
    const QStringList want = reference(records);
    const QStringList got = playerListLines(records);
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype i = 0; i < want.size(); ++i) ASSERT_EQ(got[i], want[i]) << "line " << i;
    // a file read as players lists the same lines
    TempAppDir app;
    FakeScreen fake;
    const QString path = app.file(QStringLiteral("Leagues/Player Files/Keys"));
    writePlayerFile(path, records);
    const auto listed = readPlayerLines(path);
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), want.size());
    for (int i = 0; i < listed->size(); ++i) ASSERT_EQ(listed->line(i), want[i]) << "line " << i;
    EXPECT_FALSE(readPlayerLines(app.file(QStringLiteral("Leagues/Player Files/None"))));
}
