#pragma once
// What a report list shows, as lists of texts the tests compare whole.
#include <QStringList>

#include "reports/gui/ReportList.h"

// The column captions, left to right.
inline QStringList listCaptions(const ReportList* l) {
    QStringList out;
    for (int c = 1; c <= l->columnCount(); ++c) out << l->columnCaption(c);
    return out;
}

// The cells of column c (from 1), top to bottom, without their padding.
inline QStringList listColumn(const ReportList* l, int c) {
    QStringList out;
    for (int r = 0; r < l->rowCount(); ++r) out << l->cellText(r, c).trimmed();
    return out;
}

// The cells of row r (from 0), left to right, without their padding.
inline QStringList listRow(const ReportList* l, int r) {
    QStringList out;
    for (int c = 1; c <= l->columnCount(); ++c) out << l->cellText(r, c).trimmed();
    return out;
}
