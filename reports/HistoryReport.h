#pragma once
// The season so far for every team: its points of each week, split over two
// lists, then its season total, how far it stands behind the leader and in
// how many weeks it had the league's best score.
#include <vector>

#include <QString>
#include <QStringList>

#include "reports/ReportRows.h"

struct HistoryReport {
    // Weeks 1..lastWeekOfFirstList go to the first list, the rest to the second.
    int lastWeekOfFirstList = 0;
    QStringList headers1, headers2;
    ReportRows rows1, rows2;   // one row per team, in team order
};

// The report from the history totals in memory (TotFP, SeasonFP) for teams
// 0..NumTeams-1 and weeks 1..NumWeeks.
HistoryReport BuildHistoryReport();

// The week the first list ends with: the integer part of (weeks + 4) / 2,
// at most weeks.
int historyFirstListWeeks(int weeks);

// The display pattern a numeric sort of either list rewrites a column with.
QString historySortPattern(int key);
