#include "core/frmKVR.h"

#include <optional>

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>

#include "configuration/frmDataFormat.h"
#include "configuration/frmScoring.h"
#include "configuration/frmSetup.h"
#include "communications/frmReceiveFiles.h"
#include "communications/frmSendFiles.h"
#include "core/Model.h"
#include "core/Screen.h"
#include "communications/frmComm.h"
#include "communications/frmDownload.h"
#include "core/ExternalPrograms.h"
#include "core/ReportMenuItems.h"
#include "core/WindowArrangement.h"
#include "core/frmAbout.h"
#include "core/frmLoadLeague.h"
#include "core/frmTextEditor.h"
#include "core/gui/ProgramIcon.h"
#include "core/gui/SharedPrinter.h"
#include "core/gui/WindowHelpers.h"
#include "processing/frmDataImport.h"
#include "processing/frmPlayerFile.h"
#include "processing/frmPlayerList.h"
#include "processing/frmRosters.h"
#include "processing/frmTeamRoster.h"
#include "reports/frmReportMenu.h"
#include "reports/ReportFrame.h"
#include "reports/gui/ReportAppearance.h"
#include "reports/gui/ReportOutputs.h"

namespace {
QAction* addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

QMenu* addMenu(QMenuBar* bar, QWidget* owner, const char* name, const QString& caption) {
    auto* m = new QMenu(caption, owner);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    bar->addMenu(m);
    return m;
}

// The printer's choices, to put back when the setup dialog is cancelled.
struct PrinterChoice {
    explicit PrinterChoice(const QPrinter& p)
        : name(p.printerName()), format(p.outputFormat()), file(p.outputFileName()), layout(p.pageLayout()),
          copies(p.copyCount()), collate(p.collateCopies()), duplex(p.duplex()), color(p.colorMode()) {}
    void restore(QPrinter& p) const {
        p.setOutputFormat(format);
        if (format == QPrinter::NativeFormat) p.setPrinterName(name);
        p.setOutputFileName(file);
        p.setPageLayout(layout);
        p.setCopyCount(copies);
        p.setCollateCopies(collate);
        p.setDuplex(duplex);
        p.setColorMode(color);
    }
    QString name;
    QPrinter::OutputFormat format;
    QString file;
    QPageLayout layout;
    int copies;
    bool collate;
    QPrinter::DuplexMode duplex;
    QPrinter::ColorMode color;
};

// A child window that carries the property "OwnMenuBar" has a menu bar of
// its own (its actions): while it is the active child its items stand in
// the menu bar in place of the main window's menus, which come back when
// another child, or none, is active.
class ChildMenuBar : public QObject {
public:
    ChildMenuBar(QMenuBar* bar, QMdiArea* area) : QObject(bar), bar_(bar), area_(area) {
        for (QAction* a : bar->actions()) own_ << a;
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) { showMenusOf(sub); });
    }

private:
    void showMenusOf(QMdiSubWindow* sub) {
        // Focus gone to a dialog or another program leaves the child current.
        if (!sub) sub = area_->currentSubWindow();
        QWidget* child = sub ? sub->widget() : nullptr;
        const bool ownBar = child && child->property("OwnMenuBar").toBool();
        if (ownBar && child == child_) return;
        for (const QPointer<QAction>& a : shown_)
            if (a) bar_->removeAction(a);
        shown_.clear();
        child_ = ownBar ? child : nullptr;
        if (ownBar) {
            for (QAction* a : child->actions()) {
                bar_->addAction(a);
                shown_ << a;
            }
            // A child that goes while it is shown gives the menus back.
            connect(child, &QObject::destroyed, this, [this] { showMenusOf(area_->currentSubWindow()); },
                    Qt::QueuedConnection);
        }
        for (const QPointer<QAction>& a : own_)
            if (a) a->setVisible(!ownBar);
    }

    QMenuBar* bar_;
    QMdiArea* area_;
    QList<QPointer<QAction>> own_, shown_;
    QPointer<QWidget> child_;
};
}  // namespace

