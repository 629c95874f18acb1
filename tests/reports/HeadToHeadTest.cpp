#include <gtest/gtest.h>

#include <cmath>

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

#include "core/Model.h"
#include "core/Schedule.h"
#include "core/gui/WindowHelpers.h"
#include "reports/HeadToHead.h"
#include "reports/frmHeadToHead.h"
#include "reports/gui/GridControl.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"

namespace {
// Five teams A..E over five weeks; the pairings of six numbers, 6 the bye:
//   week 1: A-B, C-D, E bye     week 2: A-C, B-E, D bye
//   week 3: A-D, C-E, B bye     weeks 4 and 5 not played yet.
struct FiveTeams {
    TempAppDir app;
    FiveTeams() {
        startLeague("Five", "Five League", 5, 5);
        League.HeadToHead = true;
        const float scores[5][3] = {
            {10, 4, 0},       // A: beats B, loses to C, 0-0 with D counts nothing
            {8, 9, 0},        // B: loses to A, ties E
            {5, 6, 2},        // C: ties D, beats A, beats E
            {5, 20, 0},       // D: ties C, a bye with points, 0-0 with A
            {7, 9, 1.5f},     // E: a bye, ties B, loses to C
        };
        for (int t = 0; t < 5; ++t) {
            League.Teams[size_t(t)].TeamName = QStringLiteral("Team %1").arg(QChar('A' + t));
            for (int w = 0; w < 3; ++w) League.Teams[size_t(t)].History.TotFP[size_t(w)] = scores[t][w];
        }
    }
};

QStringList names(const std::vector<HeadToHeadStanding>& s) {
    QStringList out;
    for (const auto& x : s) out << League.Teams[size_t(x.team)].TeamName;
    return out;
}

QStringList gridRow(GridControl* g, int row) {
    QStringList out;
    for (int c = 0; c < g->columnCount(); ++c) out << g->cellText(row, c);
    while (!out.isEmpty() && out.back().isEmpty()) out.removeLast();
    return out;
}

bool bodyEmpty(GridControl* g) {
    for (int r = 1; r < g->rowCount(); ++r)
        if (!gridRow(g, r).isEmpty()) return false;
    return true;
}
}  // namespace

TEST(HeadToHeadLogic, StandingsCountATieHalfAndNothingForAByeOrAnUnplayedWeek) {
    FiveTeams league;
    FakeScreen fake;
    BuildHeadToHeadSchedule(NumTeams, League.NumWeeks);
    const std::vector<HeadToHeadStanding> s = headToHeadStandings();
    // C 2 wins 1 tie (2.5); A 1 win (1); B, D, E half a point each, the
    // later team first among them.
    EXPECT_EQ(names(s), (QStringList{"Team C", "Team A", "Team E", "Team D", "Team B"}));
    struct Want { int team, wins, losses, ties; } want[] = {{2, 2, 0, 1}, {0, 1, 1, 0}, {4, 0, 1, 1}, {3, 0, 0, 1},
                                                            {1, 0, 1, 1}};
    ASSERT_EQ(s.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(s[i].team, want[i].team) << i;
        EXPECT_EQ(s[i].wins, want[i].wins) << i;
        EXPECT_EQ(s[i].losses, want[i].losses) << i;
        EXPECT_EQ(s[i].ties, want[i].ties) << i;
    }
    EXPECT_EQ(s[0].points, 2.5f);
    const auto rows = headToHeadStandingRows();
    EXPECT_EQ(rows[0], (QStringList{"Team", "Wins", "Losses", "Ties"}));
    EXPECT_EQ(rows[1], (QStringList{"Team C", "2", "0", "1"}));
}

TEST(HeadToHeadLogic, EqualPointsListTheLaterTeamFirstWhereverItStands) {
    TempAppDir app;
    FakeScreen fake;
    // Four teams: week 1 A-B, C-D; week 2 A-C, B-D; week 3 A-D, B-C.
    startLeague("Four", "Four League", 3, 4);
    const float scores[4][3] = {{1, 1, 5}, {2, 4, 3}, {3, 1, 3}, {4, 2, 4}};
    for (int t = 0; t < 4; ++t)
        for (int w = 0; w < 3; ++w) League.Teams[size_t(t)].History.TotFP[size_t(w)] = scores[t][w];
    for (int t = 0; t < 4; ++t) League.Teams[size_t(t)].TeamName = QString(QChar('A' + t));
    BuildHeadToHeadSchedule(4, 3);
    // A: L, tie, W = 1.5; B: W, W, tie = 2.5; C: L, tie, tie = 1; D: W, L, L = 1.
    const auto s = headToHeadStandings();
    EXPECT_EQ(names(s), (QStringList{"B", "A", "D", "C"}));
    EXPECT_EQ(s[0].points, 2.5f);
    EXPECT_EQ(s[1].points, 1.5f);
}

