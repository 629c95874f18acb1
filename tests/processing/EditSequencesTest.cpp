// Sequences of edits on the Sample league as a commissioner makes them: the
// setup, scoring and data format editors, the roster editor and the history
// update, and what the files on disk hold afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "configuration/DataFormatForm.h"
#include "configuration/ScoringForm.h"
#include "configuration/SetupForm.h"
#include "core/AtomicSave.h"
#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "processing/DataImport.h"
#include "processing/HistoryUpdate.h"
#include "processing/PlayerFiles.h"
#include "processing/PlayerList.h"
#include "processing/RosterEditor.h"
#include "support/FakeScreen.h"
#include "support/Lcg.h"
#include "support/SampleLeague.h"
#include "support/TempAppDir.h"

namespace {

const QString kSample = QStringLiteral("Sample");

// A grid of the roster editor, opened on team `team` of the league in memory.
struct RosterEditorGrid {
    CellTable grid{kRosterGridRows, rosterGridCols(League.NumWeeks)};
    int team = 0;
    RosterLeague opened = RosterLeague::current();
    explicit RosterEditorGrid(int t) : team(t) { LoadRosterRows(grid, team, League.NumWeeks); }
};

PlayerIdentity identityOf(const PlayerRecord& r) { return playerFromLine(PlayerListLine(r)); }

QStringList titles(const FakeScreen& fake) {
    QStringList out;
    for (const auto& m : fake.messages) out << m.title;
    return out;
}

}  // namespace

TEST(EditSequences, ClearingATeamNameInMemoryNeverCostsASavedRoster) {
    TempAppDir app;
    FakeScreen fake;
    loadSampleLeague(app);
    ASSERT_EQ(NumTeams, 8);
    const std::vector<int16_t> counts = PlayerCount;
    const QByteArray roster = app.read(QStringLiteral("Leagues/Rosters/Sample Roster"));
    RosterEditorGrid before(0);

    // OK with the name of team 3 cleared: a league of two teams in memory
    SetupForm form = setupFormFromModel();
    form.teams[2].first = QString();
    ASSERT_TRUE(applySetupForm(form));
    ASSERT_EQ(NumTeams, 2);

    // the editor opened before, and the one opened again as its message advises
    EXPECT_EQ(SaveRoster(before.grid, 0, before.opened), SaveResult::Failed);
    RosterEditorGrid again(0);
    fake.messages.clear();
    EXPECT_EQ(SaveRoster(again.grid, 0, again.opened), SaveResult::Failed);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].text.contains("has 8 teams and 16 weeks"));
    EXPECT_EQ(app.read(QStringLiteral("Leagues/Rosters/Sample Roster")), roster);

    // a weekly report reads the rosters of the two teams
    fake.messages.clear();
    LoadRosterFile();
    LoadLeagueHistory();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(PlayerCount[1], counts[1]);

    // loaded again, the league has all its rosters
    LoadLeagueSetup(kSample);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(NumTeams, 8);
    EXPECT_EQ(PlayerCount, counts);
}

