#pragma once
// Fantasy points of a player-file record under the loaded scoring rules.
// Player files hold raw counts; points are computed whenever they are needed.
#include <array>
#include <cstdint>

#include "core/Model.h"
#include "core/PlayerRecord.h"

// True when the record scores with the offensive play values: its trimmed
// position equals, letter case counting, the trimmed code of one of the
// offensive position rows 0..19. Everything else scores as defense, a code
// found in neither table included.
bool scoresAsOffense(const PlayerRecord& record);

// Sum over plays 0..19 of count times the play value of the record's side,
// kept as a 32-bit float and added in play order.
float ComputePlayerPoints(const PlayerRecord& record);

// Count times value of one play (0..20) of the record's side.
float ComputePlayPoints(const PlayerRecord& record, int16_t play);

// Count times value of each of the plays 0..19 of the record's side, each as
// ComputePlayPoints gives it, the side found once.
std::array<float, kUsedPlays> ComputeEachPlayPoints(const PlayerRecord& record);
// Their sum added in play order, as ComputePlayerPoints gives it.
float SumOfPlayPoints(const std::array<float, kUsedPlays>& points);
