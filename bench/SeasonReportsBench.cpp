// Season report benchmarks, run by hand:
//   QT_QPA_PLATFORM=offscreen build/SeasonReportsBench [--benchmark_min_time=1s]
//
// Each of the three season report windows (weekly fantasy players, league
// history, head-to-head) opened from the report menu by a double-click on
// its entry, until it is shown and painted, on a league of 12 teams with
// 99 roster slots over 25 weeks; beside it, a bare list (or grid) filled
// with the same rows and shown. The goal is under 100 ms for each window.
//
// The league is written by scripts/make_sample.py, then every week is
// imported and its history updated once before the runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTreeWidget>

#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "processing/DataImport.h"
#include "processing/HistoryUpdate.h"
#include "reports/HeadToHead.h"
#include "reports/HistoryReport.h"
#include "reports/WeeklyPlayerReport.h"
#include "reports/frmReportMenu.h"
#include "support/Clicks.h"
#include "support/MainWindowFixture.h"
#include "support/SampleLeague.h"
#include "support/TempAppDir.h"

namespace {

struct LargeLeague {
    TempAppDir app;
    bool ok = false;
    LargeLeague() {
        const std::string cmd = "python3 '" KVR_SOURCE_DIR "/scripts/make_sample.py'"
                                " --teams 12 --roster 99 --season 25 --weeks 25 --players 1500 --out '" +
                                app.path().toStdString() + "'";
        if (std::system(cmd.c_str()) != 0) return;
        LoadLeagueSetup(QStringLiteral("Sample"));
        if (NumTeams != 12 || League.NumWeeks != 25 || PlayerCount[0] != 99) return;
        for (int week = 1; week <= 25; ++week) {
            if (!RunDataImport(sampleWeekImport(week)).completed || !RunHistoryUpdate(week)) return;
        }
        ok = true;
    }
};

LargeLeague* g_league = nullptr;
MainWindowFixture* g_main = nullptr;
QListWidget* g_menu = nullptr;

bool ready() {
    if (!g_league) {
        g_league = new LargeLeague;
        if (!g_league->ok) return false;
        g_main = new MainWindowFixture;
        ShowReportMenu();
        g_menu = g_main->area->subWindowList().front()->widget()->findChild<QListWidget*>("ListView1");
    }
    return g_league->ok && g_menu;
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void openFromMenu(benchmark::State& state, const char* entry) {
    if (!ready()) {
        state.SkipWithError("the large league could not be made");
        return;
    }
    const auto items = g_menu->findItems(QString::fromLatin1(entry), Qt::MatchExactly);
    if (items.size() != 1) {
        state.SkipWithError("no such menu entry");
        return;
    }
    for (auto _ : state) {
        const int before = int(g_main->area->subWindowList().size());
        doubleClickEntry(g_menu, items[0]);
        QApplication::processEvents();   // shown and painted
        state.PauseTiming();
        const auto subs = g_main->area->subWindowList();
        if (int(subs.size()) != before + 1) state.SkipWithError("the window did not open");
        subs.back()->close();
        settle();
        settle();
        state.ResumeTiming();
    }
}

// The same rows in a bare list of as many columns, shown.
void bareList(benchmark::State& state, const std::vector<std::vector<QStringList>>& lists) {
    for (auto _ : state) {
        QWidget window;
        window.resize(1200, 700);
        for (const auto& rows : lists) {
            auto* list = new QTreeWidget(&window);
            list->setRootIsDecorated(false);
            list->setColumnCount(rows.empty() ? 1 : int(rows.front().size()));
            for (const QStringList& r : rows) list->addTopLevelItem(new QTreeWidgetItem(r));
        }
        window.show();
        QApplication::processEvents();
    }
}

void bareGrids(benchmark::State& state, const std::vector<std::vector<QStringList>>& grids) {
    for (auto _ : state) {
        QWidget window;
        window.resize(1200, 700);
        for (const auto& rows : grids) {
            const int columns = rows.empty() ? 1 : int(rows.front().size());
            auto* grid = new QTableWidget(int(rows.size()), columns, &window);
            for (int r = 0; r < int(rows.size()); ++r)
                for (int c = 0; c < columns; ++c) grid->setItem(r, c, new QTableWidgetItem(rows[size_t(r)].value(c)));
        }
        window.show();
        QApplication::processEvents();
    }
}

void BM_WeeklyPlayerReportFromMenu(benchmark::State& state) { openFromMenu(state, "Weekly Fantasy Player Results"); }
void BM_HistoryReportFromMenu(benchmark::State& state) { openFromMenu(state, "League History"); }
void BM_HeadToHeadFromMenu(benchmark::State& state) { openFromMenu(state, "Head-To-Head Play"); }

void BM_WeeklyPlayerRowsInABareList(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("the large league could not be made");
    const WeeklyPlayerReport r = LoadWeeklyPlayerReport(0);
    bareList(state, {r.offRows, r.defRows});
}
void BM_HistoryRowsInABareList(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("the large league could not be made");
    const HistoryReport r = BuildHistoryReport();
    bareList(state, {r.rows1, r.rows2});
}
void BM_HeadToHeadRowsInBareGrids(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("the large league could not be made");
    bareGrids(state, {headToHeadScheduleRows(), headToHeadMatchupRows(0), headToHeadStandingRows()});
}

BENCHMARK(BM_WeeklyPlayerReportFromMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeeklyPlayerRowsInABareList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryReportFromMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryRowsInABareList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadToHeadFromMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadToHeadRowsInBareGrids)->Unit(benchmark::kMillisecond);

class TimeReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.iterations > 0 && !r.error_occurred) ms[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto get = [&](const char* name) {
        const auto it = reporter.ms.find(name);
        return it == reporter.ms.end() ? -1.0 : it->second;
    };
    const char* rows[][3] = {
        {"weekly fantasy players", "BM_WeeklyPlayerReportFromMenu", "BM_WeeklyPlayerRowsInABareList"},
        {"league history", "BM_HistoryReportFromMenu", "BM_HistoryRowsInABareList"},
        {"head-to-head", "BM_HeadToHeadFromMenu", "BM_HeadToHeadRowsInBareGrids"},
    };
    for (const auto& r : rows) {
        const double window = get(r[1]), bare = get(r[2]);
        if (window > 0 && bare > 0)
            std::printf("%-24s menu click to shown %.2f ms, bare list %.2f ms (goal under 100 ms): %s\n", r[0], window,
                        bare, window < 100 ? "met" : "NOT met");
    }
    benchmark::Shutdown();
    delete g_main;
    delete g_league;
    return 0;
}
