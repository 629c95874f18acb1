#include "reports/ReportText.h"

#include <array>

#include <QDate>
#include <QLocale>

#include "core/AtomicSave.h"
#include "core/Model.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Screen.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

TableGrid::TableGrid(std::vector<QStringList> rows, int columns) : rows_(std::move(rows)), columns_(columns) {
    if (columns_ < 0) {
        columns_ = 0;
        for (const auto& r : rows_) columns_ = std::max(columns_, int(r.size()));
    }
}

QString TableGrid::cell(int row, int column) {
    if (row < 0 || row >= int(rows_.size())) return QString();
    return rows_[row].value(column);
}

std::optional<int16_t> AskRecordLimit(const QString& caption, RecordVerb verb) {
    if (caption != kPlayerStatisticsCaption) return int16_t(0);
    const QString prompt = (verb == RecordVerb::Print ? QStringLiteral("Enter number of records to print:")
                                                      : QStringLiteral("Enter number of records to write:")) +
                           kCrLf + kCrLf + QStringLiteral("(enter 0 to print all)");
    const auto answer = screen().inputBox(prompt, QStringLiteral("Player Statistics"), QStringLiteral("25"));
    if (!answer || answer->isEmpty()) return std::nullopt;
    return toInt16(leadingValue(*answer));
}

QString todayLongDate() { return QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat); }

namespace {
// The rows of a four-column grid whose first cell is not empty, the other
// three cells at the given columns.
void writeGridRows(TextTarget& t, ReportGrid& grid, const std::array<int, 3>& columns) {
    for (int r = 0; r < grid.rowCount(); ++r) {
        const QString first = grid.cell(r, 0);
        if (first.isEmpty()) continue;
        t.write(first);
        for (int c = 0; c < 3; ++c) {
            t.moveToColumn(columns[c]);
            t.write(grid.cell(r, c + 1));
        }
        t.endLine();
    }
}
}  // namespace

bool writeHeadToHeadText(TextTarget& t, ReportGrid* schedule, ReportGrid* matchups, ReportGrid* standings,
                         const QString& week, const QString& longDate) {
    t.write(QStringLiteral("Standings ") + longDate);
    t.endLine();
    t.endLine();
    if (!standings) return false;
    writeGridRows(t, *standings, {30, 40, 50});
    t.endLine();
    t.write(QStringLiteral("Matchups for ") + week);
    t.endLine();
    t.endLine();
    if (!matchups) return false;
    writeGridRows(t, *matchups, {30, 40, 70});
    t.endLine();
    t.write(QStringLiteral("Head-to-Head Schedule"));
    t.endLine();
    t.endLine();
    if (!schedule) return false;
    if (schedule->rowCount() > 0) {
        t.write(QStringLiteral("Week"));
        for (int c = 1; c < schedule->columnCount(); ++c) {
            if (schedule->cell(0, c).isEmpty()) continue;
            t.moveToColumn(5 * c + 25);
            t.writeNumber(int16_t(c));
        }
        t.endLine();
    }
    for (int r = 1; r < schedule->rowCount(); ++r) {
        t.write(schedule->cell(r, 0));
        for (int c = 1; c < schedule->columnCount(); ++c) {
            const QString text = schedule->cell(r, c);
            if (text.isEmpty()) continue;
            t.moveToColumn(5 * c + 25);
            t.write(text);
        }
        t.endLine();
    }
    return true;
}

namespace {
// The header lines by caption; false when a control they read is missing.
bool writeHeader(ReportSource& s, TextTarget& t) {
    const QString caption = s.caption();
    auto text = [&s](const char* name) { return s.text(QString::fromLatin1(name)); };
    if (caption == kPlayerStatisticsCaption) {
        const auto file = text("File1");
        if (!file) return false;
        t.write(QStringLiteral("Player File:  ") + *file);
        t.endLine();
        t.write(QStringLiteral("Positions:    "));
        const auto positions = s.entries(QStringLiteral("lstPositions"));
        if (!positions) return false;
        for (const auto& [entry, selected] : *positions)
            if (selected) t.write(entry + QStringLiteral("  "));
    } else if (caption == kWeeklyTeamCaption) {
        const auto team = text("cboTeam");
        if (!team) return false;
        t.write(QStringLiteral("Team:   ") + *team);
        const auto week = text("cboWeek");
        if (!week) return false;
        t.write(QStringLiteral("     Week:   ") + *week);
        t.endLine();
        const auto total = text("txtScore(2)");
        if (!total) return false;
        t.write(QStringLiteral("Total Score:  ") + *total);
        const auto off = text("txtScore(0)");
        if (!off) return false;
        t.write(QStringLiteral("     Offense:   ") + *off);
        const auto def = text("txtScore(1)");
        if (!def) return false;
        t.write(QStringLiteral("     Defense:   ") + *def);
    } else if (caption == kTeamStatisticsCaption) {
        const auto team = text("cboTeam");
        if (!team) return false;
        t.write(QStringLiteral("Team:   ") + *team);
    } else if (caption == kPlayerComparisonsCaption) {
        const auto team = text("cboTeam");
        if (!team) return false;
        t.write(QStringLiteral("Team:   ") + *team);
        const auto week = text("cboWeek");
        if (!week) return false;
        t.write(QStringLiteral("     Status Shown for Week:   ") + *week);
        t.endLine();
    }
    return true;
}
}  // namespace