TEST(HeadToHeadLogic, ScheduleAndMatchupsShowTheBye) {
    FiveTeams league;
    FakeScreen fake;
    BuildHeadToHeadSchedule(NumTeams, League.NumWeeks);
    ASSERT_TRUE(headToHeadScheduled());
    const auto schedule = headToHeadScheduleRows();
    ASSERT_EQ(schedule.size(), 6u);
    EXPECT_EQ(schedule[0], (QStringList{"", "Wk 1", "Wk 2", "Wk 3", "Wk 4", "Wk 5"}));
    // Team 1 over rounds "214365", "351624", "465132", "546213", "632541".
    EXPECT_EQ(schedule[1], (QStringList{"1 Team A", "2", "3", "4", "5", "Bye"}));
    EXPECT_EQ(schedule[5], (QStringList{"5 Team E", "Bye", "2", "3", "1", "4"}));

    const auto week1 = headToHeadMatchupRows(0);
    ASSERT_EQ(week1.size(), 6u);
    EXPECT_EQ(week1[0], (QStringList{"Team", "Score", "Opponent", "Score"}));
    EXPECT_EQ(week1[1], (QStringList{"Team A", "10.00", "Team B", "8.00"}));
    EXPECT_EQ(week1[2], (QStringList{"Team B", "8.00", "Team A", "10.00"}));
    EXPECT_EQ(week1[5], (QStringList{"Team E", "7.00", "Bye", ""}));
    // Scores that read as 0 stay empty, also one that is not quite 0.
    League.Teams[3].History.TotFP[2] = 0.004f;
    const auto week3 = headToHeadMatchupRows(2);
    EXPECT_EQ(week3[1], (QStringList{"Team A", "", "Team D", ""}));
    EXPECT_EQ(week3[2], (QStringList{"Team B", "", "Bye", ""}));
    const auto week5 = headToHeadMatchupRows(4);
    EXPECT_EQ(week5[3], (QStringList{"Team C", "", "Team B", ""}));
}

TEST(HeadToHeadLogic, OpponentsOutsideTheLeagueAreNeverRead) {
    FiveTeams league;
    FakeScreen fake;
    BuildHeadToHeadSchedule(NumTeams, League.NumWeeks);
    for (int16_t bad : {int16_t(-3), int16_t(0), int16_t(7), int16_t(40)}) {
        Schedule[1][2] = bad;   // team B, week 3
        EXPECT_FALSE(headToHeadScheduled()) << bad;
        EXPECT_EQ(headToHeadScheduleRows().size(), 1u) << bad;
        EXPECT_EQ(headToHeadMatchupRows(2).size(), 1u) << bad;
        EXPECT_EQ(headToHeadStandingRows().size(), 1u) << bad;
        for (const auto& s : headToHeadStandings()) EXPECT_EQ(s.wins + s.losses + s.ties, 0) << bad;
    }
}

TEST(HeadToHeadWindow, ShowsTheGridsAndTheChosenWeeksMatchups) {
    FiveTeams league;
    FakeScreen fake;
    frmHeadToHead w;
    w.Form_Load();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(w.windowTitle(), "Head-to-Head Competition");
    auto* week = control<QComboBox>(w, "cboWeek");
    auto* grid1 = control<GridControl>(w, "Grid1");
    auto* grid2 = control<GridControl>(w, "Grid2");
    auto* grid3 = control<GridControl>(w, "Grid3");
    ASSERT_TRUE(week && grid1 && grid2 && grid3);
    EXPECT_EQ(week->count(), 5);
    EXPECT_EQ(week->currentText(), "Week 1");
    EXPECT_EQ(grid1->rowCount(), 30);
    EXPECT_EQ(grid1->columnCount(), 26);
    EXPECT_EQ(grid2->rowCount(), 20);
    EXPECT_EQ(grid3->columnCount(), 4);
    EXPECT_EQ(gridRow(grid1, 0), (QStringList{"", "Wk 1", "Wk 2", "Wk 3", "Wk 4", "Wk 5"}));
    EXPECT_EQ(gridRow(grid1, 5), (QStringList{"5 Team E", "Bye", "2", "3", "1", "4"}));
    EXPECT_TRUE(gridRow(grid1, 6).isEmpty());
    EXPECT_EQ(gridRow(grid2, 5), (QStringList{"Team E", "7.00", "Bye"}));
    EXPECT_EQ(gridRow(grid3, 1), (QStringList{"Team C", "2", "0", "1"}));
    EXPECT_EQ(gridRow(grid3, 5), (QStringList{"Team B", "0", "1", "1"}));

    week->setCurrentIndex(1);   // week 2: D has the bye
    EXPECT_EQ(gridRow(grid2, 4), (QStringList{"Team D", "20.00", "Bye"}));
    EXPECT_EQ(gridRow(grid2, 2), (QStringList{"Team B", "9.00", "Team E", "9.00"}));
    EXPECT_TRUE(gridRow(grid2, 6).isEmpty());
    week->setCurrentIndex(3);   // not played yet
    EXPECT_EQ(gridRow(grid2, 1), (QStringList{"Team A", "", "Team E"}));
}

