// The scoring file and the data format file, each written by hand value by
// value in its order.
#include <vector>

#include <gtest/gtest.h>

#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"

namespace {

QByteArray q(const QByteArray& s) { return "\"" + s + "\"\r\n"; }

// Units, then 20 rows of offensive and defensive play alternating, the
// innings rule, then `benchValues` of the two bench factors.
QByteArray scoringFile(int benchValues = 2, int rows = 20, const QByteArray& rule = "#TRUE#") {
    QByteArray out = q("Games") + q("G") + q("Innings") + q("INN");
    for (int k = 0; k < rows; ++k) {
        if (k == 0) {
            out += q("Home Runs and a long description") + q("HRXYZ") + q("1,5");
            out += q("Innings Pitched") + q("IP") + q("2.5 pts");
        } else if (k == 1) {
            out += q("Strikeouts") + q("K") + q("-.5");
            out += q("") + q("") + q("");
        } else {
            out += q("") + q("") + q("") + q("") + q("") + q("");
        }
    }
    if (rows < 20) return out;
    out += rule + "\r\n";
    if (benchValues > 0) out += q("0.5");
    if (benchValues > 1) out += q(" .25");
    return out;
}

void setPreviousScoring() {
    ScoringRules.LoadedScoringFile = QStringLiteral("Old");
    ScoringRules.OffUnitName = QStringLiteral("Old Units");
    ScoringRules.OffPlays[0].Value = 9;
    ScoringRules.OffBenchFactor = 0.75f;
}

}  // namespace

TEST(ScoringFile, ReadsTheValuesInTheirOrder) {
    TempAppDir app;
    FakeScreen fake;
    app.write(QStringLiteral("Scoring/Base"), scoringFile());
    LoadScoringFile(QStringLiteral("Base"));
    EXPECT_TRUE(fake.messages.empty());
    const ScoringRecord& s = ScoringRules;
    EXPECT_EQ(s.LoadedScoringFile, QStringLiteral("Base"));
    EXPECT_EQ(s.OffUnitName, QStringLiteral("Games"));
    EXPECT_EQ(s.OffUnitCode, QStringLiteral("G"));
    EXPECT_EQ(s.DefUnitName, QStringLiteral("Innings"));
    EXPECT_EQ(s.DefUnitCode, QStringLiteral("INN"));
    EXPECT_EQ(s.OffPlays[0].Name.str(), QStringLiteral("Home Runs and a long desc"));   // cut to 25
    EXPECT_EQ(s.OffPlays[0].Code.str(), QStringLiteral("HRXY"));
    EXPECT_EQ(s.OffPlays[0].Value, 1.0f);   // "1,5": the leading number only
    EXPECT_EQ(s.DefPlays[0].Code.str(), QStringLiteral("IP  "));
    EXPECT_EQ(s.DefPlays[0].Value, 2.5f);
    EXPECT_EQ(s.OffPlays[1].Value, -0.5f);
    EXPECT_EQ(s.DefPlays[1].Value, 0.0f);
    EXPECT_TRUE(s.DefPlays[1].Name.isBlank());
    EXPECT_TRUE(s.InningsPitchedRule);
    EXPECT_EQ(s.OffBenchFactor, 0.5f);
    EXPECT_EQ(s.DefBenchFactor, 0.25f);
    EXPECT_EQ(fake.busyDepth, 0);
}

TEST(ScoringFile, BenchFactorsMissingGiveZero) {
    for (int bench : {0, 1}) {
        TempAppDir app;
        FakeScreen fake;
        setPreviousScoring();
        app.write(QStringLiteral("Scoring/Base"), scoringFile(bench));
        LoadScoringFile(QStringLiteral("Base"));
        EXPECT_TRUE(fake.messages.empty());
        EXPECT_EQ(ScoringRules.OffBenchFactor, 0.0f) << bench;
        EXPECT_EQ(ScoringRules.DefBenchFactor, 0.0f) << bench;
        EXPECT_EQ(ScoringRules.OffUnitName, QStringLiteral("Games"));
    }
}

