// Weekly processing benchmarks, run by hand:
//   build/WeeklyBench [--benchmark_min_time=1s] [--memory | --no-memory]
//
// (a) The import of a statistics file set of 32,000 lines against an awk
//     program (mawk) that cuts the same fields from the same files and
//     writes them out (goal: import / awk at most 0.35), and against an awk
//     program (bench/import.awk) that does the import's conversion and
//     writes the same bytes (checked); the growth of the import from 32,000
//     to 128,000 lines (goal: at most 4.5), merged into a season-to-date
//     file so that every line is stored.
// (b) The history update of 15 teams with 100 slots each against week files
//     of 8,000 and 32,000 records; its cost should grow with slots plus
//     records (ratio 32,000 / 8,000 at most 5), the larger under 100 ms.
//
// (c) The peak memory of the import of 200 MB inputs, each in a fresh
//     process of this program (it re-executes itself): an offense statistics
//     file, an eligibility statistics file and a file of bare carriage
//     returns, all imported into the Sample league; each should stay under
//     64 MB. The large files repeat the lines that scripts/make_sample.py
//     writes for 20,000 players (python3 needed). --memory runs only this,
//     --no-memory all but this.
//
// Inputs of (a) and (b) come from a small deterministic generator below, in
// the column layout of the Sample league's statistics files.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "core/StartUp.h"
#include "processing/DataImport.h"
#include "processing/HistoryUpdate.h"
#include "processing/PlayerFiles.h"
#include "support/Lcg.h"
#include "support/SampleLeague.h"
#include "support/TestLeague.h"

