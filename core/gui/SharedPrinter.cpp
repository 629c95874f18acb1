#include "core/gui/SharedPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include "core/Paths.h"
#include "core/Screen.h"

namespace {
QPrinter* g_printer = nullptr;
bool g_askedName = false;
QString g_setupName;   // the printer's file name before the one asked for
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
    if (p.outputFormat() != QPrinter::PdfFormat) return true;
    const auto path = screen().saveFileName(QStringLiteral("Print to a PDF File"), appPath(QStringLiteral("\\Send Files")),
                                            QStringLiteral("PDF Files (*.pdf);;All Files (*)"), QString());
    if (!path || path->isEmpty()) return false;
    QString name = *path;
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".pdf");
    g_setupName = p.outputFileName();
    p.setOutputFileName(name);
    g_askedName = true;
    return true;
}

void FinishSharedPrintout(bool written) {
    if (!g_askedName) return;
    g_askedName = false;
    const QString file = Printer().outputFileName();
    Printer().setOutputFileName(g_setupName);
    if (written) screen().status(QStringLiteral("Printed to ") + QDir::toNativeSeparators(file));
}
