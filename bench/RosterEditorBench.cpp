// Roster editor benchmark, run by hand:
//   build/RosterEditorBench [--benchmark_min_time=1s]
//
// Opening the roster editor on a team of 99 players in a 25-week season with
// a player file of 32,000 records listed, until the window has painted,
// against filling a bare table of the same size (100 rows, 29 columns) with
// the same texts. The editor should be shown in under 150 ms; the ratio
// editor / bare table is printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QTableWidget>

#include "core/Model.h"
#include "processing/PlayerFiles.h"
#include "processing/RosterEditor.h"
#include "processing/frmRosters.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"

namespace {

constexpr int kWeeksInBench = 25;
constexpr int kPlayers = 99;
constexpr int kRecords = 32000;

struct BenchLeague {
    TempAppDir app;
    FakeScreen fake;
    BenchLeague() {
        startLeague(QStringLiteral("BEN"), QStringLiteral("Bench League"), kWeeksInBench, 1);
        League.Teams[0].TeamName = QStringLiteral("Bench Team");
        for (int i = 0; i < kPlayers; ++i) {
            RosterSlot& s = League.Teams[0].Players[static_cast<size_t>(i)];
            s.Name = QStringLiteral("Player %1, Bench").arg(i + 1);
            s.ID = static_cast<int16_t>(1000 + i);
            s.Position = QStringLiteral("OF");
            s.ProTeam = QStringLiteral("BEN");
            for (int w = 0; w < kWeeksInBench; ++w) s.Status[static_cast<size_t>(w)] = static_cast<int16_t>((i + w) % 5);
        }
        PlayerCount[0] = kPlayers;
        std::vector<PlayerRecord> records(kRecords);
        for (int i = 0; i < kRecords; ++i) {
            // names in no order, so that the list's sort has work to do
            const int k = (i * 7919) % kRecords;
            records[static_cast<size_t>(i)].Name = QStringLiteral("Name%1, Some").arg(k, 5, 10, QLatin1Char('0'));
            records[static_cast<size_t>(i)].ID = QString::number(k + 1);
            records[static_cast<size_t>(i)].ProTeam = QStringLiteral("ABC");
            records[static_cast<size_t>(i)].Position = QStringLiteral("SS");
        }
        writePlayerFile(app.file(QStringLiteral("Leagues/Player Files/BEN Week 1")), records);
    }
};

void BM_OpenRosterEditor(benchmark::State& state) {
    for (auto _ : state) {
        auto* w = new frmRosters;
        w->show();
        QApplication::processEvents();   // laid out and painted
        state.PauseTiming();
        delete w;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenRosterEditor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FillBareTable(benchmark::State& state) {
    const int cols = rosterGridCols(kWeeksInBench);
    for (auto _ : state) {
        auto* t = new QTableWidget(kRosterGridRows - 1, cols);
        t->resize(700, 400);
        for (int r = 0; r < kRosterGridRows - 1; ++r) {
            const QStringList texts = rosterRowTexts(League.Teams[0].Players[static_cast<size_t>(r)], kWeeksInBench);
            for (int c = 0; c < cols; ++c) t->setItem(r, c, new QTableWidgetItem(texts.value(c)));
        }
        t->show();
        QApplication::processEvents();
        state.PauseTiming();
        delete t;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillBareTable)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                ms[r.benchmark_name()] = r.GetAdjustedRealTime();   // in the benchmark's unit (ms)
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchLeague league;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double editor = reporter.ms["BM_OpenRosterEditor/real_time"];
    const double bare = reporter.ms["BM_FillBareTable/real_time"];
    if (editor > 0 && bare > 0)
        std::printf("\nroster editor shown in %.1f ms (%s 150 ms); bare table %.1f ms; ratio editor / bare table %.2f\n",
                    editor, editor < 150 ? "under" : "NOT under", bare, editor / bare);
    benchmark::Shutdown();
    return 0;
}
