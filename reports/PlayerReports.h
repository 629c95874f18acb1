#pragma once
// The player statistics report: the players of one player file whose
// position is among the selected positions of one side, with units, points,
// points per unit and the count of each coded play of that side.
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "reports/ReportRows.h"

// The position list of a side: the Description, as stored, of every row
// that is no alias and whose description is not blank, in row order.
QStringList playerPositionEntries(bool offense);

// Every column of the side's list: "Name", "Team", "Pos", the trimmed unit
// code, "FP", "FP/" and the code, then one per coded play.
struct PlayerReportColumns {
    QStringList captions;
    std::vector<int> plays;   // the play index of each column from the seventh on
};
PlayerReportColumns playerReportColumns(bool offense);

struct PlayerReport {
    ReportRows rows;
    bool fileUnreadable = false;
};

// The rows of the player file at `path` for the side: for each record, one
// row per selected entry whose position row's code is the record's
// position (so two entries sharing a code list a record twice). Points come
// from the record's own side, the play columns from the chosen side. A file
// that cannot be read, or a player file that does not hold whole records,
// is named in a "File Error" box and gives no rows; the league's
// eligibility file is read as player records, whatever its length.
PlayerReport LoadPlayerReport(const QString& path, bool offense,
                              const std::vector<std::pair<QString, bool>>& entries);

// A sort rewrites the points-per-unit column with two decimals, every other
// numeric column with one.
QString playerReportSortPattern(int key);
