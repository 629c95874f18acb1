/*
 * Builds the real main window and checks what a user meets there: menus, toolbar, status bar,
 * child windows, printer setup and toolbar pictures. Toolbar presses go by the button's Tag to the
 * same virtual menu handlers that the menu items call, which lets a recording subclass stand in
 * for the real actions. Child windows are opened through ShowChildWindow or the report menu and
 * then arranged through the window menu's handlers. Each test sets up a temporary application
 * folder before it makes the window. The printer and the icon theme belong to the whole process,
 * so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <map>
#include <thread>

#include "core/frmKVR.h"
#include "core/gui/WindowHelpers.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"
#include "support/ToolbarButtons.h"

namespace {
// Records which handler ran, so the toolbar's dispatch can be checked
// without the windows the handlers open.
class RecordingKVR : public frmKVR {
public:
    // Every override appends its own name, with the index where it takes one, so the list shows
    // order and repeats as well as which handler ran. It grows until a test clears it.
    QStringList ran;
    void mnuSetup_Click() override { ran << QStringLiteral("mnuSetup_Click"); }
    void mnuImport_Click() override { ran << QStringLiteral("mnuImport_Click"); }
    void mnuRosters_Click() override { ran << QStringLiteral("mnuRosters_Click"); }
    void mnuPlayerFiles_Click() override { ran << QStringLiteral("mnuPlayerFiles_Click"); }
    void mnuReports_Click() override { ran << QStringLiteral("mnuReports_Click"); }
    void mnuPrint_Click() override { ran << QStringLiteral("mnuPrint_Click"); }
    void mnuSaveReport_Click(int Index) override { ran << QStringLiteral("mnuSaveReport_Click(%1)").arg(Index); }
    void mnuPrintToFile_Click() override { ran << QStringLiteral("mnuPrintToFile_Click"); }
    void mnuHTML_Click() override { ran << QStringLiteral("mnuHTML_Click"); }
    void mnuLaunch_Click() override { ran << QStringLiteral("mnuLaunch_Click"); }
    void mnuEmail_Click() override { ran << QStringLiteral("mnuEmail_Click"); }
    void mnuZip_Click() override { ran << QStringLiteral("mnuZip_Click"); }
    void mnuReceiveFiles_Click() override { ran << QStringLiteral("mnuReceiveFiles_Click"); }
    void mnuSendFiles_Click() override { ran << QStringLiteral("mnuSendFiles_Click"); }
    void mnuHelpOnLine_Click() override { ran << QStringLiteral("mnuHelpOnLine_Click"); }
    void mnuWindow_Click(int Index) override { ran << QStringLiteral("mnuWindow_Click(%1)").arg(Index); }
};

// One menu's entries in order: "name|caption", "-" for a separator.
QStringList entries(QMenu* menu) {
    QStringList out;
    // actions() also returns hidden entries, which is why the invisible mnuSaveReport(1) appears
    // in the expected list with an empty caption.
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) out << QStringLiteral("-");
        else out << a->objectName() + QLatin1Char('|') + a->text();
    }
    return out;
}
}  // namespace

TEST(frmKVR, MenusCarryTheirNamesAndCaptions) {
    TempAppDir app;
    frmKVR w;
    QStringList bar;
    for (QAction* a : w.menuBar()->actions()) bar << a->objectName() + QLatin1Char('|') + a->text();
    EXPECT_EQ(bar, (QStringList{"mnuFile|&File", "mnuOptions|&Options", "mnuView|&View",
                                "mnuCommunications|&Communications", "mnuHelp|&Help"}));

    struct Menu { const char* name; QStringList items; } menus[] = {
        {"mnuFile",
         {"mnuLoadLeague|&Load Fantasy League...", "-", "mnuSetup|League &Setup File...",
          "mnuScoring|League S&coring File...", "mnuDataFormat|Data &Format File...", "-",
          "mnuDownload|&Download KVR Format Data File...", "mnuImport|&Import Data Files...",
          "mnuRosters|Update Team &Roster Files...", "mnuPlayerFiles|Update League &History Files...", "-",
          "mnuEditData|&Edit Data Files...", "-", "mnuExit|E&xit Tallyforge"}},
        {"mnuOptions",
         {"mnuReports|&Reports...", "mnuPrint|&Print Active Report",
          "mnuSaveReport(0)|Write Active Report to Excel File...", "mnuSaveReport(1)|",
          "mnuPrintToFile|Print Active Report to a Text File...", "mnuHTML|Save Report as an HTML File..", "-",
          "mnuPlayerList|&View Player List...", "mnuTeamRosters|View Tea&m Rosters...", "-",
          "mnuPrinter|Prin&ter...", "mnuEditor|Text &Editor...", "-", "mnuSaveSettings|Sa&ve Settings on Exit",
          "mnuRestoreSettings|Restore &Settings"}},
        {"mnuView",
         {"mnuMainColor|&Background Color...", "-", "mnuFonts|Report &Fonts...", "mnuColor|Report &Color...",
          "mnuColWidth|Report Column &Width", "-", "mnuWindow(0)|&Cascade", "mnuWindow(1)|Tile &Horizontally",
          "mnuWindow(2)|Tile &Vertically", "mnuWindow(3)|Arrange &Icons"}},
        {"mnuColWidth",
         {"mnuWidth(0)|250", "mnuWidth(1)|300", "mnuWidth(2)|350", "mnuWidth(3)|400", "mnuWidth(4)|450",
          "mnuWidth(5)|500", "mnuWidth(6)|550", "mnuWidth(7)|600", "mnuWidth(8)|650", "mnuWidth(9)|700"}},
        {"mnuCommunications",
         {"mnuLaunch|Launch &Communications Program", "mnuEmail|Launch &E-Mail Program",
          "mnuZip|Launch &Zip Utility Program", "-", "mnuReceiveFiles|&Receive League Files...",
          "mnuSendFiles|&Send League Files...", "-", "mnuCommSetup|Communications Se&tup..."}},
        {"mnuHelp",
         {"mnuHelpOnLine|Tallyforge On Line &Help", "mnuWebSite|Visit the Tallyforge &Web Site...", "-",
          "mnuAbout|&About Tallyforge..."}},
    };
    for (const auto& m : menus) {
        // The search covers nested menus too, so the width submenu is found directly although it
        // hangs below mnuView. Its entry in the View list and the submenu itself both go by the
        // name mnuColWidth, and asking for a QMenu picks the latter.
        auto* menu = w.findChild<QMenu*>(QLatin1String(m.name));
        ASSERT_NE(menu, nullptr) << m.name;
        EXPECT_EQ(entries(menu), m.items) << m.name;
    }

    // The second save entry exists but must be neither seen nor used. It keeps its place in the
    // array, so index 0 remains the one working entry.
    auto* hidden = w.findChild<QAction*>(QStringLiteral("mnuSaveReport(1)"));
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(hidden->isEnabled());
    for (QAction* a : w.findChildren<QAction*>())  // no item has a shortcut key
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();

    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tallyforge"));
    EXPECT_EQ(w.property("Tag").toString(), QStringLiteral("MDI"));
    // Code elsewhere reaches the child area through this function and not through the window;
    // ShowChildWindow, for one, is handed only the content widget.
    EXPECT_EQ(mainChildArea(), w.MDIArea);
}

TEST(frmKVR, ToolbarHoldsTwentyOneEntries) {
    TempAppDir app;
    frmKVR w;
    const QList<QAction*> buttons = w.Toolbar1->actions();
    // This has to stop the test on failure, because the loop below reads the entries up to index
    // 20.
    ASSERT_EQ(buttons.size(), 21);
    // One row for each place on the toolbar, in order: 15 buttons and 6 separators, where a null
    // tag stands for a separator.
    struct Button { const char* tag; const char* tip; } want[] = {
        {nullptr, nullptr},
        {"setup", "League Setup"},
        {nullptr, nullptr},
        {"data", "Import Data Files"},
        {"rosters", "Update Team Rosters"},
        {"history", "Update League History File"},
        {nullptr, nullptr},
        {"reports", "View Reports"},
        {"print", "Print Active Report"},
        {"excel", "Write Active Report to Excel File"},
        {"text", "Print Active Report to Text File"},
        {"html", "Save Active Report as HTML File"},
        {nullptr, nullptr},
        {"comm", "Launch Communication Program"},
        {"email", "Launch E-Mail Program"},
        {"zip", "Lauch Zip Program"},
        {nullptr, nullptr},
        {"receive", "Receive Files"},
        {"send", "Send Files"},
        {nullptr, nullptr},
        {"help", "Tallyforge Help"},
    };
    // Failure messages give i + 1, so places on the toolbar count from one.
    for (int i = 0; i < 21; ++i) {
        QAction* b = buttons[i];
        if (!want[i].tag) {
            EXPECT_TRUE(b->isSeparator()) << i + 1;
            continue;
        }
        EXPECT_FALSE(b->isSeparator()) << i + 1;
        // The Tag is more than a label: it is the word the toolbar's click handler chooses by, so
        // a changed Tag would cut the button off from its action.
        EXPECT_EQ(b->property("Tag").toString(), QLatin1String(want[i].tag)) << i + 1;
        EXPECT_EQ(b->toolTip(), QLatin1String(want[i].tip)) << i + 1;
        EXPECT_FALSE(b->icon().isNull()) << i + 1;
    }
}

TEST(frmKVR, ToolbarDispatchesByTagToTheMenuHandlers) {
    TempAppDir app;
    RecordingKVR w;
    // Holds each of the toolbar's 15 tags once. "excel" has to arrive as index 0, the visible one
    // of the two save entries.
    struct Case { const char* tag; const char* handler; } cases[] = {
        {"setup", "mnuSetup_Click"},           {"data", "mnuImport_Click"},
        {"rosters", "mnuRosters_Click"},       {"history", "mnuPlayerFiles_Click"},
        {"reports", "mnuReports_Click"},       {"print", "mnuPrint_Click"},
        {"excel", "mnuSaveReport_Click(0)"},   {"text", "mnuPrintToFile_Click"},
        {"html", "mnuHTML_Click"},             {"comm", "mnuLaunch_Click"},
        {"email", "mnuEmail_Click"},           {"zip", "mnuZip_Click"},
        {"receive", "mnuReceiveFiles_Click"},  {"send", "mnuSendFiles_Click"},
        {"help", "mnuHelpOnLine_Click"},
    };
    // pressing the button itself
    for (const auto& c : cases) {
        // With an empty list before each press, comparing with a list of one name also proves that
        // the handler ran once and that no other ran with it.
        w.ran.clear();
        QAction* button = toolbarButton(w, c.tag);
        ASSERT_NE(button, nullptr) << c.tag;
        button->trigger();
        EXPECT_EQ(w.ran, QStringList{QLatin1String(c.handler)}) << c.tag;
    }
    // a Tag that matches none of the words, exactly, does nothing
    for (const char* tag : {"", "Setup", "print ", "PRINT", "window", "separator"}) {
        w.ran.clear();
        // No button carries these words, so the click handler is called directly. Upper case and a
        // trailing blank count as different words.
        w.Toolbar1_ButtonClick(QLatin1String(tag));
        EXPECT_TRUE(w.ran.isEmpty()) << tag;
    }
    // the menu items run the same handlers
    w.ran.clear();
    // Three triggers without clearing in between: the list must hold them in this order, and the
    // array entries must pass on their own index, 0 and 2 here.
    w.mnuPrint->trigger();
    w.mnuSaveReport[0]->trigger();
    w.mnuWindow[2]->trigger();
    EXPECT_EQ(w.ran, (QStringList{"mnuPrint_Click", "mnuSaveReport_Click(0)", "mnuWindow_Click(2)"}));
}

TEST(frmKVR, StatusBarHasItsThreePanels) {
    TempAppDir app;
    frmKVR w;
    const char* names[] = {"ClockPanel", "StatusPanel", "DatePanel"};
    // Starts below zero so that a first panel at x = 0 still counts as further right.
    int lastX = -1;
    w.resize(800, 600);
    // The panels get their places and widths from the layout, which is worked out for a shown
    // window; the position and width checks below depend on that.
    w.show();
    for (const char* n : names) {
        auto* l = w.statusBar()->findChild<QLabel*>(QLatin1String(n));
        ASSERT_NE(l, nullptr) << n;
        EXPECT_GT(l->x(), lastX) << n;  // in this order, left to right
        lastX = l->x();
    }
    EXPECT_FALSE(w.ClockPanel->text().isEmpty());
    EXPECT_FALSE(w.DatePanel->text().isEmpty());
    EXPECT_GT(w.StatusPanel->width(), w.ClockPanel->width());  // the wide panel
    w.setStatusText(QStringLiteral("Loading League Setup File..."));
    EXPECT_EQ(w.StatusPanel->text(), QStringLiteral("Loading League Setup File..."));
}

TEST(frmKVR, SaveSettingsToggleAndWidthMarks) {
    TempAppDir app;
    frmKVR w;
    EXPECT_TRUE(w.mnuSaveSettings->isChecked());  // on at every start
    // A trigger of the menu item and a direct call of its handler must each flip the mark exactly
    // once. Were both the item and the handler to flip it on a trigger, the mark would end where
    // it began.
    w.mnuSaveSettings->trigger();
    EXPECT_FALSE(w.mnuSaveSettings->isChecked());
    w.mnuSaveSettings->trigger();
    EXPECT_TRUE(w.mnuSaveSettings->isChecked());
    w.mnuSaveSettings_Click();
    EXPECT_FALSE(w.mnuSaveSettings->isChecked());

    // Collects every marked width instead of looking for one, so a comparison with a single index
    // also shows that the nine others are unmarked.
    auto marked = [&w] {
        QList<int> out;
        for (int i = 0; i < 10; ++i)
            if (w.mnuWidth[static_cast<size_t>(i)]->isChecked()) out << i;
        return out;
    };
    EXPECT_EQ(marked(), QList<int>{1});  // "300" at start
    // The captions rise by 50 from 250, so index 4 is "450". The mark has to leave index 1 at the
    // same time.
    w.mnuWidth[4]->trigger();
    EXPECT_EQ(marked(), QList<int>{4});
    // Choosing the width already in use keeps its mark, where a plain checkable item would lose
    // it.
    w.mnuWidth[4]->trigger();
    EXPECT_EQ(marked(), QList<int>{4});
}

namespace {
// Opens an empty widget as a child window and gives it a known place. The main window must exist
// already, since its area takes the child in.
QMdiSubWindow* addChild(const QString& title, const QRect& geometry) {
    auto* content = new QWidget;
    content->setWindowTitle(title);
    QMdiSubWindow* sub = ShowChildWindow(content);
    // Set after the window is shown, so the rectangle asked for replaces whatever place and size
    // it was opened with.
    sub->setGeometry(geometry);
    return sub;
}
}  // namespace

TEST(frmKVR, WindowArrangements) {
    TempAppDir app;
    frmKVR w;
    w.resize(900, 700);
    w.show();
    QMdiSubWindow* a = addChild(QStringLiteral("A"), QRect(10, 10, 200, 150));
    QMdiSubWindow* b = addChild(QStringLiteral("B"), QRect(40, 40, 200, 150));
    QMdiSubWindow* c = addChild(QStringLiteral("C"), QRect(70, 70, 200, 150));
    // Windows are laid out inside the viewport of the area, which is smaller than the main window
    // by its menu bar, toolbar and status bar.
    const QSize inner = w.MDIArea->viewport()->size();

    w.mnuWindow_Click(1);  // bands, one above the other, in the order they opened
    // The division rounds down and the last band takes the remainder: a height of 100 gives bands
    // from 0, 33 and 66, the last 34 high. QRect's bottom() is the last row inside, hence the
    // height less 1 for the third window.
    const int h3 = inner.height() / 3;
    EXPECT_EQ(a->geometry(), QRect(0, 0, inner.width(), h3));
    EXPECT_EQ(b->geometry().top(), h3);
    EXPECT_EQ(b->geometry().width(), inner.width());
    EXPECT_EQ(c->geometry().bottom(), inner.height() - 1);

    w.mnuWindow_Click(2);  // columns side by side
    const int w3 = inner.width() / 3;
    EXPECT_EQ(a->geometry(), QRect(0, 0, w3, inner.height()));
    EXPECT_EQ(b->geometry().left(), w3);
    // The same rule sideways: the last column reaches the right edge, whatever the division by
    // three leaves over.
    EXPECT_EQ(c->geometry().right(), inner.width() - 1);

    // no minimised window: arranging icons changes nothing
    const QRect before[] = {a->geometry(), b->geometry(), c->geometry()};
    w.mnuWindow_Click(3);
    EXPECT_EQ(a->geometry(), before[0]);
    EXPECT_EQ(b->geometry(), before[1]);
    EXPECT_EQ(c->geometry(), before[2]);

    // a minimised window is left out of the tiling and lined up at the bottom
    b->showMinimized();
    // Two windows are left to share the height. In an odd height the lower one gets the extra row,
    // and it starts where the first ends.
    w.mnuWindow_Click(1);
    EXPECT_EQ(a->geometry(), QRect(0, 0, inner.width(), inner.height() / 2));
    EXPECT_EQ(c->geometry().top(), inner.height() / 2);
    // Moves the minimised window away first, so that finding it in the bottom left corner is the
    // work of the arranging and not of minimising it.
    b->move(300, 100);
    w.mnuWindow_Click(3);
    EXPECT_EQ(b->pos(), QPoint(0, inner.height() - b->height()));

    // cascade: the windows step down and right from the corner, the one
    // in front (the active one) last
    b->showNormal();
    // Makes B the front window. The order expected is then A, C, B, not the order in which they
    // were opened, and the checks compare neighbours because the size of a step is not fixed here.
    w.MDIArea->setActiveSubWindow(b);
    w.mnuWindow_Click(0);
    EXPECT_EQ(a->pos(), QPoint(0, 0));
    EXPECT_LT(a->pos().x(), c->pos().x());
    EXPECT_LT(c->pos().y(), b->pos().y());
}

TEST(frmKVR, CascadeKeepsTheReportWindowsReadable) {
    TempAppDir app;
    startLeague("Cas", "Cascade League", 4, 3);
    FakeScreen fake;
    frmKVR w;
    w.resize(1100, 800);
    w.show();
    // the report menu (0.7 of the area) and three report windows (0.98)
    w.mnuReports->trigger();
    // Opening the report menu makes it the current child, so its list can be fetched from there.
    // Each entry double-clicked below adds a report window, four windows in all.
    auto* menu = w.MDIArea->currentSubWindow()->widget()->findChild<QListWidget*>("ListView1");
    ASSERT_TRUE(menu);
    for (const char* entry : {"League History", "League Statistics", "Team Statistics"})
        doubleClickItem(menu, menu->findItems(QString::fromLatin1(entry), Qt::MatchExactly).value(0));
    // Stacking order runs from the back to the front, so the last window in the list is the active
    // one.
    const QList<QMdiSubWindow*> windows = w.MDIArea->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(windows.size(), 4);
    QMdiSubWindow* front = w.MDIArea->activeSubWindow();
    ASSERT_EQ(front, windows.back());
    const QSize inner = w.MDIArea->viewport()->size();
    // Sizes from before the first cascade, kept by window. They are not refreshed between the
    // rounds, so the second round is measured against the same sizes and would reveal any gradual
    // shrinking.
    std::map<QMdiSubWindow*, QSize> before;
    for (QMdiSubWindow* sub : windows) before[sub] = sub->size();

    for (int round = 0; round < 2; ++round) {   // again: nothing shrinks further
        w.mnuWindow[0]->trigger();
        const QList<QMdiSubWindow*> now = w.MDIArea->subWindowList(QMdiArea::StackingOrder);
        ASSERT_EQ(now, windows) << "the stack keeps its order";
        EXPECT_EQ(w.MDIArea->activeSubWindow(), front);
        EXPECT_EQ(now[0]->pos(), QPoint(0, 0));
        // The step is measured from the first two windows instead of being assumed. Every further
        // window must continue it, so the fourth stands three steps from the corner.
        const QPoint step = now[1]->pos() - now[0]->pos();
        EXPECT_GT(step.x(), 0);
        EXPECT_EQ(step.x(), step.y());
        for (int i = 0; i < now.size(); ++i) {
            QMdiSubWindow* sub = now[i];
            const QString caption = sub->widget()->windowTitle();
            EXPECT_EQ(sub->pos(), i * step) << caption.toStdString();
            // its size before, as far as the area holds it from there
            const QSize room = inner - QSize(sub->x(), sub->y());
            // boundedTo takes the smaller value for width and height separately. In an area of
            // 1000 by 600, a window of 1200 by 900 placed at (40, 40) would become 960 by 560,
            // while one of 300 by 200 would keep its size.
            EXPECT_EQ(sub->size(), before[sub].boundedTo(room)) << caption.toStdString();
            const auto* list = sub->widget()->findChild<QWidget*>("ListView1");
            ASSERT_TRUE(list) << caption.toStdString();
            // Checks the list inside the window as well as its frame, since a frame of the right
            // size could still squeeze its contents.
            EXPECT_GT(list->height(), 100) << caption.toStdString();
            EXPECT_GT(list->width(), 300) << caption.toStdString();
        }
    }
}

TEST(frmKVR, ActiveReportWindowIsTheActiveChild) {
    TempAppDir app;
    frmKVR w;
    w.resize(800, 600);
    w.show();
    EXPECT_EQ(w.ActiveReportWindow(), nullptr);
    auto* report = new QWidget;
    report->setWindowTitle(QStringLiteral("League Statistics"));
    QMdiSubWindow* sub = ShowChildWindow(report);
    ASSERT_NE(sub, nullptr);
    // Activated explicitly, so the result does not depend on whether showing a window also
    // activates it.
    w.MDIArea->setActiveSubWindow(sub);
    // The result is the report's own widget, not the QMdiSubWindow that wraps it.
    EXPECT_EQ(w.ActiveReportWindow(), report);
    EXPECT_EQ(ShowChildWindow(report), sub);  // once a child, it stays that one child
    EXPECT_EQ(w.MDIArea->subWindowList().size(), 1);
}

#include <QApplication>
#include <QDialog>
#include <QPageLayout>
#include <QPrinter>
#include <QTimer>

#include "core/gui/SharedPrinter.h"

TEST(frmKVR, PrinterSetupCancelChangesNothing) {
    TempAppDir app;
    frmKVR w;
    QPrinter& printer = Printer();
    EXPECT_EQ(&printer, &Printer());  // one printer for every printout
    // Both settings differ from the usual portrait and single copy, so a reset to the defaults on
    // cancel would show up as well.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setCopyCount(3);
    const QString name = printer.printerName();
    bool dialogShown = false;
    // mnuPrinter_Click does not return while its dialog is open, so the cancel is queued
    // beforehand and runs in the dialog's own event loop. The captured flag is still alive then,
    // because this function is waiting in that call.
    QTimer::singleShot(0, [&dialogShown] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogShown = true;
            d->reject();
        }
    });
    w.mnuPrinter_Click();
    // Without this check the test would also pass if no dialog had opened, as nothing would have
    // changed then either.
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.copyCount(), 3);
    EXPECT_EQ(printer.printerName(), name);
    // The printer outlives this test, so later printouts in the same process must not inherit
    // landscape and three copies.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setCopyCount(1);
}

TEST(frmKVR, RightClickOnTheToolbarOrMenuBarOffersNoMenu) {
    TempAppDir app;
    frmKVR w;
    w.resize(800, 600);
    w.show();
    ASSERT_TRUE(w.Toolbar1->isVisible());
    // Counts only visible menus, because the window's closed menus are top-level widgets too and
    // would hide a new popup in the number.
    const auto shownMenus = [] {
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<QMenu*>(top) && top->isVisible()) ++n;
        return n;
    };
    // Menus are compared with the count from before the clicks, so one that is already showing
    // does not matter.
    const int before = shownMenus();
    for (QWidget* target : {static_cast<QWidget*>(w.Toolbar1), static_cast<QWidget*>(w.menuBar()),
                            static_cast<QWidget*>(w.statusBar())}) {
        // A point three pixels from the right end, half way down. The event needs it both in the
        // widget's own coordinates and on the screen.
        const QPoint at(target->width() - 3, target->height() / 2);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &click);
        QApplication::processEvents();
        EXPECT_EQ(shownMenus(), before) << target->metaObject()->className();
        // Closes a menu that did open, so a failure on one bar is not counted again for the next.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
    // Qt's main window by default offers a context menu that can hide its toolbars; the toolbar
    // must still be there after the clicks.
    EXPECT_TRUE(w.Toolbar1->isVisible());
}

namespace {
// An icon theme of the test's own holding one red toolbar picture, in
// place of the theme in use for the test's life.
class OnePictureTheme {
public:
    // The search paths and name in use are saved before anything is changed, for the destructor to
    // put back.
    OnePictureTheme() : paths_(QIcon::themeSearchPaths()), name_(QIcon::themeName()) {
        app_.write("icons/kvrtest/index.theme",
                   "[Icon Theme]\nName=kvrtest\nDirectories=24x24/actions\n\n[24x24/actions]\nSize=24\nType=Fixed\n");
        // QPixmap::save does not create folders, so the picture's folder has to exist before the
        // first repaint.
        QDir().mkpath(app_.file("icons/kvrtest/24x24/actions"));
        ok_ = repaint(Qt::red);
        // Qt is pointed at the theme only after its index and picture are on disk, so a lookup
        // from here on finds it complete.
        QIcon::setThemeSearchPaths({app_.file("icons")});
        QIcon::setThemeName(QStringLiteral("kvrtest"));
    }
    ~OnePictureTheme() {
        // Runs before the members are destroyed, so Qt has left this theme while app_ still
        // exists.
        QIcon::setThemeName(name_);
        QIcon::setThemeSearchPaths(paths_);
    }
    bool ok() const { return ok_; }
    // the picture's file in another colour
    bool repaint(const QColor& color) {
        QPixmap picture(24, 24);
        picture.fill(color);
        return picture.save(app_.file("icons/kvrtest/24x24/actions/document-print.png"));
    }

private:
    // Declared first, so it is built before and destroyed after the other members.
    TempAppDir app_;
    QStringList paths_;
    QString name_;
    bool ok_ = false;
};

// A missing button gives a null icon, whose name is empty just like that of a picture from the
// style. A test for the style's picture therefore has to check isNull() as well.
QIcon toolbarButtonIcon(const frmKVR& w, const char* tag) {
    QAction* a = toolbarButton(w, tag);
    return a ? a->icon() : QIcon();
}
}  // namespace

// A button shows the icon theme's picture where the theme has one and the
// style's own picture only where it has none.
TEST(frmKVR, ToolbarPicturesComeFromTheThemeWhereItHasThem) {
    OnePictureTheme theme;
    ASSERT_TRUE(theme.ok());
    frmKVR w;
    const QIcon print = toolbarButtonIcon(w, "print"), setup = toolbarButtonIcon(w, "setup");
    EXPECT_EQ(print.name(), QStringLiteral("document-print"));
    EXPECT_TRUE(setup.name().isEmpty());
    EXPECT_FALSE(setup.isNull());
}

// Start-up reads the theme's pictures in a helper thread before the main
// window is made; the toolbar then shows the pictures that helper read (the
// file repainted since is not read again), and the style's own where the
// theme has none.
TEST(frmKVR, ToolbarPicturesReadInAHelperThreadServeTheToolbar) {
    OnePictureTheme theme;
    ASSERT_TRUE(theme.ok());
    // join() makes the reading finish before the file is repainted and the window made; without it
    // the helper could pick up either colour.
    std::thread(frmKVR::prepareToolbarPictures).join();
    ASSERT_TRUE(theme.repaint(Qt::blue));
    frmKVR w;
    const QIcon print = toolbarButtonIcon(w, "print"), setup = toolbarButtonIcon(w, "setup");
    EXPECT_EQ(print.name(), QStringLiteral("document-print"));
    // Red, though the file has been blue since before the window existed, so the picture must be
    // the one the helper read. The pixel lies in the middle of the 24 by 24 picture.
    EXPECT_EQ(print.pixmap(24).toImage().pixelColor(12, 12), QColor(Qt::red));
    EXPECT_TRUE(setup.name().isEmpty());
    EXPECT_FALSE(setup.pixmap(24).isNull());
}
