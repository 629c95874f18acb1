#pragma once
// The league's inactive and active players of one week, every team's in
// turn: offensive players for the first list, defensive for the second.
#include <vector>

#include <QString>
#include <QStringList>

#include "reports/ReportRows.h"

struct WeeklyPlayerReport {
    ReportRows offRows, defRows;
    bool fileMissing = false;
    bool fileUnreadable = false;
    QString playerFile;
};

// The report of week w (from 0). Rows come team by team, and within a team
// from the roster slots in use in slot order, for players inactive or active
// that week whose record lies in the week's player file; the second cell is
// the fantasy team's name. The columns are those of the weekly team report
// (weeklyTeamColumns), and so is a sort's display pattern. A player file
// that is missing or cannot be read is shown in a "File Error" box and
// gives no rows.
WeeklyPlayerReport LoadWeeklyPlayerReport(int week);