TEST(EditSequences, ATeamAddedInMemoryReadsAsAnEmptyRosterUntilItsSetupIsSaved) {
    TempAppDir app;
    FakeScreen fake;
    ASSERT_TRUE(loadSampleLeagueAfterWeekOne(app));
    SetupForm form = setupFormFromModel();
    form.teams[8] = {QStringLiteral("Newcomers"), QStringLiteral("Nia New")};
    ASSERT_TRUE(applySetupForm(form));
    ASSERT_EQ(NumTeams, 9);
    fake.messages.clear();

    // the weekly reports read the rosters and the history, the ninth team empty
    LoadRosterFile();
    LoadLeagueHistory();
    EXPECT_TRUE(fake.messages.empty()) << titles(fake).join(',').toStdString();
    EXPECT_EQ(PlayerCount[8], 0);
    EXPECT_EQ(League.Teams[8].History.SeasonFP, 0);
    EXPECT_GT(League.Teams[7].History.SeasonFP, 0);

    // the update runs, for the eight teams of the setup file on disk
    ASSERT_TRUE(RunHistoryUpdate(1));
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(parseRosterFile(app.read(QStringLiteral("Leagues/Rosters/Sample Roster")), 8, 16).has_value());

    // a roster for the ninth team is saved once the setup with it is
    const auto week = readPlayerFile(playerFilePath(weekPeriodText(1)));
    ASSERT_TRUE(week.has_value());
    RosterEditorGrid ninth(8);
    ASSERT_EQ(AddRosterPlayer(ninth.grid, identityOf(week->front())), 1);
    EXPECT_EQ(SaveRoster(ninth.grid, 8, ninth.opened), SaveResult::Failed);
    ASSERT_TRUE(saveSetupForm(setupFormFromModel(), false));
    fake.messages.clear();
    EXPECT_EQ(SaveRoster(ninth.grid, 8, ninth.opened), SaveResult::Saved);
    LoadLeagueSetup(kSample);
    EXPECT_TRUE(fake.messages.empty()) << titles(fake).join(',').toStdString();
    EXPECT_EQ(NumTeams, 9);
    EXPECT_EQ(PlayerCount[8], 1);
    EXPECT_EQ(PlayerCount[7], 15);
}

// ---- random sequences ---------------------------------------------------------

namespace {

// The sequences save thousands of files, each one synced to the disk: they
// are made in memory where the system offers a folder there.
QString fastFolder() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

// Copies every file under `from` (hidden ones too) into `to`, but for the
// sub-folders named in `skip`.
void copyTree(const QString& from, const QString& to, const QStringList& skip = {}) {
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = src.mid(from.size());
        bool skipped = false;
        for (const QString& s : skip) skipped = skipped || rel.startsWith(s);
        if (skipped) continue;
        QDir().mkpath(QFileInfo(to + rel).path());
        QFile::copy(src, to + rel);
    }
}

// The Sample league with its three weeks imported, made once and copied
// into each sequence's program directory.
QString preparedSample() {
    static QTemporaryDir dir(fastFolder() + QStringLiteral("/kvr_tests-XXXXXX"));
    static bool made = false;
    if (!made) {
        made = true;
        FakeScreen fake;
        TempAppDir app(true, fastFolder());
        loadSampleLeague(app);
        for (int w = 1; w <= 3; ++w) RunDataImport(sampleWeekImport(w));
        copyTree(app.path(), dir.path(), {QStringLiteral("/Data Files")});
    }
    return dir.path();
}

// A slot as the roster editor stores it: who, and his statuses.
struct SlotFacts {
    QString name, position, proTeam;
    int id;
    std::vector<int16_t> status;
    bool operator==(const SlotFacts& o) const {
        return name == o.name && id == o.id && position == o.position && proTeam == o.proTeam && status == o.status;
    }
};
using TeamFacts = std::vector<SlotFacts>;

TeamFacts factsOf(int team) {
    TeamFacts out;
    for (int j = 0; j < PlayerCount[team]; ++j) {
        const RosterSlot& s = League.Teams[team].Players[j];
        out.push_back({s.Name.str(), s.Position.str(), s.ProTeam.str(), s.ID,
                       std::vector<int16_t>(s.Status.begin(), s.Status.begin() + League.NumWeeks)});
    }
    return out;
}

// Per slot, the record numbers and points of every week.
using TeamScores = std::vector<std::pair<std::vector<int16_t>, std::vector<float>>>;

TeamScores scoresOf(int team) {
    TeamScores out;
    for (int j = 0; j < PlayerCount[team]; ++j) {
        const RosterSlot& s = League.Teams[team].Players[j];
        out.push_back({std::vector<int16_t>(s.RecNo.begin(), s.RecNo.begin() + League.NumWeeks),
                       std::vector<float>(s.FP.begin(), s.FP.begin() + League.NumWeeks)});
    }
    return out;
}

bool teamHoldsAPlayerTwice(int team) {
    std::set<int> ids;
    for (int j = 0; j < PlayerCount[team]; ++j) {
        const int id = League.Teams[team].Players[j].ID;
        if (id > 0 && !ids.insert(id).second) return true;
    }
    return false;
}

