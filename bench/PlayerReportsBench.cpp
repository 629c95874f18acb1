// Player statistics report benchmark, run by hand:
//   QT_QPA_PLATFORM=offscreen build/PlayerReportsBench
//
// The report window loads and shows a player file of 32,000 records for all
// offensive positions, then sorts it by points (a header click); each should
// take under 300 ms. Beside them the same rows are filled into a bare list
// control and sorted with the control's own sort; the ratios report / bare
// are printed and should stay at or below 2.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "core/Model.h"
#include "processing/PlayerFiles.h"
#include "reports/PlayerReports.h"
#include "reports/frmPlayerReports.h"
#include "reports/gui/ReportList.h"
#include "support/Lcg.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"

namespace {
const int kRecords = 32000;
const char* kCodes[] = {"C", "1B", "2B", "3B", "SS", "OF", "DH"};
const char* kNames[] = {"Catcher", "First Base", "Second Base", "Third Base", "Shortstop", "Outfield", "Designated"};

// A league with seven offensive positions and twenty coded plays, and a week
// file of 32,000 offensive records.
struct BenchLeague {
    TempAppDir app;
    BenchLeague() {
        startLeague("Bench", "Bench League", 1, 1);
        for (int i = 0; i < 7; ++i) {
            League.OffPositions[size_t(i)].Description = kNames[i];
            League.OffPositions[size_t(i)].Code = kCodes[i];
            League.OffPositions[size_t(i)].MapCode = kCodes[i];
        }
        ScoringRules.OffUnitCode = "G";
        for (int p = 0; p < 20; ++p) {
            ScoringRules.OffPlays[size_t(p)].Code = QStringLiteral("P%1").arg(p);
            ScoringRules.OffPlays[size_t(p)].Value = float(p % 5) - 1;
        }
        Lcg rng(42);
        std::vector<PlayerRecord> records(kRecords);
        for (int i = 0; i < kRecords; ++i) {
            PlayerRecord& r = records[size_t(i)];
            r.Name = QStringLiteral("Player %1").arg(i);
            r.ID = QString::number(i);
            r.ProTeam = "TEAM";
            r.Position = kCodes[rng.below(7)];
            for (int p = 0; p < 20; ++p) r.Stats[size_t(p)] = float(rng.below(12));
            r.Units = int16_t(1 + rng.below(7));
        }
        writePlayerFile(app.file("Leagues/Player Files/Bench Week 1"), records);
    }
};

struct Times {
    double load = 0, sort = 0, bareFill = 0, bareSort = 0;
};

// One round of the report and of the bare list, in milliseconds.
Times oneRound() {
    Times t;
    frmPlayerReports w;
    w.Form_Load();
    auto* files = w.findChild<QListWidget*>("File1");
    files->setCurrentRow(0);
    w.findChild<QListWidget*>("lstPositions")->selectAll();
    auto* list = w.findChild<ReportList*>("ListView1");
    QElapsedTimer clock;
    clock.start();
    w.findChild<QPushButton*>("cmdLoad")->click();
    t.load = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    w.ListView1_ColumnClick(5);
    t.sort = double(clock.nsecsElapsed()) / 1e6;

    // The same rows in a bare list, sorted by its own sort.
    std::vector<QStringList> rows = list->rowTexts();
    QTreeWidget bare;
    bare.setColumnCount(list->columnCount());
    clock.restart();
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(rows.size()));
    for (const QStringList& r : rows) items << new QTreeWidgetItem(r);
    bare.addTopLevelItems(items);
    t.bareFill = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    bare.sortItems(4, Qt::DescendingOrder);
    t.bareSort = double(clock.nsecsElapsed()) / 1e6;
    return t;
}

void BM_LoadAndSortPlayerReport(benchmark::State& state) {
    BenchLeague league;
    for (auto _ : state) benchmark::DoNotOptimize(oneRound());
}
BENCHMARK(BM_LoadAndSortPlayerReport)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    BenchLeague league;
    Times best{1e9, 1e9, 1e9, 1e9};
    for (int i = 0; i < 5; ++i) {
        const Times t = oneRound();
        best.load = std::min(best.load, t.load);
        best.sort = std::min(best.sort, t.sort);
        best.bareFill = std::min(best.bareFill, t.bareFill);
        best.bareSort = std::min(best.bareSort, t.bareSort);
    }
    std::printf("player statistics, %d records, all offensive positions (best of 5):\n", kRecords);
    std::printf("  load and show    %8.1f ms   bare list fill %8.1f ms   ratio %.2f (target <= 2, time < 300 ms)\n",
                best.load, best.bareFill, best.load / best.bareFill);
    std::printf("  sort by points   %8.1f ms   bare list sort %8.1f ms   ratio %.2f (target <= 2, time < 300 ms)\n",
                best.sort, best.bareSort, best.sort / best.bareSort);
    return 0;
}
