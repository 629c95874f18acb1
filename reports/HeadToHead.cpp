#include "reports/HeadToHead.h"

#include <algorithm>

#include "core/Model.h"
#include "core/Numbers.h"
#include "core/Schedule.h"
#include "reports/NumberPatterns.h"

namespace {
int teamCount() { return std::clamp<int>(NumTeams, 0, int(League.Teams.size())); }
int weekCount() { return std::clamp<int>(League.NumWeeks, 0, kMaxSeasonWeeks); }

float weekScore(int t, int w) { return League.Teams[size_t(t)].History.TotFP[size_t(w)]; }

// A score cell: empty when the shown text reads as 0 (0.004 too).
QString scoreText(float score) {
    const QString text = formatPattern(score, u"###0.00");
    return leadingValue(text) == 0 ? QString() : text;
}

// The opponent of team t in week w as far as it can be shown: a team number
// from 1 to the team count, the bye (one past it), or 0 for none.
int opponentOf(int t, int w) {
    const int o = scheduledOpponent(t, w);
    return o >= 1 && o <= teamCount() + 1 ? o : 0;
}
}  // namespace

bool headToHeadScheduled() {
    const int teams = teamCount();
    if (teams < 1 || weekCount() < 1) return false;
    for (int t = 0; t < teams; ++t)
        for (int w = 0; w < weekCount(); ++w)
            if (opponentOf(t, w) == 0) return false;
    return true;
}

std::vector<QStringList> headToHeadScheduleRows() {
    const int teams = teamCount(), weeks = weekCount();
    QStringList heading{QString()};
    for (int w = 1; w <= weeks; ++w) heading << QStringLiteral("Wk %1").arg(w);
    std::vector<QStringList> rows{heading};
    if (!headToHeadScheduled()) return rows;
    for (int t = 0; t < teams; ++t) {
        QStringList row{QStringLiteral("%1 %2").arg(t + 1).arg(League.Teams[size_t(t)].TeamName)};
        for (int w = 0; w < weeks; ++w) {
            const int o = opponentOf(t, w);
            row << (o > teams ? QStringLiteral("Bye") : QString::number(o));
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<QStringList> headToHeadMatchupRows(int w) {
    std::vector<QStringList> rows{{QStringLiteral("Team"), QStringLiteral("Score"), QStringLiteral("Opponent"),
                                   QStringLiteral("Score")}};
    const int teams = teamCount();
    if (w < 0 || w >= weekCount() || !headToHeadScheduled()) return rows;
    for (int t = 0; t < teams; ++t) {
        const int o = opponentOf(t, w);
        QStringList row{League.Teams[size_t(t)].TeamName, scoreText(weekScore(t, w))};
        if (o > teams) row << QStringLiteral("Bye") << QString();
        else row << League.Teams[size_t(o - 1)].TeamName << scoreText(weekScore(o - 1, w));
        rows.push_back(row);
    }
    return rows;
}

std::vector<HeadToHeadStanding> headToHeadStandings() {
    const int teams = teamCount(), weeks = weekCount();
    std::vector<HeadToHeadStanding> all(static_cast<size_t>(teams));
    const bool scheduled = headToHeadScheduled();
    for (int t = 0; t < teams; ++t) {
        HeadToHeadStanding& s = all[size_t(t)];
        s.team = t;
        for (int w = 0; scheduled && w < weeks; ++w) {
            const int o = opponentOf(t, w);
            if (o > teams) continue;   // the bye
            const float own = weekScore(t, w), other = weekScore(o - 1, w);
            if (own > other) ++s.wins;
            else if (own < other) ++s.losses;
            else if (own != 0) ++s.ties;   // both 0: not played yet
        }
        s.points = float(s.wins) + 0.5f * float(s.ties);
    }
    // One pick per row: the highest points among the teams not yet listed;
    // scanning in team order, a team at least as good as the best so far
    // takes the pick, so the later of equal teams comes first.
    std::vector<HeadToHeadStanding> order;
    std::vector<bool> listed(size_t(teams), false);
    for (int row = 0; row < teams; ++row) {
        int pick = -1;
        for (int t = 0; t < teams; ++t) {
            if (listed[size_t(t)]) continue;
            if (pick < 0 || all[size_t(t)].points >= all[size_t(pick)].points) pick = t;
        }
        listed[size_t(pick)] = true;
        order.push_back(all[size_t(pick)]);
    }
    return order;
}

std::vector<QStringList> headToHeadStandingRows() {
    std::vector<QStringList> rows{{QStringLiteral("Team"), QStringLiteral("Wins"), QStringLiteral("Losses"),
                                   QStringLiteral("Ties")}};
    if (!headToHeadScheduled()) return rows;
    for (const HeadToHeadStanding& s : headToHeadStandings())
        rows.push_back({League.Teams[size_t(s.team)].TeamName, QString::number(s.wins), QString::number(s.losses),
                        QString::number(s.ties)});
    return rows;
}
