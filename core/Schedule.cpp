/*
 * Fills the global Schedule by repeating a table of pairing rounds over the weeks, and reads
 * single entries back with a range check. Rows and columns count from 0 while stored opponents
 * count from 1, which leaves 0 free to mean no opponent. An entry of 4 therefore names the team in
 * row 3.
 */
#include "core/Schedule.h"

#include <algorithm>

#include "core/Model.h"
#include "core/Screen.h"

namespace {
// Per team count, its rounds in order. Character t+1 of a round is the
// opponent of team t+1: "1".."9", then "a", "b", "c" for 10, 11, 12. Every
// round pairs all teams and every pair meets once over the rounds.
const char* const kPairings4[] = {"2143", "3412", "4321"};
const char* const kPairings6[] = {"214365", "351624", "465132", "546213", "632541"};
const char* const kPairings8[] = {"21436587", "34127856", "43218765", "56781234",
                                  "65872143", "78563412", "87654321"};
const char* const kPairings10[] = {"21a9876543", "3a15489672", "4781a92365", "58971a4236", "63287154a9",
                                   "765a321984", "846293a157", "9576243a18", "a943658721"};
const char* const kPairings12[] = {"21436587a9cb", "3516249b7c8a", "465132acb798", "546213bac879",
                                   "632541c98ba7", "789abc123456", "87a9cb214365", "9b7c8a351624",
                                   "acb798465132", "bac879546213", "c98ba7632541"};

const char* const* pairingsFor(int m) {
    switch (m) {
        case 4: return kPairings4;
        case 6: return kPairings6;
        case 8: return kPairings8;
        case 10: return kPairings10;
        case 12: return kPairings12;
        default: return nullptr;
    }
}

// Expects only characters used in the tables: 'b' gives 10 + 1 = 11.
int16_t teamNumberOf(char c) {
    if (c >= '1' && c <= '9') return int16_t(c - '0');
    return int16_t(10 + (c - 'a'));
}
}  // namespace

void BuildHeadToHeadSchedule(int16_t teams, int16_t weeks) {
    for (auto& row : Schedule) row.fill(0);
    // This test also ensures that pairingsFor finds a table, since an odd count is rounded up
    // below.
    if (teams < 4 || teams > 12) {
        showMessage(QStringLiteral("Head-to-head competition takes a league of 4 to 12 teams."), appTitle(),
                    Icon::None, Buttons::Ok);
        return;
    }
    // Seven teams use the 8-team table, where row 7 and opponent 8 are the bye.
    const int m = (teams % 2 == 1) ? teams + 1 : teams;
    const char* const* rounds = pairingsFor(m);
    const int lastWeek = std::clamp<int>(weeks, 0, kWeeks);
    // After m - 1 rounds the table starts over. With 5 teams m is 6, so week 7 uses round 7 % 5 =
    // 2, "465132", and team 0 gets opponent 4.
    for (int t = 0; t < m; ++t)
        for (int w = 0; w < lastWeek; ++w) Schedule[size_t(t)][size_t(w)] = teamNumberOf(rounds[w % (m - 1)][t]);
}

int16_t scheduledOpponent(int team, int week) {
    if (team < 0 || team >= kScheduleTeams || week < 0 || week >= kWeeks) return 0;
    return Schedule[size_t(team)][size_t(week)];
}
