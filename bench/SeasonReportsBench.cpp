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
//
// Then, on the largest league the files allow (99 teams of 101 roster
// slots over 25 weeks, 32,767-record week and eligibility files, twenty
// positions and twenty coded plays on each side), the weekly fantasy
// player report, the weekly team report, the eligibility report and the
// league history report, each opened from the report menu until its lists
// have painted, beside the same rows in QTreeViews over plain table models
// made here (read from the same files and shown). Each prints
// `<case>: project X ms, model view Y ms, ratio R` (medians of the rounds),
// then the part of the project's time that re-reading the roster and
// history files takes (the windows read them again on every opening) and
// the ratio without it. The goal is every ratio at or below 2.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTreeWidget>

#include "PlainTableModel.h"
#include "core/AtomicSave.h"
#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "core/Points.h"
#include "processing/PlayerFiles.h"
#include "processing/DataImport.h"
#include "processing/HistoryUpdate.h"
#include "reports/HeadToHead.h"
#include "reports/HistoryReport.h"
#include "reports/WeeklyPlayerReport.h"
#include "reports/frmReportMenu.h"
#include "support/Clicks.h"
#include "support/MainWindowFixture.h"
#include "support/SampleLeague.h"
#include "support/Lcg.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"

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


// ---- the largest league the files allow ----

const int kBigTeams = 99, kBigSlots = 101, kBigWeeks = 25, kBigRecords = 32767, kBigRounds = 7;

// 99 teams of 101 slots over 25 weeks, twenty positions and twenty coded
// plays on each side; the roster and history files, the week 1 player file
// and the eligibility file of 32,767 records each.
struct LargestLeague {
    TempAppDir app;
    bool ok = false;
    LargestLeague() {
        startLeague("Big", "Big League", kBigWeeks, kBigTeams);
        for (int i = 0; i < kUsedPositions; ++i) {
            for (int side = 0; side < 2; ++side) {
                PositionRecord& p = (side == 0 ? League.OffPositions : League.DefPositions)[size_t(i)];
                const QString code = QStringLiteral("%1%2").arg(side == 0 ? 'O' : 'D').arg(i + 1);
                p.Description = QStringLiteral("Position ") + code;
                p.Code = code;
                p.MapCode = code;
            }
        }
        ScoringRules.OffUnitCode = "G";
        ScoringRules.DefUnitCode = "IP";
        for (int p = 0; p < kUsedPlays; ++p) {
            ScoringRules.OffPlays[size_t(p)].Code = QStringLiteral("O%1").arg(p);
            ScoringRules.OffPlays[size_t(p)].Value = float(p % 5) - 1;
            ScoringRules.DefPlays[size_t(p)].Code = QStringLiteral("D%1").arg(p);
            ScoringRules.DefPlays[size_t(p)].Value = float(p % 3) - 0.5f;
        }
        for (int j = 0; j < kEligibilityPositions - 1; ++j) {
            FieldSpec& f = DataFormat.EligibilityFormat.Positions[size_t(j)];
            f.Start = int16_t(30 + 3 * j);
            f.Length = 3;
            f.Play = int16_t(j < kUsedPositions ? j + 1 : 101 + j - kUsedPositions);
        }
        Lcg rng(28);
        const auto code = [](int n) {
            return (n % 2 == 0 ? League.OffPositions : League.DefPositions)[size_t((n / 2) % kUsedPositions)].Code;
        };
        std::vector<PlayerRecord> records(kBigRecords);
        std::vector<EligibilityRecord> eligibility(kBigRecords);
        for (int n = 0; n < kBigRecords; ++n) {
            PlayerRecord& r = records[size_t(n)];
            r.Name = QStringLiteral("Player %1").arg(n + 1);
            r.ID = QString::number(n + 1);
            r.ProTeam = QStringLiteral("T%1").arg(n % 30);
            r.Position = code(n);
            for (int p = 0; p < kUsedPlays; ++p) r.Stats[size_t(p)] = float(rng.below(40)) / 4;
            r.Units = int16_t(rng.below(9));
            EligibilityRecord& e = eligibility[size_t(n)];
            e.Name = r.Name;
            e.ID = r.ID;
            e.ProTeam = r.ProTeam;
            for (int j = 0; j < kEligibilityPositions - 1; ++j) e.Values[size_t(j)] = float(rng.below(160));
        }
        std::vector<TeamHistory> history(kBigTeams);
        for (int t = 0; t < kBigTeams; ++t) {
            TeamRecord& team = League.Teams[size_t(t)];
            team.TeamName = QStringLiteral("Team %1").arg(t + 1);
            PlayerCount[size_t(t)] = kBigSlots;
            for (int s = 0; s < kBigSlots; ++s) {
                const int n = (t * kBigSlots + s) * 3 % kBigRecords;
                RosterSlot& slot = team.Players[size_t(s)];
                slot.Name = records[size_t(n)].Name;
                slot.ID = int16_t(n + 1);
                slot.Position = code(n);
                slot.ProTeam = records[size_t(n)].ProTeam;
                for (int w = 0; w < kBigWeeks; ++w) {
                    slot.RecNo[size_t(w)] = int16_t(n + 1);
                    const int status = rng.below(10);
                    slot.Status[size_t(w)] = int16_t(status < 4 ? Inactive : status < 8 ? Active : status - 6);
                    slot.FP[size_t(w)] = float(rng.below(400)) / 8;
                }
            }
            for (int w = 0; w < kBigWeeks; ++w) {
                for (int p = 0; p < kUsedPlays; ++p) {
                    history[size_t(t)].OffPlayFP[size_t(w)][size_t(p)] = float(rng.below(80)) / 4;
                    history[size_t(t)].DefPlayFP[size_t(w)][size_t(p)] = float(rng.below(80)) / 4 - 5;
                }
                history[size_t(t)].OffUnits[size_t(w)] = float(rng.below(50));
                history[size_t(t)].DefUnits[size_t(w)] = float(rng.below(50));
            }
        }
        ok = SaveRosterFile() && saveWholeFile(historyFilePath(), formatHistoryFile(history, kBigWeeks)) &&
             writePlayerFile(playerFilePath(weekPeriodText(1)), records) &&
             writeEligibilityFile(eligibilityFilePath(), eligibility);
        LoadRosterAndHistory();
        ok = ok && PlayerCount[98] == kBigSlots;
    }
};

