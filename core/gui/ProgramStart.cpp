#include "core/gui/ProgramStart.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QThreadPool>

#include <fontconfig/fontconfig.h>

#include <thread>

#include "core/Model.h"
#include "core/ProgramSettings.h"
#include "core/Screen.h"
#include "core/StartUp.h"
#include "core/frmKVR.h"
#include "core/frmSplash.h"
#include "core/gui/ProgramIcon.h"
#include "core/gui/QtScreen.h"
#include "core/gui/WindowHelpers.h"

frmKVR* Main(QtScreen* qtScreen) {
    QPointer<frmSplash> splash = new frmSplash;
    splash->setAttribute(Qt::WA_QuitOnClose, false);  // its close never ends the program
    ShowFormCentered(splash, 0);
    // Every window from here on carries the program icon. The splash has no
    // title bar and no task bar entry, so it is shown before the icon is set
    // and is spared drawing and sending the icon in all its sizes.
    QApplication::setWindowIcon(programIcon());

    setAppDirFromWorkingDirectory();

    // the main window loads hidden and registers its child-window area
    auto* main = new frmKVR;
    main->setAttribute(Qt::WA_DeleteOnClose);
    if (qtScreen) {
        QPointer<frmKVR> target = main;
        qtScreen->setStatusSink([target](const QString& text) {
            if (target) target->setStatusText(text);
        });
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProcessEvents(1);  // the splash window paints
    CreateWorkingDirectories();
    LoadProgramSettings();
    QApplication::restoreOverrideCursor();  // the league loader keeps its own pointer

    main->setStatusText(League.LeagueName);
    loadDefaultLeague();

    if (splash) splash->close();
    main->show();
    return main;
}

frmKVR* StartProgram(QtScreen& qtScreen) {
    // The menus stand in the main window, whose active child may replace
    // them; no desktop-wide menu bar is asked for (asking starts a session
    // bus connection before the first paint).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The program works in one thread. Qt's painting splits wide fills over
    // the shared thread pool, which for these small windows costs more than
    // it saves: the first toolbar paint alone started a thread per segment.
    // One helper thread keeps the split possible and its start cheap.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // Outside a desktop session Qt knows no icon theme; the toolbar's
    // pictures come from the standard one when it is installed.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    installScreen(&qtScreen);
    return Main(&qtScreen);
}

int RunProgram(int& argc, char** argv, const std::function<void(frmKVR*)>& shown) {
    // Before the first text can be measured, the font configuration must be
    // read: some fifty files of the system's, and the font caches. That
    // needs nothing of Qt, so it runs beside the connection to the display,
    // which takes longer, and is finished before the first window is made.
    std::thread fontConfiguration([] { FcInit(); });
    QApplication app(argc, argv);
    fontConfiguration.join();
    QtScreen qtScreen;
    frmKVR* main = StartProgram(qtScreen);
    if (shown) shown(main);
    const int rc = QApplication::exec();
    installScreen(nullptr);
    return rc;
}