bool modelIsFinite() {
    bool ok = true;
    const auto finite = [&ok](float v) { ok = ok && std::isfinite(v); };
    for (const auto* plays : {&ScoringRules.OffPlays, &ScoringRules.DefPlays})
        for (const PlayRecord& p : *plays) finite(p.Value);
    finite(ScoringRules.OffBenchFactor);
    finite(ScoringRules.DefBenchFactor);
    for (const TeamRecord& t : League.Teams) {
        for (const RosterSlot& s : t.Players)
            for (float v : s.FP) finite(v);
        const TeamHistory& h = t.History;
        for (int w = 0; w < kWeeks; ++w) {
            for (int p = 0; p < kPlays; ++p) {
                finite(h.OffPlayFP[w][p]);
                finite(h.DefPlayFP[w][p]);
            }
            for (float v : {h.OffFP[w], h.DefFP[w], h.TotFP[w], h.OffUnits[w], h.DefUnits[w]}) finite(v);
        }
        for (float v : {h.SeasonFP, h.OffSeasonFP, h.DefSeasonFP, h.OffUnitsTot, h.DefUnitsTot}) finite(v);
    }
    return ok;
}

// What the league loaded from its files on disk holds.
struct DiskLeague {
    QStringList messages;   // what the load showed
    bool journalLeft = false;
    int teams = 0;
    std::vector<TeamFacts> rosters;
    std::vector<TeamScores> scores;
    bool finite = true;
    bool aPlayerTwice = false;
};

// Loads the league from the files of `app`, keeping the league in memory as
// it was. A journal left there is completed in a copy of the files only, as
// the next load would complete it: the program is to find it still there.
DiskLeague loadFromDisk(const TempAppDir& app, const QString& scratch, FakeScreen& fake) {
    const LeagueRecord league = League;
    const int16_t numTeams = NumTeams;
    const std::vector<int16_t> counts = PlayerCount;
    const ScoringRecord scoring = ScoringRules;
    const DataFormatRecord format = DataFormat;
    const QString appDir = AppDir;
    if (QFileInfo::exists(updateJournalPath())) {
        QDir(scratch).removeRecursively();
        copyTree(app.path(), scratch, {QStringLiteral("/Leagues/Player Files")});
        AppDir = scratch;
    }
    const size_t shown = fake.messages.size();
    LoadLeagueSetup(kSample);
    DiskLeague d;
    for (size_t i = shown; i < fake.messages.size(); ++i)
        d.messages << fake.messages[i].title + QStringLiteral(": ") + fake.messages[i].text;
    fake.messages.resize(shown);
    d.journalLeft = QFileInfo::exists(updateJournalPath());
    d.teams = NumTeams;
    for (int t = 0; t < NumTeams; ++t) {
        d.rosters.push_back(factsOf(t));
        d.scores.push_back(scoresOf(t));
        d.aPlayerTwice = d.aPlayerTwice || teamHoldsAPlayerTwice(t);
    }
    d.finite = modelIsFinite();

    AppDir = appDir;
    League = league;
    NumTeams = numTeams;
    PlayerCount = counts;
    ScoringRules = scoring;
    DataFormat = format;
    return d;
}

// The roster folder replaced by a plain file for the life of the object:
// no roster file can be written.
class RostersBlocked {
public:
    explicit RostersBlocked(const TempAppDir& app) : folder_(app.file(QStringLiteral("Leagues/Rosters"))) {
        QDir().rename(folder_, folder_ + QStringLiteral(" aside"));
        QFile f(folder_);
        if (f.open(QIODevice::WriteOnly)) f.write("in the way");
    }
    ~RostersBlocked() {
        QFile::remove(folder_);
        QDir().rename(folder_ + QStringLiteral(" aside"), folder_);
    }

private:
    QString folder_;
};

