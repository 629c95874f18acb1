// The setup, scoring and data format files as texts: every file of the
// Sample league comes back byte for byte, the optional tails, and what a
// file must hold to be read at all.
#include <gtest/gtest.h>

#include <QFile>

#include "core/LeagueFileTexts.h"
#include "core/LeagueText.h"
#include "support/SampleLeague.h"

namespace {
// A file that cannot be opened gives an empty array, so callers check for that before they parse.
QByteArray sampleBytes(const char* sub) {
    QFile f(sampleDir() + QLatin1Char('/') + QString::fromLatin1(sub));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The values bring their own quotes, since the formats mix quoted texts with bare numbers and
// flags. The last line ends in CRLF too, which the byte-for-byte comparisons depend on.
QByteArray lines(std::initializer_list<const char*> values) {
    QByteArray out;
    for (const char* v : values) out += QByteArray(v) + "\r\n";
    return out;
}

QByteArray repeat(const char* value, int n) {
    QByteArray out;
    for (int i = 0; i < n; ++i) out += QByteArray(value) + "\r\n";
    return out;
}

// A setup file with `teams` teams and the rest empty, up to the data format
// file name; the tail is added by the caller.
QByteArray setupHead(int teams) {
    // Six league values come before the team count and two lines per team after it. The 120 empty
    // lines are 40 position rows of three values, so setupHead(2) has 6 + 1 + 4 + 120 + 3 = 134
    // lines.
    QByteArray out = lines({"\"L\"", "\"ID\"", "15", "12", "16", "2"}) + QByteArray::number(teams) + "\r\n";
    out += repeat("\"T\"", 2 * teams);
    out += repeat("\"\"", 120);
    out += lines({"\"S\"", "\"D\"", "\"F\""});
    return out;
}
}  // namespace

TEST(LeagueFileTexts, SampleFilesComeBackByteForByte) {
    const QByteArray setup = sampleBytes("Leagues/Setup/Sample");
    const QByteArray scoring = sampleBytes("Scoring/Sample Scoring");
    const QByteArray format = sampleBytes("Data Format/Sample Format");
    ASSERT_FALSE(setup.isEmpty());
    ASSERT_FALSE(scoring.isEmpty());
    ASSERT_FALSE(format.isEmpty());

    const auto s = parseSetupTexts(setup);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->teams.size(), 8u);
    // The texts keep the star of an alias code; without it the file could not be written back
    // unchanged.
    EXPECT_EQ(s->offense[6].code, "LF*");
    EXPECT_EQ(formatSetupTexts(*s), setup);

    const auto c = parseScoringTexts(scoring);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->hasBenchFactors);
    EXPECT_EQ(formatScoringTexts(*c), scoring);

    const auto d = parseDataFormatTexts(format);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->positionMethod, "0");
    // Four blanks are a value here and must not be trimmed to nothing.
    EXPECT_EQ(d->fixedPositions[0], "    ");
    EXPECT_EQ(formatDataFormatTexts(*d), format);
}

// The tail is two flags and 50 pairs, 102 lines. With 99 pair lines the last pair lacks its second
// half, and then the flags and the 49 complete pairs are dropped as well, while the part before
// the tail is still read.
TEST(LeagueFileTexts, SetupTailIsTakenWholeOrNotAtAll) {
    struct Case {
        const char* what;
        QByteArray tail;
        bool read;
    } cases[] = {
        {"whole tail", lines({"#TRUE#", "#TRUE#"}) + repeat("\"X\"", 100), true},
        {"no tail", QByteArray(), false},
        {"flags only", lines({"#TRUE#", "#FALSE#"}), false},
        {"pairs cut short", lines({"#TRUE#", "#TRUE#"}) + repeat("\"X\"", 99), false},
        {"flag no truth value", lines({"\"yes\"", "#TRUE#"}) + repeat("\"X\"", 100), false},
    };
    for (const Case& c : cases) {
        const auto s = parseSetupTexts(setupHead(2) + c.tail);
        ASSERT_TRUE(s) << c.what;
        EXPECT_EQ(s->dataFormatFile, "F") << c.what;
        EXPECT_EQ(s->headToHead, c.read) << c.what;
        EXPECT_EQ(s->teamCodeConversion, c.read) << c.what;
        // The first and the last pair are both checked, so a tail taken in part would show.
        EXPECT_EQ(s->teamCodes[0].first, c.read ? "X" : "") << c.what;
        EXPECT_EQ(s->teamCodes[49].second, c.read ? "X" : "") << c.what;
    }
}