bool WriteReportText(ReportSource& s, TextTarget& t, int16_t recordLimit, const QString& longDate) {
    if (s.caption() == kHeadToHeadCaption) {
        const auto week = s.text(QStringLiteral("cboWeek"));
        if (!week) return false;
        return writeHeadToHeadText(t, s.grid(QStringLiteral("Grid1")), s.grid(QStringLiteral("Grid2")),
                                   s.grid(QStringLiteral("Grid3")), *week, longDate);
    }
    const auto list1 = s.list(1);
    if (!list1) return true;
    if (!writeHeader(s, t)) return false;
    t.endLine();
    t.endLine();
    t.writeList(*list1, recordLimit);
    t.endLine();
    t.endLine();
    const auto list2 = s.list(2);
    if (!list2) return true;
    t.writeList(*list2, recordLimit);
    return true;
}

QByteArray buildTextReportFile(ReportSource& source, int16_t recordLimit, const QString& leagueName,
                               const QString& longDate) {
    ReportFileTarget file(false);
    file.writeFixedLine(QStringLiteral("Tallyforge"));
    file.writeFixedLine(source.caption() + QStringLiteral(" - ") + leagueName);
    file.writeFixedLine(QString());
    WriteReportText(source, file, recordLimit, longDate);
    return file.bytes();
}

QByteArray buildHtmlReportFile(ReportSource& source, int16_t recordLimit, const QString& leagueName,
                               const QString& longDate) {
    ReportFileTarget page(true);
    for (const char* line : {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\" > ", "", "<HTML>", "", "<HEAD>",
                             "<TITLE>Tallyforge Report</TITLE>", "<META NAME=\"GENERATOR\" CONTENT=\"Tallyforge\">",
                             "<META NAME=\"FORMATTER\" CONTENT=\"Tallyforge\">", "</HEAD>",
                             "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000080\" >", "",
                             "<H3><FONT FACE=\"Arial\" Color=\"#800000\" > "})
        page.writeFixedLine(QString::fromLatin1(line));
    page.writeFixedLine(htmlEscaped(source.caption() + QStringLiteral(" - ") + leagueName) +
                        QStringLiteral("</FONT></H3>"));
    for (const char* line : {"<HR Color=\"#800000\" > ", "", "<PRE>"}) page.writeFixedLine(QString::fromLatin1(line));
    // A report text that fails ends the page where it stopped: the closing
    // lines would pass a broken page off as a whole one.
    if (!WriteReportText(source, page, recordLimit, longDate)) return page.bytes();
    for (const char* line : {"</PRE>", "<HR Color=\"#800000\" > ", "<I>This report created by Tallyforge software.</I>",
                             "</BODY>", "</HTML>"})
        page.writeFixedLine(QString::fromLatin1(line));
    return page.bytes();
}

namespace {
void writeReportFile(ReportSource* source, bool html) {
    if (!source) return;
    const auto limit = AskRecordLimit(source->caption(), RecordVerb::Print);
    if (!limit) return;
    const auto path =
        html ? screen().saveFileName(QStringLiteral("Save Report as an HTML File"), appPath(QStringLiteral("\\Send Files")),
                                     QStringLiteral("HTML Files (*.htm *.html);;All Files (*)"), QString())
             : screen().saveFileName(QStringLiteral("Print Active Report to a Text File"),
                                     appPath(QStringLiteral("\\Send Files")),
                                     QStringLiteral("Text Files (*.txt);;All Files (*)"), QString());
    if (!path || path->isEmpty()) {
        screen().status(League.LeagueName);
        return;
    }
    const QString date = todayLongDate();
    const QByteArray bytes = html ? buildHtmlReportFile(*source, *limit, League.LeagueName, date)
                                  : buildTextReportFile(*source, *limit, League.LeagueName, date);
    QString why;
    if (!saveWholeFile(*path, bytes, &why)) showCannotWrite(*path, why);
}
}  // namespace

void PrintReportToTextFile(ReportSource* source) { writeReportFile(source, false); }
void SaveReportAsHtmlFile(ReportSource* source) { writeReportFile(source, true); }