// One random sequence of the commissioner's actions, the league on disk
// checked after each.
class Sequence {
public:
    Sequence(uint64_t seed, const QString& scratch, const std::map<int, std::vector<PlayerRecord>>& weeks)
        : rng_(seed), scratch_(scratch), weeks_(weeks) {
        copyTree(preparedSample(), app_.path());
        LoadLeagueSetup(kSample);
        for (int t = 0; t < NumTeams; ++t) {
            saved_.push_back(factsOf(t));
            scored_.push_back(scoresOf(t));
        }
    }

    // Runs `steps` actions; false, with what went wrong, after the first
    // that leaves the league on disk less than whole.
    bool run(int steps, std::string& failure) {
        for (int i = 0; i < steps; ++i) {
            const std::string action = act();
            if (!check(action, failure)) return false;
        }
        return true;
    }

private:
    int pick(int n) { return rng_.below(n); }
    bool chance(int percent) { return pick(100) < percent; }
    template <size_t N>
    QString anyOf(const char* const (&texts)[N]) {
        return QString::fromLatin1(texts[pick(static_cast<int>(N))]);
    }

    // Typing into the setup editor, mostly good values, sometimes not.
    void editSetup(SetupForm& f) {
        static const char* const weeks[] = {"16", "16", " 16", "l6", "", "-3", "26", "2.5", "15", "17"};
        const int n = enteredTeams(f);
        switch (pick(8)) {
        case 0:
        case 1: f.numWeeks = anyOf(weeks); break;
        case 2:
            if (n < kMaxTeams) f.teams[n] = {QStringLiteral("Added %1").arg(n + 1), QStringLiteral("New")};
            break;
        case 3:
        case 4:   // the name of the last team, or of one in the middle, cleared or blanked
            if (n > 1) f.teams[chance(50) ? n - 1 : 1 + pick(n - 1)].first = chance(50) ? QString() : QStringLiteral("  ");
            break;
        case 5: f.numPlayers = chance(80) ? QString::number(10 + pick(10)) : QStringLiteral("40000"); break;
        case 6: f.leagueId = chance(50) ? QStringLiteral("My \"Best\" League") : QStringLiteral(".Sample"); break;
        default: f.leagueName = QStringLiteral("Sample League %1").arg(pick(9)); break;
        }
    }

    std::string setupOk() {
        SetupForm f = setupFormFromModel();
        editSetup(f);
        f.leagueId = kSample;   // the league stays the league
        applySetupForm(f);
        return "setup OK";
    }

    std::string saveSetup() {
        SetupForm f = setupFormFromModel();
        editSetup(f);
        // the teams the saved setup no longer has may lose their rosters
        if (saveSetupForm(f, false) && f.leagueId.trimmed() == kSample && int(saved_.size()) > enteredTeams(f))
            saved_.resize(enteredTeams(f));
        return "Save Setup";
    }

    std::string scoring() {
        static const char* const values[] = {"2.5", "1", "0", "1e39", "-4e38", "abc", "12 pts"};
        ScoringForm f = scoringFormFromRules(ScoringRules);
        (chance(50) ? f.texts.offPlays : f.texts.defPlays)[pick(kUsedPlays)].value = anyOf(values);
        if (chance(15)) f.texts.offBench = QStringLiteral("1e39");
        if (chance(50)) {
            applyScoringForm(f, ScoringRules);
            return "scoring OK";
        }
        saveScoringForm(f);
        return "Save Scoring File";
    }

    std::string dataFormat() {
        static const char* const values[] = {"5", "20", "99999", "-40000", "3"};
        DataFormatForm f = dataFormatFormFromModel(DataFormat);
        if (chance(30))
            f.eligibility[kFirstPositionRow + pick(10)] = {"1", "1", chance(50) ? "32700" : "3", "D"};
        else
            f.layouts[pick(kLayouts)][pick(kLayoutRows)][pick(3)] = anyOf(values);
        if (chance(50)) {
            applyDataFormatForm(f, DataFormat);
            return "data format OK";
        }
        saveDataFormatForm(f);
        return "Save File Format";
    }

    std::string openEditor() {
        // also the editor opened again, on the league as it now is
        if (NumTeams > 0) editor_.emplace(pick(NumTeams));
        return "roster editor opened";
    }

