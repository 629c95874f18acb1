#include "reports/StatisticsReports.h"

#include <algorithm>

#include "core/Model.h"
#include "reports/NumberPatterns.h"
#include "reports/ReportFrame.h"

namespace {
// One row: the first cell, then points, units, points per unit (empty at no
// units) and the play counts (empty for a play worth nothing). Divisions in
// single precision, as the history keeps its figures.
QStringList statisticsRow(const QString& first, float points, float units, const std::array<float, kPlays>& playPoints,
                          const std::array<PlayRecord, kPlays>& plays, const std::vector<int>& coded) {
    QStringList cells;
    cells << first << formatPattern(points, u"###0.00") << formatPattern(units, u"###0.0")
          << (units != 0 ? formatPattern(points / units, u"###0.00") : QString());
    for (int p : coded) {
        const float value = plays[size_t(p)].Value;
        cells << (value != 0 ? formatPattern(playPoints[size_t(p)] / value, u"###0.0") : QString());
    }
    return cells;
}

bool validTeam(int t) { return t >= 0 && t < NumTeams && t < int(League.Teams.size()); }

// Team t's rows of one period (week index, or -1 for the season).
void addRows(StatisticsRows& out, const QString& first, int t, int week, const std::vector<int>& off,
             const std::vector<int>& def) {
    const TeamHistory& h = League.Teams[size_t(t)].History;
    if (week < 0) {
        out.offRows.push_back(
            statisticsRow(first, h.OffSeasonFP, h.OffUnitsTot, h.OffPlaySeason, ScoringRules.OffPlays, off));
        out.defRows.push_back(
            statisticsRow(first, h.DefSeasonFP, h.DefUnitsTot, h.DefPlaySeason, ScoringRules.DefPlays, def));
    } else {
        const size_t w = size_t(week);
        out.offRows.push_back(statisticsRow(first, h.OffFP[w], h.OffUnits[w], h.OffPlayFP[w], ScoringRules.OffPlays, off));
        out.defRows.push_back(statisticsRow(first, h.DefFP[w], h.DefUnits[w], h.DefPlayFP[w], ScoringRules.DefPlays, def));
    }
}

int seasonWeeks() { return std::clamp<int>(League.NumWeeks, 0, kMaxSeasonWeeks); }
}  // namespace

StatisticsColumns statisticsColumns(bool offense) {
    const QString unit = unitCaption(offense);
    StatisticsColumns c;
    c.captions << unit << QStringLiteral("FP/") + unit;
    appendPlayColumns(offense, c.captions, c.plays);
    return c;
}

StatisticsRows LoadTeamStatistics(int t) {
    StatisticsRows out;
    if (!validTeam(t)) return out;
    const std::vector<int> off = statisticsColumns(true).plays, def = statisticsColumns(false).plays;
    addRows(out, QStringLiteral("Season to Date"), t, -1, off, def);
    for (int w = 0; w < seasonWeeks(); ++w) addRows(out, QStringLiteral("Week %1").arg(w + 1), t, w, off, def);
    return out;
}

StatisticsRows LoadLeagueStatistics(int period) {
    StatisticsRows out;
    const int weeks = seasonWeeks();
    if (period < 0 || period > weeks) return out;
    const std::vector<int> off = statisticsColumns(true).plays, def = statisticsColumns(false).plays;
    for (int t = 0; validTeam(t); ++t)
        addRows(out, League.Teams[size_t(t)].TeamName, t, period == weeks ? -1 : period, off, def);
    return out;
}

QStringList leagueStatisticsPeriods() {
    QStringList out;
    for (int w = 1; w <= seasonWeeks(); ++w) out << QStringLiteral("Week %1").arg(w);
    out << QStringLiteral("Season To Date");
    return out;
}

QString leagueStatisticsSortPattern(int) { return QString::fromLatin1(Pattern::TwoDecimalsWide); }