TEST(ScoringFile, MissingOrDamagedFileKeepsThePreviousRules) {
    struct Case { const char* what; QString name; QByteArray bytes; QString path; } cases[] = {
        {"missing", QStringLiteral("Gone"), QByteArray(), QStringLiteral("Scoring/Gone")},
        {"empty name", QString(), QByteArray(), QStringLiteral("Scoring/")},
        {"ends within the plays", QStringLiteral("Short"), scoringFile(2, 7), QStringLiteral("Scoring/Short")},
        {"rule of the wrong kind", QStringLiteral("Rule"), scoringFile(2, 20, "\"yes\""),
         QStringLiteral("Scoring/Rule")},
        {"a name that is a path", QStringLiteral("../Base"), QByteArray(), QStringLiteral("Scoring/../Base")},
    };
    for (const auto& c : cases) {
        TempAppDir app;
        FakeScreen fake;
        setPreviousScoring();
        if (!c.bytes.isEmpty()) app.write(QStringLiteral("Scoring/") + c.name, c.bytes);
        app.write(QStringLiteral("Base"), scoringFile());   // beside the scoring folder, never read
        LoadScoringFile(c.name);
        ASSERT_EQ(fake.messages.size(), 1u) << c.what;
        EXPECT_EQ(fake.messages[0].text, QStringLiteral("Cannot Find Scoring File\r\n") + app.file(c.path)) << c.what;
        EXPECT_EQ(fake.messages[0].title, QStringLiteral("Tallyforge"));
        EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
        EXPECT_EQ(ScoringRules.LoadedScoringFile, c.name) << c.what;   // set even so
        EXPECT_EQ(ScoringRules.OffUnitName, QStringLiteral("Old Units")) << c.what;
        EXPECT_EQ(ScoringRules.OffPlays[0].Value, 9.0f) << c.what;
        EXPECT_EQ(ScoringRules.OffBenchFactor, 0.75f) << c.what;
    }
}

namespace {

// 735 values: eight layouts of 25 rows, 43 eligibility rows, the method,
// the header lines and four fixed positions. `cells` sets chosen values by
// their line number (from 1); all others are empty texts.
QByteArray dataFormatFile(const std::vector<std::pair<int, QByteArray>>& cells, int values = 735) {
    std::vector<QByteArray> v(735, QByteArray());
    for (const auto& c : cells) v[static_cast<size_t>(c.first - 1)] = c.second;
    QByteArray out;
    for (int i = 0; i < values; ++i) {
        if (i == 729 && !v[static_cast<size_t>(i)].isEmpty()) out += v[static_cast<size_t>(i)] + "\r\n";  // bare
        else out += q(v[static_cast<size_t>(i)]);
    }
    return out;
}

const std::vector<std::pair<int, QByteArray>> kCells = {
    {1, "1"}, {2, "20"},                 // WeeklyOff1.PlayerName 1, 20
    {16, "7.5"}, {17, "6.5"}, {18, "3"}, // WeeklyOff1.Plays(0): 8, 6, play 3
    {76, "2 cols"},                      // WeeklyDef1.PlayerName.Start: leading number
    {600, "-4"},                         // STDDef2.Plays(19).Play
    {601, "1"}, {602, "20"},             // EligibilityFormat.PlayerName
    {610, "40"}, {611, "4"}, {612, "103"},  // Positions(0): a defensive column
    {729, "2"},                          // Positions(39).Play
    {730, "1"}, {731, "3"},
    {732, "QB  "}, {733, "K   "}, {735, "D   "},
};

}  // namespace