    std::string addPlayer() {
        const std::vector<PlayerRecord>& records = weeks_.at(1 + pick(3));
        if (records.empty()) return "roster Add";
        PlayerIdentity player = identityOf(records[pick(int(records.size()))]);
        if (chance(30)) {
            // a player the team has already
            const QString id = editor_->grid.cellText(1 + pick(15), 1).trimmed();
            for (const PlayerRecord& r : records)
                if (!id.isEmpty() && r.ID.str().trimmed() == id) player = identityOf(r);
        }
        AddRosterPlayer(editor_->grid, player);
        return "roster Add";
    }

    std::string deletePlayers() {
        const int r = 1 + pick(20);
        deleteRows(editor_->grid, r, r + pick(2));
        return "roster Delete";
    }

    std::string setStatus() {
        const int weeks = editor_->grid.columnCount() - kRosterGridFixedCols;
        if (weeks > 0) editor_->grid.setCellText(1 + pick(20), rosterWeekColumn(1 + pick(weeks)), QString::number(pick(5)));
        return "roster status";
    }

    std::string saveRoster() {
        if (chance(20)) fake_.answers.push_back(Answer::Cancel);   // a roster alert cancelled
        SaveResult result = SaveRoster(editor_->grid, editor_->team, editor_->opened);
        if (result == SaveResult::Failed && !editor_->opened.isCurrent() && NumTeams > 0) {
            // as the message advises: the editor closed and opened again on
            // the league as it now is, the edit made anew
            editor_.emplace(pick(NumTeams));
            setStatus();
            result = SaveRoster(editor_->grid, editor_->team, editor_->opened);
        }
        if (result == SaveResult::Saved) saved_[editor_->team] = factsOf(editor_->team);
        fake_.answers.clear();
        return "roster Save";
    }

    std::string failingRosterSave() {
        const int t = editor_->team;
        const TeamFacts before = t < NumTeams ? factsOf(t) : TeamFacts{};
        SaveResult result;
        {
            RostersBlocked blocked(app_);
            result = SaveRoster(editor_->grid, t, editor_->opened);
        }
        if (result == SaveResult::Saved) return "!a roster Save without a roster folder succeeded";
        if (t < NumTeams && !(factsOf(t) == before)) return "!a failed roster Save changed the rosters in memory";
        return "failing roster Save";
    }

    std::string update() {
        RunHistoryUpdate(1 + pick(3));
        updated_ = true;
        return "history update";
    }

    std::string updateWithFailingMove() {
        // the history file's move fails once the roster is in place; the way
        // is clear again afterwards, the update still to be completed
        const QString history = historyFilePath();
        const QString aside = history + QStringLiteral(" aside");
        setHistoryUpdateStopPoint([&](JournalStep s, int i) {
            if (s == JournalStep::FileMoved && i == 0) {
                QFile::rename(history, aside);
                QDir().mkpath(history + QStringLiteral("/in the way"));
            }
        });
        RunHistoryUpdate(1 + pick(3));
        setHistoryUpdateStopPoint({});
        if (QFileInfo::exists(aside)) {
            QDir(history).removeRecursively();
            QFile::rename(aside, history);
        }
        updated_ = true;
        return "history update with a failing move";
    }

    std::string openWeeklyReport() {
        LoadRosterFile();
        LoadLeagueHistory();
        return "weekly report opened";
    }

    std::string reload() {
        LoadLeagueSetup(kSample);
        return "league loaded again";
    }

    std::string act() {
        using Action = std::string (Sequence::*)();
        struct Weighted {
            int weight;
            Action action;
            bool needsEditor;
        };
        static const Weighted actions[] = {
            {10, &Sequence::setupOk, false},      {8, &Sequence::saveSetup, false},
            {6, &Sequence::scoring, false},       {5, &Sequence::dataFormat, false},
            {6, &Sequence::openEditor, false},    {10, &Sequence::addPlayer, true},
            {5, &Sequence::deletePlayers, true},  {10, &Sequence::setStatus, true},
            {12, &Sequence::saveRoster, true},    {4, &Sequence::failingRosterSave, true},
            {8, &Sequence::update, false},        {6, &Sequence::updateWithFailingMove, false},
            {5, &Sequence::openWeeklyReport, false}, {5, &Sequence::reload, false},
        };
        int total = 0;
        for (const Weighted& w : actions) total += w.weight;
        int n = pick(total);
        for (const Weighted& w : actions) {
            if (n < w.weight) return w.needsEditor && !editor_ ? openEditor() : (this->*w.action)();
            n -= w.weight;
        }
        return reload();
    }

