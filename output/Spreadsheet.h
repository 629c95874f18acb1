#pragma once
// The spreadsheet the report and roster exports write into: one new
// workbook's first sheet, filled cell by cell, with column widths, fonts,
// bold and alignments, and handed to the user when made visible. The sheet
// is held in memory and written as an .xlsx file (libxlsxwriter) when it is
// shown; the desktop's program for such files then opens it.
#include <map>
#include <optional>
#include <utility>

#include <QString>

// Horizontal alignments by the spreadsheet's own numbers.
enum class CellAlign : int { Right = -4152, Center = -4108 };

class Spreadsheet {
public:
    // `fileStem` names the shown file: "<stem> <n>.xlsx" in the temporary folder.
    explicit Spreadsheet(QString fileStem = QStringLiteral("Tallyforge Report"));

    // The content of a cell (rows and columns from 1), as typed: a text that
    // holds a number becomes that number, any other text stays text, also a
    // text that begins with "=" (names come from exchanged files: never a
    // formula). An empty text empties the cell.
    void setFormula(int row, int column, const QString& text);
    QString formula(int row, int column) const;

    // Formats of whole columns, whole rows and single cells. A cell takes
    // each setting from itself, else from its row, else from its column.
    void setColumnWidth(int firstColumn, int lastColumn, double width);
    void setColumnFont(int firstColumn, int lastColumn, const QString& name, double size);
    void setColumnAlignment(int column, CellAlign align);
    void setRowAlignment(int row, CellAlign align);
    void setRowBold(int row, bool bold);
    void setCellAlignment(int row, int column, CellAlign align);
    void setCellBold(int row, int column, bool bold);
    // Fits each column of the range to the widest text it holds now, in the
    // column's font; a column without text keeps its width.
    void autoFitColumns(int firstColumn, int lastColumn);

    // Writes the workbook to a path (false and the reason on failure).
    bool saveAs(const QString& path, QString* why = nullptr) const;
    // Makes it visible: written to a new file in the temporary folder and
    // opened in the desktop's program through the screen. False when the
    // file cannot be written or no program opens it. `shownPath` gets the
    // file's path once written.
    bool show(QString* shownPath = nullptr) const;

    double columnWidth(int column) const;

    struct Style {
        std::optional<bool> bold;
        std::optional<CellAlign> align;
        std::optional<QString> fontName;
        std::optional<double> fontSize;
    };

private:
    Style effective(int row, int column) const;

    QString stem_;
    std::map<std::pair<int, int>, QString> cells_;
    std::map<int, double> widths_;
    std::map<int, Style> columns_, rows_;
    std::map<std::pair<int, int>, Style> cellStyles_;
};

// The message when the workbook cannot be made or shown.
void showCannotLocateExcel();