frmKVR::frmKVR(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmKVR"));
    setWindowTitle(QStringLiteral("Tallyforge"));
    setWindowIcon(programIcon());
    setProperty("Tag", QStringLiteral("MDI"));
    // no right-click menu that would hide the toolbar
    setContextMenuPolicy(Qt::NoContextMenu);

    MDIArea = new QMdiArea(this);
    MDIArea->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(MDIArea);
    setMainChildArea(MDIArea);

    buildMenus();
    new ChildMenuBar(menuBar(), MDIArea);
    buildToolbar();
    buildStatusBar();
    setBackColor(kButtonFaceColor);
    setSettingsWindow(this);
    MDIForm_Load();
}

frmKVR::~frmKVR() {
    if (settingsWindow() == this) setSettingsWindow(nullptr);
    if (mainChildArea() == MDIArea) setMainChildArea(nullptr);
}

void frmKVR::buildMenus() {
    QMenuBar* bar = menuBar();

    mnuFile = addMenu(bar, this, "mnuFile", QStringLiteral("&File"));
    mnuLoadLeague = addItem(mnuFile, "mnuLoadLeague", QStringLiteral("&Load Fantasy League..."));
    mnuFile->addSeparator();
    mnuSetup = addItem(mnuFile, "mnuSetup", QStringLiteral("League &Setup File..."));
    mnuScoring = addItem(mnuFile, "mnuScoring", QStringLiteral("League S&coring File..."));
    mnuDataFormat = addItem(mnuFile, "mnuDataFormat", QStringLiteral("Data &Format File..."));
    mnuFile->addSeparator();
    mnuDownload = addItem(mnuFile, "mnuDownload", QStringLiteral("&Download KVR Format Data File..."));
    mnuImport = addItem(mnuFile, "mnuImport", QStringLiteral("&Import Data Files..."));
    mnuRosters = addItem(mnuFile, "mnuRosters", QStringLiteral("Update Team &Roster Files..."));
    mnuPlayerFiles = addItem(mnuFile, "mnuPlayerFiles", QStringLiteral("Update League &History Files..."));
    mnuFile->addSeparator();
    mnuEditData = addItem(mnuFile, "mnuEditData", QStringLiteral("&Edit Data Files..."));
    mnuFile->addSeparator();
    mnuExit = addItem(mnuFile, "mnuExit", QStringLiteral("E&xit Tallyforge"));

    mnuOptions = addMenu(bar, this, "mnuOptions", QStringLiteral("&Options"));
    mnuReports = addItem(mnuOptions, "mnuReports", QStringLiteral("&Reports..."));
    mnuPrint = addItem(mnuOptions, "mnuPrint", QStringLiteral("&Print Active Report"));
    mnuSaveReport[0] = addItem(mnuOptions, "mnuSaveReport(0)", QStringLiteral("Write Active Report to Excel File..."));
    mnuSaveReport[1] = addItem(mnuOptions, "mnuSaveReport(1)", QString());
    mnuSaveReport[1]->setVisible(false);
    mnuSaveReport[1]->setEnabled(false);
    mnuPrintToFile = addItem(mnuOptions, "mnuPrintToFile", QStringLiteral("Print Active Report to a Text File..."));
    mnuHTML = addItem(mnuOptions, "mnuHTML", QStringLiteral("Save Report as an HTML File.."));
    mnuOptions->addSeparator();
    mnuPlayerList = addItem(mnuOptions, "mnuPlayerList", QStringLiteral("&View Player List..."));
    mnuTeamRosters = addItem(mnuOptions, "mnuTeamRosters", QStringLiteral("View Tea&m Rosters..."));
    mnuOptions->addSeparator();
    mnuPrinter = addItem(mnuOptions, "mnuPrinter", QStringLiteral("Prin&ter..."));
    mnuEditor = addItem(mnuOptions, "mnuEditor", QStringLiteral("Text &Editor..."));
    mnuOptions->addSeparator();
    mnuSaveSettings = addItem(mnuOptions, "mnuSaveSettings", QStringLiteral("Sa&ve Settings on Exit"));
    // the mark is the save-settings switch, on at every start
    mnuSaveSettings->setCheckable(true);
    mnuSaveSettings->setChecked(true);
    mnuRestoreSettings = addItem(mnuOptions, "mnuRestoreSettings", QStringLiteral("Restore &Settings"));

    mnuView = addMenu(bar, this, "mnuView", QStringLiteral("&View"));
    mnuMainColor = addItem(mnuView, "mnuMainColor", QStringLiteral("&Background Color..."));
    mnuView->addSeparator();
    mnuFonts = addItem(mnuView, "mnuFonts", QStringLiteral("Report &Fonts..."));
    mnuColor = addItem(mnuView, "mnuColor", QStringLiteral("Report &Color..."));
    mnuColWidth = new QMenu(QStringLiteral("Report Column &Width"), this);
    mnuColWidth->setObjectName(QStringLiteral("mnuColWidth"));
    mnuColWidth->menuAction()->setObjectName(QStringLiteral("mnuColWidth"));
    mnuView->addMenu(mnuColWidth);
    widthGroup_ = new QActionGroup(this);
    widthGroup_->setExclusive(true);
    for (int i = 0; i < 10; ++i) {
        const QByteArray name = "mnuWidth(" + QByteArray::number(i) + ")";
        mnuWidth[static_cast<size_t>(i)] = addItem(mnuColWidth, name.constData(), QString::number(250 + 50 * i));
        mnuWidth[static_cast<size_t>(i)]->setCheckable(true);
        widthGroup_->addAction(mnuWidth[static_cast<size_t>(i)]);
    }
    mnuWidth[1]->setChecked(true);
    mnuView->addSeparator();
    const char* arrangeCaptions[] = {"&Cascade", "Tile &Horizontally", "Tile &Vertically", "Arrange &Icons"};
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "mnuWindow(" + QByteArray::number(i) + ")";
        mnuWindow[static_cast<size_t>(i)] = addItem(mnuView, name.constData(), QLatin1String(arrangeCaptions[i]));
    }

    mnuCommunications = addMenu(bar, this, "mnuCommunications", QStringLiteral("&Communications"));
    mnuLaunch = addItem(mnuCommunications, "mnuLaunch", QStringLiteral("Launch &Communications Program"));
    mnuEmail = addItem(mnuCommunications, "mnuEmail", QStringLiteral("Launch &E-Mail Program"));
    mnuZip = addItem(mnuCommunications, "mnuZip", QStringLiteral("Launch &Zip Utility Program"));
    mnuCommunications->addSeparator();
    mnuReceiveFiles = addItem(mnuCommunications, "mnuReceiveFiles", QStringLiteral("&Receive League Files..."));
    mnuSendFiles = addItem(mnuCommunications, "mnuSendFiles", QStringLiteral("&Send League Files..."));
    mnuCommunications->addSeparator();
    mnuCommSetup = addItem(mnuCommunications, "mnuCommSetup", QStringLiteral("Communications Se&tup..."));

    mnuHelp = addMenu(bar, this, "mnuHelp", QStringLiteral("&Help"));
    mnuHelpOnLine = addItem(mnuHelp, "mnuHelpOnLine", QStringLiteral("Tallyforge On Line &Help"));
    mnuWebSite = addItem(mnuHelp, "mnuWebSite", QStringLiteral("Visit the Tallyforge &Web Site..."));
    mnuHelp->addSeparator();
    mnuAbout = addItem(mnuHelp, "mnuAbout", QStringLiteral("&About Tallyforge..."));

    const std::pair<QAction*, void (frmKVR::*)()> plain[] = {
        {mnuLoadLeague, &frmKVR::mnuLoadLeague_Click},   {mnuSetup, &frmKVR::mnuSetup_Click},
        {mnuScoring, &frmKVR::mnuScoring_Click},         {mnuDataFormat, &frmKVR::mnuDataFormat_Click},
        {mnuDownload, &frmKVR::mnuDownload_Click},       {mnuImport, &frmKVR::mnuImport_Click},
        {mnuRosters, &frmKVR::mnuRosters_Click},         {mnuPlayerFiles, &frmKVR::mnuPlayerFiles_Click},
        {mnuEditData, &frmKVR::mnuEditData_Click},       {mnuExit, &frmKVR::mnuExit_Click},
        {mnuReports, &frmKVR::mnuReports_Click},         {mnuPrint, &frmKVR::mnuPrint_Click},
        {mnuPrintToFile, &frmKVR::mnuPrintToFile_Click}, {mnuHTML, &frmKVR::mnuHTML_Click},
        {mnuPlayerList, &frmKVR::mnuPlayerList_Click},   {mnuTeamRosters, &frmKVR::mnuTeamRosters_Click},
        {mnuPrinter, &frmKVR::mnuPrinter_Click},         {mnuEditor, &frmKVR::mnuEditor_Click},
        {mnuRestoreSettings, &frmKVR::mnuRestoreSettings_Click},
        {mnuMainColor, &frmKVR::mnuMainColor_Click},     {mnuFonts, &frmKVR::mnuFonts_Click},
        {mnuColor, &frmKVR::mnuColor_Click},             {mnuLaunch, &frmKVR::mnuLaunch_Click},
        {mnuEmail, &frmKVR::mnuEmail_Click},             {mnuZip, &frmKVR::mnuZip_Click},
        {mnuReceiveFiles, &frmKVR::mnuReceiveFiles_Click}, {mnuSendFiles, &frmKVR::mnuSendFiles_Click},
        {mnuCommSetup, &frmKVR::mnuCommSetup_Click},     {mnuHelpOnLine, &frmKVR::mnuHelpOnLine_Click},
        {mnuWebSite, &frmKVR::mnuWebSite_Click},         {mnuAbout, &frmKVR::mnuAbout_Click},
    };
    for (const auto& [action, slot] : plain) connect(action, &QAction::triggered, this, slot);
    // Qt has inverted the mark already when a checkable item triggers; the
    // handler is the one place that inverts it
    connect(mnuSaveSettings, &QAction::triggered, this, [this] {
        mnuSaveSettings->setChecked(!mnuSaveSettings->isChecked());
        mnuSaveSettings_Click();
    });
    for (int i = 0; i < 2; ++i)
        connect(mnuSaveReport[static_cast<size_t>(i)], &QAction::triggered, this, [this, i] { mnuSaveReport_Click(i); });
    for (int i = 0; i < 10; ++i)
        connect(mnuWidth[static_cast<size_t>(i)], &QAction::triggered, this, [this, i] { mnuWidth_Click(i); });
    for (int i = 0; i < 4; ++i)
        connect(mnuWindow[static_cast<size_t>(i)], &QAction::triggered, this, [this, i] { mnuWindow_Click(i); });
    connect(mnuOptions, &QMenu::aboutToShow, this, &frmKVR::mnuOptions_Click);
    connect(mnuView, &QMenu::aboutToShow, this, &frmKVR::mnuView_Click);
}

