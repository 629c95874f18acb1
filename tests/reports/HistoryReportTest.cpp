#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

#include "core/AtomicSave.h"
#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "reports/HistoryReport.h"
#include "reports/frmHistoryReport.h"
#include "reports/gui/ReportList.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"

namespace {
// A league of the given weekly totals, one row per team, straight into
// memory: TotFP per week and SeasonFP their sum.
void leagueOf(const std::vector<std::vector<float>>& weekly) {
    const int weeks = weekly.empty() ? 0 : int(weekly[0].size());
    startLeague("Hist", "History League", weeks, int(weekly.size()));
    for (size_t t = 0; t < weekly.size(); ++t) {
        TeamHistory& h = League.Teams[t].History;
        League.Teams[t].TeamName = QStringLiteral("Team %1").arg(char('A' + t));
        h.SeasonFP = 0;
        for (int w = 0; w < weeks; ++w) {
            h.TotFP[size_t(w)] = weekly[t][size_t(w)];
            h.SeasonFP += weekly[t][size_t(w)];
        }
    }
}

QStringList column(const std::vector<QStringList>& rows, int c) {
    QStringList out;
    for (const auto& r : rows) out << r.value(c);
    return out;
}
}  // namespace

TEST(HistoryReportLogic, WeeksSplitBetweenTheTwoLists) {
    struct Case { int weeks, first; } cases[] = {
        {16, 10}, {25, 14}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {6, 5}, {0, 0},
    };
    for (const auto& c : cases) {
        TempAppDir app;
        leagueOf({std::vector<float>(size_t(c.weeks), 1.0f)});
        const HistoryReport r = BuildHistoryReport();
        EXPECT_EQ(r.lastWeekOfFirstList, c.first) << c.weeks;
        ASSERT_EQ(r.headers1.size(), 1 + c.first) << c.weeks;
        ASSERT_EQ(r.headers2.size(), 1 + (c.weeks - c.first) + 3) << c.weeks;
        EXPECT_EQ(r.headers1.front(), "Team");
        EXPECT_EQ(r.headers2.front(), "Team");
        if (c.first > 0) {
            EXPECT_EQ(r.headers1.back(), QStringLiteral("Wk %1").arg(c.first));
        }
        if (c.weeks > c.first) {
            EXPECT_EQ(r.headers2[1], QStringLiteral("Wk %1").arg(c.first + 1));
        }
        EXPECT_EQ(r.headers2.mid(r.headers2.size() - 3), (QStringList{"Total", "Back", "Wks"}));
        ASSERT_EQ(r.rows1.size(), 1u);
        EXPECT_EQ(r.rows1[0].size(), r.headers1.size());
        EXPECT_EQ(r.rows2[0].size(), r.headers2.size());
    }
}

TEST(HistoryReportLogic, TotalsPointsBackAndWeeksWithTheTopScore) {
    TempAppDir app;
    // Week 1: A and C share the top; week 2: nobody has played; week 3: B
    // alone; week 4: every score at or below 0 counts for nobody.
    leagueOf({{10.5f, 0, 3, -1}, {7, 0, 12.25f, 0}, {10.5f, 0, 1, -2}});
    const HistoryReport r = BuildHistoryReport();
    ASSERT_EQ(r.lastWeekOfFirstList, 4);
    EXPECT_EQ(r.rows1[0], (QStringList{"Team A", "10.50", "0.00", "3.00", "-1.00"}));
    // Season totals 12.5, 19.25, 9.5: B leads.
    EXPECT_EQ(column(r.rows2, 1), (QStringList{"12.50", "19.25", "9.50"}));
    EXPECT_EQ(column(r.rows2, 2), (QStringList{"6.75", "0.00", "9.75"}));
    EXPECT_EQ(column(r.rows2, 3), (QStringList{"1", "1", "1"}));
}

TEST(HistoryReportLogic, EveryTotalNegativeStandsBehindZero) {
    TempAppDir app;
    leagueOf({{-3, -1.5f}, {-0.25f, -0.5f}});
    const HistoryReport r = BuildHistoryReport();
    EXPECT_EQ(column(r.rows2, 1), (QStringList{"-4.50", "-0.75"}));
    // The leader's total starts from 0, so even the best team is behind.
    EXPECT_EQ(column(r.rows2, 2), (QStringList{"4.50", "0.75"}));
    EXPECT_EQ(column(r.rows2, 3), (QStringList{"0", "0"}));
}

