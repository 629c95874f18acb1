// The team and league statistics reports on a small league put together
// here: counts are a play's points over its value, points per unit the
// points over the units, both in single precision.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "core/Model.h"
#include "reports/StatisticsReports.h"
#include "reports/frmLeagueStatsReport.h"
#include "reports/frmTeamHistoryReport.h"
#include "reports/gui/ReportList.h"
#include "reports/gui/ReportWindow.h"
#include "support/Controls.h"
#include "support/ReportListTexts.h"
#include "support/FakeScreen.h"
#include "support/MainWindowFixture.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"

namespace {
// Offense: TD 6, FG 3, a play without a code, NEG -2, ZV worth nothing; unit
// "G". Defense: SK 2, no unit code.
struct StatsLeague {
    TempAppDir app;
    explicit StatsLeague(int weeks = 2, int teams = 2) {
        startLeague("Stats", "Stats League", weeks, teams);
        for (int t = 0; t < teams; ++t) League.Teams[size_t(t)].TeamName = QStringLiteral("Team %1").arg(QChar('A' + t));
        ScoringRules.OffUnitCode = " G ";
        ScoringRules.DefUnitCode = "  ";
        ScoringRules.OffPlays[0] = {FixedText<25>("Touchdown"), FixedText<4>("TD"), 6};
        ScoringRules.OffPlays[1] = {FixedText<25>("Field goal"), FixedText<4>("FG"), 3};
        ScoringRules.OffPlays[2] = {FixedText<25>("No code"), FixedText<4>(""), 1};
        ScoringRules.OffPlays[3] = {FixedText<25>("Negative"), FixedText<4>(" NEG"), -2};
        ScoringRules.OffPlays[4] = {FixedText<25>("Worthless"), FixedText<4>("ZV"), 0};
        ScoringRules.DefPlays[0] = {FixedText<25>("Sack"), FixedText<4>("SK"), 2};
    }
    TeamHistory& history(int t) { return League.Teams[size_t(t)].History; }
};

// Team A: week 1 three touchdowns (18 points), -4 points of NEG, 14 points
// in 0 units; week 2 10 points in 4 units. Team B: 7.5 points in 3 units in
// week 1, 2.5 units in the season.
void fillHistory(StatsLeague& l) {
    TeamHistory& a = l.history(0);
    a.OffPlayFP[0][0] = 18;
    a.OffPlayFP[0][3] = -4;
    a.OffPlayFP[0][4] = 5;
    a.OffFP[0] = 14;
    a.OffUnits[0] = 0;
    a.OffFP[1] = 10;
    a.OffUnits[1] = 4;
    a.DefPlayFP[1][0] = 6;
    a.OffSeasonFP = 24;
    a.OffUnitsTot = 4;
    a.OffPlaySeason[0] = 18;
    a.DefSeasonFP = 6;
    TeamHistory& b = l.history(1);
    b.OffFP[0] = 7.5f;
    b.OffUnits[0] = 3;
    b.OffSeasonFP = 31;
    b.OffUnitsTot = 2.5f;
    b.OffPlaySeason[1] = 9;
}

QStringList column(ReportList* l, int c) {
    QStringList out;
    for (int r = 0; r < l->rowCount(); ++r) out << l->cellText(r, c);
    return out;
}
}  // namespace

TEST(TeamStatistics, RowsCountsAndEmptyCells) {
    StatsLeague league;
    fillHistory(league);
    const StatisticsRows r = LoadTeamStatistics(0);
    ASSERT_EQ(r.offRows.size(), 3u);   // the season, then weeks 1 and 2
    ASSERT_EQ(r.defRows.size(), 3u);
    // Week 1: 18 / 6 = 3.0 touchdowns, -4 / -2 = 2.0; no units, no points per
    // unit; a play worth nothing gives no count.
    EXPECT_EQ(r.offRows[1], (QStringList{"Week 1", "14.00", "0.0", "", "3.0", "0.0", "2.0", ""}));
    EXPECT_EQ(r.offRows[2], (QStringList{"Week 2", "10.00", "4.0", "2.50", "0.0", "0.0", "0.0", ""}));
    EXPECT_EQ(r.offRows[0], (QStringList{"Season to Date", "24.00", "4.0", "6.00", "3.0", "0.0", "0.0", ""}));
    EXPECT_EQ(r.defRows[2], (QStringList{"Week 2", "0.00", "0.0", "", "3.0"}));
    EXPECT_TRUE(LoadTeamStatistics(2).offRows.empty());   // the spare team is no team
}

