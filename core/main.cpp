#include <QApplication>
#include <QIcon>

#include "core/Screen.h"
#include "core/gui/ProgramIcon.h"
#include "core/gui/ProgramStart.h"
#include "core/gui/QtScreen.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(programIcon());
    // Outside a desktop session Qt knows no icon theme; the toolbar's
    // pictures come from the standard one when it is installed.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    QtScreen qtScreen;
    installScreen(&qtScreen);
    Main(&qtScreen);
    const int rc = QApplication::exec();
    installScreen(nullptr);
    return rc;
}
