#include "core/gui/ProgramStart.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <thread>

#include <QApplication>
#include <QBackingStore>
#include <QDBusConnection>
#include <QDir>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QImageIOPlugin>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QPointer>
#include <QThreadPool>

#include <fontconfig/fontconfig.h>

#include "core/Model.h"
#include "core/ProgramSettings.h"
#include "core/Screen.h"
#include "core/StartUp.h"
#include "core/frmKVR.h"
#include "core/frmSplash.h"
#include "core/gui/ProgramIcon.h"
#include "core/gui/QtScreen.h"
#include "core/gui/WindowHelpers.h"

namespace {

// The first paint of a window the size of the screen writes some megabytes
// of fresh memory and stops at every new page of it. Once the main window
// has its place, its native window and pixel memory are made and a helper
// brings the pages in beside the league load and the first paint, which
// then mostly finds them ready. The pages' contents stay as they are, and
// the helper touches nothing else: should the memory be given back first,
// the request fails or brings in pages of whatever took its place.
void prepareWindowMemory(QWidget* window) {
#ifdef MADV_POPULATE_WRITE
    // Only the X11 backing store holds its image once it is sized; elsewhere
    // the paint device exists only while a paint runs.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    window->winId();
    QBackingStore* store = window->backingStore();
    if (!store || window->size().isEmpty()) return;
    store->resize(window->size());
    const auto* image = dynamic_cast<const QImage*>(store->paintDevice());
    if (!image || image->isNull()) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(image->constBits());
    const auto end = begin + static_cast<std::uintptr_t>(image->sizeInBytes());
    const auto first = begin & ~(static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)) - 1);
    std::thread([first, end] { madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE); }).detach();
#else
    (void)window;
#endif
}

// The image format plugins Qt itself would load from its plugin folder (the
// menu bar's first picture loads them all): files whose plugin data Qt
// accepts and that read images. Only their data is read here.
QList<QByteArray> imageFormatPlugins() {
    const QDir dir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats"));
    QList<QByteArray> files;
    for (const QString& name : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
        const QPluginLoader plugin(dir.filePath(name));
        if (plugin.metaData().value(QLatin1String("IID")).toString() ==
            QLatin1String(QImageIOHandlerFactoryInterface_iid))
            files.append(QFile::encodeName(plugin.fileName()));
    }
    return files;
}

// Work of the system's libraries that start-up needs and that needs nothing
// of Qt: the font configuration (some fifty files of the system's and the
// font caches) and the opening of the image format plugins. It runs beside
// the connection to the display, which takes longer, and is finished before
// the first window is made. It uses no Qt object: the first thread to make
// one would be taken for the program's main thread.
void prepareLibraries(bool fontConfiguration, const QList<QByteArray>& plugins) {
    if (fontConfiguration) FcInit();
    // Qt opens the same files again and keeps them, as these handles do
    for (const QByteArray& file : plugins) dlopen(file.constData(), RTLD_LAZY | RTLD_LOCAL);
}

// Start-up's helpers on X11, begun once the application object exists, and
// waited for where their work is first needed: the session bus connection
// (for the accessibility bridge, which the first text set starts) and
// the pictures: the program icon's sizes, then the toolbar's theme pictures
// (read while this thread loads the fonts and builds the splash window; no
// event is handled until both are done, so nothing else uses the icon theme
// meanwhile, not even a change of theme).
// Main on its own, as the tests call it, finds none running.
std::thread busHelper;
std::thread picturesHelper;

void waitFor(std::thread& helper) {
    if (helper.joinable()) helper.join();
}

// Should start-up end early (an exception), the helpers are done before the
// application object they use goes.
struct HelpersDone {
    HelpersDone() = default;
    HelpersDone(const HelpersDone&) = delete;
    HelpersDone& operator=(const HelpersDone&) = delete;
    ~HelpersDone() {
        waitFor(busHelper);
        waitFor(picturesHelper);
    }
};

// Qt's own icon engine may read the theme's pictures in a helper thread. A
// platform theme plugin may bring an engine of its own, which need not allow
// it: Qt's engine is the one used when the program names the theme, or when
// no such plugin is installed.
bool themeIconsAreQtsOwn(bool themeNamedHere) {
    if (themeNamedHere) return true;
    for (const QString& path : QCoreApplication::libraryPaths())
        if (!QDir(path + QStringLiteral("/platformthemes")).entryList({QStringLiteral("*.so")}, QDir::Files).isEmpty())
            return false;
    return true;
}

// What the application needs before its first window; true when it names
// the icon theme itself.
bool prepareApplication() {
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
    const bool nameTheme = QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor");
    if (nameTheme) QIcon::setThemeName(QStringLiteral("Adwaita"));
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    // A theme picture's first pixmap passes through the style, with the
    // application palette: both are made here, in this thread, before the
    // pictures helper starts.
    QApplication::style();
    QGuiApplication::palette();
    return nameTheme;
}

}  // namespace

frmKVR* Main(QtScreen* qtScreen) {
    // The splash's first text starts the accessibility bridge, which waits
    // for the session bus connection the bus helper is opening; the window's
    // controls are made before that.
    QPointer<frmSplash> splash = new frmSplash;
    splash->setAttribute(Qt::WA_QuitOnClose, false);  // its close never ends the program
    waitFor(busHelper);
    waitFor(picturesHelper);  // the icon theme is this thread's again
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
    prepareWindowMemory(main);
    loadDefaultLeague();

    if (splash) splash->close();
    main->show();
    return main;
}

int RunProgram(int& argc, char** argv, const std::function<void(frmKVR*)>& shown) {
    // The font configuration reads the environment and the locale while the
    // application object sets them up. Qt sets the locale from the
    // environment first thing; it is done here before the helper starts.
    // Started from a desktop launcher, the display connection takes the
    // launch's id out of the environment: the font configuration is then
    // left to the first text, as it would be without the helper.
    std::setlocale(LC_ALL, "");
    const bool environmentStays = !qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID");
    std::thread libraries(prepareLibraries, environmentStays, imageFormatPlugins());
    QApplication app(argc, argv);
    libraries.join();
    const bool themeNamedHere = prepareApplication();
    // On X11 the first text set starts the accessibility bridge, which waits
    // for a session bus connection (and, where no bus runs, for one to be
    // started). That connection is opened by a helper, and the pictures are
    // drawn and read by another, while this thread loads the fonts the first
    // windows need (font engines are kept for the thread that loads them)
    // and builds the splash window.
    const HelpersDone helpersDone;
    const bool helpers = QGuiApplication::platformName() == QLatin1String("xcb");
    const bool toolbarAside = helpers && themeIconsAreQtsOwn(themeNamedHere);
    if (helpers) {
        busHelper = std::thread([] { QDBusConnection::sessionBus(); });
        picturesHelper = std::thread([toolbarAside] {
            prepareProgramIcon();
            if (toolbarAside) frmKVR::prepareToolbarPictures();
        });
    }
    if (!toolbarAside) frmKVR::prepareToolbarPictures();
    for (const QFont& font : {frmSplash::productFont(), frmSplash::versionFont(), QApplication::font()})
        QFontMetrics(font).height();
    QtScreen qtScreen;
    installScreen(&qtScreen);
    frmKVR* main = Main(&qtScreen);
    if (shown) shown(main);
    const int rc = QApplication::exec();
    installScreen(nullptr);
    return rc;
}
