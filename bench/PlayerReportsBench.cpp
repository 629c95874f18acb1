// Player statistics report benchmark, run by hand:
//   QT_QPA_PLATFORM=offscreen build/PlayerReportsBench
//
// The report window shown on the screen loads a player file of 32,000
// records for all offensive positions until the list has painted, sorts it
// by points (a header click) until painted, and loads it once more (the
// 32,000 rows cleared first). Beside each, in the same run, the same rows
// in a QTreeView over a plain table model (texts made in data()): read from
// the file and shown, sorted by a key made beforehand, read and shown again.
// Each case prints `<case>: project X ms, model view Y ms, ratio R`
// (medians of the rounds); the goal is every ratio at or below 2. Then the
// time to clear and to close the window's 32,000 rows beside the time to
// fill them: clearing or closing should cost no more than filling.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>

#include "PlainTableModel.h"
#include "core/Model.h"
#include "core/Points.h"
#include "processing/PlayerFiles.h"
#include "reports/frmPlayerReports.h"
#include "reports/gui/ReportList.h"
#include "support/Lcg.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"

namespace {
const int kRecords = 32000;
const int kRounds = 7;
const char* kCodes[] = {"C", "1B", "2B", "3B", "SS", "OF", "DH"};
const char* kNames[] = {"Catcher", "First Base", "Second Base", "Third Base", "Shortstop", "Outfield", "Designated"};

// A league with seven offensive positions and twenty coded plays, and a week
// file of 32,000 offensive records.
struct BenchLeague {
    TempAppDir app;
    QString path;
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
        path = app.file("Leagues/Player Files/Bench Week 1");
        writePlayerFile(path, records);
    }
};

// The same rows as the report's: every record at one of the seven codes,
// name, team and position as stored, units, points, points per unit and
// the twenty play counts, each number column in the report's pattern.
std::vector<PlainTableModel::Column> plainRows(const QString& path) {
    std::vector<PlainTableModel::Column> cols{textColumn("Name"), textColumn("Team"), textColumn("Pos"),
                                              numberColumn("G", "####0.0"), numberColumn("FP", "###0.0"),
                                              numberColumn("FP/G", "###0.00")};
    for (int p = 0; p < 20; ++p) cols.push_back(numberColumn(QStringLiteral("P%1").arg(p), "####0.0"));
    const auto records = readPlayerFile(path);
    QStringList codes;
    for (const char* c : kCodes) codes << QString::fromLatin1(c);
    for (const PlayerRecord& rec : *records) {
        if (!codes.contains(rec.Position.trimmed())) continue;
        const float fp = ComputePlayerPoints(rec);
        cols[0].texts.push_back(rec.Name.str());
        cols[1].texts.push_back(rec.ProTeam.str());
        cols[2].texts.push_back(rec.Position.str());
        addNumber(cols[3], rec.Units);
        addNumber(cols[4], fp);
        addNumber(cols[5], rec.Units != 0 ? fp / float(rec.Units) : 0, rec.Units == 0);
        for (int p = 0; p < 20; ++p) addNumber(cols[size_t(6 + p)], rec.Stats[size_t(p)]);
    }
    return cols;
}

double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

struct Times {
    double load = 0, sort = 0, reload = 0, clear = 0, close = 0;
    double plainLoad = 0, plainSort = 0, plainReload = 0;
};

// One round of the report window and of the plain view, in milliseconds.
Times oneRound(const BenchLeague& league) {
    Times t;
    auto w = std::make_unique<frmPlayerReports>();
    w->resize(1200, 800);
    w->Form_Load();
    w->show();
    QApplication::processEvents();
    auto* files = w->findChild<QListWidget*>("File1");
    files->setCurrentRow(0);
    w->findChild<QListWidget*>("lstPositions")->selectAll();
    auto* list = w->findChild<ReportList*>("ListView1");
    auto* load = w->findChild<QPushButton*>("cmdLoad");
    const std::vector<QWidget*> shown{list->viewport()};
    const auto clickLoad = [&] {
        load->click();
        return shown;
    };
    t.load = msUntilPainted(clickLoad);
    t.sort = msUntilPainted([&] {
        emit list->header()->sectionClicked(4);   // "FP"
        return shown;
    });
    t.reload = msUntilPainted(clickLoad);
    t.clear = msUntilPainted([&] {
        list->clearRows();
        return shown;
    });
    load->click();
    QApplication::processEvents();
    const ListLook listLook = lookOf(list);
    QElapsedTimer clock;
    clock.start();
    w.reset();
    t.close = msSince(clock);

    // The plain view of the same size at the same place.
    QWidget window;
    window.resize(1200, 800);
    PlainTableModel model;
    auto* view = new PlainView(&window, &model, listLook);
    window.show();
    QApplication::processEvents();
    const std::vector<QWidget*> plainShown{view->viewport()};
    const auto fill = [&] {
        model.setColumns(plainRows(league.path));
        return plainShown;
    };
    t.plainLoad = msUntilPainted(fill);
    const std::vector<double> key = model.column(4).numbers;   // made beforehand
    t.plainSort = msUntilPainted([&] {
        model.sortDescending(key);
        return plainShown;
    });
    t.plainReload = msUntilPainted(fill);
    return t;
}

void BM_LoadAndSortPlayerReport(benchmark::State& state) {
    BenchLeague league;
    for (auto _ : state) benchmark::DoNotOptimize(oneRound(league));
}
BENCHMARK(BM_LoadAndSortPlayerReport)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    BenchLeague league;
    std::vector<Times> rounds;
    for (int i = 0; i < kRounds; ++i) rounds.push_back(oneRound(league));
    const auto med = [&](double Times::*field) {
        std::vector<double> v;
        for (const Times& t : rounds) v.push_back(t.*field);
        return median(v);
    };
    std::printf("player statistics, %d records, all offensive positions (medians of %d rounds):\n", kRecords,
                kRounds);
    printCase("player statistics load until painted", med(&Times::load), med(&Times::plainLoad));
    printCase("player statistics sort by points", med(&Times::sort), med(&Times::plainSort));
    printCase("player statistics second load", med(&Times::reload), med(&Times::plainReload));
    std::printf("player statistics 32,000 rows: fill %.1f ms, clear %.1f ms, close %.1f ms\n", med(&Times::load),
                med(&Times::clear), med(&Times::close));
    return 0;
}