TEST(TeamStatistics, WindowColumnsTeamsAndNoSort) {
    StatsLeague league;
    fillHistory(league);
    ReportColWidth[3] = "400";
    frmTeamHistoryReport w;
    w.Form_Load();
    auto* team = control<QComboBox>(w, "cboTeam");
    auto* l1 = control<ReportList>(w, "ListView1");
    auto* l2 = control<ReportList>(w, "ListView2");
    ASSERT_TRUE(team && l1 && l2);
    EXPECT_EQ(team->count(), 2);
    EXPECT_EQ(team->currentText(), "Team A");
    // The play without a code has no column: NEG, play 3, stands in column 7.
    EXPECT_EQ(listCaptions(l1), (QStringList{"Period", "FP", "G", "FP/G", "TD", "FG", "NEG", "ZV"}));
    EXPECT_EQ(listCaptions(l2), (QStringList{"Period", "FP", "", "FP/", "SK"}));
    EXPECT_EQ(l1->cellText(1, 7), "2.0");
    EXPECT_EQ(column(l1, 1), (QStringList{"Season to Date", "Week 1", "Week 2"}));
    EXPECT_EQ(l1->columnWidthTwips(1), 1200);
    EXPECT_EQ(l1->columnWidthTwips(8), 400);
    EXPECT_EQ(l1->columnAlign(5), ReportList::Align::Center);

    clickHeader(l1, 2);   // no sort here
    EXPECT_EQ(column(l1, 1), (QStringList{"Season to Date", "Week 1", "Week 2"}));
    EXPECT_FALSE(l1->isSorted());

    team->setCurrentIndex(1);
    EXPECT_EQ(l1->cellText(1, 2), "7.50");
    EXPECT_EQ(l1->cellText(1, 4), "2.50");
}

TEST(TeamStatistics, NoWeeksAndNoTeams) {
    {
        StatsLeague league(0, 1);
        frmTeamHistoryReport w;
        w.Form_Load();
        EXPECT_EQ(column(control<ReportList>(w, "ListView1"), 1), (QStringList{"Season to Date"}));
        EXPECT_EQ(control<ReportList>(w, "ListView2")->rowCount(), 1);
    }
    {
        StatsLeague league(2, 0);
        frmTeamHistoryReport w;
        w.Form_Load();
        EXPECT_EQ(control<QComboBox>(w, "cboTeam")->count(), 0);
        EXPECT_EQ(control<ReportList>(w, "ListView1")->rowCount(), 0);
        EXPECT_EQ(control<ReportList>(w, "ListView2")->rowCount(), 0);
    }
}

TEST(LeagueStatistics, PeriodsRowsAndSeasonEntry) {
    StatsLeague league;
    fillHistory(league);
    frmLeagueStatsReport w;
    w.Form_Load();
    auto* week = control<QComboBox>(w, "cboWeek");
    auto* l1 = control<ReportList>(w, "ListView1");
    ASSERT_TRUE(week && l1);
    ASSERT_EQ(week->count(), 3);
    EXPECT_EQ(week->itemText(0), "Week 1");
    EXPECT_EQ(week->itemText(2), "Season To Date");
    // Opens on the season: team B's 31 points in 2.5 units, 9 / 3 = 3.0 field goals.
    EXPECT_EQ(week->currentIndex(), 2);
    EXPECT_EQ(l1->columnCaption(1), "Team");
    EXPECT_EQ(l1->columnWidthTwips(1), 1650);
    ASSERT_EQ(l1->rowCount(), 2);
    EXPECT_EQ(l1->cellText(1, 1), "Team B");
    EXPECT_EQ(l1->cellText(1, 2), "31.00");
    EXPECT_EQ(l1->cellText(1, 3), "2.5");
    EXPECT_EQ(l1->cellText(1, 4), "12.40");
    EXPECT_EQ(l1->cellText(1, 6), "3.0");

    week->setCurrentIndex(0);
    EXPECT_EQ(column(l1, 2), (QStringList{"14.00", "7.50"}));
    EXPECT_EQ(column(l1, 4), (QStringList{"", "2.50"}));
}

