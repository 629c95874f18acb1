#pragma once
// The team statistics report (one team, a row per period) and the league
// statistics report (one period, a row per team), both from the history in
// memory: for each side the points, the units, the points per unit and, per
// coded play, the number of plays the play's points stand for.
#include <vector>

#include <QString>
#include <QStringList>

#include "reports/ReportRows.h"

// The columns a side's list adds after its designed "Period"/"Team" and
// "FP": the trimmed unit code, "FP/" and that code, then one per play with
// a code, captioned with the trimmed code.
struct StatisticsColumns {
    QStringList captions;     // from column 3 on
    std::vector<int> plays;   // the play index of each column from the fifth on
};
StatisticsColumns statisticsColumns(bool offense);

struct StatisticsRows {
    ReportRows offRows, defRows;
};

// Team t (from 0): "Season to Date", then "Week 1" .. "Week NumWeeks".
// No rows for a team outside the league.
StatisticsRows LoadTeamStatistics(int team);

// Every team for the period: a week index 0 .. NumWeeks-1, or NumWeeks for
// the season to date.
StatisticsRows LoadLeagueStatistics(int period);

// The entries of the league statistics' period list: "Week 1" .. and
// "Season To Date" last.
QStringList leagueStatisticsPeriods();

// A sort of the league statistics rewrites every numeric column with two
// decimals.
QString leagueStatisticsSortPattern(int key);