namespace {
constexpr QSize kToolbarIconSize(24, 24);

struct ToolbarButton {
    const char* tag;  // nullptr: a separator
    const char* tip;
    const char* theme;
    QStyle::StandardPixmap fallback;
};
const ToolbarButton kToolbarButtons[] = {
    {nullptr, nullptr, nullptr, {}},
    {"setup", "League Setup", "document-properties", QStyle::SP_FileDialogDetailedView},
    {nullptr, nullptr, nullptr, {}},
    {"data", "Import Data Files", "document-open", QStyle::SP_DialogOpenButton},
    {"rosters", "Update Team Rosters", "contact-new", QStyle::SP_FileDialogListView},
    {"history", "Update League History File", "view-refresh", QStyle::SP_BrowserReload},
    {nullptr, nullptr, nullptr, {}},
    {"reports", "View Reports", "x-office-spreadsheet", QStyle::SP_FileDialogContentsView},
    {"print", "Print Active Report", "document-print", QStyle::SP_ComputerIcon},
    {"excel", "Write Active Report to Excel File", "x-office-document", QStyle::SP_FileDialogInfoView},
    {"text", "Print Active Report to Text File", "text-x-generic", QStyle::SP_FileIcon},
    {"html", "Save Active Report as HTML File", "text-html", QStyle::SP_DirLinkIcon},
    {nullptr, nullptr, nullptr, {}},
    {"comm", "Launch Communication Program", "network-workgroup", QStyle::SP_DriveNetIcon},
    {"email", "Launch E-Mail Program", "mail-send", QStyle::SP_MessageBoxInformation},
    {"zip", "Lauch Zip Program", "package-x-generic", QStyle::SP_DriveHDIcon},
    {nullptr, nullptr, nullptr, {}},
    {"receive", "Receive Files", "go-down", QStyle::SP_ArrowDown},
    {"send", "Send Files", "go-up", QStyle::SP_ArrowUp},
    {nullptr, nullptr, nullptr, {}},
    {"help", "Tallyforge Help", "help-contents", QStyle::SP_DialogHelpButton},
};

// the icon theme's picture, or a null icon where the theme has none
QIcon themePicture(const ToolbarButton& b) {
    const QString theme = QLatin1String(b.theme);
    return QIcon::hasThemeIcon(theme) ? QIcon::fromTheme(theme) : QIcon();
}

// the style's own picture only where the theme has none
QIcon toolbarIcon(const ToolbarButton& b, const QStyle* style) {
    const QIcon picture = themePicture(b);
    return picture.isNull() ? style->standardIcon(b.fallback) : picture;
}
}  // namespace

