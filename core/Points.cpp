/*
 * Turns raw play counts into points by picking the offensive or defensive value table from the
 * record's position, then multiplying count by value. ComputePlayerPoints chains
 * ComputeEachPlayPoints and SumOfPlayPoints, so a total agrees with its parts. League and
 * ScoringRules are read at call time and must be loaded before.
 */
#include "core/Points.h"

#include "core/Model.h"

namespace {

// The bytes of a fixed text without the blanks at both ends.
template <int N>
void trimBlanks(const FixedText<N>& t, int& begin, int& end) {
    // The kept bytes run from begin up to, but not including, end: " QB " gives 1 and 3. An
    // all-blank text gives begin equal to end.
    const char* d = t.data();
    begin = 0;
    end = N;
    while (begin < end && d[begin] == ' ') ++begin;
    while (end > begin && d[end - 1] == ' ') --end;
}

template <int A, int B>
bool sameTrimmed(const FixedText<A>& a, const FixedText<B>& b) {
    int ab, ae, bb, be;
    trimBlanks(a, ab, ae);
    trimBlanks(b, bb, be);
    if (ae - ab != be - bb) return false;
    for (int i = 0; i < ae - ab; ++i)
        if (a.data()[ab + i] != b.data()[bb + i]) return false;
    return true;
}

const std::array<PlayRecord, kPlays>& sidePlays(const PlayerRecord& record) {
    return scoresAsOffense(record) ? ScoringRules.OffPlays : ScoringRules.DefPlays;
}

}  // namespace

bool scoresAsOffense(const PlayerRecord& record) {
    for (int k = 0; k < kUsedPositions; ++k)
        if (sameTrimmed(record.Position, League.OffPositions[k].Code)) return true;
    return false;
}

float ComputePlayerPoints(const PlayerRecord& record) { return SumOfPlayPoints(ComputeEachPlayPoints(record)); }

float ComputePlayPoints(const PlayerRecord& record, int16_t play) {
    // Play 20 is accepted here but takes no part in the totals, which stop at kUsedPlays.
    if (play < 0 || play >= kPlays) return 0.0f;
    const auto& plays = sidePlays(record);
    return record.Stats[play] * plays[play].Value;
}

std::array<float, kUsedPlays> ComputeEachPlayPoints(const PlayerRecord& record) {
    const auto& plays = sidePlays(record);
    std::array<float, kUsedPlays> points{};
    for (int p = 0; p < kUsedPlays; ++p) points[p] = record.Stats[p] * plays[p].Value;
    return points;
}

float SumOfPlayPoints(const std::array<float, kUsedPlays>& points) {
    float sum = 0.0f;
    // Float addition rounds at each step, so another order could change the last digits.
    for (const float p : points) sum = sum + p;
    return sum;
}
