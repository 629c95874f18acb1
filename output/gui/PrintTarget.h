#pragma once
// The printer as a text target: text flows down the page line by line in
// the current font, a new page begins when a line would run past the
// bottom, and a column is the average character width of the current font.
// The document begins with the first output and ends with endDocument().
#include <functional>
#include <memory>

#include <QFont>
#include <QString>

#include "output/TextTarget.h"

class QPainter;
class QPrinter;

class PrintTarget : public TextTarget {
public:
    // Measure lays the text out in the printer's units without printing
    // anything, to learn how wide it runs.
    enum class Mode { Print, Measure };
    explicit PrintTarget(QPrinter& printer, Mode mode = Mode::Print);
    ~PrintTarget() override;   // ends the document when it is still open

    void write(const QString& text) override;
    void endLine() override;
    int column() const override;
    void moveToColumn(int n) override;
    // The header line and `rows` rows, the columns spread over the
    // printable width by their share of the list's width; no empty line.
    void writeList(const ReportTable& list, int rows) override { PrintListView(list, rows); }
    void PrintListView(const ReportTable& list, int rows);

    // The current font; the next text is printed in it. On the program's
    // printer it starts as the last printout left it, and a change stays.
    QFont font() const { return font_; }
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setBold(bool on);

    // Hands the document to the printer (nothing when nothing was begun);
    // false when the printer failed, which a message box then says. On the
    // program's printer, where it writes a PDF file, the user names the
    // file each time a document begins; cancelling that prints nothing and
    // says nothing.
    bool endDocument();
    // Whether the printer could take the document (false once it failed).
    bool ok() const { return !failed_; }
    bool cancelled() const { return cancelled_; }

    // The rightmost print position any text has reached, in printer units.
    double widest() const { return widest_; }
    // Everything is drawn smaller by `factor` (0 < factor <= 1); columns,
    // lines and the page still count in the printer's unscaled units, so the
    // page holds 1/factor times as much. Set before the first output.
    void setScale(double factor);

private:
    bool begin();
    double lineHeight() const;
    double averageCharWidth() const;
    void newLineIfPastBottom();
    void keepFont();
    double pageWidth() const;
    double pageHeight() const;

    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    double x_ = 0;   // print position in device units, 0 at the left edge
    double y_ = 0;   // top of the current line
    double widest_ = 0;
    double scale_ = 1;
    bool measuring_ = false;
    bool failed_ = false;
    bool cancelled_ = false;
    bool reported_ = false;
};

// Prints a page laid out in fixed columns that may run past the printable
// width (the rosters of many teams side by side): it is laid out once to
// measure it and, only when its widest line would be cut off at the right
// edge, printed smaller so that it fits the width. False when the printer
// failed.
bool printFittedToWidth(QPrinter& printer, const std::function<void(PrintTarget&)>& page);