void frmKVR::prepareToolbarPictures() {
    for (const ToolbarButton& b : kToolbarButtons)
        if (b.tag) themePicture(b).pixmap(kToolbarIconSize);
}

void frmKVR::buildToolbar() {
    Toolbar1 = new QToolBar(QStringLiteral("Toolbar1"), this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(kToolbarIconSize);
    addToolBar(Qt::TopToolBarArea, Toolbar1);

    for (const ToolbarButton& b : kToolbarButtons) {
        if (!b.tag) {
            Toolbar1->addSeparator();
            continue;
        }
        QAction* a = Toolbar1->addAction(toolbarIcon(b, style()), QString());
        a->setToolTip(QLatin1String(b.tip));
        a->setProperty("Tag", QLatin1String(b.tag));
    }
    connect(Toolbar1, &QToolBar::actionTriggered, this,
            [this](QAction* a) { Toolbar1_ButtonClick(a->property("Tag").toString()); });
}

void frmKVR::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    auto panel = [bar](const char* name, const QString& text, int stretch) {
        auto* l = new QLabel(text, bar);
        l->setObjectName(QLatin1String(name));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setContentsMargins(4, 0, 4, 0);
        bar->addWidget(l, stretch);
        return l;
    };
    ClockPanel = panel("ClockPanel", QString(), 0);
    StatusPanel = panel("StatusPanel", QStringLiteral("Loading Tallyforge..."), 1);
    DatePanel = panel("DatePanel", QString(), 0);
    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(1000);
    connect(clockTimer_, &QTimer::timeout, this, &frmKVR::updateClock);
    clockTimer_->start();
    updateClock();
}

