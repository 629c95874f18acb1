#pragma once
// The text targets a report list or a page is written to, and the list
// writer that lays a list out on 120-column lines. The report outputs and
// the roster printout both write through them.
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

// A report list as the writers read it: column headings with their widths
// in twips, and rows (cell 0 the item text, cell n the sub-item of column
// n+1; a missing cell is empty).
struct ReportTable {
    QStringList headers;
    std::vector<double> widths;
    std::vector<QStringList> rows;
};

// Where a column starts on a line of `lineUnits` units: S(c) for c = 1..n
// (entry c-1), the sum of the shares of columns 1..c, each share being the
// column's part of the total width, rounded half to even. A list whose
// widths add up to nothing gives every column an equal share.
std::vector<int> columnStarts(const std::vector<double>& widthsTwips, int lineUnits);

// How many rows a rows argument asks for out of `count`: 0 or anything not
// below the count means all, a negative number none.
int rowsToWrite(int rows, int count);

// A line-oriented target with a current column (1 at the start of a line).
class TextTarget {
public:
    virtual ~TextTarget() = default;
    // The characters go out; the column advances by the number shown.
    virtual void write(const QString& text) = 0;
    virtual void endLine() = 0;
    virtual int column() const = 0;
    // A report list: the heading line and `rows` rows, every line ended.
    virtual void writeList(const ReportTable& list, int rows) = 0;

    // Blanks up to column n; nothing when there; past it, a new line with
    // n-1 blanks. A column below 1 counts as 1. A target whose columns are
    // no characters (the printer) moves its own way.
    virtual void moveToColumn(int n);
    // A 16-bit number: a blank (or the minus sign), the digits, a blank.
    void writeNumber(int16_t value);
};

// Writes a report list on lines of 120 characters: the heading line filled
// to the last column start, an empty line, then the rows.
void WriteListViewToFile(const ReportTable& list, int rows, TextTarget& file);

// The report file being written: code-page text with CR LF line ends. In
// HTML form every ampersand and angle bracket of the texts becomes its
// entity, while columns count the characters as the page shows them.
class ReportFileTarget : public TextTarget {
public:
    explicit ReportFileTarget(bool html = false) : html_(html) {}
    void write(const QString& text) override;
    void endLine() override;
    int column() const override { return column_; }
    void writeList(const ReportTable& list, int rows) override { WriteListViewToFile(list, rows, *this); }
    // A fixed line of the page, written as it stands, then the line end.
    void writeFixedLine(const QString& line);
    QByteArray bytes() const;

private:
    bool html_;
    QString text_;
    int column_ = 1;
};

// The HTML form of a text: & < > as their entity references.
QString htmlEscaped(const QString& text);
