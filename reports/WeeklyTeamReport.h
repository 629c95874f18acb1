#pragma once
// One team's players of one week: offensive players for the first list,
// defensive players for the second, with the week's team totals.
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/Model.h"
#include "reports/ReportRows.h"

struct PlayerRecord;

// The columns of one side's list: the seven fixed ones (name, team,
// position, units, points, points per unit, status), then one per play
// with a code, captioned with the trimmed code.
struct WeeklyTeamColumns {
    QStringList captions;
    std::vector<int> plays;   // the play index of each column from the eighth on
};
WeeklyTeamColumns weeklyTeamColumns(bool offense);

struct WeeklyTeamReport {
    QString offense, defense, total;   // the score boxes, "####0.00"
    ReportRows offRows, defRows;
    bool fileMissing = false;
    bool fileUnreadable = false;
    QString playerFile;
};

// The three score boxes of team t in week w, from the history in memory.
struct WeeklyTeamScores { QString offense, defense, total; };
WeeklyTeamScores weeklyTeamScores(int team, int week);

// The report of team t (from 0) in week w (from 0). Rows come from the
// roster slots in use, in slot order, for players not cut or traded that
// week whose record lies in the week's player file. A player file that is
// missing or cannot be read is shown in a "File Error" box and gives no rows.
WeeklyTeamReport LoadWeeklyTeamReport(int team, int week);

// The display pattern a sort rewrites a weekly team column with.
QString weeklyTeamSortPattern(int key);

// What the two weekly reports share.

// A week's player file (week from 0), read whole. A file that is missing,
// cannot be read or does not hold whole records is shown in a "File Error"
// box with its full path and gives no records.
struct WeekPlayerFile {
    QString path;
    std::optional<std::vector<PlayerRecord>> records;
    bool missing = false;
    bool unreadable = false;
};
WeekPlayerFile readWeekPlayerFile(int week);

// Whether a trimmed position code is one of the table's codes (codes, not
// map codes; an empty code is none).
bool positionCodeAmong(const QString& code, const std::array<PositionRecord, kPositions>& positions);

// The rows of a weekly list with the columns of `columns`.
ReportRows weeklyListRows(const WeeklyTeamColumns& columns);
// One row of a weekly list for a record whose position is the slot's: name,
// the second column's text, position, units, points, points per unit (empty
// for no units), status and the counts of the given plays.
void addWeeklyListRow(ReportRows& rows, const PlayerRecord& rec, const QString& second, int16_t status,
                      const std::vector<int>& plays);