void frmKVR::updateClock() {
    // the user's own short formats for time and date
    const QLocale locale;
    const QString time = locale.toString(QTime::currentTime(), QLocale::ShortFormat);
    const QString date = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
    if (ClockPanel->text() != time) ClockPanel->setText(time);
    if (DatePanel->text() != date) DatePanel->setText(date);
}

void frmKVR::setStatusText(const QString& text) { StatusPanel->setText(text); }
QString frmKVR::statusText() const { return StatusPanel->text(); }

QWidget* frmKVR::ActiveReportWindow() const { return ::ActiveReportWindow(); }

void frmKVR::showEditor(const QString& loadingText, const std::function<QDialog*()>& load) {
    ::screen().status(loadingText);
    ProcessEvents(1);
    QDialog* dialog = nullptr;
    {
        BusyScope busy;
        dialog = load();
    }
    ::screen().status(League.LeagueName);
    if (!dialog) return;
    CenterForm(dialog);
    dialog->exec();
    delete dialog;
}

void frmKVR::setBackColor(int32_t color) {
    backColor_ = color;
    MDIArea->setBackground(QBrush(colorFromNumber(color)));
}

QSizeF frmKVR::screenSizeTwips() const {
    const QScreen* s = QWidget::screen() ? QWidget::screen() : QGuiApplication::primaryScreen();
    if (!s) return {};
    return {pixelsToTwipsX(s->geometry().width()), pixelsToTwipsY(s->geometry().height())};
}

// Top, Left, Width and Height are the window's outer frame, title bar and
// borders included, so that a window the size of the screen fits it.
void frmKVR::applySettings(const MainWindowSettings& s) {
    setBackColor(s.color);
    if (isMaximized() || isMinimized()) showNormal();
    wantedFrame_ = QRect(twipsToPixelsX(s.left), twipsToPixelsY(s.top), std::max(1, twipsToPixelsX(s.width)),
                         std::max(1, twipsToPixelsY(s.height)));
    applied_ = s;
    placeFrame();
    // Before the window manager has framed the window its frame is not
    // known: the window is placed again once it is.
    framePending_ = frameExtra().isNull();
}

