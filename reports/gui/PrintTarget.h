#pragma once
// The printer as a text target: text flows down the page line by line in
// the current font, a new page begins when a line would run past the
// bottom, and a column is the average character width of the current font.
// The document begins with the first output and ends with endDocument().
#include <memory>

#include <QFont>
#include <QString>

#include "reports/ReportText.h"

class QPainter;
class QPrinter;

class PrintTarget : public TextTarget {
public:
    explicit PrintTarget(QPrinter& printer);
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
    // program's printer, where no printer is installed, the document
    // becomes a PDF file that the user names when it begins; cancelling
    // that prints nothing and says nothing.
    bool endDocument();
    // Whether the printer could take the document (false once it failed).
    bool ok() const { return !failed_; }
    bool cancelled() const { return cancelled_; }

private:
    bool begin();
    double lineHeight() const;
    double averageCharWidth() const;
    void newLineIfPastBottom();
    void keepFont();

    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    double x_ = 0;   // print position in device units, 0 at the left edge
    double y_ = 0;   // top of the current line
    bool failed_ = false;
    bool cancelled_ = false;
    bool reported_ = false;
};