// A weekly list of plain rows: name, second column, position, units,
// points, points per unit, status and the side's twenty play counts.
std::vector<PlainTableModel::Column> weeklyColumns() {
    std::vector<PlainTableModel::Column> c{textColumn("Name"),         textColumn("Team"),
                                           textColumn("Pos"),          numberColumn("U", "####0.0"),
                                           numberColumn("FP", "###0.00"), numberColumn("FP/U", "###0.00"),
                                           numberColumn("Status", "##0")};
    for (int p = 0; p < kUsedPlays; ++p) c.push_back(numberColumn("P", "####0.0"));
    return c;
}
void addWeeklyRow(std::vector<PlainTableModel::Column>& c, const PlayerRecord& rec, const QString& second,
                  int status) {
    const float fp = ComputePlayerPoints(rec);
    c[0].texts.push_back(rec.Name.str());
    c[1].texts.push_back(second);
    c[2].texts.push_back(rec.Position.str());
    addNumber(c[3], rec.Units);
    addNumber(c[4], fp);
    addNumber(c[5], rec.Units != 0 ? fp / float(rec.Units) : 0, rec.Units == 0);
    addNumber(c[6], status);
    for (int p = 0; p < kUsedPlays; ++p) addNumber(c[size_t(7 + p)], rec.Stats[size_t(p)]);
}
bool offensiveCode(const QString& pos) {
    for (int i = 0; i < kUsedPositions; ++i)
        if (League.OffPositions[size_t(i)].Code.trimmed() == pos) return true;
    return false;
}

