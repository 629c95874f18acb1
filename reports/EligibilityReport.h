#pragma once
// The eligibility file as one list: name, ID and pro team of each record,
// then its value in each used eligibility column, headed by the code of the
// league position the column stands for.
#include <vector>

#include <QString>
#include <QStringList>

#include "reports/ReportRows.h"

struct EligibilityColumns {
    QStringList captions;   // from column 4 on
    std::vector<int> rows;  // the eligibility row (0..39) of each of those columns
};
// One column per eligibility row whose start is 1 or more, in row order.
// A row whose number names no position (outside 1..20 and 101..120) gets
// an empty caption.
EligibilityColumns eligibilityColumns();

struct EligibilityReport {
    ReportRows rows;
    bool fileMissing = false;
    bool fileUnreadable = false;
    QString path;
};

// Whether the league's eligibility file is there; when it is not, says so
// in the "File Error" box.
bool EligibilityFileFound();

// Every record of the league's eligibility file, blank ones included. A
// missing file shows "Cannot locate Eligibility File for this league."
// ("File Error"); one that cannot be read is named with its path.
EligibilityReport LoadEligibilityReport();

// A sort rewrites a position column with whole numbers.
QString eligibilitySortPattern(int key);
// Its numbers are compared padded to five digits, without decimals.
inline QString eligibilitySortPadding() { return QStringLiteral("00000"); }
