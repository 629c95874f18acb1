#include "reports/HistoryReport.h"

#include <algorithm>

#include "core/Model.h"
#include "reports/NumberPatterns.h"

int historyFirstListWeeks(int weeks) {
    if (weeks <= 0) return 0;
    return std::min(weeks, (weeks + 4) / 2);
}

HistoryReport BuildHistoryReport() {
    HistoryReport r;
    const int weeks = std::clamp<int>(League.NumWeeks, 0, kMaxSeasonWeeks);
    const int teams = std::clamp<int>(NumTeams, 0, int(League.Teams.size()));
    const int split = historyFirstListWeeks(weeks);
    r.lastWeekOfFirstList = split;

    // A week counts for the teams that reached its top score, and for nobody
    // when no team scored above 0.
    std::vector<int> topWeeks(size_t(teams), 0);
    for (int w = 0; w < weeks; ++w) {
        float top = 0;
        for (int t = 0; t < teams; ++t) top = std::max(top, League.Teams[size_t(t)].History.TotFP[size_t(w)]);
        if (top == 0) continue;
        for (int t = 0; t < teams; ++t)
            if (League.Teams[size_t(t)].History.TotFP[size_t(w)] == top) ++topWeeks[size_t(t)];
    }
    // The leader's total, never below 0: with every total negative a team
    // stands behind 0 by its own total.
    float lead = 0;
    for (int t = 0; t < teams; ++t) lead = std::max(lead, League.Teams[size_t(t)].History.SeasonFP);

    r.headers1 << QStringLiteral("Team");
    for (int w = 1; w <= split; ++w) r.headers1 << QStringLiteral("Wk %1").arg(w);
    r.headers2 << QStringLiteral("Team");
    for (int w = split + 1; w <= weeks; ++w) r.headers2 << QStringLiteral("Wk %1").arg(w);
    r.headers2 << QStringLiteral("Total") << QStringLiteral("Back") << QStringLiteral("Wks");

    constexpr NumberShape points = numberShape("###0.00"), count = numberShape("###0");
    r.rows1 = ReportRows(int(r.headers1.size()));
    r.rows2 = ReportRows(int(r.headers2.size()));
    for (int t = 0; t < teams; ++t) {
        const TeamRecord& team = League.Teams[size_t(t)];
        ReportRows::Row one = r.rows1.addRow();
        one.text(team.TeamName);
        for (int w = 0; w < split; ++w) one.number(team.History.TotFP[size_t(w)], points);
        ReportRows::Row two = r.rows2.addRow();
        two.text(team.TeamName);
        for (int w = split; w < weeks; ++w) two.number(team.History.TotFP[size_t(w)], points);
        two.number(team.History.SeasonFP, points)
            .number(lead - team.History.SeasonFP, points)
            .number(topWeeks[size_t(t)], count);
    }
    return r;
}

QString historySortPattern(int) { return QString::fromLatin1(Pattern::TwoDecimalsWide); }