// The rows of week 1 for the teams given, with the statuses listed.
std::vector<std::vector<PlainTableModel::Column>> weeklyRows(int firstTeam, int lastTeam, int maxStatus,
                                                             bool teamName) {
    std::vector<std::vector<PlainTableModel::Column>> lists{weeklyColumns(), weeklyColumns()};
    const auto records = readPlayerFile(playerFilePath(weekPeriodText(1)));
    std::vector<std::pair<QString, bool>> sides;   // a code's side, found once
    for (int t = firstTeam; t <= lastTeam; ++t) {
        const TeamRecord& team = League.Teams[size_t(t)];
        for (int s = 0; s < PlayerCount[size_t(t)]; ++s) {
            const RosterSlot& slot = team.Players[size_t(s)];
            if (slot.Status[0] > maxStatus || slot.RecNo[0] <= 0) continue;
            PlayerRecord rec = (*records)[size_t(slot.RecNo[0] - 1)];
            rec.Position = slot.Position;
            const bool off = offensiveCode(rec.Position.trimmed());
            addWeeklyRow(lists[off ? 0 : 1], rec, teamName ? team.TeamName : rec.ProTeam.str(), slot.Status[0]);
        }
    }
    return lists;
}

std::vector<std::vector<PlainTableModel::Column>> eligibilityRows() {
    std::vector<PlainTableModel::Column> c{textColumn("Name"), textColumn("ID"), textColumn("Team")};
    for (int j = 0; j < kEligibilityPositions - 1; ++j) c.push_back(numberColumn("E", "###0"));
    const auto records = readEligibilityFile(eligibilityFilePath());
    for (const EligibilityRecord& r : *records) {
        c[0].texts.push_back(r.Name.str());
        c[1].texts.push_back(r.ID.str());
        c[2].texts.push_back(r.ProTeam.str());
        for (int j = 0; j < kEligibilityPositions - 1; ++j) addNumber(c[size_t(3 + j)], r.Values[size_t(j)]);
    }
    return {c};
}

std::vector<std::vector<PlainTableModel::Column>> historyRows() {
    const int split = 14;
    std::vector<PlainTableModel::Column> one{textColumn("Team")}, two{textColumn("Team")};
    for (int w = 0; w < split; ++w) one.push_back(numberColumn("Wk", "###0.00"));
    for (int w = split; w < kBigWeeks; ++w) two.push_back(numberColumn("Wk", "###0.00"));
    two.push_back(numberColumn("Total", "###0.00"));
    two.push_back(numberColumn("Back", "###0.00"));
    two.push_back(numberColumn("Wks", "###0"));
    float lead = 0;
    for (int t = 0; t < kBigTeams; ++t) lead = std::max(lead, League.Teams[size_t(t)].History.SeasonFP);
    for (int t = 0; t < kBigTeams; ++t) {
        const TeamHistory& h = League.Teams[size_t(t)].History;
        int top = 0;
        for (int w = 0; w < kBigWeeks; ++w) {
            float best = 0;
            for (int u = 0; u < kBigTeams; ++u) best = std::max(best, League.Teams[size_t(u)].History.TotFP[size_t(w)]);
            if (best != 0 && h.TotFP[size_t(w)] == best) ++top;
        }
        one[0].texts.push_back(League.Teams[size_t(t)].TeamName);
        two[0].texts.push_back(League.Teams[size_t(t)].TeamName);
        for (int w = 0; w < split; ++w) addNumber(one[size_t(1 + w)], h.TotFP[size_t(w)]);
        for (int w = split; w < kBigWeeks; ++w) addNumber(two[size_t(1 + w - split)], h.TotFP[size_t(w)]);
        addNumber(two[size_t(1 + kBigWeeks - split)], h.SeasonFP);
        addNumber(two[size_t(2 + kBigWeeks - split)], lead - h.SeasonFP);
        addNumber(two[size_t(3 + kBigWeeks - split)], top);
    }
    return {one, two};
}

struct OpenTimes {
    std::vector<double> project, reread, reference;
};

