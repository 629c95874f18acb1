#pragma once
// The text of the active report: the header lines by window caption, the
// records prompt and the head-to-head grid text, written to the text
// targets of output/TextTarget.h. Everything here works on plain
// descriptions of the window's lists and controls, so it needs no widgets.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "output/TextTarget.h"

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
