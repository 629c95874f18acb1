#pragma once
// One team's rostered players for a chosen week: status that week, points
// of the season to date, of the last five weeks, and of each of those weeks.
#include <vector>

#include <QString>
#include <QStringList>

#include "reports/ReportRows.h"

// The weeks (indexes from 0) whose columns stand after "Last 5" when week
// index n is chosen: n-4 .. n, those inside the season.
std::vector<int> comparisonWeeks(int week);

// The rows of team t (from 0) for week index n: one per roster slot in use,
// in slot order. Sums add up week by week in single precision. No rows for
// a team or week outside the league.
ReportRows LoadTeamPlayerComparisons(int team, int week);

// A sort rewrites its numeric columns with one decimal.
QString comparisonsSortPattern(int key);

// The line the printout and the report text put above the list.
QString comparisonsHeaderLine(const QString& team, const QString& week);