QSize frmKVR::frameExtra() const { return frameGeometry().size() - geometry().size(); }

void frmKVR::placeFrame() {
    const QSize extra = frameExtra();
    move(wantedFrame_.topLeft());
    resize(std::max(1, wantedFrame_.width() - extra.width()), std::max(1, wantedFrame_.height() - extra.height()));
}

bool frmKVR::event(QEvent* e) {
    // A deferred delete ends this window inside the base class's handler:
    // only the events that place it read its members afterwards.
    const QEvent::Type type = e->type();
    const bool placing = type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show;
    const bool handled = QMainWindow::event(e);
    if (placing && framePending_ && !frameExtra().isNull()) {
        framePending_ = false;
        placeFrame();
    }
    return handled;
}

MainWindowSettings frmKVR::currentSettings() const {
    // the outer frame; a minimised or maximised window keeps its normal place
    QRect r = frameGeometry();
    if (isMaximized() || isMinimized()) {
        const QRect normal = normalGeometry();
        const QPoint offset = geometry().topLeft() - frameGeometry().topLeft();
        r = QRect(normal.topLeft() - offset, normal.size() + frameExtra());
    }
    MainWindowSettings s;
    s.color = backColor_;
    if (r == wantedFrame_) {
        s.top = applied_.top;
        s.left = applied_.left;
        s.width = applied_.width;
        s.height = applied_.height;
    } else {
        s.top = pixelsToTwipsY(r.top());
        s.left = pixelsToTwipsX(r.left());
        s.width = pixelsToTwipsX(r.width());
        s.height = pixelsToTwipsY(r.height());
    }
    return s;
}

// ---- start and end -------------------------------------------------------

void frmKVR::MDIForm_Load() {}

void frmKVR::closeEvent(QCloseEvent* e) {
    // the child windows close first; one that refuses keeps the program open
    MDIArea->closeAllSubWindows();
    for (QMdiSubWindow* sub : MDIArea->subWindowList())
        if (sub->isVisible()) {
            e->ignore();
            return;
        }
    MDIForm_Unload();
    e->accept();
}

void frmKVR::MDIForm_Unload() {
    if (mnuSaveSettings->isChecked()) SaveProgramSettings();
}

// ---- toolbar --------------------------------------------------------------

void frmKVR::Toolbar1_ButtonClick(const QString& tag) {
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"setup", [this] { mnuSetup_Click(); }},
        {"data", [this] { mnuImport_Click(); }},
        {"rosters", [this] { mnuRosters_Click(); }},
        {"history", [this] { mnuPlayerFiles_Click(); }},
        {"reports", [this] { mnuReports_Click(); }},
        {"print", [this] { mnuPrint_Click(); }},
        {"excel", [this] { mnuSaveReport_Click(0); }},
        {"text", [this] { mnuPrintToFile_Click(); }},
        {"html", [this] { mnuHTML_Click(); }},
        {"comm", [this] { mnuLaunch_Click(); }},
        {"email", [this] { mnuEmail_Click(); }},
        {"zip", [this] { mnuZip_Click(); }},
        {"receive", [this] { mnuReceiveFiles_Click(); }},
        {"send", [this] { mnuSendFiles_Click(); }},
        {"help", [this] { mnuHelpOnLine_Click(); }},
    };
    for (const auto& [word, run] : commands)
        if (tag == QLatin1String(word)) {  // exact, letter case included
            run();
            return;
        }
}

// ---- File menu --------------------------------------------------------------

