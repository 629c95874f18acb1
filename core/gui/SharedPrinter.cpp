#include "core/gui/SharedPrinter.h"

#include <QCoreApplication>
#include <QPrinter>

#include "core/Paths.h"
#include "core/Screen.h"

namespace {
QPrinter* g_printer = nullptr;
bool g_askedName = false;
void dropPrinter() {
    delete g_printer;
    g_printer = nullptr;
}
}  // namespace

QPrinter& Printer() {
    if (!g_printer) {
        g_printer = new QPrinter(QPrinter::HighResolution);
        qAddPostRoutine(dropPrinter);  // gone before the application is
    }
    return *g_printer;
}

bool PrepareSharedPrintout() {
    QPrinter& p = Printer();
    // A PDF printer without a file name cannot begin a document at all.
    if (p.outputFormat() != QPrinter::PdfFormat || !p.outputFileName().isEmpty()) return true;
    const auto path = screen().saveFileName(QStringLiteral("Print to a PDF File"), appPath(QStringLiteral("\\Send Files")),
                                            QStringLiteral("PDF Files (*.pdf);;All Files (*)"), QString());
    if (!path || path->isEmpty()) return false;
    p.setOutputFileName(*path);
    g_askedName = true;
    return true;
}

void FinishSharedPrintout() {
    if (!g_askedName) return;
    g_askedName = false;
    Printer().setOutputFileName(QString());
}