TEST(HeadToHeadWindow, TeamCountsWithoutAScheduleShowTheMessageAndEmptyGrids) {
    for (int teams : {3, 13, 25}) {
        TempAppDir app;
        startLeague("Odd", "Odd League", 4, teams);
        for (int t = 0; t < teams; ++t) League.Teams[size_t(t)].History.TotFP[0] = float(t + 1);
        Schedule[0][0] = 2;   // a stale schedule goes
        FakeScreen fake;
        frmHeadToHead w;
        w.Form_Load();
        ASSERT_EQ(fake.messages.size(), 1u) << teams;
        EXPECT_TRUE(fake.messages[0].text.contains("4 to 12")) << teams;
        auto* grid1 = control<GridControl>(w, "Grid1");
        auto* grid2 = control<GridControl>(w, "Grid2");
        auto* grid3 = control<GridControl>(w, "Grid3");
        ASSERT_TRUE(grid1 && grid2 && grid3);
        EXPECT_TRUE(bodyEmpty(grid1)) << teams;
        EXPECT_TRUE(bodyEmpty(grid2)) << teams;
        EXPECT_TRUE(bodyEmpty(grid3)) << teams;
        EXPECT_EQ(gridRow(grid3, 0), (QStringList{"Team", "Wins", "Losses", "Ties"}));
        // Room for every team of a large league.
        EXPECT_GE(grid2->rowCount(), teams + 1);
        EXPECT_GE(grid3->rowCount(), teams + 1);
        EXPECT_GE(grid1->rowCount(), teams + 1);
    }
}

TEST(HeadToHeadWindow, ALeagueWithoutWeeksShowsEmptyGrids) {
    TempAppDir app;
    startLeague("NoWeeks", "No Weeks", 0, 6);
    FakeScreen fake;
    frmHeadToHead w;
    w.Form_Load();
    EXPECT_EQ(control<QComboBox>(w, "cboWeek")->count(), 0);
    EXPECT_TRUE(bodyEmpty(control<GridControl>(w, "Grid1")));
    EXPECT_TRUE(bodyEmpty(control<GridControl>(w, "Grid2")));
    EXPECT_TRUE(bodyEmpty(control<GridControl>(w, "Grid3")));
    EXPECT_EQ(gridRow(control<GridControl>(w, "Grid2"), 0), (QStringList{"Team", "Score", "Opponent", "Score"}));
}

TEST(HeadToHeadWindow, ResizeSpreadsTheGridsOverTheWindow) {
    FiveTeams league;
    FakeScreen fake;
    frmHeadToHead w;
    w.Form_Load();
    w.resize(1000, 700);
    w.show();
    auto* grid1 = control<GridControl>(w, "Grid1");
    auto* grid2 = control<GridControl>(w, "Grid2");
    auto* grid3 = control<GridControl>(w, "Grid3");
    ASSERT_TRUE(grid1 && grid2 && grid3);
    const auto near = [](double got, double want) { return std::abs(got - want) <= 1.5; };
    EXPECT_TRUE(near(grid1->x(), 0.02 * 1000)) << grid1->x();
    EXPECT_TRUE(near(grid1->width(), 0.96 * 1000)) << grid1->width();
    EXPECT_TRUE(near(grid3->x(), 0.61 * 1000)) << grid3->x();
    EXPECT_TRUE(near(grid3->width(), 0.37 * 1000)) << grid3->width();
    EXPECT_TRUE(near(grid2->width(), 0.57 * 1000)) << grid2->width();
    EXPECT_EQ(control<QLabel>(w, "Label2")->x(), grid3->x());
    EXPECT_EQ(control<QLabel>(w, "Label1")->x(), grid1->x());
    // Matchups: both score columns 800 twips, the two name columns share the rest.
    // (a column's width is a whole number of pixels: within one pixel of the twips)
    EXPECT_LE(std::abs(grid2->columnWidthTwips(1) - 800), pixelsToTwipsX(1)) << grid2->columnWidthTwips(1);
    EXPECT_EQ(grid2->columnWidth(3), grid2->columnWidth(1));
    EXPECT_EQ(grid2->columnWidth(2), grid2->columnWidth(0));
    EXPECT_TRUE(std::abs(grid2->columnWidthTwips(0) - (pixelsToTwipsX(grid2->width()) - 1600 - 80) / 2) <= 20);
    // Standings: the name column takes what the three counts leave.
    EXPECT_TRUE(std::abs(grid3->columnWidthTwips(0) -
                         (pixelsToTwipsX(grid3->width()) - 3 * grid3->columnWidthTwips(1) - 60)) <= 20);
}