// The window of a menu entry opened until its lists have painted; the
// looks of its lists.
double openUntilPainted(QListWidget* menu, QMdiArea* area, const char* entry, std::vector<ListLook>& looks) {
    const auto items = menu->findItems(QString::fromLatin1(entry), Qt::MatchExactly);
    if (items.size() != 1) return -1;
    const int before = int(area->subWindowList().size());
    bool opened = false;
    const double ms = msUntilPainted([&] {
        doubleClickEntry(menu, items[0]);
        std::vector<QWidget*> viewports;
        const auto subs = area->subWindowList();
        opened = int(subs.size()) == before + 1;
        looks.clear();
        for (const char* name : {"ListView1", "ListView2"})
            if (auto* list = opened ? subs.back()->widget()->findChild<QAbstractItemView*>(QString::fromLatin1(name))
                                    : nullptr) {
                viewports.push_back(list->viewport());
                looks.push_back(lookOf(list));
            }
        return viewports;
    });
    if (!opened) return -1;
    area->subWindowList().back()->close();
    settle();
    settle();
    return ms;
}

// The same rows in plain views with the lists' looks, made and shown.
double plainUntilPainted(const std::function<std::vector<std::vector<PlainTableModel::Column>>()>& rows,
                         const std::vector<ListLook>& looks, QSize size) {
    QWidget window;
    window.resize(size);
    std::vector<std::unique_ptr<PlainTableModel>> models;
    std::vector<QWidget*> viewports;
    for (const ListLook& look : looks) {
        models.push_back(std::make_unique<PlainTableModel>());
        viewports.push_back((new PlainView(&window, models.back().get(), look))->viewport());
    }
    return msUntilPainted([&] {
        auto lists = rows();
        for (size_t i = 0; i < models.size() && i < lists.size(); ++i) models[i]->setColumns(std::move(lists[i]));
        window.show();
        return viewports;
    });
}

void largestLeagueCases() {
    LargestLeague league;
    if (!league.ok) {
        std::printf("the largest league could not be made\n");
        return;
    }
    MainWindowFixture main;
    main.main.resize(1280, 800);
    ShowReportMenu();
    QApplication::processEvents();
    auto* menu = main.area->subWindowList().front()->widget()->findChild<QListWidget*>("ListView1");
    struct Case {
        const char* name;
        const char* entry;
        bool rereadsRoster, rereadsHistory;
        std::function<std::vector<std::vector<PlainTableModel::Column>>()> rows;
    };
    const Case cases[] = {
        {"Weekly Fantasy Player Results", "Weekly Fantasy Player Results", true, true,
         [] { return weeklyRows(0, kBigTeams - 1, Active, true); }},
        {"Weekly Team Results", "Weekly Team Results", true, true,
         [] { return weeklyRows(0, 0, InjuredReserve, false); }},
        {"Position Eligibility", "Position Eligibility", false, false, eligibilityRows},
        {"League History", "League History", false, true, historyRows},
    };
    std::printf("largest league: %d teams, %d slots, %d weeks, %d-record files (medians of %d rounds):\n",
                kBigTeams, kBigSlots, kBigWeeks, kBigRecords, kBigRounds);
    for (const Case& c : cases) {
        OpenTimes t;
        for (int round = 0; round < kBigRounds; ++round) {
            std::vector<ListLook> looks;
            const double ms = openUntilPainted(menu, main.area, c.entry, looks);
            if (ms < 0) {
                std::printf("%s: the window did not open\n", c.name);
                return;
            }
            QSize size = main.area->viewport()->size();
            t.project.push_back(ms);
            QElapsedTimer clock;
            clock.start();
            if (c.rereadsRoster && c.rereadsHistory) LoadRosterAndHistory();
            else if (c.rereadsRoster) LoadRosterFile();
            else if (c.rereadsHistory) LoadLeagueHistory();
            t.reread.push_back(double(clock.nsecsElapsed()) / 1e6);
            t.reference.push_back(plainUntilPainted(c.rows, looks, size));
        }
        const double project = median(t.project), reread = median(t.reread), reference = median(t.reference);
        printCase(c.name, project, reference);
        std::printf("  of which re-reading the roster and history files %.1f ms; without it %.1f ms, ratio %.2f\n",
                    reread, project - reread, reference > 0 ? (project - reread) / reference : 0.0);
    }
}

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
    largestLeagueCases();
    return 0;
}