TEST(LeagueStatistics, HeaderClicksSort) {
    StatsLeague league;
    fillHistory(league);
    frmLeagueStatsReport w;
    w.Form_Load();
    auto* l1 = control<ReportList>(w, "ListView1");
    clickHeader(l1, 2);   // points, the highest first
    EXPECT_EQ(column(l1, 1), (QStringList{"Team B", "Team A"}));
    clickHeader(l1, 1);   // names ascending
    EXPECT_EQ(column(l1, 1), (QStringList{"Team A", "Team B"}));
    clickHeader(l1, 3);   // units, rewritten with two decimals
    EXPECT_EQ(column(l1, 3), (QStringList{"4.00", "2.50"}));

    control<QComboBox>(w, "cboWeek")->setCurrentIndex(0);
    clickHeader(l1, 4);   // team A had no units: its empty cell counts as 0
    EXPECT_EQ(column(l1, 4), (QStringList{"2.50", "0.00"}));
    EXPECT_EQ(column(l1, 1), (QStringList{"Team B", "Team A"}));
    clickHeader(control<ReportList>(w, "ListView2"), 2);
    EXPECT_TRUE(control<ReportList>(w, "ListView2")->isSorted());
}

TEST(LeagueStatistics, NoWeeksShowsTheSeasonAlone) {
    StatsLeague league(0, 2);
    league.history(1).OffSeasonFP = 3;
    frmLeagueStatsReport w;
    w.Form_Load();
    auto* week = control<QComboBox>(w, "cboWeek");
    ASSERT_EQ(week->count(), 1);
    EXPECT_EQ(week->currentText(), "Season To Date");
    EXPECT_EQ(control<ReportList>(w, "ListView1")->cellText(1, 2), "3.00");
}

TEST(LeagueStatistics, NoTeamsShowsEmptyLists) {
    StatsLeague league(2, 0);
    frmLeagueStatsReport w;
    w.Form_Load();
    EXPECT_EQ(control<QComboBox>(w, "cboWeek")->count(), 3);
    EXPECT_EQ(control<ReportList>(w, "ListView1")->rowCount(), 0);
    EXPECT_EQ(control<ReportList>(w, "ListView2")->rowCount(), 0);
}

// The label of each selector row stands at its designed place, which runs
// on under the drop-down beside it; its whole text shows before the
// drop-down begins, whatever font the desktop gives.
TEST(StatisticsWindows, SelectorLabelsShowTheirWholeText) {
    StatsLeague league;
    FakeScreen fake;
    MainWindowFixture main;
    struct Case {
        void (*open)();
        const char* window;
        const char* selector;
        const char* text;
    } cases[] = {
        {OpenTeamHistoryReport, "frmTeamHistoryReport", "cboTeam", "Select Team:"},
        {OpenLeagueStatsReport, "frmLeagueStatsReport", "cboWeek", "Select Period:"},
    };
    for (const Case& c : cases) {
        c.open();
        QWidget* w = FindOpenReportWindow(QString::fromLatin1(c.window));
        ASSERT_TRUE(w) << c.window;
        auto* label = control<QLabel>(*w, "Label1");
        auto* selector = control<QComboBox>(*w, c.selector);
        ASSERT_TRUE(label && selector);
        EXPECT_EQ(label->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(label->pos(), QPoint(twipsToPixelsX(120), twipsToPixelsY(120))) << c.window;
        EXPECT_EQ(selector->x(), twipsToPixelsX(1200)) << c.window;
        const int textEnd = label->x() + label->contentsRect().left() +
                            label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(textEnd, selector->x()) << c.window;
        EXPECT_TRUE(label->isVisible());
    }
}