namespace {

// ---- deterministic inputs -------------------------------------------------------

const char* kOffPos[] = {"C", "1B", "2B", "3B", "SS", "OF", "LF", "CF", "RF", "DH"};
const char* kDefPos[] = {"SP", "RP", "CL"};
const char* kTeams[] = {"HB", "LK", "MW", "PNX", "QRY", "RVN", "SLT", "TMB", "VLE", "WDG", "YRK", "ZEF"};
const char* kFirst[] = {"Alder", "Bram", "Cosmo", "Dace", "Elric", "Fenn", "Gage", "Hollis", "Ivo", "Jory"};
const char* kLast[] = {"Ashford", "Bramwick", "Coldmore", "Dunley", "Elmton", "Fairby", "Goldfield", "Hartstead"};

std::string fixed(const std::string& s, size_t w) {
    std::string r = s.substr(0, w);
    r.resize(w, ' ');
    return r;
}
std::string right(const std::string& s, size_t w) { return s.size() >= w ? s : std::string(w - s.size(), ' ') + s; }

std::string lineStart(Lcg& g, int id, const char* pos, int games) {
    const std::string name = std::string(kLast[g.below(8)]) + ", " + kFirst[g.below(10)];
    return fixed(name, 20) + " " + fixed(std::to_string(id), 5) + " " + fixed(pos, 4) + " " +
           fixed(kTeams[g.below(12)], 4) + " " + right(std::to_string(games), 3) + " ";
}

// Two header lines, then `lines` lines of offense or pitching.
QByteArray statisticsFile(bool offense, int lines, uint64_t seed) {
    Lcg g(seed);
    std::string out = offense ? "Benchmark Statistics - Offense\r\nPlayer header\r\n"
                              : "Benchmark Statistics - Pitching\r\nPlayer header\r\n";
    for (int i = 0; i < lines; ++i) {
        const int id = 1 + (i * 7919 + (offense ? 0 : 5000)) % 10000;
        std::string l = lineStart(g, id, offense ? kOffPos[g.below(10)] : kDefPos[g.below(3)], 1 + g.below(7));
        if (offense) {
            for (int c = 0; c < 11; ++c) l += right(std::to_string(g.below(6)), 4);
        } else {
            l += right(std::to_string(g.below(20)) + "." + std::to_string(g.below(3)), 6);
            for (int c = 0; c < 7; ++c) l += right(std::to_string(g.below(9)), 4);
        }
        out += l + "\r\n";
    }
    return QByteArray::fromStdString(out);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

void setPosition(PositionRecord& p, const char* code, const char* map) {
    p.Code = QString::fromLatin1(code);
    p.MapCode = QString::fromLatin1(map);
}

// The Sample league's positions, team codes, scoring and layouts.
void benchLeague(const QString& appDir, int teams, int weeks) {
    resetModel();
    AppDir = appDir;
    for (const char* sub : {"Data Files/Bench", "Leagues/History Files", "Leagues/Player Files", "Leagues/Rosters"})
        QDir(appDir).mkpath(QString::fromLatin1(sub));
    startLeague(QStringLiteral("Bench"), QStringLiteral("Bench League"), weeks, teams);
    League.DataDirectory = QStringLiteral("Bench");
    const char* off[][2] = {{"C", "C"},   {"1B", "1B"}, {"2B", "2B"}, {"3B", "3B"}, {"SS", "SS"},
                            {"OF", "OF"}, {"LF", "OF"}, {"CF", "OF"}, {"RF", "OF"}, {"DH", "DH"}};
    for (int k = 0; k < 10; ++k) setPosition(League.OffPositions[k], off[k][0], off[k][1]);
    setPosition(League.DefPositions[0], "SP", "SP");
    setPosition(League.DefPositions[1], "RP", "RP");
    setPosition(League.DefPositions[2], "CL", "RP");
    League.UseTeamCodeConversion = true;
    League.TeamCodes[0] = {QStringLiteral("HB"), QStringLiteral("HBR"), QString()};
    League.TeamCodes[1] = {QStringLiteral("LK"), QStringLiteral("LKS"), QString()};
    League.TeamCodes[2] = {QStringLiteral("MW"), QStringLiteral("MRW"), QString()};
    const float offValues[] = {1, 2, 3, 4, 1, 1, 1, 2, -0.5f, -1};
    const float defValues[] = {1, 5, -3, 5, 1, -1, -0.5f, -0.5f};
    for (int p = 0; p < 10; ++p) ScoringRules.OffPlays[p].Value = offValues[p];
    for (int p = 0; p < 8; ++p) ScoringRules.DefPlays[p].Value = defValues[p];
    ScoringRules.DefPlays[0].Code = QStringLiteral("IP");
    ScoringRules.InningsPitchedRule = true;
    ScoringRules.OffBenchFactor = 0.5f;
    ScoringRules.DefBenchFactor = 0.5f;
    auto head = [](FileLayout& l) {
        l.PlayerName = {1, 20, 0};
        l.PlayerID = {22, 5, 0};
        l.Position = {28, 4, 0};
        l.ProTeam = {33, 4, 0};
        l.Units = {38, 3, 0};
    };
    FileLayout offLayout, defLayout;
    head(offLayout);
    head(defLayout);
    const int16_t offPlay[] = {1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10};
    for (int c = 0; c < 11; ++c) offLayout.Plays[c] = {static_cast<int16_t>(42 + 4 * c), 4, offPlay[c]};
    defLayout.Plays[0] = {42, 6, 1};
    for (int c = 1; c < 8; ++c) defLayout.Plays[c] = {static_cast<int16_t>(48 + 4 * (c - 1)), 4, static_cast<int16_t>(c + 1)};
    DataFormat.WeeklyOff1 = offLayout;
    DataFormat.WeeklyDef1 = defLayout;
    DataFormat.HeaderLines = 2;
    DataFormat.PositionMethod = 0;
}

// ---- (a) import against awk -------------------------------------------------------

const std::string kAwk = QFile::exists("/usr/bin/mawk") ? "/usr/bin/mawk" : "awk";

std::string quoted(const QString& s) { return "'" + s.toStdString() + "'"; }

// A statistics file set of `lines` lines, half offense, half pitching, in a
// program directory of its own.
struct ImportInputs {
    QTemporaryDir dir;
    QString off, def, awkProgram, awkOut, awkImportOut;
    explicit ImportInputs(int lines) {
        benchLeague(dir.path(), 1, 16);
        off = dir.path() + "/Data Files/Bench/wk1off.txt";
        def = dir.path() + "/Data Files/Bench/wk1def.txt";
        writeFile(off, statisticsFile(true, lines / 2, 11));
        writeFile(def, statisticsFile(false, lines / 2, 12));
        // The same fields the import cuts: name, ID, position, team, units and
        // the play columns of each file's layout.
        awkProgram = dir.path() + "/cut.awk";
        writeFile(awkProgram,
                  "FNR > 2 {\n"
                  "  s = substr($0, 1, 20) \"|\" substr($0, 22, 5) \"|\" substr($0, 28, 4) \"|\" substr($0, 33, 4)"
                  " \"|\" substr($0, 38, 3)\n"
                  "  if (FILENAME ~ /off/) { for (c = 0; c < 11; c++) s = s \"|\" substr($0, 42 + 4 * c, 4) }\n"
                  "  else { s = s \"|\" substr($0, 42, 6); for (c = 1; c < 8; c++) s = s \"|\" substr($0, 48 + 4 * (c - 1), 4) }\n"
                  "  print s\n"
                  "}\n");
        awkOut = dir.path() + "/cut.out";
        awkImportOut = dir.path() + "/import.out";
    }
    // mawk merely cutting the fields.
    std::string cutCommand() const {
        return kAwk + " -f " + quoted(awkProgram) + " " + quoted(off) + " " + quoted(def) + " > " + quoted(awkOut);
    }
    // mawk doing the import's conversion and writing its bytes.
    std::string importCommand() const {
        return "LC_ALL=C " + kAwk + " -v out=" + quoted(awkImportOut) + " -f '" KVR_SOURCE_DIR "/bench/import.awk' " +
               quoted(off) + " " + quoted(def);
    }
    ImportRequest request(int weekItem) const {
        ImportRequest req;
        req.type = ImportFileType::Weekly;
        req.weekItem = weekItem;
        req.files = {off, def};
        return req;
    }
};

std::map<int, ImportInputs*> g_imports;

ImportInputs& importInputs(int lines) {
    ImportInputs*& in = g_imports[lines];
    if (!in) in = new ImportInputs(lines);
    benchLeague(in->dir.path(), 1, 16);
    return *in;
}

void BM_Import32000Lines(benchmark::State& state) {
    ImportInputs& in = importInputs(32000);
    const ImportRequest req = in.request(0);
    for (auto _ : state) {
        const ImportOutcome o = RunDataImport(req);   // the silent screen answers the overwrite question with OK
        if (!o.completed || o.recordsWritten != 32000) state.SkipWithError("import failed");
    }
}

void BM_AwkCut32000Lines(benchmark::State& state) {
    const std::string cmd = importInputs(32000).cutCommand();
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("awk failed");
    }
}

void BM_AwkImport32000Lines(benchmark::State& state) {
    const std::string cmd = importInputs(32000).importCommand();
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("awk failed");
    }
}

