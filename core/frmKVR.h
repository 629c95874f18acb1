#pragma once
// The main window: the frame of the report windows, with the menus, the
// toolbar and the status bar from which every other window opens.
#include <array>
#include <functional>

#include <QMainWindow>

#include "core/ProgramSettings.h"

class QAction;
class QActionGroup;
class QDialog;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;

class frmKVR : public QMainWindow, public SettingsWindow {
    Q_OBJECT
public:
    explicit frmKVR(QWidget* parent = nullptr);
    ~frmKVR() override;

    // The StatusPanel's text; LeagueName when idle.
    void setStatusText(const QString& text);
    QString statusText() const;

    // The active child window's content, or nullptr.
    QWidget* ActiveReportWindow() const;

    // The league setup, scoring and data format editors open this way: the
    // status text paints, the dialog loads under the hourglass, the idle
    // text comes back, and the dialog shows centred and modal.
    void showEditor(const QString& loadingText, const std::function<QDialog*()>& load);

    // Looks the toolbar's pictures up in the icon theme and reads their
    // files ahead of the window itself (the style's own pictures, for what
    // the theme lacks, are made with the toolbar). Start-up runs it in a
    // helper thread while no other thread uses the icon theme.
    static void prepareToolbarPictures();

    // The main window's colour number (as the settings keep it).
    int32_t backColor() const { return backColor_; }
    void setBackColor(int32_t color);

    // SettingsWindow
    QSizeF screenSizeTwips() const override;
    void applySettings(const MainWindowSettings& s) override;
    MainWindowSettings currentSettings() const override;

    QMdiArea* MDIArea = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QLabel* ClockPanel = nullptr;
    QLabel* StatusPanel = nullptr;
    QLabel* DatePanel = nullptr;

    QMenu* mnuFile = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuColWidth = nullptr;
    QMenu* mnuCommunications = nullptr;
    QMenu* mnuHelp = nullptr;

    QAction* mnuLoadLeague = nullptr;
    QAction* mnuSetup = nullptr;
    QAction* mnuScoring = nullptr;
    QAction* mnuDataFormat = nullptr;
    QAction* mnuDownload = nullptr;
    QAction* mnuImport = nullptr;
    QAction* mnuRosters = nullptr;
    QAction* mnuPlayerFiles = nullptr;
    QAction* mnuEditData = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuReports = nullptr;
    QAction* mnuPrint = nullptr;
    std::array<QAction*, 2> mnuSaveReport{};
    QAction* mnuPrintToFile = nullptr;
    QAction* mnuHTML = nullptr;
    QAction* mnuPlayerList = nullptr;
    QAction* mnuTeamRosters = nullptr;
    QAction* mnuPrinter = nullptr;
    QAction* mnuEditor = nullptr;
    QAction* mnuSaveSettings = nullptr;
    QAction* mnuRestoreSettings = nullptr;
    QAction* mnuMainColor = nullptr;
    QAction* mnuFonts = nullptr;
    QAction* mnuColor = nullptr;
    std::array<QAction*, 10> mnuWidth{};
    std::array<QAction*, 4> mnuWindow{};
    QAction* mnuLaunch = nullptr;
    QAction* mnuEmail = nullptr;
    QAction* mnuZip = nullptr;
    QAction* mnuReceiveFiles = nullptr;
    QAction* mnuSendFiles = nullptr;
    QAction* mnuCommSetup = nullptr;
    QAction* mnuHelpOnLine = nullptr;
    QAction* mnuWebSite = nullptr;
    QAction* mnuAbout = nullptr;

public slots:
    // One handler per menu item; the toolbar runs the same ones.
    virtual void mnuLoadLeague_Click();
    virtual void mnuSetup_Click();
    virtual void mnuScoring_Click();
    virtual void mnuDataFormat_Click();
    virtual void mnuDownload_Click();
    virtual void mnuImport_Click();
    virtual void mnuRosters_Click();
    virtual void mnuPlayerFiles_Click();
    virtual void mnuEditData_Click();
    virtual void mnuExit_Click();
    virtual void mnuOptions_Click();
    virtual void mnuReports_Click();
    virtual void mnuPrint_Click();
    virtual void mnuSaveReport_Click(int Index);
    virtual void mnuPrintToFile_Click();
    virtual void mnuHTML_Click();
    virtual void mnuPlayerList_Click();
    virtual void mnuTeamRosters_Click();
    virtual void mnuPrinter_Click();
    virtual void mnuEditor_Click();
    virtual void mnuSaveSettings_Click();
    virtual void mnuRestoreSettings_Click();
    virtual void mnuView_Click();
    virtual void mnuMainColor_Click();
    virtual void mnuFonts_Click();
    virtual void mnuColor_Click();
    virtual void mnuWidth_Click(int Index);
    virtual void mnuWindow_Click(int Index);
    virtual void mnuLaunch_Click();
    virtual void mnuEmail_Click();
    virtual void mnuZip_Click();
    virtual void mnuReceiveFiles_Click();
    virtual void mnuSendFiles_Click();
    virtual void mnuCommSetup_Click();
    virtual void mnuHelpOnLine_Click();
    virtual void mnuWebSite_Click();
    virtual void mnuAbout_Click();

    // Runs the command of the toolbar button with this Tag; an unknown Tag
    // does nothing.
    void Toolbar1_ButtonClick(const QString& tag);

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void MDIForm_Load();
    void MDIForm_Unload();

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void updateClock();
    void tileChildren(bool horizontally);
    void cascadeChildren();
    void arrangeChildIcons();

    QTimer* clockTimer_ = nullptr;
    QActionGroup* widthGroup_ = nullptr;
    int32_t backColor_ = kButtonFaceColor;
    // the placement last applied, so that a window nobody moved saves the
    // stored twips unchanged rather than their pixel rounding
    MainWindowSettings applied_;
    QRect wantedFrame_;          // the outer frame the settings ask for, in pixels
    bool framePending_ = false;  // placed before the window manager's frame was known
    QSize frameExtra() const;    // what the frame adds to the window's size
    void placeFrame();
};
