#include <gtest/gtest.h>

#include <set>

#include "core/Model.h"
#include "core/Schedule.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"

namespace {
int opponent(int team, int week) { return Schedule[size_t(team - 1)][size_t(week - 1)]; }

int nonZeroEntries() {
    int n = 0;
    for (const auto& row : Schedule)
        for (int16_t v : row) n += v != 0;
    return n;
}

// Every week pairs the teams both ways round: a's opponent b has a as
// its opponent. With a bye number, that number is paired too.
void expectPairedEachWeek(int m, int weeks) {
    for (int w = 1; w <= weeks; ++w)
        for (int t = 1; t <= m; ++t) {
            const int o = opponent(t, w);
            ASSERT_GE(o, 1) << t << " week " << w;
            ASSERT_LE(o, m);
            EXPECT_NE(o, t);
            EXPECT_EQ(opponent(o, w), t) << "team " << t << " week " << w;
        }
}
}  // namespace

TEST(HeadToHeadSchedule, FourTeamsRepeatTheirThreeRounds) {
    TempAppDir app;
    FakeScreen fake;
    BuildHeadToHeadSchedule(4, 5);
    EXPECT_TRUE(fake.messages.empty());
    // Rounds "2143", "3412", "4321", then the first two again.
    const int want[4][5] = {{2, 3, 4, 2, 3}, {1, 4, 3, 1, 4}, {4, 1, 2, 4, 1}, {3, 2, 1, 3, 2}};
    for (int t = 1; t <= 4; ++t)
        for (int w = 1; w <= 5; ++w) EXPECT_EQ(opponent(t, w), want[t - 1][w - 1]) << t << " " << w;
    EXPECT_EQ(nonZeroEntries(), 20);   // nothing past team 4 or week 5
}

TEST(HeadToHeadSchedule, OddTeamCountsPlayWithTheByeNumber) {
    TempAppDir app;
    FakeScreen fake;
    BuildHeadToHeadSchedule(5, 5);
    // Six numbers over the round-robin of six: team 5 meets 6, the bye, in week 1.
    EXPECT_EQ(opponent(5, 1), 6);
    EXPECT_EQ(opponent(6, 1), 5);
    expectPairedEachWeek(6, 5);
    // Every team has the bye exactly once in the five rounds.
    for (int t = 1; t <= 5; ++t) {
        int byes = 0;
        for (int w = 1; w <= 5; ++w) byes += opponent(t, w) == 6;
        EXPECT_EQ(byes, 1) << t;
    }
    for (int teams : {7, 9, 11}) {
        BuildHeadToHeadSchedule(int16_t(teams), 25);
        expectPairedEachWeek(teams + 1, 25);
        EXPECT_EQ(nonZeroEntries(), (teams + 1) * 25) << teams;
    }
    EXPECT_TRUE(fake.messages.empty());
}

TEST(HeadToHeadSchedule, EveryPairMeetsOncePerRoundRobin) {
    TempAppDir app;
    FakeScreen fake;
    for (int m : {4, 6, 8, 10, 12}) {
        BuildHeadToHeadSchedule(int16_t(m), int16_t(m - 1));
        expectPairedEachWeek(m, m - 1);
        for (int t = 1; t <= m; ++t) {
            std::set<int> met;
            for (int w = 1; w < m; ++w) met.insert(opponent(t, w));
            EXPECT_EQ(int(met.size()), m - 1) << m << " teams, team " << t;
        }
    }
}

TEST(HeadToHeadSchedule, TwelveTeamsOverTwentyFiveWeeksStartAgainAfterElevenRounds) {
    TempAppDir app;
    FakeScreen fake;
    BuildHeadToHeadSchedule(12, 25);
    const char* round1 = "21436587a9cb";
    for (int t = 1; t <= 12; ++t) {
        const char c = round1[t - 1];
        const int want = c <= '9' ? c - '0' : 10 + (c - 'a');
        EXPECT_EQ(opponent(t, 1), want);
        EXPECT_EQ(opponent(t, 12), want);
        EXPECT_EQ(opponent(t, 23), want);
    }
    // Week 13 is round 2 again ("3516249b7c8a"): team 8 meets team 11.
    EXPECT_EQ(opponent(8, 13), 11);
    EXPECT_EQ(opponent(12, 25), opponent(12, 3));
    EXPECT_EQ(Schedule[0][25], 0);   // the 26th week stays empty
    EXPECT_EQ(nonZeroEntries(), 12 * 25);
}

TEST(HeadToHeadSchedule, TeamCountsOutsideFourToTwelveGiveTheMessageAndNoSchedule) {
    TempAppDir app;
    for (int teams : {3, 13, 0, -1}) {
        FakeScreen fake;
        BuildHeadToHeadSchedule(8, 16);   // a schedule that must go
        ASSERT_GT(nonZeroEntries(), 0);
        BuildHeadToHeadSchedule(int16_t(teams), 16);
        ASSERT_EQ(fake.messages.size(), 1u) << teams;
        EXPECT_EQ(fake.messages[0].title, "Tallyforge");
        EXPECT_EQ(fake.messages[0].icon, Icon::None);
        EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
        EXPECT_TRUE(fake.messages[0].text.contains("4 to 12 teams")) << fake.messages[0].text.toStdString();
        EXPECT_EQ(nonZeroEntries(), 0) << teams;
    }
}

TEST(HeadToHeadSchedule, ASmallerScheduleLeavesNothingOfALargerOneBehind) {
    TempAppDir app;
    FakeScreen fake;
    BuildHeadToHeadSchedule(10, 20);
    ASSERT_EQ(opponent(10, 1), 3);   // "21a9876543": team 10 meets team 3
    BuildHeadToHeadSchedule(6, 12);
    EXPECT_EQ(nonZeroEntries(), 6 * 12);
    for (int t = 7; t <= 10; ++t) EXPECT_EQ(opponent(t, 1), 0);
    for (int w = 13; w <= 20; ++w) EXPECT_EQ(opponent(1, w), 0);
    expectPairedEachWeek(6, 12);
}
