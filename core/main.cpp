#include <QApplication>

#include "core/Screen.h"
#include "core/gui/ProgramStart.h"
#include "core/gui/QtScreen.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QtScreen qtScreen;
    StartProgram(qtScreen);
    const int rc = QApplication::exec();
    installScreen(nullptr);
    return rc;
}
