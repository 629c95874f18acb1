#pragma once
// Report tables and the texts a report file target holds, for the tests of
// the list writer and of the report text.
#include <QString>
#include <QStringList>

#include "output/TextTarget.h"

inline QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
inline QString text(const ReportFileTarget& t) { return QString::fromLatin1(t.bytes()); }
inline QStringList lines(const QString& all) { return all.split(QStringLiteral("\r\n")); }

inline ReportTable threeColumns(int items) {
    ReportTable t;
    t.headers = {"Name", "FP", "Pts"};
    t.widths = {2000, 500, 500};
    for (int i = 1; i <= items; ++i) t.rows.push_back({QStringLiteral("P%1").arg(i), "1.00", "2"});
    return t;
}

inline ReportTable oneRowList(const QString& heading, const QString& cell) {
    ReportTable t;
    t.headers = {heading};
    t.widths = {1000};
    t.rows.push_back({cell});
    return t;
}
