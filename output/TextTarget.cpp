/*
 * Lays report lists out in columns and gathers report text in memory. WriteListViewToFile turns
 * the list's widths into start columns once, then alternates write and moveToColumn, where the
 * target's current column decides between padding and a new line. ReportFileTarget keeps Unicode
 * text and converts it only in bytes().
 */
#include "output/TextTarget.h"

#include "core/Ansi.h"
#include "core/Numbers.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

// Running sums, so entry c (from 0) is where the column after it begins: widths 1000, 2000, 1000
// on 120 units give 30, 90, 120. The first column's own start is not in the result.
std::vector<int> columnStarts(const std::vector<double>& widthsTwips, int lineUnits) {
    const size_t n = widthsTwips.size();
    std::vector<int> starts(n, 0);
    if (n == 0) return starts;
    double total = 0;
    for (double w : widthsTwips) total += roundHalfEven(w);
    int sum = 0;
    for (size_t c = 0; c < n; ++c) {
        const double share = total > 0 ? roundHalfEven(widthsTwips[c] * lineUnits / total)
                                       : roundHalfEven(double(lineUnits) / double(n));
        sum += int(share);
        starts[c] = sum;
    }
    return starts;
}

int rowsToWrite(int rows, int count) {
    if (rows < 0) return 0;
    if (rows == 0 || rows >= count) return count;
    return rows;
}

void TextTarget::moveToColumn(int n) {
    if (n < 1) n = 1;
    const int cur = column();
    if (cur < n) {
        write(QString(n - cur, QLatin1Char(' ')));
    } else if (cur > n) {
        // A 40-character text written from column 1 leaves the column at 41; a move to 30 then
        // ends the line and writes 29 blanks.
        endLine();
        if (n > 1) write(QString(n - 1, QLatin1Char(' ')));
    }
}

void TextTarget::writeNumber(int16_t value) {
    // Widened to int before negating, since 32768, the digits of -32768, does not fit in int16_t.
    const QString digits = QString::number(value < 0 ? -int(value) : int(value));
    write((value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QLatin1Char(' '));
}

void WriteListViewToFile(const ReportTable& list, int rows, TextTarget& file) {
    const std::vector<int> starts = columnStarts(list.widths, 120);
    const int n = int(list.headers.size());
    for (int c = 0; c < n; ++c) {
        file.write(list.headers.at(c));
        file.moveToColumn(c < int(starts.size()) ? starts[c] : 1);
    }
    file.endLine();
    file.endLine();
    const int r = rowsToWrite(rows, int(list.rows.size()));
    for (int i = 0; i < r; ++i) {
        const QStringList& row = list.rows[i];
        file.write(row.value(0));
        for (int c = 1; c < n; ++c) {
            file.moveToColumn(c - 1 < int(starts.size()) ? starts[c - 1] : 1);
            file.write(row.value(c));
        }
        file.endLine();
    }
}

QString htmlEscaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        if (ch == QLatin1Char('&')) out += QLatin1String("&amp;");
        else if (ch == QLatin1Char('<')) out += QLatin1String("&lt;");
        else if (ch == QLatin1Char('>')) out += QLatin1String("&gt;");
        else out += ch;
    }
    return out;
}

void ReportFileTarget::write(const QString& text) {
    text_ += html_ ? htmlEscaped(text) : text;
    // Counts the text before escaping: "a<b" adds six characters to an HTML file but moves the
    // column by three.
    column_ += int(text.size());
}

void ReportFileTarget::endLine() {
    text_ += kCrLf;
    column_ = 1;
}

void ReportFileTarget::writeFixedLine(const QString& line) {
    text_ += line;
    text_ += kCrLf;
    column_ = 1;
}

QByteArray ReportFileTarget::bytes() const { return toAnsi(text_); }
