// The report menu's entries of the season's reports open their windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>

#include "core/Model.h"
#include "reports/frmReportMenu.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/MainWindowFixture.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"

namespace {
// Reads the titles of the report widgets inside the sub-windows, which are the captions the cases
// compare.
QStringList openCaptions(QMdiArea* area) {
    QStringList out;
    for (QMdiSubWindow* sub : area->subWindowList()) out << sub->widget()->windowTitle();
    return out;
}
}  // namespace

TEST(SeasonReportMenu, EntriesOpenTheirWindowsOnceEach) {
    TempAppDir app;
    startLeague("Menu", "Menu League", 3, 4);
    League.HeadToHead = true;
    FakeScreen fake;
    MainWindowFixture main;
    ShowReportMenu();
    // Only the menu is open at this point, so the first sub-window is the menu's own.
    auto* menu = main.area->subWindowList().front()->widget()->findChild<QListWidget*>("ListView1");
    ASSERT_TRUE(menu);
    // The fraction is the share of the main area's width a window takes on opening; the
    // head-to-head window uses 0.95 and the other two 0.98.
    struct Case { const char* entry; const char* caption; double fraction; } cases[] = {
        {"League History", "League History Report", 0.98},
        {"Weekly Fantasy Player Results", "Weekly Fantasy Player Report", 0.98},
        {"Head-To-Head Play", "Head-to-Head Competition", 0.95},
    };
    for (const auto& c : cases) {
        const auto items = menu->findItems(QString::fromLatin1(c.entry), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << c.entry;
        doubleClickItem(menu, items[0]);
        // Counted between the two double-clicks, so the second must add no window. That the first
        // one opened the right window is checked by its caption afterwards.
        const int open = int(main.area->subWindowList().size());
        doubleClickItem(menu, items[0]);   // already open: nothing more
        EXPECT_EQ(int(main.area->subWindowList().size()), open) << c.entry;
        ASSERT_TRUE(openCaptions(main.area).contains(QString::fromLatin1(c.caption))) << c.entry;
        for (QMdiSubWindow* sub : main.area->subWindowList())
            if (sub->widget()->windowTitle() == QLatin1String(c.caption)) {
                EXPECT_EQ(sub->width(), qRound(c.fraction * main.area->viewport()->width())) << c.entry;
            }
    }
    // The menu stays open beside the three reports, which makes four.
    EXPECT_EQ(main.area->subWindowList().size(), 4);
}
