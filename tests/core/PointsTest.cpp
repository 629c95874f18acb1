#include <gtest/gtest.h>

#include "core/Model.h"
#include "core/Points.h"
#include "support/TempAppDir.h"

namespace {

// A small league: offense QB, RB and the alias HB (of RB); defense DL, LB.
// Offensive play values 6 and 0.5 for plays 1 and 2, defensive 2 and 3.
struct PointsLeague {
    TempAppDir dir{false};
    PointsLeague() {
        League.OffPositions[0].Code = QStringLiteral("QB");
        League.OffPositions[0].MapCode = QStringLiteral("QB");
        League.OffPositions[1].Code = QStringLiteral("RB");
        League.OffPositions[1].MapCode = QStringLiteral("RB");
        League.OffPositions[2].Code = QStringLiteral("HB");
        League.OffPositions[2].MapCode = QStringLiteral("RB");
        League.DefPositions[0].Code = QStringLiteral("DL");
        League.DefPositions[1].Code = QStringLiteral("LB");
        ScoringRules.OffPlays[0].Value = 6.0f;
        ScoringRules.OffPlays[1].Value = 0.5f;
        ScoringRules.DefPlays[0].Value = 2.0f;
        ScoringRules.DefPlays[1].Value = 3.0f;
    }
    // The other rows of the offensive table have codes, so that a blank
    // position finds no blank offensive code.
    void fillOffense() {
        for (int k = 3; k < 20; ++k) League.OffPositions[k].Code = QStringLiteral("X") + QString::number(k);
    }
};

PlayerRecord withCounts(const char* position, float play1, float play2) {
    PlayerRecord r;
    r.Position = QString::fromLatin1(position);
    r.Stats[0] = play1;
    r.Stats[1] = play2;
    return r;
}

}  // namespace

TEST(Points, SideDecidesTheTable) {
    PointsLeague league;
    struct Case { const char* position; bool fillOffense; float want; } cases[] = {
        {"QB", false, 2 * 6.0f + 3 * 0.5f},    // offense: 13.5
        {" QB ", false, 13.5f},                 // blanks at both ends do not count
        {"HB", false, 13.5f},                   // an alias row is offense too
        {"DL", false, 2 * 2.0f + 3 * 3.0f},     // defense: 13
        {"K", false, 13.0f},                    // in neither table: scores as defense
        {"qb", false, 13.0f},                   // letter case counts: defense
        {"", false, 13.5f},                     // blank matches the blank unused offensive rows
        {"", true, 13.0f},                      // ... and defense when all 20 codes are filled
    };
    for (const auto& c : cases) {
        if (c.fillOffense) league.fillOffense();
        const PlayerRecord r = withCounts(c.position, 2, 3);
        EXPECT_EQ(ComputePlayerPoints(r), c.want) << "'" << c.position << "'";
        const float byPlay = ComputePlayPoints(r, 0) + ComputePlayPoints(r, 1);
        EXPECT_EQ(byPlay, c.want) << "'" << c.position << "'";
        // all plays at once, from the same side
        const auto each = ComputeEachPlayPoints(r);
        EXPECT_EQ(each[0] + each[1], c.want) << "'" << c.position << "'";
        for (int p = 0; p < kUsedPlays; ++p) EXPECT_EQ(each[p], ComputePlayPoints(r, int16_t(p))) << p;
    }
}

TEST(Points, SumIsSinglePrecisionInPlayOrder) {
    PointsLeague league;
    // 1e8 + 1 + 1 ... in single precision: each 1 is lost against 1e8 (the
    // float spacing there is 8), so the order and the width of the sum show.
    ScoringRules.OffPlays[0].Value = 1.0f;
    ScoringRules.OffPlays[1].Value = 1.0f;
    PlayerRecord r = withCounts("QB", 1e8f, 1.0f);
    for (int p = 2; p < 20; ++p) {
        r.Stats[p] = 1.0f;
        ScoringRules.OffPlays[p].Value = 1.0f;
    }
    EXPECT_EQ(ComputePlayerPoints(r), 1e8f);
}

TEST(Points, PlayTwentyNeverCountsInTheTotal) {
    PointsLeague league;
    PlayerRecord r = withCounts("QB", 0, 0);
    r.Stats[20] = 4.0f;
    ScoringRules.OffPlays[20].Value = 2.0f;
    EXPECT_EQ(ComputePlayerPoints(r), 0.0f);
    EXPECT_EQ(ComputePlayPoints(r, 20), 8.0f);
}