// Growth: a weekly import merged into a season-to-date file that holds every
// ID, so that each line is read, converted and stored whatever the count
// (a new file would be full at 32,767 records).
void BM_ImportMerge(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    ImportInputs& in = importInputs(lines);
    std::vector<PlayerRecord> season(10000);
    for (int i = 0; i < 10000; ++i) {
        season[static_cast<size_t>(i)].Name = "Season Player";
        season[static_cast<size_t>(i)].ID = QString::number(i + 1);
        season[static_cast<size_t>(i)].Position = "OF";
    }
    const QByteArray seasonBytes = encodePlayerRecords(season);
    const QString seasonPath = playerFilePath(seasonToDatePeriodText());
    const ImportRequest req = in.request(League.NumWeeks);
    for (auto _ : state) {
        state.PauseTiming();
        writeFile(seasonPath, seasonBytes);
        state.ResumeTiming();
        const ImportOutcome o = RunDataImport(req);
        if (!o.completed || o.recordsWritten != lines) state.SkipWithError("import failed");
    }
}

// Whether the awk conversion writes what the import writes.
bool awkWritesTheSameBytes() {
    ImportInputs& in = importInputs(32000);
    if (!RunDataImport(in.request(0)).completed || std::system(in.importCommand().c_str()) != 0) return false;
    QFile a(playerFilePath(weekPeriodText(1))), b(in.awkImportOut);
    return a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
}

// ---- (b) history update -------------------------------------------------------------