void frmKVR::mnuLoadLeague_Click() {
    frmLoadLeague dialog(this);
    ShowFormCentered(&dialog, 1);
}
void frmKVR::mnuSetup_Click() {
    showEditor(QStringLiteral("Loading League Setup..."), [this] { return new frmSetup(this); });
}
void frmKVR::mnuScoring_Click() {
    showEditor(QStringLiteral("Loading League Scoring File..."), [this] { return new frmScoring(this); });
}
void frmKVR::mnuDataFormat_Click() {
    showEditor(QStringLiteral("Loading Data File Format..."), [this] { return new frmDataFormat(this); });
}
void frmKVR::mnuDownload_Click() {
    frmDownload dialog(this);
    ShowFormCentered(&dialog, 1);
}
void frmKVR::mnuImport_Click() {
    frmDataImport dialog(this);
    ShowFormCentered(&dialog, 1);
}
void frmKVR::mnuRosters_Click() {
    ::screen().status(QStringLiteral("Loading team rosters..."));
    {
        BusyScope busy;
        ProcessEvents(1);
        frmRosters::ShowRosters();   // modeless and top-level: back at once
    }
    ::screen().status(League.LeagueName);
}
void frmKVR::mnuPlayerFiles_Click() {
    frmPlayerFile dialog(this);
    ShowFormCentered(&dialog, 1);
}
void frmKVR::mnuEditData_Click() { editDataFiles(); }
void frmKVR::mnuExit_Click() { close(); }

// ---- Options menu -----------------------------------------------------------

namespace {
// The caption the report items go by: nothing when no child window is open
// or the active one is minimised.
std::optional<QString> activeChildCaption(QMdiArea* area) {
    QMdiSubWindow* sub = area->currentSubWindow();
    if (!sub || !sub->isVisible() || sub->isMinimized() || !sub->widget()) return std::nullopt;
    return sub->widget()->windowTitle();
}
}  // namespace

void frmKVR::mnuOptions_Click() {
    const ReportMenuItems items = reportMenuItemsFor(activeChildCaption(MDIArea));
    mnuPrint->setEnabled(items.print);
    mnuSaveReport[0]->setEnabled(items.excelFile);
    mnuPrintToFile->setEnabled(items.textFile);
    mnuHTML->setEnabled(items.html);
}
void frmKVR::mnuReports_Click() { ShowReportMenu(); }
void frmKVR::mnuPrint_Click() { PrintActiveReport(ActiveReportWindow()); }
void frmKVR::mnuSaveReport_Click(int Index) {
    Q_UNUSED(Index);   // the hidden second item never runs
    WriteActiveReportToExcel(ActiveReportWindow());
}
void frmKVR::mnuPrintToFile_Click() { PrintActiveReportToTextFile(ActiveReportWindow()); }
void frmKVR::mnuHTML_Click() { SaveActiveReportAsHtml(ActiveReportWindow()); }
void frmKVR::mnuPlayerList_Click() {
    frmPlayerList dialog(this);
    ShowFormCentered(&dialog, 1);
}
void frmKVR::mnuTeamRosters_Click() {
    frmTeamRoster dialog(this);
    ShowFormCentered(&dialog, 1);
}

void frmKVR::mnuPrinter_Click() {
    QPrinter& printer = Printer();
    const PrinterChoice before(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // a setup, not a print: the button says OK
    if (auto* box = dialog.findChild<QDialogButtonBox*>()) {
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) b->setText(QStringLiteral("OK"));
    }
    if (dialog.exec() != QDialog::Accepted) before.restore(printer);  // Cancel changes nothing
}

void frmKVR::mnuEditor_Click() {
    frmTextEditor dialog(this);
    ShowFormCentered(&dialog, 1);
}

void frmKVR::mnuSaveSettings_Click() { mnuSaveSettings->setChecked(!mnuSaveSettings->isChecked()); }

void frmKVR::mnuRestoreSettings_Click() { LoadProgramSettings(); }

// ---- View menu --------------------------------------------------------------

void frmKVR::mnuView_Click() {
    const bool on = reportMenuItemsFor(activeChildCaption(MDIArea)).appearance;
    mnuColWidth->menuAction()->setEnabled(on);
    mnuFonts->setEnabled(on);
    mnuColor->setEnabled(on);
}

void frmKVR::mnuMainColor_Click() {
    // the area behind the child windows; Cancel leaves it
    if (const std::optional<int32_t> c = ::screen().chooseColor(backColor_)) setBackColor(*c);
}

void frmKVR::mnuFonts_Click() { ChangeReportFonts(ActiveReportWindow()); }
void frmKVR::mnuColor_Click() { ChangeReportColor(ActiveReportWindow()); }

