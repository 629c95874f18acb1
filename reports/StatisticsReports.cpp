#include "reports/StatisticsReports.h"

#include <algorithm>

#include "core/Model.h"
#include "reports/NumberPatterns.h"
#include "reports/ReportFrame.h"

namespace {
// One row: the first cell, then points, units, points per unit (empty at no
// units) and the play counts (empty for a play worth nothing). Divisions in
// single precision, as the history keeps its figures.
void addStatisticsRow(ReportRows& rows, const QString& first, float points, float units,
                      const std::array<float, kPlays>& playPoints, const std::array<PlayRecord, kPlays>& plays,
                      const std::vector<int>& coded) {
    constexpr NumberShape twoDecimals = numberShape("###0.00"), oneDecimal = numberShape("###0.0");
    ReportRows::Row row = rows.addRow();
    row.text(first).number(points, twoDecimals).number(units, oneDecimal);
    if (units != 0) row.number(points / units, twoDecimals);
    else row.empty();
    for (int p : coded) {
        const float value = plays[size_t(p)].Value;
        if (value != 0) row.number(playPoints[size_t(p)] / value, oneDecimal);
        else row.empty();
    }
}

bool validTeam(int t) { return t >= 0 && t < NumTeams && t < int(League.Teams.size()); }

// Team t's rows of one period (week index, or -1 for the season).
void addRows(StatisticsRows& out, const QString& first, int t, int week, const std::vector<int>& off,
             const std::vector<int>& def) {
    const TeamHistory& h = League.Teams[size_t(t)].History;
    if (week < 0) {
        addStatisticsRow(out.offRows, first, h.OffSeasonFP, h.OffUnitsTot, h.OffPlaySeason, ScoringRules.OffPlays, off);
        addStatisticsRow(out.defRows, first, h.DefSeasonFP, h.DefUnitsTot, h.DefPlaySeason, ScoringRules.DefPlays, def);
    } else {
        const size_t w = size_t(week);
        addStatisticsRow(out.offRows, first, h.OffFP[w], h.OffUnits[w], h.OffPlayFP[w], ScoringRules.OffPlays, off);
        addStatisticsRow(out.defRows, first, h.DefFP[w], h.DefUnits[w], h.DefPlayFP[w], ScoringRules.DefPlays, def);
    }
}

int seasonWeeks() { return std::clamp<int>(League.NumWeeks, 0, kMaxSeasonWeeks); }

// Empty rows with the columns of both sides: the first column, "FP", then
// the side's added columns.
StatisticsRows statisticsRows(const StatisticsColumns& off, const StatisticsColumns& def) {
    StatisticsRows out;
    out.offRows = ReportRows(2 + int(off.captions.size()));
    out.defRows = ReportRows(2 + int(def.captions.size()));
    return out;
}
}  // namespace

StatisticsColumns statisticsColumns(bool offense) {
    const QString unit = unitCaption(offense);
    StatisticsColumns c;
    c.captions << unit << QStringLiteral("FP/") + unit;
    appendPlayColumns(offense, c.captions, c.plays);
    return c;
}

StatisticsRows LoadTeamStatistics(int t) {
    const StatisticsColumns offColumns = statisticsColumns(true), defColumns = statisticsColumns(false);
    StatisticsRows out = statisticsRows(offColumns, defColumns);
    if (!validTeam(t)) return out;
    const std::vector<int>&off = offColumns.plays, &def = defColumns.plays;
    addRows(out, QStringLiteral("Season to Date"), t, -1, off, def);
    for (int w = 0; w < seasonWeeks(); ++w) addRows(out, QStringLiteral("Week %1").arg(w + 1), t, w, off, def);
    return out;
}

StatisticsRows LoadLeagueStatistics(int period) {
    const StatisticsColumns offColumns = statisticsColumns(true), defColumns = statisticsColumns(false);
    StatisticsRows out = statisticsRows(offColumns, defColumns);
    const int weeks = seasonWeeks();
    if (period < 0 || period > weeks) return out;
    const std::vector<int>&off = offColumns.plays, &def = defColumns.plays;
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
