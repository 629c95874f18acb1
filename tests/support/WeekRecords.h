#pragma once
// A week's player records and the roster slots that point at them, for
// tests that write their own small player files.
#include <initializer_list>
#include <utility>

#include "core/Model.h"
#include "processing/PlayerFiles.h"

// A player file's record: the counts of the given plays (play index,
// count) over `units` units.
inline PlayerRecord playerRecord(const char* name, const char* id, const char* proTeam, const char* position,
                                 std::initializer_list<std::pair<int, float>> stats, int16_t units) {
    PlayerRecord r;
    r.Name = name;
    r.ID = id;
    r.ProTeam = proTeam;
    r.Position = position;
    for (const auto& [p, v] : stats) r.Stats[size_t(p)] = v;
    r.Units = units;
    return r;
}

// Roster slot s of team t with its week 1 record number and status.
inline void setWeekOneSlot(int t, int s, const char* name, int16_t id, const char* pos, int16_t recNo,
                           int16_t status) {
    RosterSlot& r = League.Teams[size_t(t)].Players[size_t(s)];
    r.Name = name;
    r.ID = id;
    r.Position = pos;
    r.RecNo[0] = recNo;
    r.Status[0] = status;
}