void frmKVR::mnuWidth_Click(int Index) {
    if (Index < 0 || Index >= int(mnuWidth.size())) return;
    // one mark, shared by every report window: each stores it when it closes
    for (int i = 0; i < int(mnuWidth.size()); ++i) mnuWidth[size_t(i)]->setChecked(i == Index);
    SetReportColumnWidths(ActiveReportWindow(), widthOfMenuCaption(mnuWidth[size_t(Index)]->text()));
}

void frmKVR::mnuWindow_Click(int Index) {
    switch (Index) {
    case 0: cascadeChildren(); break;
    case 1: tileChildren(true); break;
    case 2: tileChildren(false); break;
    case 3: arrangeChildIcons(); break;
    default: break;
    }
}

namespace {
// The shown child windows that are not minimised, in the given order,
// a maximised one put back to its normal size first.
QList<QMdiSubWindow*> childrenToArrange(QMdiArea* area, QMdiArea::WindowOrder order) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : area->subWindowList(order))
        if (sub->isVisible() && !sub->isMinimized()) {
            if (sub->isMaximized()) sub->showNormal();
            windows << sub;
        }
    return windows;
}
}  // namespace

void frmKVR::tileChildren(bool horizontally) {
    const QList<QMdiSubWindow*> windows = childrenToArrange(MDIArea, QMdiArea::CreationOrder);
    if (windows.isEmpty()) return;
    const QSize inner = MDIArea->viewport()->size();
    const QList<QRect> rects =
        horizontally ? tileHorizontally(int(windows.size()), inner) : tileVertically(int(windows.size()), inner);
    for (int i = 0; i < windows.size(); ++i) windows[i]->setGeometry(rects[i]);
}

// Each window keeps its size, so its lists stay readable; the stack
// follows the windows' order front to back, so the one in front (the
// active one) stays in front and lands last.
void frmKVR::cascadeChildren() {
    const QList<QMdiSubWindow*> windows = childrenToArrange(MDIArea, QMdiArea::StackingOrder);
    if (windows.isEmpty()) return;
    QList<QSize> sizes;
    for (QMdiSubWindow* sub : windows) sizes << sub->size();
    // one title bar further for each window: where its own widget begins
    const QWidget* content = windows.front()->widget();
    const int bar = std::max(content ? content->y() : 0, 8);
    const QList<QRect> rects = cascade(sizes, MDIArea->viewport()->size(), QSize(bar, bar));
    for (int i = 0; i < windows.size(); ++i) windows[i]->setGeometry(rects[i]);
}

void frmKVR::arrangeChildIcons() {
    QList<QMdiSubWindow*> icons;
    QList<QSize> sizes;
    for (QMdiSubWindow* sub : MDIArea->subWindowList(QMdiArea::CreationOrder))
        if (sub->isVisible() && sub->isMinimized()) {
            icons << sub;
            sizes << sub->size();
        }
    const QList<QPoint> places = arrangeIcons(sizes, MDIArea->viewport()->size());
    for (int i = 0; i < icons.size(); ++i) icons[i]->move(places[i]);
}

// ---- Communications and Help menus -----------------------------------------

void frmKVR::mnuLaunch_Click() {
    launchProgram(CommPath, QStringLiteral("Communications Error"), StartState::Maximised);
}
void frmKVR::mnuEmail_Click() { launchProgram(EmailPath, QStringLiteral("Communications Error"), StartState::Normal); }
void frmKVR::mnuZip_Click() { launchProgram(ZipPath, QStringLiteral("Communications Error"), StartState::Normal); }
void frmKVR::mnuReceiveFiles_Click() {
    frmReceiveFiles dialog(this);
    ShowFormCentered(&dialog, 1);
}
void frmKVR::mnuSendFiles_Click() {
    frmSendFiles dialog(this);
    ShowFormCentered(&dialog, 1);
}
void frmKVR::mnuCommSetup_Click() {
    frmComm dialog(this);
    ShowFormCentered(&dialog, 1);
}
void frmKVR::mnuHelpOnLine_Click() { openWebPage(true); }
void frmKVR::mnuWebSite_Click() { openWebPage(false); }
void frmKVR::mnuAbout_Click() {
    frmAbout dialog(this);
    ShowFormCentered(&dialog, 1);
}
