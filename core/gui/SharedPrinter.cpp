#include "core/gui/SharedPrinter.h"

#include <QCoreApplication>
#include <QPrinter>

namespace {
QPrinter* g_printer = nullptr;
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
