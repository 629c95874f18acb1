/*
 * Imports fixed-column statistics text into binary player files and checks the outcome down to the
 * byte. A test builds an ImportLeague, changes the shared globals DataFormat, League and
 * ScoringRules where needed, writes input files, calls run and compares the produced file, the
 * counters in ImportOutcome and the messages and status texts kept by the fake screen. Three ways
 * of writing appear: a plain new file, a weekly import merged into the season file, and season
 * totals from which the stored season is subtracted. Settings are changed after the ImportLeague
 * is built, since the tests rely on a new one starting from the same settings.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "processing/ImportFixture.h"

namespace {

using L = ImportLeague;

// The bytes a player file of these records holds.
QByteArray fileOf(const std::vector<PlayerRecord>& records) { return encodePlayerRecords(records); }

// Single-precision results of the innings rule v + (v - Int(v)) * 2.5 for
// v = 6.1f = 6.099999904632568359375 and v = 6.2f = 6.19999980926513671875:
//   6.1f: 6.0999999046 + 0.0999999046 * 2.5 = 6.3499996662139892578125, exactly
//         half-way between the floats 6.34999942779541015625 and
//         6.349999904632568359375; the tie goes to the even one, the first.
//   6.2f: 6.1999998093 + 0.1999998093 * 2.5 = 6.699999332427978515625, a float.
constexpr float kInnings61 = 6.34999942779541015625f;
// Both values are spelled out exactly because files are compared by byte: 6.35f is the upper
// neighbour, 6.3499999, and would fail where 6.3499994 is expected.
constexpr float kInnings62 = 6.699999332427978515625f;

struct LineCase {
    const char* what;
    std::function<void()> setup;   // changes to the league before the run
    // The name is part of the test: the words off, def, off2 and def2 in it pick the column layout
    // and the position lists.
    const char* fileName;
    QByteArray bytes;
    std::vector<PlayerRecord> want;
};

}  // namespace

// Plain weekly imports for week 1: each case one statistics file, the
// resulting player file compared byte for byte with records laid out by hand.
TEST(DataImport, LinesBecomeRecords) {
    // line takes position before team, while playerRecord takes team before position. The last two
    // arguments of line are columns A and B; with the standard layouts A goes to the play named
    // for the layout and B to play 10, so the play that holds the 2 shows which layout was read.
    const QByteArray qb = L::line("Ann", "7", "QB", "NYY", "1", "2", "3");
    // FixedPositions is indexed Off 1, Def 1, Off 2, Def 2. A name can match more than one kind:
    // off_def2.txt is read with the def 2 layout, yet its off part still brings in the fixed Off 1
    // code, and without a fixed code a position has to pass both the off and the def list. There
    // QB fails the def list and its line is dropped, while a blank position passes.
    const LineCase cases[] = {
        {"fields of an off file, weekly off 1 layout", [] {}, "week1off.txt", L::lines({qb}),
         {playerRecord("Ann", "7", "NYY", "QB", 1, {{L::WeeklyOff1Play, 2}, {10, 3}})}},
        {"def file reads the weekly def 1 layout", [] {}, "def.txt",
         L::lines({L::line("Bo", "8", "LB", "BOS", "2", "4", "5")}),
         {playerRecord("Bo", "8", "BOS", "LB", 2, {{L::WeeklyDef1Play, 4}, {10, 5}})}},
        {"off2 before off", [] {}, "xoff2.txt", L::lines({qb}),
         {playerRecord("Ann", "7", "NYY", "QB", 1, {{L::WeeklyOff2Play, 2}, {10, 3}})}},
        {"def2 before off: layout def 2, position read with both code lists", [] {}, "off_def2.txt",
         L::lines({qb, L::line("Cy", "9", "", "SEA", "1", "1", "1")}),
         // QB is no defensive code, so the first line fails the def list
         {playerRecord("Cy", "9", "SEA", "", 1, {{L::WeeklyDef2Play, 1}, {10, 1}})}},
        {"fixed Off 1 code wins over the def 2 layout's name", [] { DataFormat.FixedPositions[0] = "K   "; },
         "off_def2.txt", L::lines({qb}), {playerRecord("Ann", "7", "NYY", "K", 1, {{L::WeeklyDef2Play, 2}, {10, 3}})}},
        {"fixed Off 2 code", [] { DataFormat.FixedPositions[2] = "P2"; }, "off2.txt", L::lines({qb}),
         {playerRecord("Ann", "7", "NYY", "P2", 1, {{L::WeeklyOff2Play, 2}, {10, 3}})}},
        {"fixed Off 1 does not apply to an off2 file", [] { DataFormat.FixedPositions[0] = "K"; }, "off2.txt",
         L::lines({qb}), {playerRecord("Ann", "7", "NYY", "QB", 1, {{L::WeeklyOff2Play, 2}, {10, 3}})}},
        {"fixed Def 1 code", [] { DataFormat.FixedPositions[1] = "D1"; }, "def.txt", L::lines({qb}),
         {playerRecord("Ann", "7", "NYY", "D1", 1, {{L::WeeklyDef1Play, 2}, {10, 3}})}},
        {"fixed Def 2 code", [] { DataFormat.FixedPositions[3] = "D2"; }, "def2.txt", L::lines({qb}),
         {playerRecord("Ann", "7", "NYY", "D2", 1, {{L::WeeklyDef2Play, 2}, {10, 3}})}},
        {"read from file: not in the off list skips, a part of a code passes, blank passes", [] {}, "off.txt",
         L::lines({L::line("Bo", "8", "LB", "BOS", "1", "1", "1"), L::line("Cy", "9", "B", "SEA", "1", "1", "1"),
                   L::line("Di", "10", "", "SEA", "1", "1", "1")}),
         {playerRecord("Cy", "9", "SEA", "B", 1, {{1, 1}, {10, 1}}),
          playerRecord("Di", "10", "SEA", "", 1, {{1, 1}, {10, 1}})}},
        {"read from file: letter case counts in the code list", [] {}, "off.txt",
         L::lines({L::line("Bo", "8", "qb", "BOS", "1", "1", "1")}), {}},
        {"alias mapping: HB to TB, and TB (a later row) on to RB; cut to 4 characters", [] {}, "off.txt",
         L::lines({L::line("Ed", "11", "HB", "", "1", "1", "1")}),
         {playerRecord("Ed", "11", "", "RB", 1, {{1, 1}, {10, 1}})}},
        {"position column absent: blank, no list test",
         [] { DataFormat.WeeklyOff1.Position.Start = 0; }, "off.txt",
         L::lines({L::line("Bo", "8", "LB", "BOS", "1", "1", "1")}),
         {playerRecord("Bo", "8", "BOS", "", 1, {{1, 1}, {10, 1}})}},
        {"O/D only", [] { DataFormat.PositionMethod = 2; }, "off.txt", L::lines({qb}),
         {playerRecord("Ann", "7", "NYY", "O", 1, {{1, 2}, {10, 3}})}},
        {"O/D only on a def file", [] { DataFormat.PositionMethod = 2; }, "def.txt", L::lines({qb}),
         {playerRecord("Ann", "7", "NYY", "D", 1, {{2, 2}, {10, 3}})}},
        {"team-code conversion: trimmed, first equal row wins",
         [] {
             League.UseTeamCodeConversion = true;
             League.TeamCodes[0] = {QStringLiteral("BOS"), QStringLiteral("B"), QString()};
             // Trimming makes this row equal to NYY, and being earlier than the XX row it gives
             // NY. CHI has no row and stays as it is.
             League.TeamCodes[1] = {QStringLiteral(" NYY"), QStringLiteral("NY"), QString()};
             League.TeamCodes[2] = {QStringLiteral("NYY"), QStringLiteral("XX"), QString()};
         },
         "off.txt", L::lines({qb, L::line("Fay", "12", "QB", "CHI", "1", "0", "0")}),
         {playerRecord("Ann", "7", "NY", "QB", 1, {{1, 2}, {10, 3}}), playerRecord("Fay", "12", "CHI", "QB", 1, {})}},
        {"team column absent: blank", [] { DataFormat.WeeklyOff1.ProTeam.Start = 0; }, "off.txt", L::lines({qb}),
         {playerRecord("Ann", "7", "", "QB", 1, {{1, 2}, {10, 3}})}},
        {"units: absent is 1, 2.5 rounds to 2, 3.5 to 4", [] {}, "off.txt",
         L::lines({L::line("Ann", "7", "QB", "", "2.5", "0", "0"), L::line("Bo", "8", "QB", "", "3.5", "0", "0")}),
         {playerRecord("Ann", "7", "", "QB", 2, {}), playerRecord("Bo", "8", "", "QB", 4, {})}},
        {"units column absent gives 1", [] { DataFormat.WeeklyOff1.Units.Start = 0; }, "off.txt",
         L::lines({L::line("Ann", "7", "QB", "", "9", "0", "0")}), {playerRecord("Ann", "7", "", "QB", 1, {})}},
        {"plays summed in single precision, in row order",
         [] {
             // column B, then A twice, all into play 10: 2^24 + 1 + 1 stays 2^24
             // in single precision (in double it would be 2^24 + 2)
             DataFormat.WeeklyOff1.Plays[2] = {31, 9, 10};
             // The order of adding shows in the result: adding the two 1s first would give
             // 16777218, while adding them one at a time to 16777216 loses both to rounding.
             DataFormat.WeeklyOff1.Plays[3] = {31, 9, 10};
             DataFormat.WeeklyOff1.Plays[4] = {1, 3, 21};   // a play number past 20 adds nowhere
         },
         "off.txt", L::lines({L::line("Ann", "7", "QB", "", "1", "1", "16777216")}),
         {playerRecord("Ann", "7", "", "QB", 1, {{1, 1}, {10, 16777216.0f}})}},
        {"innings rule on a def file: 6.1 to 6.35, 6.2 to 6.7, only on the IP play",
         [] { ScoringRules.InningsPitchedRule = true; }, "def.txt",
         L::lines({L::line("Ann", "7", "LB", "", "1", "6.1", "6.1"), L::line("Bo", "8", "LB", "", "1", "6.2", "0")}),
         {playerRecord("Ann", "7", "", "LB", 1, {{2, kInnings61}, {10, 6.1f}}),
          playerRecord("Bo", "8", "", "LB", 1, {{2, kInnings62}})}},
        {"innings rule off", [] {}, "def.txt", L::lines({L::line("Ann", "7", "LB", "", "1", "6.1", "0")}),
         {playerRecord("Ann", "7", "", "LB", 1, {{2, 6.1f}})}},
        {"innings rule needs a def file",
         [] {
             ScoringRules.InningsPitchedRule = true;
             // Column A of an off file goes to play 1, so the IP code is put on the first def play
             // to give it the same number. The value must still stay 6.1, as the file is not a def
             // file.
             ScoringRules.DefPlays[0].Code = "IP";
         },
         "off.txt", L::lines({L::line("Ann", "7", "QB", "", "1", "6.1", "0")}),
         {playerRecord("Ann", "7", "", "QB", 1, {{1, 6.1f}})}},
        {"header lines are skipped", [] { DataFormat.HeaderLines = 2; }, "off.txt",
         L::lines({"NAME  ID  POS", "----------", qb}), {playerRecord("Ann", "7", "NYY", "QB", 1, {{1, 2}, {10, 3}})}},
        {"more header lines than the file holds", [] { DataFormat.HeaderLines = 5; }, "off.txt", L::lines({qb}),
         {}},
        {"short line: fields past its end are empty, units 0", [] {}, "off.txt",
         L::pad("Gus", 12) + L::pad("13", 5) + L::pad("QB", 4) + "NY\r\n",
         {playerRecord("Gus", "13", "NY", "QB", 0, {})}},
        {"line ends: CR LF, lone CR, lone LF, and a last line without an end; no CR in a field", [] {}, "off.txt",
         L::pad("Gus", 12) + L::pad("13", 5) + L::pad("QB", 4) + "NYY\r\n" + L::pad("Hal", 12) + L::pad("14", 5) +
             L::pad("QB", 4) + "BOS\r" + L::pad("Ida", 12) + L::pad("15", 5) + L::pad("QB", 4) + "SEA\n" +
             L::pad("Jo", 12) + L::pad("16", 5) + L::pad("QB", 4) + "CHI",
         {playerRecord("Gus", "13", "NYY", "QB", 0, {}), playerRecord("Hal", "14", "BOS", "QB", 0, {}),
          playerRecord("Ida", "15", "SEA", "QB", 0, {}), playerRecord("Jo", "16", "CHI", "QB", 0, {})}},
        {"name cut to 20 characters, ID to 5",
         [] {
             // Columns 1 to 25 run on into the ID and the position: the 12 letters of the name,
             // 01234 and "QB " make the first 20 characters, trailing space included.
             DataFormat.WeeklyOff1.PlayerName = {1, 25, 0};
             // Seven characters from column 13 read "01234QB", which is cut to 01234; the leading
             // zero is kept.
             DataFormat.WeeklyOff1.PlayerID = {13, 7, 0};
         },
         "off.txt", L::lines({L::line("Maximilianus", "01234", "QB", "NYY", "1", "0", "0")}),
         {playerRecord("Maximilianus01234QB ", "01234", "NYY", "QB", 1, {})}},
    };
    for (const auto& c : cases) {
        // A new league per case: one case sets a fixed Off 2 code and the next expects QB from an
        // off2 file, so the settings of one case must not reach another.
        ImportLeague league;
        // setup runs after the constructor, or the league's own settings could replace its
        // changes, and before run, which works by them.
        c.setup();
        const QString path = league.writeData(QString::fromLatin1(c.fileName), c.bytes);
        const ImportOutcome o = league.run(ImportFileType::Weekly, {path});
        ASSERT_TRUE(o.completed) << c.what;
        EXPECT_EQ(league.readPlayerBytes(QStringLiteral("Week 1")), fileOf(c.want)) << c.what;
        // Lines dropped by a position list cause no message, so even those cases must be silent.
        EXPECT_TRUE(league.fake.messages.empty()) << c.what;
        EXPECT_EQ(league.fake.lastStatus(), QStringLiteral("File Import Complete!")) << c.what;
    }
}

namespace {

// Week numbers in file names start at 1, the week items given to run at 0: item 1 writes Week 2.
QString weekFile(int n) { return QStringLiteral("Week ") + QString::number(n); }
const QString kStd = QStringLiteral("Season To Date");

}  // namespace

TEST(DataImport, StdForWeekOneIsPlainWithTheStdLayouts) {
    ImportLeague league;
    // In the first week there is nothing earlier to take off, so this stored season is ignored:
    // had it been subtracted, the units would be 2 - 9 = -7 and not 2.
    league.writePlayerFileBytes(kStd, fileOf({playerRecord("Ann", "7", "", "QB", 9, {{3, 9}})}));
    const QString f = league.writeData("stdoff.txt", L::lines({L::line("Ann", "7", "QB", "NYY", "2", "8", "4")}));
    ASSERT_TRUE(league.run(ImportFileType::STD, {f}, 0).completed);
    EXPECT_EQ(league.readPlayerBytes(weekFile(1)),
              fileOf({playerRecord("Ann", "7", "NYY", "QB", 2, {{L::STDOff1Play, 8}, {10, 4}})}));
}

TEST(DataImport, StdForLaterWeekSubtractsTheStoredSeason) {
    ImportLeague league;
    // Old Cy is in the stored season but not in the input, and he gets no record in the week file:
    // the input lines decide who is written.
    const QByteArray stored = fileOf({playerRecord("Old Ann", "7", "OLD", "RB", 2, {{L::STDOff1Play, 5}, {10, 1.5f}}),
                                      playerRecord("Old Cy", "9", "OLD", "QB", 1, {{L::STDOff1Play, 1}})});
    league.writePlayerFileBytes(kStd, stored);
    const QString f = league.writeData(
        "stdoff.txt", L::lines({L::line("Ann", "7", "QB", "NYY", "3", "8", "4"),
                                L::line("Bo", "8", "QB", "BOS", "2", "6", "1")}));
    ASSERT_TRUE(league.run(ImportFileType::STD, {f}, 1).completed);
    // Ann: 8 - 5, 4 - 1.5, units 3 - 2; the line's name, team and position.
    // Bo is missing from the season file and keeps his full totals.
    EXPECT_EQ(league.readPlayerBytes(weekFile(2)),
              fileOf({playerRecord("Ann", "7", "NYY", "QB", 1, {{L::STDOff1Play, 3}, {10, 2.5f}}),
                      playerRecord("Bo", "8", "BOS", "QB", 2, {{L::STDOff1Play, 6}, {10, 1}})}));
    // Subtracting reads the season file and must not change it; the new totals are not stored
    // there.
    EXPECT_EQ(league.readPlayerBytes(kStd), stored);
}

TEST(DataImport, StdForLaterWeekNeedsTheSeasonFile) {
    ImportLeague league;
    const QString f = league.writeData("stdoff.txt", L::lines({L::line("Ann", "7", "QB", "NYY", "3", "8", "4")}));
    // Item 2 asks for week 3. Without the stored season its share of the totals cannot be worked
    // out, so the import ends with one message and no week file.
    EXPECT_FALSE(league.run(ImportFileType::STD, {f}, 2).completed);
    ASSERT_EQ(league.fake.messages.size(), 1u);
    EXPECT_EQ(league.fake.messages[0].text, league.playerFile(kStd) + " is not available.");
    EXPECT_EQ(league.fake.messages[0].title, "Missing File Error");
    EXPECT_FALSE(QFileInfo::exists(league.playerFile(weekFile(3))));
}

TEST(DataImport, WeeklyForSeasonToDateWithoutSeasonFileIsPlain) {
    ImportLeague league;
    const QString f = league.writeData("off.txt", L::lines({L::line("Ann", "7", "QB", "NYY", "1", "2", "3")}));
    // The item after the weeks, NumWeeks, selects Season To Date. With no such file yet there is
    // nothing to merge into or overwrite, so no question is asked.
    ASSERT_TRUE(league.run(ImportFileType::Weekly, {f}, League.NumWeeks).completed);
    EXPECT_TRUE(league.fake.messages.empty());
    EXPECT_EQ(league.readPlayerBytes(kStd),
              fileOf({playerRecord("Ann", "7", "NYY", "QB", 1, {{L::WeeklyOff1Play, 2}, {10, 3}})}));
}

TEST(DataImport, WeeklyForSeasonToDateMergesIntoTheSeasonFile) {
    ImportLeague league;
    const PlayerRecord ann = playerRecord("Old Ann", "7", "OLD", "RB", 1, {{1, 1}, {10, 2}});
    const PlayerRecord bo1 = playerRecord("Bo", "8", "BOS", "QB", 1, {{1, 10}});
    const PlayerRecord bo2 = playerRecord("Bo again", "8", "BOS", "QB", 1, {{1, 20}});
    // ten stray bytes after the last whole record: the first appended record covers them
    league.writePlayerFileBytes(kStd, fileOf({ann, bo1, bo2}) + QByteArray(10, 'x'));
    // Ann adds 1 + 2 = 3 in play 1 and 2 + 3 = 5 in play 10, with units 1 + 1 = 2; Bo's second
    // record goes to 20 + 1 = 21, with units 1 + 2 = 3. A record appended during the run is not
    // found by the next line with its ID, so the two lines for ID 20 stay separate.
    const QString f = league.writeData(
        "off.txt", L::lines({L::line("Ann", "7", "QB", "NYY", "1", "2", "3"), L::line("Bo", "8", "QB", "BOS", "2", "1", "0"),
                             L::line("New", "20", "QB", "SEA", "1", "4", "0"),
                             L::line("New", "20", "QB", "SEA", "1", "5", "0")}));
    ASSERT_TRUE(league.run(ImportFileType::Weekly, {f}, League.NumWeeks).completed);
    // The one message is the question; no answer was queued here, and the fake's default lets the
    // import go on.
    ASSERT_EQ(league.fake.messages.size(), 1u);
    const QString path = league.playerFile(kStd);
    EXPECT_EQ(league.fake.messages[0].text,
              "The file\r\n\r\n" + path + "\r\n\r\nalready exists.\r\n\r\nDo you want to overwrite?");
    EXPECT_EQ(league.fake.messages[0].icon, Icon::Question);
    EXPECT_EQ(league.fake.messages[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(league.fake.messages[0].title, "Tallyforge");
    // Ann: her name, team and position stay; plays and units add up.
    // Bo: the last record of his ID takes the week. The new ID is appended
    // once per line.
    EXPECT_EQ(league.readPlayerBytes(kStd),
              fileOf({playerRecord("Old Ann", "7", "OLD", "RB", 2, {{1, 3}, {10, 5}}), bo1,
                      playerRecord("Bo again", "8", "BOS", "QB", 3, {{1, 21}}),
                      playerRecord("New", "20", "SEA", "QB", 1, {{1, 4}}),
                      playerRecord("New", "20", "SEA", "QB", 1, {{1, 5}})}));
}

// These runs stop at different points, some after input has been read, and the old file must come
// through intact. An import may therefore not write into it before it knows that it will succeed.
TEST(DataImport, CancelOrFailureLeavesTheOldFileByteForByte) {
    struct Case {
        const char* what;
        int weekItem;
        QString period;
        bool cancel;
        bool secondFileMissing;
        std::function<void()> setup;
        QString title;   // of the last message
    } cases[] = {
        {"plain, Cancel", 0, weekFile(1), true, false, [] {}, "Tallyforge"},
        {"merge, Cancel", 3, kStd, true, false, [] {}, "Tallyforge"},
        {"plain, an input cannot be read", 0, weekFile(1), false, true, [] {}, "File Error"},
        {"merge, an input cannot be read", 3, kStd, false, true, [] {}, "File Error"},
        {"no readable ID column", 0, weekFile(1), false, false, [] { DataFormat.WeeklyOff1.PlayerID.Start = 0; },
         "Data Error"},
        {"negative name length", 3, kStd, false, false, [] { DataFormat.WeeklyOff1.PlayerName.Length = -1; },
         "Data Error"},
    };
    for (const auto& c : cases) {
        ImportLeague league;
        c.setup();
        // The four bytes after the record are no whole record, so a file that was read and written
        // back as records would be noticed too.
        const QByteArray old = fileOf({playerRecord("Old", "7", "OLD", "QB", 1, {{1, 1}})}) + "tail";
        league.writePlayerFileBytes(c.period, old);
        QStringList files{league.writeData("off.txt", L::lines({L::line("Ann", "7", "QB", "NYY", "1", "2", "3")}))};
        // def_missing.txt has a valid kind word, so it passes the name check and fails when it is
        // read, after a file that can be read.
        if (c.secondFileMissing) files << league.dataFile("def_missing.txt");
        if (c.cancel) league.fake.answers.push_back(Answer::Cancel);
        EXPECT_FALSE(league.run(ImportFileType::Weekly, files, c.weekItem).completed) << c.what;
        EXPECT_EQ(league.readPlayerBytes(c.period), old) << c.what;
        ASSERT_FALSE(league.fake.messages.empty()) << c.what;
        // The last message is taken because the overwrite question for the existing file may come
        // first.
        EXPECT_EQ(league.fake.messages.back().title, c.title) << c.what;
        if (c.secondFileMissing) {
            EXPECT_TRUE(league.fake.messages.back().text.contains(files[1])) << c.what;
        }
        EXPECT_FALSE(league.fake.statuses.contains("File Import Complete!")) << c.what;
        // A count of one means that no half-written or temporary file stays beside the old one.
        EXPECT_EQ(QDir(league.dir.file("Leagues/Player Files")).entryList(QDir::Files).size(), 1) << c.what;
    }
}

TEST(DataImport, OverwriteOkReplacesThePlainFile) {
    ImportLeague league;
    // This is not player data, so it also shows that a plain import does not depend on what the
    // old file holds. The comparison below would find leftover bytes.
    league.writePlayerFileBytes(weekFile(1), QByteArray(500, 'z'));
    const QString f = league.writeData("off.txt", L::lines({L::line("Ann", "7", "QB", "NYY", "1", "2", "3")}));
    league.fake.answers.push_back(Answer::Ok);
    ASSERT_TRUE(league.run(ImportFileType::Weekly, {f}, 0).completed);
    EXPECT_EQ(league.readPlayerBytes(weekFile(1)),
              fileOf({playerRecord("Ann", "7", "NYY", "QB", 1, {{1, 2}, {10, 3}})}));
}

// The kind word counts only in lower case: Off.txt and DEF.txt fail. One bad name beside a good
// one, or no file at all, refuses the whole run, and no output file appears.
TEST(DataImport, FileNamesNeedTheirKindWord) {
    struct Case { ImportFileType type; QStringList names; } cases[] = {
        {ImportFileType::Weekly, {}},
        {ImportFileType::Weekly, {"Off.txt"}},
        {ImportFileType::Weekly, {"off.txt", "DEF.txt"}},
        {ImportFileType::STD, {"stats.txt"}},
        {ImportFileType::Eligibility, {"Elig.txt"}},
        {ImportFileType::Eligibility, {"off.txt"}},
    };
    for (const auto& c : cases) {
        ImportLeague league;
        QStringList files;
        // The input files really exist, so a failure comes from the name and not from a missing
        // file.
        for (const auto& n : c.names) files << league.writeData(n, L::lines({L::line("Ann", "7", "QB", "", "1", "1", "1")}));
        EXPECT_FALSE(league.run(c.type, files).completed) << c.names.join(',').toStdString();
        ASSERT_EQ(league.fake.messages.size(), 1u);
        EXPECT_EQ(league.fake.messages[0].text, "Invalid import file name!");
        EXPECT_EQ(league.fake.messages[0].title, "File Name Error");
        EXPECT_EQ(league.fake.messages[0].icon, Icon::Exclamation);
        EXPECT_TRUE(QDir(league.dir.file("Leagues/Player Files")).entryList(QDir::Files).isEmpty());
    }
}

// wantPeriod is the trimmed name, or empty for a name that must be refused. A slash or backslash
// could lead out of the player folder, and Eligibility, here in two letter cases, would hit the
// eligibility file.
TEST(DataImport, SpecialPeriodNames) {
    struct Case { ImportFileType type; QString typed; QString wantPeriod; } cases[] = {
        {ImportFileType::Weekly, "  Playoffs  ", "Playoffs"},
        {ImportFileType::STD, "Week 2", "Week 2"},   // the same file as the regular week 2
        {ImportFileType::Weekly, "", ""},
        {ImportFileType::Weekly, "   ", ""},
        {ImportFileType::Weekly, "../Rosters/TST Roster", ""},
        {ImportFileType::STD, "a\\b", ""},
        {ImportFileType::Weekly, "Eligibility", ""},
        {ImportFileType::STD, " eligibility ", ""},
    };
    for (const auto& c : cases) {
        ImportLeague league;
        const QString f = league.writeData("off.txt", L::lines({L::line("Ann", "7", "QB", "NYY", "1", "2", "3")}));
        const ImportOutcome o = league.run(c.type, {f}, 0, true, c.typed);
        if (c.wantPeriod.isEmpty()) {
            EXPECT_FALSE(o.completed) << c.typed.toStdString();
            ASSERT_EQ(league.fake.messages.size(), 1u);
            EXPECT_EQ(league.fake.messages[0].text, "Invalid Special Player File Name!");
            EXPECT_EQ(league.fake.messages[0].title, "File Name Error");
            EXPECT_TRUE(QDir(league.dir.file("Leagues/Player Files")).entryList(QDir::Files).isEmpty());
            // The ../Rosters name would land in this folder if it were taken as a path.
            EXPECT_TRUE(QDir(league.dir.file("Leagues/Rosters")).entryList(QDir::Files).isEmpty());
        } else {
            EXPECT_TRUE(o.completed) << c.typed.toStdString();
            // An STD import accepts off.txt too: the type, not the file name, chooses between the
            // STD and weekly layouts.
            const int play = c.type == ImportFileType::STD ? L::STDOff1Play : L::WeeklyOff1Play;
            // STD under the typed name Week 2 needs no season file and subtracts nothing: A
            // arrives as 2 and B as 3.
            EXPECT_EQ(league.readPlayerBytes(c.wantPeriod),
                      fileOf({playerRecord("Ann", "7", "NYY", "QB", 1, {{play, 2}, {10, 3}})}));
        }
    }
}

namespace {
// Columns follow one another without gaps: name 1 to 12, ID 13 to 17, team 18 to 21, then four
// value columns of 4 characters. The third number of a value column names its position, counting
// from 1 for offence and from 101 for defence. Call this after the ImportLeague is built, as the
// tests do.
void setEligibilityLayout() {
    auto& e = DataFormat.EligibilityFormat;
    e.PlayerName = {1, 12, 0};
    e.PlayerID = {13, 5, 0};
    e.ProTeam = {18, 4, 0};
    e.Positions[0] = {22, 4, 1};     // OffPositions(0), HB
    e.Positions[1] = {26, 4, 2};     // OffPositions(1), QB
    e.Positions[2] = {30, 4, 101};   // DefPositions(0), LB
    e.Positions[3] = {34, 4, 50};    // names no position
}

// The values fill Values from its first place, and places not given keep what EligibilityRecord
// starts with. The list must not be longer than Values; the callers pass at most four.
EligibilityRecord eligibilityRecord(const char* name, const char* id, const char* team,
                                    std::initializer_list<float> values) {
    EligibilityRecord r;
    r.Name = QString::fromLatin1(name);
    r.ID = QString::fromLatin1(id);
    r.ProTeam = QString::fromLatin1(team);
    int j = 0;
    for (float v : values) r.Values[j++] = v;
    return r;
}
}  // namespace

TEST(DataImport, EligibilityImportWritesTheEligibilityFile) {
    ImportLeague league;
    setEligibilityLayout();
    League.UseTeamCodeConversion = true;   // not applied to eligibility lines
    League.TeamCodes[0] = {QStringLiteral("NYY"), QStringLiteral("NY"), QString()};
    // From column 22 on, the text splits into 3, 3, 2.5 and 9; the 9 is stored although its column
    // names no position. Bo's line ends after the ID, so his team is blank and his values are the
    // defaults.
    const QString f = league.writeData(
        "elig.txt", L::lines({L::pad("Ann", 12) + L::pad("7", 5) + L::pad("NYY", 4) + "3   3   2.5 9",
                              L::pad("Bo", 12) + L::pad("8", 5)}));
    // whatever the period options say, the eligibility file is written
    ASSERT_TRUE(league.run(ImportFileType::Eligibility, {f}, 0, false).completed);
    EXPECT_EQ(league.dir.read("Leagues/Player Files/TST Eligibility"),
              encodeEligibilityRecords({eligibilityRecord("Ann", "7", "NYY", {3, 3, 2.5f, 9}),
                                        eligibilityRecord("Bo", "8", "", {})}));
    EXPECT_FALSE(QFileInfo::exists(league.playerFile(weekFile(1))));
}

TEST(DataImport, PositionsByEligibility) {
    ImportLeague league;
    setEligibilityLayout();
    // Method 1 takes the position from the eligibility file, so the line's own position column is
    // not used: the XX written below appears in no expected record.
    DataFormat.PositionMethod = 1;
    // Columns are compared from left to right, and one takes the lead only if it is above the best
    // so far, which is kept rounded. Bo: 2.4 leads and is kept as 2, then 2.3 > 2 takes over and
    // gives QB. With 3 and 3 the second is not above the first, so Ann stays HB.
    ASSERT_TRUE(writeEligibilityFile(
        league.playerFile("Eligibility"),
        {
            eligibilityRecord("Ann", "7", "", {3, 3, 0}),       // equal values: the first column
            eligibilityRecord("Bo", "8", "", {2.4f, 2.3f, 0}),  // 2.3 exceeds the rounded maximum 2
            eligibilityRecord("Cy", "9", "", {0, 0, 5}),        // defensive column
            eligibilityRecord("Di", "10", "", {}),              // nothing positive: blank
            eligibilityRecord("Ed", "11", "", {0, 1}),
            eligibilityRecord("Ed", "11", "", {1}),             // a later record of the ID wins
            eligibilityRecord("Fay", "12", "", {1, 0, 0, 9}),   // a column naming no position cannot lead
        }));
    // ID 13 has no eligibility record and, like ID 10 with no positive value, gets a blank
    // position but is still imported.
    const char* ids[] = {"7", "8", "9", "10", "11", "12", "13"};
    QByteArray bytes;
    for (const char* id : ids) bytes += L::line("P", id, "XX", "", "1", "0", "0") + "\r\n";
    const QString f = league.writeData("off.txt", bytes);
    ASSERT_TRUE(league.run(ImportFileType::Weekly, {f}).completed);
    const char* want[] = {"HB", "QB", "LB", "", "HB", "HB", ""};
    std::vector<PlayerRecord> records;
    for (int i = 0; i < 7; ++i) records.push_back(playerRecord("P", ids[i], "", want[i], 1, {}));
    EXPECT_EQ(league.readPlayerBytes(weekFile(1)), fileOf(records));
}

TEST(DataImport, PositionsByEligibilityNeedTheFile) {
    ImportLeague league;
    DataFormat.PositionMethod = 1;
    const QString f = league.writeData("off.txt", L::lines({L::line("Ann", "7", "QB", "NYY", "1", "2", "3")}));
    // Without the eligibility file the whole run is refused; it does not go on with blank
    // positions.
    EXPECT_FALSE(league.run(ImportFileType::Weekly, {f}).completed);
    ASSERT_EQ(league.fake.messages.size(), 1u);
    EXPECT_EQ(league.fake.messages[0].text, league.playerFile("Eligibility") + " is not available.");
    EXPECT_EQ(league.fake.messages[0].title, "Missing File Error");
    EXPECT_FALSE(QFileInfo::exists(league.playerFile(weekFile(1))));
}

TEST(DataImport, LinesThatCannotBeStoredAreCountedAndReported) {
    ImportLeague league;
    // Ann and Max are good, and Max sits right on the limit of 10000. Big and Neg fall outside the
    // ID range, Lot has too many units, and Def has a defensive code in an off file.
    const QString f = league.writeData(
        "off.txt", L::lines({L::line("Ann", "7", "QB", "", "1", "0", "0"), L::line("Big", "10001", "QB", "", "1", "0", "0"),
                             L::line("Neg", "-1", "QB", "", "1", "0", "0"), L::line("Max", "10000", "QB", "", "1", "0", "0"),
                             L::line("Lot", "9", "QB", "", "99999", "0", "0"),
                             L::line("Def", "5", "LB", "", "1", "0", "0")}));
    const ImportOutcome o = league.run(ImportFileType::Weekly, {f});
    ASSERT_TRUE(o.completed);
    EXPECT_EQ(league.readPlayerBytes(weekFile(1)),
              fileOf({playerRecord("Ann", "7", "", "QB", 1, {}), playerRecord("Max", "10000", "", "QB", 1, {})}));
    EXPECT_EQ(o.skippedId, 2);
    EXPECT_EQ(o.skippedUnits, 1);
    // A position skip is counted but not reported: the message speaks of 3 lines, 2 + 1, though 4
    // were left out.
    EXPECT_EQ(o.skippedPosition, 1);
    ASSERT_EQ(league.fake.messages.size(), 1u);
    EXPECT_EQ(league.fake.messages[0].text,
              "File Import Complete!\r\n\r\n3 lines were not imported:\r\n2 with a player ID outside 0 to 10000"
              "\r\n1 with units outside -32768 to 32767");
    EXPECT_EQ(league.fake.lastStatus(), "File Import Complete!");
}

TEST(DataImport, StatusAndBusyPointer) {
    ImportLeague league;
    const QString f = league.writeData("off.txt", L::lines({L::line("Ann", "7", "QB", "", "1", "0", "0")}));
    ASSERT_TRUE(league.run(ImportFileType::Weekly, {f}, 1).completed);
    EXPECT_EQ(league.fake.statuses,
              QStringList({"Creating " + league.playerFile(weekFile(2)) + "...", "File Import Complete!"}));
    // Depth 0 after at least one call shows that the busy pointer was switched on and fully taken
    // back.
    EXPECT_EQ(league.fake.busyDepth, 0);
    EXPECT_GT(league.fake.busyCalls, 0);
}

TEST(DataImport, WriteFailureIsReportedAndNothingClaimsSuccess) {
    ImportLeague league;
    // The league provides this folder, so it is removed after construction, and the output file
    // then has no place to go.
    QDir(league.dir.file("Leagues/Player Files")).removeRecursively();
    const QString f = league.writeData("off.txt", L::lines({L::line("Ann", "7", "QB", "", "1", "0", "0")}));
    EXPECT_FALSE(league.run(ImportFileType::Weekly, {f}).completed);
    ASSERT_EQ(league.fake.messages.size(), 1u);
    EXPECT_EQ(league.fake.messages[0].title, "File Error");
    EXPECT_FALSE(league.fake.statuses.contains("File Import Complete!"));
}

namespace {
// n lines of player `id`, each with `a` in column A.
QByteArray repeatedLines(int n, const char* id, const char* a = "1") {
    const QByteArray one = L::line("P", id, "QB", "", "1", a, "0") + "\r\n";
    QByteArray out;
    out.reserve(one.size() * n);
    for (int i = 0; i < n; ++i) out += one;
    return out;
}
}  // namespace

// Record numbers are 16-bit: lines past the 32,767th record are skipped and
// counted, in plain mode, in merge mode and for the eligibility file.
TEST(DataImport, AFileHoldsAtMost32767Records) {
    {
        ImportLeague league;
        // These are 32770 lines with the same ID. A plain import makes a record per line and
        // merges none, so 32767 are stored and 3 skipped.
        const QString f = league.writeData("off.txt", repeatedLines(kMaxFileRecords + 3, "7"));
        const ImportOutcome o = league.run(ImportFileType::Weekly, {f});
        ASSERT_TRUE(o.completed);
        EXPECT_EQ(league.readPlayerBytes(weekFile(1)).size(), qint64(kMaxFileRecords) * kPlayerRecordSize);
        EXPECT_EQ(o.recordsWritten, kMaxFileRecords);
        EXPECT_EQ(o.skippedFull, 3);
        ASSERT_EQ(league.fake.messages.size(), 1u);
        EXPECT_EQ(league.fake.messages[0].text,
                  "File Import Complete!\r\n\r\n3 lines were not imported:\r\n"
                  "3 past the file's last record, number 32767");
    }
    {
        // 32,766 stored records of ID 1; a line of the known ID adds in even
        // when the file is full, and only the first new line finds room.
        ImportLeague league;
        const PlayerRecord one = playerRecord("One", "1", "", "QB", 1, {{1, 1}});
        league.writePlayerFileBytes(kStd, fileOf(std::vector<PlayerRecord>(kMaxFileRecords - 1, one)));
        // The first line of ID 2 becomes record 32767, and the next two find the file full. The
        // line for ID 1 comes last so that it meets a full file: it adds to a stored record, 1 + 5
        // = 6, and needs no room.
        const QString f = league.writeData("off.txt", repeatedLines(3, "2") + repeatedLines(1, "1", "5"));
        const ImportOutcome o = league.run(ImportFileType::Weekly, {f}, League.NumWeeks);
        ASSERT_TRUE(o.completed);
        const QByteArray got = league.readPlayerBytes(kStd);
        ASSERT_EQ(got.size(), qint64(kMaxFileRecords) * kPlayerRecordSize);
        // These are the last two records: number 32766, the last of ID 1 and so the one that was
        // added to, and the new number 32767.
        EXPECT_EQ(got.mid((kMaxFileRecords - 2) * kPlayerRecordSize),
                  fileOf({playerRecord("One", "1", "", "QB", 2, {{1, 6}}), playerRecord("P", "2", "", "QB", 1, {{1, 1}})}));
        EXPECT_EQ(o.skippedFull, 2);
        // One record updated and one appended count as two written.
        EXPECT_EQ(o.recordsWritten, 2);
    }
    {
        ImportLeague league;
        DataFormat.EligibilityFormat.PlayerName = {1, 12, 0};
        DataFormat.EligibilityFormat.PlayerID = {13, 5, 0};
        const QString f = league.writeData("elig.txt", repeatedLines(kMaxFileRecords + 1, "7"));
        const ImportOutcome o = league.run(ImportFileType::Eligibility, {f});
        ASSERT_TRUE(o.completed);
        EXPECT_EQ(league.dir.read("Leagues/Player Files/TST Eligibility").size(),
                  qint64(kMaxFileRecords) * kEligibilityRecordSize);
        EXPECT_EQ(o.skippedFull, 1);
    }
}

// A file of nothing but carriage returns is a file of empty lines: each is
// a player of ID 0 until the file is full; nothing aborts.
TEST(DataImport, BareCarriageReturnsAreEmptyLines) {
    ImportLeague league;
    // An absent units column gives 1, where an empty field would give 0; the record compared below
    // has 1 unit.
    DataFormat.WeeklyOff1.Units.Start = 0;
    // Each lone CR ends a line, which makes 100000 empty lines: 32767 are stored and 67233
    // skipped.
    const QString f = league.writeData("off.txt", QByteArray(100000, '\r'));
    const ImportOutcome o = league.run(ImportFileType::Weekly, {f});
    ASSERT_TRUE(o.completed);
    EXPECT_EQ(o.recordsWritten, kMaxFileRecords);
    EXPECT_EQ(o.skippedFull, 100000 - kMaxFileRecords);
    const QByteArray got = league.readPlayerBytes(weekFile(1));
    ASSERT_EQ(got.size(), qint64(kMaxFileRecords) * kPlayerRecordSize);
    // The first record stands for the rest. Its empty ID passes the range check as 0 but is stored
    // blank.
    EXPECT_EQ(got.left(kPlayerRecordSize), fileOf({playerRecord("", "", "", "", 1, {})}));
}

// A value that single precision cannot hold skips its line, whether it is
// read (a column, two columns adding up, an eligibility value) or made by
// merging or subtracting; no infinity reaches a file.
TEST(DataImport, ValuesBeyondSinglePrecisionSkipTheLine) {
    // 3.4E38 is just under the largest float, about 3.4028E38. This line also follows a bad one in
    // a case below, to show that the import goes on after a skip.
    const QByteArray ok = L::line("Ok", "7", "QB", "", "1", "3.4E38", "-3.4E38");
    // 1E400 overflows even a double and 1E39 a float, and both skip the line. Values too small for
    // their type become 0 instead and keep it. In the two-column case 3E38 fits by itself, but
    // column A is added twice to play 1, and 6E38 does not fit.
    struct Case {
        const char* what;
        std::function<void()> setup;
        QByteArray lines;
        qint64 skipped;
        std::vector<PlayerRecord> want;
    } cases[] = {
        {"values near the largest single are kept", [] {}, L::lines({ok}), 0,
         {playerRecord("Ok", "7", "", "QB", 1, {{1, 3.4E38f}, {10, -3.4E38f}})}},
        {"a column beyond it", [] {}, L::lines({L::line("Big", "8", "QB", "", "1", "1E39", "0"), ok}), 1,
         {playerRecord("Ok", "7", "", "QB", 1, {{1, 3.4E38f}, {10, -3.4E38f}})}},
        {"a negative column beyond it", [] {}, L::lines({L::line("Neg", "8", "QB", "", "1", "0", "-1E39")}), 1, {}},
        {"beyond double precision", [] {}, L::lines({L::line("Huge", "8", "QB", "", "1", "1E400", "0")}), 1, {}},
        {"an underflow reads as 0", [] {}, L::lines({L::line("Tiny", "8", "QB", "", "1", "1E-400", "-1E-50")}), 0,
         {playerRecord("Tiny", "8", "", "QB", 1, {})}},
        {"two columns adding up beyond it", [] { DataFormat.WeeklyOff1.Plays[2] = {31, 9, 1}; },
         L::lines({L::line("Sum", "8", "QB", "", "1", "3E38", "0")}), 1, {}},
    };
    for (const auto& c : cases) {
        ImportLeague league;
        c.setup();
        const QString f = league.writeData("off.txt", c.lines);
        const ImportOutcome o = league.run(ImportFileType::Weekly, {f});
        ASSERT_TRUE(o.completed) << c.what;
        EXPECT_EQ(o.skippedValue, c.skipped) << c.what;
        EXPECT_EQ(league.readPlayerBytes(weekFile(1)), fileOf(c.want)) << c.what;
        if (c.skipped > 0) {
            ASSERT_EQ(league.fake.messages.size(), 1u) << c.what;
            // A case skips one line at most, which is why the text can have a fixed 1.
            EXPECT_TRUE(league.fake.messages[0].text.endsWith("\r\n1 with a value beyond single precision")) << c.what;
        }
    }
}

TEST(DataImport, MergedOrSubtractedValuesBeyondSinglePrecisionSkipTheLine) {
    const QByteArray line = L::line("Ann", "7", "QB", "", "1", "3E38", "0");
    {
        ImportLeague league;
        // 3E38 + 3E38 = 6E38 is too large, so the stored record keeps both its value and its
        // units; a merge that stopped half-way could leave the units at 2.
        const QByteArray stored = fileOf({playerRecord("Ann", "7", "", "QB", 1, {{1, 3E38f}})});
        league.writePlayerFileBytes(kStd, stored);
        const QString f = league.writeData("off.txt", L::lines({line}));
        const ImportOutcome o = league.run(ImportFileType::Weekly, {f}, League.NumWeeks);
        ASSERT_TRUE(o.completed);
        EXPECT_EQ(o.skippedValue, 1);
        EXPECT_EQ(league.readPlayerBytes(kStd), stored);
    }
    {
        ImportLeague league;
        // The stored value is negative, so subtracting it adds: 3E38 - (-3E38) = 6E38.
        league.writePlayerFileBytes(kStd, fileOf({playerRecord("Ann", "7", "", "QB", 1, {{L::STDOff1Play, -3E38f}})}));
        const QString f = league.writeData("stdoff.txt", L::lines({line}));
        const ImportOutcome o = league.run(ImportFileType::STD, {f}, 1);
        ASSERT_TRUE(o.completed);
        EXPECT_EQ(o.skippedValue, 1);
        // The one line was skipped, so the week has no records, yet the run counts as completed.
        EXPECT_EQ(league.readPlayerBytes(weekFile(2)), QByteArray());
    }
}

TEST(DataImport, EligibilityValueBeyondSinglePrecisionSkipsTheLine) {
    ImportLeague league;
    setEligibilityLayout();
    const QString f = league.writeData(
        "elig.txt", L::lines({L::pad("Ann", 12) + L::pad("7", 5) + L::pad("NYY", 4) + "1E39",
                              L::pad("Bo", 12) + L::pad("8", 5) + L::pad("BOS", 4) + "2"}));
    // One value beyond a float drops Ann's whole record, good ID and team included; Bo then takes
    // the first place in the file.
    const ImportOutcome o = league.run(ImportFileType::Eligibility, {f});
    ASSERT_TRUE(o.completed);
    EXPECT_EQ(o.skippedValue, 1);
    EXPECT_EQ(league.dir.read("Leagues/Player Files/TST Eligibility"),
              encodeEligibilityRecords({eligibilityRecord("Bo", "8", "BOS", {2})}));
}

// Units that merging or subtracting carries outside -32768..32767 skip the
// line; the stored record stays as it was.
TEST(DataImport, UnitsOverflowInMergeAndSubtractSkipsTheLine) {
    // Subtracting means line minus stored: 32767 - (-1) = 32768 and -9999 - 32767 = -42766 both
    // leave the 16-bit range, as do the merges to 32768 and -32769. lineUnits by itself is in
    // range in these cases, so the skip comes from the sum or difference.
    struct Case {
        const char* what;
        ImportFileType type;
        int weekItem;
        int16_t storedUnits;
        const char* lineUnits;
        QString outPeriod;
    } cases[] = {
        {"merge: 32767 + 1", ImportFileType::Weekly, 3, 32767, "1", kStd},
        {"merge: -32768 + -1", ImportFileType::Weekly, 3, -32768, "-1", kStd},
        {"subtract: 32767 - -1", ImportFileType::STD, 1, -1, "32767", weekFile(2)},
        {"subtract: -9999 - 32767", ImportFileType::STD, 1, 32767, "-9999", weekFile(2)},
    };
    for (const auto& c : cases) {
        ImportLeague league;
        const QByteArray stored = fileOf({playerRecord("Ann", "7", "", "QB", c.storedUnits, {{1, 1}})});
        league.writePlayerFileBytes(kStd, stored);
        // Ann's line also carries 2 in column A, so a merge that added plays before it checked
        // units would show in the stored record. Bo shows that later lines are still imported.
        const QString f = league.writeData(c.type == ImportFileType::STD ? "stdoff.txt" : "off.txt",
                                           L::lines({L::line("Ann", "7", "QB", "", c.lineUnits, "2", "0"),
                                                     L::line("Bo", "8", "QB", "", "1", "0", "0")}));
        const ImportOutcome o = league.run(c.type, {f}, c.weekItem);
        ASSERT_TRUE(o.completed) << c.what;
        EXPECT_EQ(o.skippedUnits, 1) << c.what;
        const PlayerRecord bo = playerRecord("Bo", "8", "", "QB", 1, {});
        if (c.type == ImportFileType::STD) {
            EXPECT_EQ(league.readPlayerBytes(c.outPeriod), fileOf({bo})) << c.what;
        } else {
            EXPECT_EQ(league.readPlayerBytes(c.outPeriod), stored + fileOf({bo})) << c.what;
        }
        // A merge first asks about the existing season file, which makes two messages; the week 2
        // import has no old file to ask about. The report is the last one in both.
        ASSERT_EQ(league.fake.messages.size(), c.type == ImportFileType::STD ? 1u : 2u) << c.what;
        EXPECT_TRUE(league.fake.messages.back().text.endsWith("1 with units outside -32768 to 32767")) << c.what;
    }
}
