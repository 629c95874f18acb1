#pragma once
// A workbook file read back with Python's openpyxl (python3-openpyxl):
// every cell's value and kind, bold, alignment and font, and the column
// widths, as the spreadsheet program would see them.
#include <map>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

struct WorkbookCell {
    QString value;
    QString kind;   // "n" number, "s" text
    bool bold = false;
    QString align;  // "right", "center" or empty
    QString font;
    double size = 0;
};

struct Workbook {
    bool ok = false;
    QString error;
    std::map<QString, WorkbookCell> cells;   // by address, "A1"
    std::map<QString, double> widths;        // by column letters, where set
    std::map<int, QString> rowAligns;        // alignment of whole rows, where set

    bool has(const QString& address) const { return cells.count(address) > 0; }
    WorkbookCell at(const QString& address) const {
        const auto it = cells.find(address);
        return it == cells.end() ? WorkbookCell{} : it->second;
    }
    double width(const QString& column) const {
        const auto it = widths.find(column);
        return it == widths.end() ? -1 : it->second;
    }
};

// The Python that has openpyxl: Debian's own first.
inline QString openpyxlPython() {
    for (const QString& candidate : {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable("python3")}) {
        if (candidate.isEmpty()) continue;
        QProcess p;
        p.start(candidate, {"-c", "import openpyxl"});
        if (p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return candidate;
    }
    return QString();
}

inline Workbook readWorkbook(const QString& path) {
    static const char* script = R"py(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
cells = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is None:
            continue
        cells[c.coordinate] = {"value": str(c.value), "kind": c.data_type, "bold": bool(c.font.b),
                               "align": c.alignment.horizontal or "", "font": c.font.name or "",
                               "size": float(c.font.sz or 0)}
widths = {}
for key, dim in ws.column_dimensions.items():
    if dim.width is None:
        continue
    for i in range(dim.min or 0, (dim.max or 0) + 1):
        if i > 0:
            widths[openpyxl.utils.get_column_letter(i)] = dim.width
rows = {}
for key, dim in ws.row_dimensions.items():
    if dim.customFormat and dim.alignment.horizontal:
        rows[str(key)] = dim.alignment.horizontal
print(json.dumps({"cells": cells, "widths": widths, "rows": rows}))
)py";
    Workbook out;
    const QString python = openpyxlPython();
    if (python.isEmpty()) {
        out.error = QStringLiteral("no python3 with openpyxl");
        return out;
    }
    QProcess p;
    p.start(python, {"-c", QString::fromLatin1(script), path});
    p.waitForFinished(60000);
    const QJsonDocument doc = QJsonDocument::fromJson(p.readAllStandardOutput());
    if (!doc.isObject()) {
        out.error = QString::fromUtf8(p.readAllStandardError());
        return out;
    }
    const QJsonObject cells = doc.object().value("cells").toObject();
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const QJsonObject c = it.value().toObject();
        out.cells[it.key()] = {c.value("value").toString(), c.value("kind").toString(), c.value("bold").toBool(),
                               c.value("align").toString(), c.value("font").toString(), c.value("size").toDouble()};
    }
    const QJsonObject widths = doc.object().value("widths").toObject();
    for (auto it = widths.begin(); it != widths.end(); ++it) out.widths[it.key()] = it.value().toDouble();
    const QJsonObject rows = doc.object().value("rows").toObject();
    for (auto it = rows.begin(); it != rows.end(); ++it) out.rowAligns[it.key().toInt()] = it.value().toString();
    out.ok = true;
    return out;
}
