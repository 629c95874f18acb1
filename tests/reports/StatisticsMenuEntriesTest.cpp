// The report menu opens the statistics windows, each once.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/Model.h"
#include "reports/frmReportMenu.h"
#include "reports/gui/ReportWindow.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/MainWindowFixture.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"

TEST(StatisticsReportMenu, DoubleClicksOpenTheStatisticsWindowsOnce) {
    TempAppDir app;
    startLeague("Small", "Small League", 2, 1);
    League.Teams[0].TeamName = "Eagles";
    FakeScreen fake;
    MainWindowFixture window;
    ShowReportMenu();
    QMdiSubWindow* menuSub = window.area->subWindowList().front();
    auto* list = control<QListWidget>(*menuSub->widget(), "ListView1");
    ASSERT_TRUE(list);
    struct Case { const char* entry; const char* window; const char* caption; } cases[] = {
        {"League Statistics", "frmLeagueStatsReport", "League Statistics Report"},
        {"Team Statistics", "frmTeamHistoryReport", "Team Statistics Report"},
        {"Team Player Comparisons", "frmTeamPlayerComparisons", "Player Comparisons by Team"},
        {"Player Statistics", "frmPlayerReports", "Player Statistics Reports"},
        {"Position Eligibility", "frmEligibilityReport", "Eligibility Report"},
    };
    int open = 1;
    for (const Case& c : cases) {
        const auto items = list->findItems(QString::fromLatin1(c.entry), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << c.entry;
        doubleClickItem(list, items[0]);
        QWidget* report = FindOpenReportWindow(QString::fromLatin1(c.window));
        ASSERT_TRUE(report) << c.entry;
        EXPECT_EQ(report->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(window.area->subWindowList().size(), ++open) << c.entry;
        window.area->setActiveSubWindow(menuSub);
        doubleClickItem(list, items[0]);   // already open: nothing more
        EXPECT_EQ(window.area->subWindowList().size(), open) << c.entry;
        EXPECT_EQ(FindOpenReportWindow(QString::fromLatin1(c.window)), report);
    }
    // Only the eligibility report said something: this league has no file.
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Cannot locate Eligibility File for this league.");
}