TEST(DataFormatFile, ReadsTheValuesInTheirOrder) {
    TempAppDir app;
    FakeScreen fake;
    app.write(QStringLiteral("Data Format/Provider"), dataFormatFile(kCells));
    LoadDataFormat(QStringLiteral("Provider"));
    EXPECT_TRUE(fake.messages.empty());
    const DataFormatRecord& d = DataFormat;
    EXPECT_EQ(d.LoadedDataFormat, QStringLiteral("Provider"));
    EXPECT_EQ(d.WeeklyOff1.PlayerName.Start, 1);
    EXPECT_EQ(d.WeeklyOff1.PlayerName.Length, 20);
    EXPECT_EQ(d.WeeklyOff1.PlayerID.Start, 0);   // an empty row: absent
    EXPECT_EQ(d.WeeklyOff1.Plays[0].Start, 8);
    EXPECT_EQ(d.WeeklyOff1.Plays[0].Length, 6);
    EXPECT_EQ(d.WeeklyOff1.Plays[0].Play, 3);
    EXPECT_EQ(d.WeeklyDef1.PlayerName.Start, 2);
    EXPECT_EQ(d.STDDef2.Plays[19].Play, -4);
    EXPECT_EQ(d.EligibilityFormat.PlayerName.Length, 20);
    EXPECT_EQ(d.EligibilityFormat.Positions[0].Start, 40);
    EXPECT_EQ(d.EligibilityFormat.Positions[0].Play, 103);
    EXPECT_EQ(d.EligibilityFormat.Positions[39].Play, 2);
    EXPECT_EQ(d.PositionMethod, 1);
    EXPECT_EQ(d.HeaderLines, 3);
    EXPECT_EQ(d.FixedPositions[0], QStringLiteral("QB  "));
    EXPECT_EQ(d.FixedPositions[1], QStringLiteral("K   "));
    EXPECT_EQ(d.FixedPositions[2], QString());
    EXPECT_EQ(d.FixedPositions[3], QStringLiteral("D   "));
}

TEST(DataFormatFile, MissingOrDamagedFileKeepsThePreviousFormat) {
    auto outOfRange = kCells;
    outOfRange.push_back({300, "40000"});
    // A file that is there but damaged is not reported as missing.
    const auto damaged = [](const char* why) {
        return QStringLiteral("The Data Format File cannot be loaded:\r\n%1\r\n\r\n") + QString::fromLatin1(why);
    };
    struct Case { const char* what; QString name; QByteArray bytes; QString text; const char* title; } cases[] = {
        {"missing", QStringLiteral("Gone"), QByteArray(), QStringLiteral("Cannot Find Data Format File\r\n%1"),
         "Tallyforge"},
        {"empty name", QString(), QByteArray(), QStringLiteral("Cannot Find Data Format File\r\n%1"), "Tallyforge"},
        {"fewer than 735 values", QStringLiteral("Short"), dataFormatFile(kCells, 734),
         damaged("The file ends before its 735th value."), "File Load Error"},
        {"a value beyond 16 bits", QStringLiteral("Wide"), dataFormatFile(outOfRange),
         damaged("Line 300 holds a number outside -32768 to 32767."), "File Load Error"},
    };
    for (const auto& c : cases) {
        TempAppDir app;
        FakeScreen fake;
        DataFormat.LoadedDataFormat = QStringLiteral("Old");
        DataFormat.HeaderLines = 9;
        DataFormat.STDOff1.Units.Start = 44;
        if (!c.bytes.isEmpty()) app.write(QStringLiteral("Data Format/") + c.name, c.bytes);
        LoadDataFormat(c.name);
        ASSERT_EQ(fake.messages.size(), 1u) << c.what;
        EXPECT_EQ(fake.messages[0].text, c.text.arg(app.file(QStringLiteral("Data Format/") + c.name))) << c.what;
        EXPECT_EQ(fake.messages[0].title, QString::fromLatin1(c.title));
        EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
        EXPECT_EQ(DataFormat.LoadedDataFormat, QStringLiteral("Old")) << c.what;
        EXPECT_EQ(DataFormat.HeaderLines, 9) << c.what;
        EXPECT_EQ(DataFormat.STDOff1.Units.Start, 44) << c.what;
    }
}
