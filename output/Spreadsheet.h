#pragma once
// The spreadsheet the report and roster exports write into: one new
// workbook's first sheet, filled cell by cell, with column widths, fonts,
// bold and alignments, and handed to the user when made visible. The sheet
// is held in memory and written as an .xlsx file (libxlsxwriter) when it is
// shown, in a folder only the user can read; the desktop's program for such
// files then opens it.
#include <map>
#include <optional>
#include <utility>

#include <QString>

// Horizontal alignments by the spreadsheet's own numbers.
enum class CellAlign : int { Right = -4152, Center = -4108 };

class Spreadsheet {
public:
    // `fileStem` names the shown file: "<stem> <n>.xlsx".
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

    // Writes the workbook to a path (false and the reason on failure);
    // libxlsxwriter keeps its own temporaries in `scratchFolder` (the
    // system's temporary folder when empty).
    bool saveAs(const QString& path, QString* why = nullptr, const QString& scratchFolder = QString()) const;

    // What became of a workbook to be shown.
    struct Shown {
        bool written = false;   // complete, under its numbered name
        bool opened = false;    // a program took it
        QString path;           // its numbered name (the one meant, when it was not written)
        QString error;          // why it was not written
    };
    // Makes it visible: "<stem> <n>.xlsx", n the first number free, in the
    // user's private folder (output/PrivateFolder), mode 0600, then opened in
    // the desktop's program through the screen. The workbook is written
    // under a temporary name in a work folder of its own there (with
    // libxlsxwriter's temporaries), read back whole, and only then given its
    // name, never over a name that stands there; a failure removes all it
    // wrote. Work folders that a cut-off export of a finished run left are
    // removed first.
    Shown show() const;
    // show(), and the message when it failed: a workbook that could not be
    // written is a "File Error" naming it and the reason, one that no
    // program opens "Tallyforge cannot locate Excel". Either way the status
    // text is the league name again (before a message). True when shown.
    bool showOrReport() const;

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

// The message when no program shows the workbook, or when no workbook can
// be made of what a window shows.
void showCannotLocateExcel();
