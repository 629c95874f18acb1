#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/Model.h"
#include "core/gui/WindowHelpers.h"
#include "reports/frmReportMenu.h"
#include "reports/gui/ReportWindow.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/MainWindowFixture.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"

namespace {
QImage pictureOf(QListWidgetItem* item) { return item->icon().pixmap(32, 32).toImage(); }
}  // namespace

TEST(ReportMenu, EntriesPicturesAndTags) {
    for (bool h2h : {false, true}) {
        TempAppDir app;
        League.HeadToHead = h2h;
        frmReportMenu menu;
        menu.Form_Load();
        auto* list = menu.findChild<QListWidget*>("ListView1");
        ASSERT_TRUE(list);
        const QStringList want{"League History", "League Statistics", "Team Statistics", "Weekly Team Results",
                               "Weekly Fantasy Player Results", "Team Player Comparisons", "Player Statistics",
                               "Position Eligibility", "Player History Graph"};
        ASSERT_EQ(list->count(), h2h ? 10 : 9);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(list->item(i)->text(), want[i]);
            EXPECT_EQ(list->item(i)->data(Qt::UserRole).toString(), want[i]);
        }
        if (h2h) {
            EXPECT_EQ(list->item(9)->text(), "Head-To-Head Play");
        }
        EXPECT_EQ(menu.windowTitle(), "Reports");
        const QImage report = pictureOf(list->item(0));
        for (int i = 1; i < list->count(); ++i)
            EXPECT_EQ(pictureOf(list->item(i)) == report, i != 8) << i;
    }
}

TEST(ReportMenu, OpensOnceAtSevenTenthsAndDoubleClickWithoutSelectionDoesNothing) {
    TempAppDir app;
    MainWindowFixture window;
    QMdiArea* area = window.area;
    ShowReportMenu();
    ASSERT_EQ(area->subWindowList().size(), 1);
    QMdiSubWindow* sub = area->subWindowList().front();
    const QSize inner = area->viewport()->size();
    const QRect centred(qRound(0.15 * inner.width()), qRound(0.15 * inner.height()), qRound(0.7 * inner.width()),
                        qRound(0.7 * inner.height()));
    EXPECT_EQ(sub->geometry(), centred);
    // moved and sized by the user: the command puts the one menu back
    sub->setGeometry(3, 4, 200, 150);
    ShowReportMenu();
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(area->subWindowList().front(), sub);
    EXPECT_EQ(sub->geometry(), centred);
    auto* menu = qobject_cast<frmReportMenu*>(sub->widget());
    ASSERT_TRUE(menu);
    menu->ListView1_DblClick();
    EXPECT_EQ(area->subWindowList().size(), 1);
}

TEST(ReportMenu, DoubleClickOpensTheWeeklyTeamReportOnce) {
    TempAppDir app;
    startLeague("Small", "Small League", 0, 1);   // no weeks: the report reads no player file
    League.Teams[0].TeamName = "Eagles";
    FakeScreen fake;
    MainWindowFixture window;
    QMdiArea* area = window.area;
    ShowReportMenu();
    ASSERT_EQ(area->subWindowList().size(), 1);
    QMdiSubWindow* menuSub = area->subWindowList().front();
    auto* list = menuSub->widget()->findChild<QListWidget*>("ListView1");
    ASSERT_TRUE(list);
    QListWidgetItem* entry = list->item(3);
    ASSERT_EQ(entry->text(), "Weekly Team Results");

    doubleClickItem(list, entry);
    QWidget* report = FindOpenReportWindow("frmWeeklyTeamReport");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->windowTitle(), "Weekly Team Report");
    ASSERT_EQ(area->subWindowList().size(), 2);
    auto* reportSub = qobject_cast<QMdiSubWindow*>(report->parentWidget());
    ASSERT_TRUE(reportSub);
    auto* teams = report->findChild<QComboBox*>("cboTeam");
    ASSERT_TRUE(teams);
    EXPECT_EQ(teams->count(), 1);

    // Moved by the user, then the menu in front and the entry chosen again.
    reportSub->setGeometry(20, 30, 400, 300);
    area->setActiveSubWindow(menuSub);
    doubleClickItem(list, entry);
    EXPECT_EQ(area->subWindowList().size(), 2);
    EXPECT_EQ(FindOpenReportWindow("frmWeeklyTeamReport"), report);
    EXPECT_EQ(reportSub->geometry(), QRect(20, 30, 400, 300));
    EXPECT_EQ(teams->count(), 1);   // not loaded a second time
    EXPECT_EQ(area->activeSubWindow(), menuSub);
    EXPECT_TRUE(fake.messages.empty());
}
