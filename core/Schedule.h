#pragma once
// The head-to-head schedule: each team's opponent in each week, from the
// built-in round-robin pairings for 4, 6, 8, 10 and 12 teams. A league with
// an odd number of teams from 5 to 11 plays with one extra team number, one
// past the last team, that stands for the bye.
#include <cstdint>

// Fills Schedule for teams 0..teams-1 (and the bye's row) and weeks
// 0..weeks-1; every other entry is 0. A team count outside 4 to 12 shows a
// message and leaves the whole table 0.
void BuildHeadToHeadSchedule(int16_t teams, int16_t weeks);

// The opponent number of team t (from 0) in week w (from 0), 0 when the
// schedule holds none there.
int16_t scheduledOpponent(int team, int week);