    bool check(const std::string& action, std::string& failure) {
        const auto fail = [&](const std::string& what) {
            failure = "after " + action + ": " + what;
            return false;
        };
        if (action.front() == '!') {
            failure = action.substr(1);
            return false;
        }
        if (!modelIsFinite()) return fail("a value in memory is not finite");
        const DiskLeague d = loadFromDisk(app_, scratch_, fake_);
        if (!d.messages.isEmpty() || d.journalLeft)
            return fail("the league does not load from its files cleanly: " + d.messages.join(" | ").toStdString());
        if (!d.finite) return fail("a value loaded from the files is not finite");
        if (d.aPlayerTwice) return fail("a team holds a player twice");
        // every roster saved is still there, but for the teams of a setup
        // saved without them
        if (int(saved_.size()) > d.teams) saved_.resize(d.teams);
        for (size_t t = 0; t < saved_.size(); ++t)
            if (!(d.rosters[t] == saved_[t]))
                return fail("the roster of team " + std::to_string(t + 1) + " is not the one last saved");
        while (int(saved_.size()) < d.teams) saved_.push_back(d.rosters[saved_.size()]);
        // The roster beside the history holds the record numbers and points
        // that the update which wrote that history gave its slots; a slot
        // the roster file let go of may come back with other ones.
        if (updated_) {
            scored_ = d.scores;
            updated_ = false;
        }
        if (scored_.size() > d.scores.size()) scored_.resize(d.scores.size());
        for (size_t t = 0; t < scored_.size(); ++t) {
            scored_[t].resize(std::min(scored_[t].size(), d.scores[t].size()));
            for (size_t j = 0; j < scored_[t].size(); ++j)
                if (d.scores[t][j] != scored_[t][j])
                    return fail("slot " + std::to_string(j + 1) + " of team " + std::to_string(t + 1) +
                                " does not hold what the update beside it gave it");
        }
        return true;
    }

    Lcg rng_;
    QString scratch_;
    FakeScreen fake_;
    TempAppDir app_{true, fastFolder()};
    const std::map<int, std::vector<PlayerRecord>>& weeks_;
    std::optional<RosterEditorGrid> editor_;
    std::vector<TeamFacts> saved_;
    std::vector<TeamScores> scored_;
    bool updated_ = false;
};

}  // namespace

TEST(EditSequences, RandomSequencesKeepTheLeagueWholeOnDisk) {
    // After every step the league loads from its files without a message,
    // its roster file beside its history holds what the update that wrote
    // them gave each slot, every roster saved is there (a setup saved
    // without a team excepted), no team holds a player twice, and no value
    // is infinite.
    // made before any sequence's program directory and screen
    std::map<int, std::vector<PlayerRecord>> weeks;
    for (int w = 1; w <= 3; ++w) {
        const auto records = readPlayerFile(preparedSample() + QStringLiteral("/Leagues/Player Files/Sample Week %1").arg(w));
        ASSERT_TRUE(records.has_value() && !records->empty()) << w;
        weeks[w] = *records;
    }
    QTemporaryDir scratch(fastFolder() + QStringLiteral("/kvr_tests-XXXXXX"));
    const QString copies = scratch.path() + QStringLiteral("/league");
    constexpr uint64_t kSequences = 200;
    constexpr int kSteps = 6;
    for (uint64_t seed = 1; seed <= kSequences; ++seed) {
        Sequence s(seed, copies, weeks);
        std::string failure;
        ASSERT_TRUE(s.run(kSteps, failure)) << "sequence " << seed << ", " << failure;
    }
}
