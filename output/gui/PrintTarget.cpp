#include "output/gui/PrintTarget.h"

#include "core/gui/SharedPrinter.h"

#include <algorithm>
#include <cmath>

#include "core/Screen.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace {
const double kEpsilon = 1e-6;

// The program's printer keeps its font from one printout to the next: a
// printout that changes it does not set it back. Another printer (a PDF
// of a test) starts in the default font each time.
QFont& sharedPrinterFont() {
    static QFont font;
    return font;
}
QFont startFont(const QPrinter& printer) { return &printer == &Printer() ? sharedPrinterFont() : QFont(); }
}  // namespace

PrintTarget::PrintTarget(QPrinter& printer, Mode mode)
    : printer_(printer), font_(startFont(printer)), measuring_(mode == Mode::Measure) {}

PrintTarget::~PrintTarget() { endDocument(); }

bool PrintTarget::begin() {
    if (failed_) return false;
    if (painter_ || measuring_) return true;
    if (&printer_ == &Printer() && !PrepareSharedPrintout()) {
        failed_ = cancelled_ = true;   // no PDF name given: nothing to print, nothing to report
        return false;
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        failed_ = true;
        painter_.reset();
        return false;
    }
    painter_->scale(scale_, scale_);
    painter_->setFont(font_);
    painter_->setPen(Qt::black);
    return true;
}

void PrintTarget::setScale(double factor) {
    if (factor > 0 && factor <= 1 && !painter_) scale_ = factor;
}

double PrintTarget::pageWidth() const { return printer_.width() / scale_; }
double PrintTarget::pageHeight() const { return printer_.height() / scale_; }

double PrintTarget::lineHeight() const { return QFontMetricsF(font_, &printer_).lineSpacing(); }

double PrintTarget::averageCharWidth() const {
    const double w = QFontMetricsF(font_, &printer_).averageCharWidth();
    return w > 0 ? w : 1;
}

void PrintTarget::newLineIfPastBottom() {
    // The surface goes on on a new page when a line would not fit.
    if (y_ > 0 && y_ + lineHeight() > pageHeight()) {
        if (painter_ && !printer_.newPage()) failed_ = true;
        y_ = 0;
    }
}

void PrintTarget::write(const QString& text) {
    if (!begin()) return;
    newLineIfPastBottom();
    if (failed_) return;
    const QFontMetricsF m(font_, &printer_);
    if (painter_) {
        painter_->setFont(font_);
        painter_->drawText(QPointF(x_, y_ + m.ascent()), text);
    }
    x_ += m.horizontalAdvance(text);
    widest_ = std::max(widest_, x_);
}

void PrintTarget::endLine() {
    if (!begin()) return;
    y_ += lineHeight();
    x_ = 0;
}

int PrintTarget::column() const { return int(std::floor(x_ / averageCharWidth() + kEpsilon)) + 1; }

void PrintTarget::moveToColumn(int n) {
    if (n < 1) n = 1;
    // A proportional text seldom ends on a column's edge: the column the
    // position is in is the current one, so a text that ends part-way into
    // column n is at n and the next text follows it on the same line.
    const int current = column();
    if (current == n) return;
    if (current > n) endLine();
    x_ = (n - 1) * averageCharWidth();
}

void PrintTarget::PrintListView(const ReportTable& list, int rows) {
    if (!begin()) return;
    const std::vector<int> starts = columnStarts(list.widths, int(pageWidth()));
    const int n = int(list.headers.size());
    for (int c = 0; c < n; ++c) {
        write(list.headers.at(c));
        x_ = c < int(starts.size()) ? starts[size_t(c)] : 0;
    }
    endLine();
    const int r = rowsToWrite(rows, int(list.rows.size()));
    for (int i = 0; i < r; ++i) {
        const QStringList& row = list.rows[size_t(i)];
        x_ = 0;
        write(row.value(0));
        for (int c = 1; c < n; ++c) {
            x_ = c - 1 < int(starts.size()) ? starts[size_t(c - 1)] : 0;
            write(row.value(c));
        }
        endLine();
    }
}

void PrintTarget::keepFont() {
    // a measuring pass leaves the printer's font to the printout itself
    if (&printer_ == &Printer() && !measuring_) sharedPrinterFont() = font_;
}

void PrintTarget::setFontName(const QString& name) {
    if (!name.isEmpty()) font_.setFamily(name);
    keepFont();
}

void PrintTarget::setFontSize(double points) {
    if (points > 0) font_.setPointSizeF(points);
    keepFont();
}

void PrintTarget::setBold(bool on) {
    font_.setBold(on);
    keepFont();
}

bool PrintTarget::endDocument() {
    // Nothing begun: nothing goes to the printer.
    const bool done = painter_ ? painter_->end() : !failed_;
    const bool begun = painter_ != nullptr;
    painter_.reset();
    failed_ = failed_ || !done;
    const QString where =
        printer_.outputFormat() == QPrinter::PdfFormat ? printer_.outputFileName() : printer_.printerName();
    if (&printer_ == &Printer() && (begun || failed_)) FinishSharedPrintout(begun && !failed_);
    // A printer that failed is said so once, never a cancelled PDF name.
    if (failed_ && !cancelled_ && !reported_) {
        reported_ = true;
        showMessage(QStringLiteral("Tallyforge cannot print on the following printer:\r\n\r\n") + where,
                    appTitle(), Icon::Exclamation, Buttons::Ok);
    }
    // A later output begins a document of its own.
    x_ = y_ = 0;
    return done;
}

bool printFittedToWidth(QPrinter& printer, const std::function<void(PrintTarget&)>& page) {
    double widest = 0;
    {
        PrintTarget measure(printer, PrintTarget::Mode::Measure);
        page(measure);
        widest = measure.widest();
    }
    PrintTarget out(printer);
    if (widest > printer.width()) out.setScale(printer.width() / widest);
    page(out);
    return out.endDocument();
}
