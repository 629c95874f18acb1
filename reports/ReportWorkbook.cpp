#include "reports/ReportWorkbook.h"

#include "core/Model.h"
#include "core/Screen.h"

namespace {
// A list's heading row and its rows 1..count from sheet row `top`.
void writeList(Spreadsheet& sheet, const ReportTable& list, int top, int count) {
    for (int c = 0; c < list.headers.size(); ++c) sheet.setFormula(top, c + 1, list.headers.at(c));
    const int columns = int(list.headers.size());
    for (int i = 1; i <= count && i <= int(list.rows.size()); ++i) {
        const QStringList& row = list.rows[size_t(i - 1)];
        sheet.setFormula(top + i, 1, row.value(0));
        for (int j = 1; j < columns; ++j) sheet.setFormula(top + i, 1 + j, row.value(j));
    }
}

void append(Spreadsheet& sheet, int row, const QString& text) {
    sheet.setFormula(row, 1, sheet.formula(row, 1) + text);
}

// A2 and A3 by the window's kind; false when a control they read is missing.
bool writeHeaderCells(ReportSource& s, Spreadsheet& sheet) {
    const QString caption = s.caption();
    auto text = [&s](const char* name) { return s.text(QString::fromLatin1(name)); };
    if (caption == kPlayerStatisticsCaption) {
        sheet.setColumnWidth(1, 1, 14);
        const auto file = text("File1");
        if (!file) return false;
        sheet.setFormula(2, 1, QStringLiteral("Player File:  ") + *file);
        sheet.setFormula(3, 1, QStringLiteral("Positions:    "));
        const auto positions = s.entries(QStringLiteral("lstPositions"));
        if (!positions) return false;
        for (const auto& [entry, selected] : *positions)
            if (selected) append(sheet, 3, entry + QStringLiteral("  "));
    } else if (caption == kWeeklyTeamCaption) {
        sheet.setColumnWidth(1, 1, 14);
        const auto team = text("cboTeam");
        if (!team) return false;
        sheet.setFormula(2, 1, QStringLiteral("Team:   ") + *team);
        const auto week = text("cboWeek");
        if (!week) return false;
        append(sheet, 2, QStringLiteral("     Week:   ") + *week);
        const auto total = text("txtScore(2)");
        if (!total) return false;
        sheet.setFormula(3, 1, QStringLiteral("Total Score:  ") + *total);
        const auto off = text("txtScore(0)");
        if (!off) return false;
        append(sheet, 3, QStringLiteral("     Offense:   ") + *off);
        const auto def = text("txtScore(1)");
        if (!def) return false;
        append(sheet, 3, QStringLiteral("     Defense:   ") + *def);
    } else if (caption == kTeamStatisticsCaption) {
        const auto team = text("cboTeam");
        if (!team) return false;
        sheet.setFormula(2, 1, QStringLiteral("Team:   ") + *team);
    }
    return true;
}
}  // namespace

bool fillReportWorkbook(ReportSource& s, Spreadsheet& sheet, int16_t recordLimit, const QString& leagueName) {
    sheet.setColumnWidth(1, 1, 18);
    sheet.setCellBold(1, 1, true);
    sheet.setFormula(1, 1, leagueName + QStringLiteral("   ") + s.caption());
    if (!writeHeaderCells(s, sheet)) return false;

    const auto list1 = s.list(1);
    if (!list1) return false;
    const int rows1 = int(list1->rows.size());
    int n = recordLimit;
    if (n != 0 && rows1 < n) n = rows1;
    if (n == 0) n = rows1;

    sheet.setColumnAlignment(3, CellAlign::Right);
    sheet.setRowAlignment(5, CellAlign::Right);
    sheet.setCellAlignment(5, 1, CellAlign::Center);
    writeList(sheet, *list1, 5, n);

    // List 2 stands below the whole of list 1, however many rows were written.
    const int h = rows1 + 7;
    sheet.setRowAlignment(h, CellAlign::Right);
    sheet.setCellAlignment(h, 1, CellAlign::Center);
    const auto list2 = s.list(2);
    if (list2) writeList(sheet, *list2, h, int(list2->rows.size()));
    return true;
}

void WriteReportWorkbook(ReportSource* source) {
    screen().status(QStringLiteral("Loading Excel..."));
    ProcessEvents(1);
    if (!source) {
        screen().status(League.LeagueName);
        return;
    }
    const auto limit = AskRecordLimit(source->caption(), RecordVerb::Write);
    if (!limit) {
        screen().status(League.LeagueName);
        return;
    }
    Spreadsheet sheet(QStringLiteral("Tallyforge Report"));
    screen().status(QStringLiteral("Writing Excel Workbook..."));
    ProcessEvents(1);
    // An unfinished workbook is not shown: the message says the export failed.
    if (!fillReportWorkbook(*source, sheet, *limit, League.LeagueName)) {
        showCannotLocateExcel();
        return;
    }
    sheet.showOrReport();
}