TEST(LeagueFileTexts, SetupFilesThatCannotBeRead) {
    QByteArray noTeams = setupHead(0);
    QByteArray shortFile = setupHead(3);
    // Takes off the data format file name, the last value that a setup file cannot do without.
    shortFile.chop(QByteArray("\"F\"\r\n").size());
    QByteArray manyTeams = setupHead(100);
    // The team count is the one line in setupHead(0) that is a bare 0, so the replacement touches
    // nothing else.
    QByteArray negative = setupHead(0).replace("\r\n0\r\n", "\r\n-1\r\n");
    QByteArray fraction = setupHead(0).replace("\r\n0\r\n", "\r\n2.5x\r\n");
    EXPECT_TRUE(parseSetupTexts(noTeams));
    // 99 teams is the highest count accepted; the file for 100 is refused although its lines are
    // complete.
    EXPECT_TRUE(parseSetupTexts(setupHead(99)));
    QString why;
    for (const QByteArray* bad : {&shortFile, &manyTeams, &negative, &fraction}) {
        why.clear();
        EXPECT_FALSE(parseSetupTexts(*bad, &why));
        EXPECT_FALSE(why.isEmpty());
    }
}

TEST(LeagueFileTexts, ScoringBenchFactorsBothOrNeither) {
    QByteArray body = repeat("\"u\"", 4) + repeat("\"p\"", 120) + lines({"#FALSE#"});
    struct Case {
        QByteArray tail;
        bool has;
        const char* off;
    } cases[] = {
        {lines({"\"0.5\"", "\".25\""}), true, "0.5"},
        {lines({"\"0.5\""}), false, "0"},
        {QByteArray(), false, "0"},
    };
    for (const Case& c : cases) {
        const auto s = parseScoringTexts(body + c.tail);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->hasBenchFactors, c.has);
        EXPECT_EQ(s->offBench, c.off);
        ScoringRecord r;
        // Planted so that a file without bench factors has to write 0 into the record and not just
        // leave the field alone.
        r.OffBenchFactor = 9;
        scoringFromTexts(*s, r);
        EXPECT_EQ(r.OffBenchFactor, c.has ? 0.5f : 0.0f);
    }
    // The first file is one "p" value short and has no flag; the second is complete, but its flag
    // is the quoted text "TRUE", which does not count as #TRUE#.
    EXPECT_FALSE(parseScoringTexts(repeat("\"u\"", 4) + repeat("\"p\"", 119)));
    EXPECT_FALSE(parseScoringTexts(repeat("\"u\"", 4) + repeat("\"p\"", 120) + lines({"\"TRUE\""})));
}

TEST(LeagueFileTexts, DataFormatNeedsAll735Values) {
    // 729 + 2 + 4 = 735 values. The position method stands bare and the header line count in
    // quotes; both are read as plain text, and formatting has to restore that difference.
    const QByteArray all = repeat("\"1\"", 729) + lines({"2", "\"3\""}) + repeat("\"QB\"", 4);
    const auto d = parseDataFormatTexts(all);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->positionMethod, "2");
    EXPECT_EQ(d->headerLines, "3");
    EXPECT_EQ(formatDataFormatTexts(*d), all);
    QByteArray missingOne = all;
    missingOne.chop(QByteArray("\"QB\"\r\n").size());
    QString why;
    EXPECT_FALSE(parseDataFormatTexts(missingOne, &why));
    EXPECT_TRUE(why.contains("735"));
}

TEST(LeagueFileTexts, QuotesAndLineBreaksStillReadBackValueForValue) {
    DataFormatTexts d;
    // A value takes up one quoted line, so a quote or line break inside it would spoil the file.
    // Quotes become apostrophes and a break becomes one blank, with "\r\n" counting as a single
    // break.
    d.layouts[0][0].start = "say \"1\"";
    d.headerLines = "2\n3";
    d.fixedPositions[3] = "a\r\nb";
    const QByteArray bytes = formatDataFormatTexts(d);
    const auto back = parseDataFormatTexts(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->layouts[0][0].start, "say '1'");
    EXPECT_EQ(back->headerLines, "2 3");
    EXPECT_EQ(back->fixedPositions[3], "a b");
    // One CRLF per value shows that no break from inside a value got through.
    EXPECT_EQ(bytes.count("\r\n"), 735);
}

TEST(LeagueFileTexts, DataFormatNumbersOutOfRangeAreRefused) {
    DataFormatTexts d;
    d.positionMethod = "1";
    // Text and record indexes differ: eligibility[5] ends up in Positions[2] and layouts[7][24] in
    // STDDef2.Plays[19]. The length 7.5 rounds half to even and gives 8.
    d.eligibility[5].play = "103";
    d.layouts[7][24].length = "7.5";
    DataFormatRecord r;
    ASSERT_TRUE(dataFormatFromTexts(d, r));
    EXPECT_EQ(r.EligibilityFormat.Positions[2].Play, 103);
    EXPECT_EQ(r.STDDef2.Plays[19].Length, 8);
    EXPECT_EQ(r.PositionMethod, 1);
    d.layouts[3][2].start = "40000";
    DataFormatRecord kept;
    // 40000 is above 32767, the top of a signed 16-bit number, and the whole conversion fails. The
    // planted 4 and the untouched PositionMethod show that nothing is written to the record unless
    // all of it converts.
    kept.HeaderLines = 4;
    EXPECT_FALSE(dataFormatFromTexts(d, kept));
    EXPECT_EQ(kept.HeaderLines, 4);
    EXPECT_EQ(kept.PositionMethod, 0);
}