TEST(HistoryReportWindow, ShowsTheFileTotalsAndSortsByHeaderClicks) {
    TempAppDir app;
    leagueOf({{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}});
    League.Teams[0].TeamName = "Zebras";
    League.Teams[1].TeamName = "Antelopes";
    League.Teams[2].TeamName = "Moose";
    // The history file: per team and week one play's points.
    const float points[3][6] = {{5, 2, 8, 1, 0, 0}, {5, 9, 1, 1, 0, 0}, {3, 9, 2, 1, 0, 0}};
    std::vector<TeamHistory> history(3);
    for (int t = 0; t < 3; ++t)
        for (int w = 0; w < 6; ++w) history[size_t(t)].OffPlayFP[size_t(w)][0] = points[t][w];
    ASSERT_TRUE(saveWholeFile(historyFilePath(), formatHistoryFile(history, 6)));
    ReportColWidth[frmHistoryReport::kStyleSlot] = "550";

    FakeScreen fake;
    frmHistoryReport w;
    w.show();
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), "League History Report");
    auto* list1 = control<ReportList>(w, "ListView1");
    auto* list2 = control<ReportList>(w, "ListView2");
    ASSERT_TRUE(list1 && list2);
    // Six weeks: 1 to 5 above, week 6 and the season columns below.
    ASSERT_EQ(list1->columnCount(), 6);
    ASSERT_EQ(list2->columnCount(), 5);
    EXPECT_EQ(list2->columnCaption(2), "Wk 6");
    EXPECT_EQ(list1->columnWidthTwips(1), 1650);
    EXPECT_EQ(list1->columnWidthTwips(2), 550);
    EXPECT_EQ(list2->columnWidthTwips(5), 550);
    EXPECT_EQ(list1->columnAlign(3), ReportList::Align::Center);
    // Totals 16, 16, 15; top weeks: Zebras 1, 3, 4; Antelopes 1, 2, 4;
    // Moose 2, 4; week 5 and 6 nobody.
    EXPECT_EQ(list2->rowTexts()[0], (QStringList{"Zebras", "0.00", "16.00", "0.00", "3"}));
    EXPECT_EQ(list2->rowTexts()[1], (QStringList{"Antelopes", "0.00", "16.00", "0.00", "3"}));
    EXPECT_EQ(list2->rowTexts()[2], (QStringList{"Moose", "0.00", "15.00", "1.00", "2"}));

    clickHeader(list2, 5);   // "Wks": descending, two decimals
    EXPECT_EQ(list2->cellText(0, 5), "3.00");
    EXPECT_EQ(list2->cellText(2, 5), "2.00");
    EXPECT_EQ(list2->cellText(2, 1), "Moose");
    clickHeader(list2, 1);   // team names ascending, no cell rewritten
    EXPECT_EQ(list2->cellText(0, 1), "Antelopes");
    EXPECT_EQ(list2->cellText(1, 1), "Moose");
    EXPECT_EQ(list2->cellText(2, 1), "Zebras");
    EXPECT_EQ(list2->cellText(0, 3), "16.00");
    clickHeader(list1, 3);   // week 2 in the upper list, largest first
    EXPECT_EQ(list1->cellText(0, 3), "9.00");
    EXPECT_EQ(list1->cellText(2, 1), "Zebras");
    EXPECT_TRUE(fake.messages.empty());
}

TEST(HistoryReportWindow, ALeagueWithoutWeeksShowsOnlyTheSeasonColumns) {
    TempAppDir app;
    leagueOf({{}, {}});
    FakeScreen fake;
    frmHistoryReport w;
    w.Form_Load();
    auto* list1 = control<ReportList>(w, "ListView1");
    auto* list2 = control<ReportList>(w, "ListView2");
    ASSERT_TRUE(list1 && list2);
    EXPECT_EQ(list1->columnCount(), 1);
    EXPECT_EQ(list2->columnCount(), 4);
    EXPECT_EQ(list2->rowTexts()[0], (QStringList{"Team A", "0.00", "0.00", "0"}));
}

TEST(HistoryReportWindow, WithoutAHistoryFileShowsTheTotalsInMemory) {
    TempAppDir app;
    leagueOf({{2.5f, 4}, {6, 1}});
    FakeScreen fake;
    frmHistoryReport w;
    w.Form_Load();
    EXPECT_TRUE(fake.messages.empty());
    auto* list1 = control<ReportList>(w, "ListView1");
    auto* list2 = control<ReportList>(w, "ListView2");
    ASSERT_TRUE(list1 && list2);
    // Two weeks stand in the first list; the second holds the season columns.
    EXPECT_EQ(list1->rowTexts()[0], (QStringList{"Team A", "2.50", "4.00"}));
    EXPECT_EQ(list2->rowTexts()[0], (QStringList{"Team A", "6.50", "0.50", "1"}));
    EXPECT_EQ(list2->rowTexts()[1], (QStringList{"Team B", "7.00", "0.00", "1"}));
}

TEST(HistoryReportWindow, ResizeGivesTwoEqualListsOneTopMarginApart) {
    TempAppDir app;
    leagueOf({{1, 2}});
    FakeScreen fake;
    frmHistoryReport w;
    w.Form_Load();
    w.resize(900, 620);
    w.show();
    auto* list1 = control<ReportList>(w, "ListView1");
    auto* list2 = control<ReportList>(w, "ListView2");
    ASSERT_TRUE(list1 && list2);
    const int left = list1->x(), top = list1->y();
    EXPECT_EQ(list1->width(), 900 - 2 * left);
    EXPECT_LE(std::abs(list1->height() - (620 - 3 * top) / 2), 1);
    EXPECT_EQ(list2->size(), list1->size());
    EXPECT_EQ(list2->y(), list1->height() + 2 * top);
    // The lower list ends one top margin above the window's bottom edge.
    EXPECT_LE(std::abs(620 - (list2->y() + list2->height()) - top), 1);
}