struct UpdateInputs {
    QTemporaryDir dir;
    QByteArray roster, history;
    std::map<int, QByteArray> weekFiles;
    UpdateInputs() {
        benchLeague(dir.path(), 15, 16);
        Lcg g(99);
        std::vector<RosterTeam> teams(15);
        for (auto& t : teams) {
            t.count = 100;
            for (int j = 0; j < 100; ++j) {
                RosterSlot& s = t.players[j];
                s.Name = QStringLiteral("Player %1").arg(g.below(100000));
                s.ID = static_cast<int16_t>(1 + g.below(10000));
                s.Position = j % 3 == 2 ? kDefPos[g.below(2)] : kOffPos[g.below(6)];
                s.ProTeam = kTeams[g.below(12)];
                for (int w = 0; w < 16; ++w) s.Status[w] = static_cast<int16_t>(g.below(5) == 0 ? 0 : 1);
            }
        }
        roster = formatRosterFile(teams, 16);
        history = formatHistoryFile(std::vector<TeamHistory>(15), 16);
        for (int records : {8000, 32000}) {
            Lcg r(static_cast<uint64_t>(records));
            std::vector<PlayerRecord> recs(static_cast<size_t>(records));
            for (auto& p : recs) {
                p.Name = "Benchmark Player";
                p.ID = QString::number(1 + r.below(10000));
                p.Position = r.below(3) == 0 ? kDefPos[r.below(3)] : kOffPos[r.below(10)];
                for (int k = 0; k < 10; ++k) p.Stats[k] = static_cast<float>(r.below(5));
                p.Units = static_cast<int16_t>(1 + r.below(6));
            }
            weekFiles[records] = encodePlayerRecords(recs);
        }
    }
};

UpdateInputs* g_update = nullptr;

void BM_HistoryUpdate(benchmark::State& state) {
    if (!g_update) g_update = new UpdateInputs;
    UpdateInputs& in = *g_update;
    benchLeague(in.dir.path(), 15, 16);
    const int records = static_cast<int>(state.range(0));
    writeFile(playerFilePath(weekPeriodText(1)), in.weekFiles[records]);
    writeFile(rosterFilePath(), in.roster);
    writeFile(historyFilePath(), in.history);
    for (auto _ : state) {
        if (!RunHistoryUpdate(1)) state.SkipWithError("update failed");
    }
}

// The import figures are medians of three repetitions, timed by the clock
// (the awk programs run in processes of their own).
BENCHMARK(BM_Import32000Lines)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_AwkCut32000Lines)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_AwkImport32000Lines)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportMerge)->Arg(32000)->Arg(128000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_HistoryUpdate)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

// Keeps the mean real time of each run for the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            // keyed by the function and its argument: "BM_ImportMerge/32000"
            const std::string key =
                r.run_name.function_name + (r.run_name.args.empty() ? std::string() : "/" + r.run_name.args);
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "median") ms[key] = r.GetAdjustedRealTime();
            } else if (r.iterations > 0) {
                ms[key] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// ---- (c) peak memory of 200 MB imports --------------------------------------------

constexpr qint64 kLargeInput = 200LL * 1000 * 1000;

// A file of at least 200 MB: the header lines of `sample`, then its lines
// over and over.
void writeLarge(const QString& path, const QString& sample) {
    QFile in(sample);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(sample));
        std::exit(1);
    }
    const QList<QByteArray> lines = in.readAll().split('\n');
    QByteArray header, body;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) continue;
        (i < 2 ? header : body) += lines[i] + '\n';
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) std::exit(1);
    out.write(header);
    for (qint64 n = header.size(); n < kLargeInput; n += body.size()) out.write(body);
}

// The peak resident memory of this process so far, in kB (VmHWM: kept per
// address space, so it starts anew at exec, unlike the rusage figure).
long peakKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Runs this program again with `args` and gives the peak resident memory in
// MB that it reports, or -1 when it failed.
double childPeakMb(const char* self, const std::vector<std::string>& args) {
    std::string cmd = quoted(QString::fromLocal8Bit(self));
    for (const auto& a : args) cmd += " " + quoted(QString::fromStdString(a));
    FILE* out = popen(cmd.c_str(), "r");
    if (!out) return -1;
    double mb = -1;
    char line[512];
    while (std::fgets(line, sizeof line, out)) {
        long kb = 0;
        if (std::sscanf(line, "peak %ld", &kb) == 1) mb = kb / 1024.0;
        else std::fputs(line, stdout);
    }
    return pclose(out) == 0 ? mb : -1;
}

// The child: one import into the program directory `appDir`.
int importChild(const QString& appDir, const QString& type, const QString& file) {
    AppDir = appDir;
    CreateWorkingDirectories();
    LoadLeagueSetup(QStringLiteral("Sample"));
    ImportRequest req;
    req.type = type == QLatin1String("elig") ? ImportFileType::Eligibility : ImportFileType::Weekly;
    req.files = {file};
    const ImportOutcome o = RunDataImport(req);
    std::printf("  %s: %d records, %lld lines past the last record\n", qPrintable(QFileInfo(file).fileName()),
                o.recordsWritten, static_cast<long long>(o.skippedFull));
    std::printf("peak %ld\n", peakKb());
    return o.completed ? 0 : 1;
}

