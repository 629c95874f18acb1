#include "reports/TeamPlayerComparisons.h"

#include <algorithm>

#include "core/Model.h"
#include "reports/NumberPatterns.h"
#include "reports/ReportFrame.h"

std::vector<int> comparisonWeeks(int n) {
    std::vector<int> out;
    for (int k = n - 4; k <= n; ++k)
        if (k >= 0 && k < League.NumWeeks && k < kWeeks) out.push_back(k);
    return out;
}

ReportRows LoadTeamPlayerComparisons(int t, int n) {
    const int first = std::max(0, n - 4);
    ReportRows rows(5 + std::max(n - first + 1, 0));
    if (t < 0 || t >= NumTeams || t >= int(League.Teams.size())) return rows;
    if (n < 0 || n >= League.NumWeeks || n >= kWeeks) return rows;
    constexpr NumberShape points = numberShape("####0.0");
    const int inUse = rosterSlotsInUse(t);
    for (int s = 0; s < inUse; ++s) {
        const RosterSlot& slot = League.Teams[size_t(t)].Players[size_t(s)];
        float seasonToDate = 0, lastFive = 0;
        for (int k = 0; k <= n; ++k) seasonToDate += slot.FP[size_t(k)];
        for (int k = first; k <= n; ++k) lastFive += slot.FP[size_t(k)];
        ReportRows::Row row = rows.addRow();
        row.ansi(slot.Name.data(), slot.Name.width())
            .ansi(slot.Position.data(), slot.Position.width())
            .text(QString::number(slot.Status[size_t(n)]))
            .number(seasonToDate, points)
            .number(lastFive, points);
        for (int k = first; k <= n; ++k) row.number(slot.FP[size_t(k)], points);
    }
    return rows;
}

QString comparisonsSortPattern(int) { return QString::fromLatin1(Pattern::OneDecimalWide); }

QString comparisonsHeaderLine(const QString& team, const QString& week) {
    return QStringLiteral("Team:   ") + team + QStringLiteral("     Status Shown for Week:   ") + week;
}
