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
constexpr float kInnings62 = 6.699999332427978515625f;

struct LineCase {
    const char* what;
    std::function<void()> setup;   // changes to the league before the run
    const char* fileName;
    QByteArray bytes;
    std::vector<PlayerRecord> want;
};

}  // namespace

// Plain weekly imports for week 1: each case one statistics file, the
// resulting player file compared byte for byte with records laid out by hand.
TEST(DataImport, LinesBecomeRecords) {
    const QByteArray qb = L::line("Ann", "7", "QB", "NYY", "1", "2", "3");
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
             DataFormat.WeeklyOff1.PlayerName = {1, 25, 0};
             DataFormat.WeeklyOff1.PlayerID = {13, 7, 0};
         },
         "off.txt", L::lines({L::line("Maximilianus", "01234", "QB", "NYY", "1", "0", "0")}),
         {playerRecord("Maximilianus01234QB ", "01234", "NYY", "QB", 1, {})}},
    };
    for (const auto& c : cases) {
        ImportLeague league;
        c.setup();
        const QString path = league.writeData(QString::fromLatin1(c.fileName), c.bytes);
        const ImportOutcome o = league.run(ImportFileType::Weekly, {path});
        ASSERT_TRUE(o.completed) << c.what;
        EXPECT_EQ(league.readPlayerBytes(QStringLiteral("Week 1")), fileOf(c.want)) << c.what;
        EXPECT_TRUE(league.fake.messages.empty()) << c.what;
        EXPECT_EQ(league.fake.lastStatus(), QStringLiteral("File Import Complete!")) << c.what;
    }
}
