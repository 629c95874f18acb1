#pragma once
// The head-to-head competition as the window's three grids show it: the
// whole schedule, one week's matchups (each pairing from both sides) and
// the standings. All of it from Schedule and the weekly totals in memory.
#include <cstdint>
#include <vector>

#include <QString>
#include <QStringList>

// The grids' designed row counts; a larger league gets one row per team
// plus the heading row.
constexpr int kScheduleGridRows = 30;
constexpr int kScheduleGridColumns = 26;
constexpr int kMatchupGridRows = 20;

// Whether Schedule holds a schedule for the league (BuildHeadToHeadSchedule
// gave one for its team count). Without one every grid shows its headings
// alone and no game counts.
bool headToHeadScheduled();

// Grid1: row 0 "Wk 1".."Wk n" from column 1; row t+1 the team's number and
// name, then per week "Bye" or the opponent's number.
std::vector<QStringList> headToHeadScheduleRows();

// Grid2 for week w (from 0): the heading row, then per team its name, its
// score ("###0.00", empty when that reads as 0), the opponent's name or
// "Bye", and the opponent's score (empty for a bye).
std::vector<QStringList> headToHeadMatchupRows(int week);

struct HeadToHeadStanding {
    int team = 0;   // from 0
    int16_t wins = 0, losses = 0, ties = 0;
    float points = 0;   // wins and half the ties
};
// Every team's record over the season's weeks, in standings order: most
// points first, and among equal points the team later in team order first.
// A bye, and a week in which both sides scored 0, count nothing.
std::vector<HeadToHeadStanding> headToHeadStandings();

// Grid3: the heading row, then name, wins, losses, ties in standings order.
std::vector<QStringList> headToHeadStandingRows();