void measureMemory(const char* self) {
    QTemporaryDir dir;
    const QString app = dir.path() + QStringLiteral("/app");
    copySampleLeague(app);
    const QString gen = dir.path() + QStringLiteral("/gen");
    QDir().mkpath(gen);
    const std::string cmd = "python3 '" KVR_SOURCE_DIR "/scripts/make_sample.py' --stats-only --players 20000 --weeks 1 --out '" +
                            gen.toStdString() + "'";
    if (std::system(cmd.c_str()) != 0) {
        std::fprintf(stderr, "make_sample.py failed\n");
        return;
    }
    const QString data = app + QStringLiteral("/Data Files/Sample/");
    writeLarge(data + QStringLiteral("large_off.txt"), gen + QStringLiteral("/wk1off.txt"));
    writeLarge(data + QStringLiteral("large_elig.txt"), gen + QStringLiteral("/elig.txt"));
    {
        QFile cr(data + QStringLiteral("cr_off.txt"));
        if (!cr.open(QIODevice::WriteOnly)) return;
        const QByteArray block(1 << 20, '\r');
        for (qint64 n = 0; n < kLargeInput; n += block.size()) cr.write(block);
    }
    struct Input { const char* what; const char* type; const char* file; } inputs[] = {
        {"offense statistics", "off", "large_off.txt"},
        {"eligibility statistics", "elig", "large_elig.txt"},
        {"bare carriage returns", "off", "cr_off.txt"},
    };
    for (const auto& in : inputs) {
        const QString file = data + QString::fromLatin1(in.file);
        const double mb = childPeakMb(self, {"--import-child", app.toStdString(), in.type, file.toStdString()});
        std::printf("peak memory, import of %.0f MB of %s: %.1f MB (goal under 64 MB)\n",
                    QFileInfo(file).size() / 1e6, in.what, mb);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 5 && std::string(argv[1]) == "--import-child")
        return importChild(QString::fromLocal8Bit(argv[2]), QString::fromLatin1(argv[3]), QString::fromLocal8Bit(argv[4]));
    if (argc == 2 && std::string(argv[1]) == "--memory") {
        measureMemory(argv[0]);
        return 0;
    }
    bool noMemory = false;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--no-memory") noMemory = true;
    // Google Benchmark refuses options it does not know.
    int kept = 0;
    for (int i = 0; i < argc; ++i)
        if (std::string(argv[i]) != "--no-memory") argv[kept++] = argv[i];
    argc = kept;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto get = [&](const char* name) {
        const auto it = reporter.ms.find(name);
        return it == reporter.ms.end() ? -1.0 : it->second;
    };
    const double imp = get("BM_Import32000Lines"), awk = get("BM_AwkCut32000Lines");
    const double awkImport = get("BM_AwkImport32000Lines");
    const double m32 = get("BM_ImportMerge/32000"), m128 = get("BM_ImportMerge/128000");
    const double u8 = get("BM_HistoryUpdate/8000"), u32 = get("BM_HistoryUpdate/32000");
    if (imp > 0 && awk > 0)
        std::printf("import %.2f ms, awk cut %.2f ms: ratio import/awk cut %.2f (goal at most 0.35)\n", imp, awk,
                    imp / awk);
    if (imp > 0 && awkImport > 0)
        std::printf("import %.2f ms, awk doing the import's conversion %.2f ms: ratio %.2f; same bytes: %s\n", imp,
                    awkImport, imp / awkImport, awkWritesTheSameBytes() ? "yes" : "NO");
    if (m32 > 0 && m128 > 0)
        std::printf("merge import 32,000 lines %.2f ms, 128,000 lines %.2f ms: ratio %.2f (goal at most 4.5)\n", m32,
                    m128, m128 / m32);
    if (u8 > 0 && u32 > 0)
        std::printf("update 8,000 records %.2f ms, 32,000 records %.2f ms: ratio %.2f (goal at most 5; 32,000 under 100 ms)\n",
                    u8, u32, u32 / u8);
    if (!noMemory) measureMemory(argv[0]);
    benchmark::Shutdown();
    for (auto& [lines, in] : g_imports) delete in;
    delete g_update;
    return 0;
}
