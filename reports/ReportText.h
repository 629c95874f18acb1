#pragma once
// The text of the active report: the list writers, the text targets they
// write to, the header lines by window caption, the records prompt and
// the head-to-head grid text. Everything here works on plain descriptions
// of the window's lists and controls, so it needs no widgets.
#include <cstdint>
#include <optional>
#include <utility>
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

// A grid of the head-to-head window, read cell by cell.
class ReportGrid {
public:
    virtual ~ReportGrid() = default;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString cell(int row, int column) = 0;
};

// A grid held as rows of texts.
class TableGrid : public ReportGrid {
public:
    explicit TableGrid(std::vector<QStringList> rows = {}, int columns = -1);
    int rowCount() const override { return int(rows_.size()); }
    int columnCount() const override { return columns_; }
    QString cell(int row, int column) override;

private:
    std::vector<QStringList> rows_;
    int columns_;
};

// What the outputs read of the active report window, by control name.
// Each accessor gives nothing when the window has no such control.
class ReportSource {
public:
    virtual ~ReportSource() = default;
    virtual QString caption() const = 0;
    // ListView1 (n = 1) and ListView2 (n = 2).
    virtual std::optional<ReportTable> list(int n) = 0;
    // The shown text of a control: the chosen entry of a drop-down list, a
    // text box's text, the selected entry of a file list.
    virtual std::optional<QString> text(const QString& controlName) = 0;
    // A list box's entries with their selected state, first to last.
    virtual std::optional<std::vector<std::pair<QString, bool>>> entries(const QString& controlName) = 0;
    virtual ReportGrid* grid(const QString& controlName) = 0;
};

inline const QString kPlayerStatisticsCaption = QStringLiteral("Player Statistics Reports");
inline const QString kWeeklyTeamCaption = QStringLiteral("Weekly Team Report");
inline const QString kTeamStatisticsCaption = QStringLiteral("Team Statistics Report");
inline const QString kPlayerComparisonsCaption = QStringLiteral("Player Comparisons by Team");
inline const QString kHeadToHeadCaption = QStringLiteral("Head-to-Head Competition");

enum class RecordVerb { Print, Write };

// The records prompt of the player statistics window: 0 for every other
// caption; nothing when the answer is empty (cancelled) or its value does
// not fit 16 bits, which ends the command.
std::optional<int16_t> AskRecordLimit(const QString& caption, RecordVerb verb);

// Header lines, lists and line breaks of the window (or the head-to-head
// grid text). False when a control it needs was missing and the text
// ended there.
bool WriteReportText(ReportSource& source, TextTarget& target, int16_t recordLimit, const QString& longDate);
bool writeHeadToHeadText(TextTarget& target, ReportGrid* schedule, ReportGrid* matchups, ReportGrid* standings,
                         const QString& week, const QString& longDate);

// Today's date in the system's long date format.
QString todayLongDate();

// The two report files, whole.
QByteArray buildTextReportFile(ReportSource& source, int16_t recordLimit, const QString& leagueName,
                               const QString& longDate);
QByteArray buildHtmlReportFile(ReportSource& source, int16_t recordLimit, const QString& leagueName,
                               const QString& longDate);

// The two commands: records prompt, the save dialog in "Send Files", the
// whole file written at once. Nothing happens without a source. A file that
// cannot be written is reported in a "File Error" box with its path.
void PrintReportToTextFile(ReportSource* source);
void SaveReportAsHtmlFile(ReportSource* source);
