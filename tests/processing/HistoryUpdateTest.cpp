#include <algorithm>
#include <cmath>
#include <csignal>
#include <iostream>
#include <random>
#include <functional>
#include <vector>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include "core/JournalSave.h"
#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "processing/HistoryUpdate.h"
#include "processing/PlayerFiles.h"
#include "processing/RosterEditor.h"
#include "support/ChildProcess.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"

namespace {

constexpr int kW = 2;        // the week most tests update
// Weeks count from 1 in file names and in RunHistoryUpdate, but from 0 in the arrays, so week 2 is
// index 1.
constexpr int kIdx = kW - 1;

// League TST: two teams, three weeks. Offense QB, RB and XX; defense LB and
// XX (XX stands in both tables). Offensive play values 6 and 0.5, defensive
// 2 and 3; bench factors 0.5.
struct UpdateLeague {
    // Declared before the screen, so the folder exists first and is destroyed last; the
    // constructor's body runs once both are in place.
    TempAppDir dir;
    FakeScreen fake;

    UpdateLeague() {
        startLeague(QStringLiteral("TST"), QStringLiteral("Test League"), 3, 2);
        setOwnPositions(League.OffPositions, {"QB", "RB", "XX"});
        setOwnPositions(League.DefPositions, {"LB", "XX"});
        // 6, 0.5, 2 and 3 and the factor 0.5 are exact in binary floating point, as are the sums
        // and products the tests make of them. That is why the tests can compare points with
        // EXPECT_EQ and need no tolerance.
        ScoringRules.OffPlays[0].Value = 6;
        ScoringRules.OffPlays[1].Value = 0.5f;
        ScoringRules.DefPlays[0].Value = 2;
        ScoringRules.DefPlays[1].Value = 3;
        ScoringRules.OffBenchFactor = 0.5f;
        ScoringRules.DefBenchFactor = 0.5f;
    }

    QString rosterPath() const { return dir.file("Leagues/Rosters/TST Roster"); }
    QString historyPath() const { return dir.file("Leagues/History Files/TST History"); }
    QString weekPath(int n) const { return dir.file("Leagues/Player Files/TST Week " + QString::number(n)); }
    QByteArray roster() const { return dir.read("Leagues/Rosters/TST Roster"); }
    QByteArray history() const { return dir.read("Leagues/History Files/TST History"); }

    void writeRoster(const std::vector<RosterTeam>& teams, int weeks = 3) const {
        dir.write("Leagues/Rosters/TST Roster", formatRosterFile(teams, weeks));
    }
    // Passing a week count other than the league's 3 gives a file of the wrong shape, which the
    // mismatch test uses.
    void writeHistory(const std::vector<TeamHistory>& teams, int weeks = 3) const {
        dir.write("Leagues/History Files/TST History", formatHistoryFile(teams, weeks));
    }
    // ASSERT_TRUE can stand only in a function returning void. When it fails it leaves this
    // helper, not the calling test.
    void writeWeek(int n, const std::vector<PlayerRecord>& records) const {
        ASSERT_TRUE(writePlayerFile(weekPath(n), records));
    }
    // The shape is fixed at 2 teams and 3 weeks here rather than taken from the model, so reading
    // back does not depend on what the update did to the model.
    std::vector<RosterTeam> readRoster() const { return parseRosterFile(roster(), 2, 3).value(); }
    std::vector<TeamHistory> readHistory() const { return parseHistoryFile(history(), 2, 3).value(); }
};

// The status argument goes to week 2 alone; weeks 1 and 3 are active (1). The values in use are 0
// inactive, 1 active, 2 injured reserve, 3 cut and 4 traded. A test that needs another status in
// week 1 must set Status[0] itself.
RosterSlot slot(const char* name, int16_t id, const char* position, int16_t status) {
    RosterSlot s;
    s.Name = QString::fromLatin1(name);
    s.ID = id;
    s.Position = QString::fromLatin1(position);
    s.ProTeam = "PRO";
    for (int w = 0; w < 3; ++w) s.Status[w] = 1;
    s.Status[kIdx] = status;
    return s;
}

// Slots keep the order of the list, so the slot numbers in the expectations are positions in it.
// The list must not be longer than the team's players array, as nothing here checks that.
RosterTeam team(std::initializer_list<RosterSlot> members) {
    RosterTeam t;
    for (const auto& s : members) t.players[t.count++] = s;
    return t;
}

// The ID is text in a player record but a number in a roster slot, so the update has to match "7"
// with 7. Plays beyond the first two are left as PlayerRecord sets them.
PlayerRecord rec(const char* id, const char* position, float play1, float play2, int16_t units) {
    PlayerRecord r;
    r.Name = "P";
    r.ID = QString::fromLatin1(id);
    r.Position = QString::fromLatin1(position);
    r.Stats[0] = play1;
    r.Stats[1] = play2;
    r.Units = units;
    return r;
}

// The week-2 player file of the main case; record numbers in the comments.
std::vector<PlayerRecord> weekTwoRecords() {
    // RecNo in the roster is the position in this list counted from 1, so a record inserted in the
    // middle shifts the expected numbers after it. The record's position, not the slot's, picks
    // the play values: record 10 is an LB worth 4 points although slot I, which holds ID 16, is a
    // QB.
    return {
        rec("7", "QB", 2, 3, 2),    // 1: offense, 2 x 6 + 3 x 0.5 = 13.5
        rec("8", "LB", 1, 1, 1),    // 2: defense, 2 + 3 = 5
        rec("9", "QB", 1, 0, 4),    // 3: 6
        rec("10", "QB", 1, 0, 1),   // 4: 6
        rec("15", "QB", 1, 0, 1),   // 5: 6, the first record of ID 15
        rec("15", "LB", 1, 0, 1),   // 6: 2, never used
        rec("12", "QB", 1, 0, 3),   // 7: 6
        rec("13", "QB", 1, 0, 1),   // 8: 6
        rec("14", "QB", 1, 0, 1),   // 9: 6
        rec("16", "LB", 2, 0, 5),   // 10: defensive values, 2 x 2 = 4
    };
}

// The slots cover the cases of the scoring: each of the five statuses, a slot without an ID, an ID
// with no record, an ID with two records, a position in both tables, one in neither and a blank
// one. IDs 7 and 8 stand on both teams, so one record has to serve several slots.
std::vector<RosterTeam> mainRoster() {
    // ID 0 matches no record, and the main test expects record number 0 and 0 points for this
    // slot.
    RosterSlot nobody = slot("Nobody", 0, "QB", 1);
    RosterSlot gone = slot("Gone", 11, "QB", 1);   // not in the week file: keeps what an earlier update stored
    gone.RecNo[kIdx] = 5;
    gone.FP[kIdx] = 9.5f;
    // This slot has values in week 1 and a record in week 2, so it shows both that week 2 is
    // filled in and that week 1 is left alone.
    RosterSlot other = slot("Other week", 7, "QB", 1);
    other.RecNo[0] = 3;
    other.FP[0] = 1.25f;
    return {
        team({other, slot("B", 8, "LB", 1), slot("C", 9, "RB", 0), slot("D", 10, "QB", 2), nobody, gone,
              slot("I", 16, "QB", 0)}),
        team({slot("E", 15, "QB", 1), slot("F", 12, "XX", 1), slot("G", 13, "ZZ", 1), slot("H", 14, "", 1),
              slot("Cut", 7, "QB", 3), slot("Traded", 8, "LB", 4)}),
    };
}

// The 99s make missing zeroing visible: if the update added to the old values, team 0's first
// offensive play would come to 99 + 17 = 116 instead of 17.
std::vector<TeamHistory> mainHistory() {
    std::vector<TeamHistory> h(2);
    for (int p = 0; p < 20; ++p) {
        h[0].OffPlayFP[kIdx][p] = 99;   // the week being rebuilt: zeroed first
        h[0].DefPlayFP[kIdx][p] = 99;
    }
    h[0].OffUnits[kIdx] = 99;
    h[0].DefUnits[kIdx] = 99;
    // No record in the week file scores this play, so a 0 here after the update can come only from
    // zeroing the week, and it shows that team 1 is zeroed too.
    h[1].DefPlayFP[kIdx][5] = 50;
    h[0].OffPlayFP[0][0] = 10;          // other weeks stay
    h[0].DefUnits[2] = 7;
    return h;
}

// Week 2's player file, the main roster and the main history on disk.
void writeMainFiles(const UpdateLeague& league) {
    league.writeWeek(kW, weekTwoRecords());
    league.writeRoster(mainRoster());
    league.writeHistory(mainHistory());
}

}  // namespace

// Follows one full update through its outputs: progress calls, status texts, roster file, model,
// history file and the totals in memory.
TEST(HistoryUpdate, ScoresTheWeekForEveryRoster) {
    UpdateLeague league;
    writeMainFiles(league);
    // the bar's maximum comes from the model's counts before any file is read
    PlayerCount[0] = 3;
    // With 3 and 6 the maximum is 1 + 3 + 6 = 10, while the roster file holds 7 + 6 = 13 slots.
    // The steps therefore run past the maximum to 14, and the counts checked further down, 7 and
    // 6, must have come from the file.
    PlayerCount[1] = 6;
    std::vector<int> starts, steps;
    int finishes = 0;
    UpdateProgress progress;
    progress.start = [&](int maximum) { starts.push_back(maximum); };
    // The second argument is ignored here; the dialog test checks the percentage text instead.
    progress.step = [&](int value, int) { steps.push_back(value); };
    progress.finish = [&] { ++finishes; };

    ASSERT_TRUE(RunHistoryUpdate(kW, progress));
    EXPECT_TRUE(league.fake.messages.empty());
    EXPECT_EQ(league.fake.statuses, QStringList({"Loading Team Rosters...", "Updating League History Files for Week 2...",
                                                 "History File Update for Week 2 Successful!"}));
    EXPECT_EQ(starts, std::vector<int>({1 + 3 + 6}));
    std::vector<int> wantSteps;
    for (int v = 1; v <= 13 + 1; ++v) wantSteps.push_back(v);   // 13 slots, then the write
    EXPECT_EQ(steps, wantSteps);
    EXPECT_EQ(finishes, 1);
    // A depth of 0 means that each switch to the busy state was undone again.
    EXPECT_EQ(league.fake.busyDepth, 0);

    // Record numbers and points, whatever the status.
    struct Want { int team, slot; int16_t recNo; float fp; } wants[] = {
        {0, 0, 1, 13.5f}, {0, 1, 2, 5}, {0, 2, 3, 6}, {0, 3, 4, 6}, {0, 4, 0, 0}, {0, 5, 5, 9.5f}, {0, 6, 10, 4},
        {1, 0, 5, 6},     {1, 1, 7, 6}, {1, 2, 8, 6}, {1, 3, 9, 6}, {1, 4, 1, 13.5f}, {1, 5, 2, 5},
    };
    const auto roster = league.readRoster();
    for (const auto& w : wants) {
        const RosterSlot& s = roster[w.team].players[w.slot];
        EXPECT_EQ(s.RecNo[kIdx], w.recNo) << w.team << "/" << w.slot;
        EXPECT_EQ(s.FP[kIdx], w.fp) << w.team << "/" << w.slot;
        // The same values are checked in the model, since the update has to leave memory and disk
        // in agreement.
        const RosterSlot& m = League.Teams[w.team].Players[w.slot];
        EXPECT_EQ(m.RecNo[kIdx], w.recNo) << "model " << w.team << "/" << w.slot;
        EXPECT_EQ(m.FP[kIdx], w.fp) << "model " << w.team << "/" << w.slot;
    }
    EXPECT_EQ(roster[0].players[0].RecNo[0], 3);   // another week is untouched
    EXPECT_EQ(roster[0].players[0].FP[0], 1.25f);
    EXPECT_EQ(PlayerCount[0], 7);
    EXPECT_EQ(PlayerCount[1], 6);

    // Team 0: A active 12 + 1.5, C inactive 6 x 0.5 = 3 (units 4 x 0.5), I on
    // the bench with a defensive record 4 x 0.5 = 2 on the offensive side
    // (units 5 x 0.5); B active on defense 2 + 3; D on injured reserve adds
    // nothing. Team 1: E 6; F in both tables 6 to each side with 3 units
    // each; G in neither table and H with a blank position add nothing;
    // the cut and the traded players add nothing.
    const auto h = league.readHistory();
    EXPECT_EQ(h[0].OffPlayFP[kIdx][0], 12 + 3 + 2);
    EXPECT_EQ(h[0].OffPlayFP[kIdx][1], 1.5f);
    EXPECT_EQ(h[0].DefPlayFP[kIdx][0], 2);
    EXPECT_EQ(h[0].DefPlayFP[kIdx][1], 3);
    EXPECT_EQ(h[0].OffUnits[kIdx], 2 + 2 + 2.5f);
    EXPECT_EQ(h[0].DefUnits[kIdx], 1);
    // Had these plays not been zeroed, each sum would still be 99 + 99 = 198 for week 2.
    for (int p = 2; p < 20; ++p) EXPECT_EQ(h[0].OffPlayFP[kIdx][p] + h[0].DefPlayFP[kIdx][p], 0) << p;
    EXPECT_EQ(h[1].OffPlayFP[kIdx][0], 6 + 6);
    EXPECT_EQ(h[1].DefPlayFP[kIdx][0], 6);
    EXPECT_EQ(h[1].DefPlayFP[kIdx][5], 0);
    EXPECT_EQ(h[1].OffUnits[kIdx], 1 + 3);
    EXPECT_EQ(h[1].DefUnits[kIdx], 3);
    EXPECT_EQ(h[0].OffPlayFP[0][0], 10);
    EXPECT_EQ(h[0].DefUnits[2], 7);

    // The totals in memory come from the rewritten file.
    const TeamHistory& m0 = League.Teams[0].History;
    // Offense is 17 + 1.5 = 18.5 and defense 2 + 3 = 5, together 23.5. The season adds the 10
    // points that week 1 already held, giving 33.5, and the defensive units add week 3's 7 to this
    // week's 1. Team 1 has 12 on offense and 6 on defense, so 18.
    EXPECT_EQ(m0.OffFP[kIdx], 18.5f);
    EXPECT_EQ(m0.DefFP[kIdx], 5);
    EXPECT_EQ(m0.TotFP[kIdx], 23.5f);
    EXPECT_EQ(m0.SeasonFP, 10 + 23.5f);
    EXPECT_EQ(m0.OffUnitsTot, 6.5f);
    EXPECT_EQ(m0.DefUnitsTot, 1 + 7);
    EXPECT_EQ(League.Teams[1].History.SeasonFP, 18);
}

// The second run starts from files that already hold the week. An update that added to the week
// instead of rebuilding it would turn 17 points into 34.
TEST(HistoryUpdate, SameWeekTwiceGivesTheSameFiles) {
    UpdateLeague league;
    writeMainFiles(league);
    ASSERT_TRUE(RunHistoryUpdate(kW));
    const QByteArray roster = league.roster(), history = league.history();
    ASSERT_TRUE(RunHistoryUpdate(kW));
    EXPECT_EQ(league.roster(), roster);
    EXPECT_EQ(league.history(), history);
}

TEST(HistoryUpdate, BenchFactorZeroLeavesInactivePlayersOut) {
    UpdateLeague league;
    // The rule must be changed after the fixture is built, because its constructor sets the factor
    // to 0.5, and before the update reads it.
    ScoringRules.OffBenchFactor = 0;
    writeMainFiles(league);
    ASSERT_TRUE(RunHistoryUpdate(kW));
    const auto h = league.readHistory();
    // The bench shares of C (3) and I (2) drop out of the 17 points of the main case, which leaves
    // A's 2 x 6 = 12.
    EXPECT_EQ(h[0].OffPlayFP[kIdx][0], 12);       // only the active A
    EXPECT_EQ(h[0].OffUnits[kIdx], 2);
    EXPECT_EQ(league.readRoster()[0].players[2].FP[kIdx], 6);   // points stored all the same
}

TEST(HistoryUpdate, DefensiveBenchFactorAppliesToDefensiveSlots) {
    UpdateLeague league;
    ScoringRules.DefBenchFactor = 0.25f;
    league.writeWeek(1, {rec("8", "LB", 4, 0, 4)});   // 4 x 2 = 8 points, 4 units
    league.writeRoster({team({slot("B", 8, "LB", 1)}), team({slot("B", 8, "LB", 1)})});
    // slot() can set the status of week 2 only, and this test updates week 1. So the roster is
    // read back, team 0's player is made inactive in week 1, and the file is written again. Team 1
    // keeps the same player active, as the unscaled case beside it.
    auto roster = league.readRoster();
    roster[0].players[0].Status[0] = 0;
    league.writeRoster(roster);
    league.writeHistory(std::vector<TeamHistory>(2));
    ASSERT_TRUE(RunHistoryUpdate(1));
    const auto h = league.readHistory();
    EXPECT_EQ(h[0].DefPlayFP[0][0], 2);   // 8 x 0.25
    EXPECT_EQ(h[0].DefUnits[0], 1);       // 4 x 0.25
    EXPECT_EQ(h[1].DefPlayFP[0][0], 8);
    EXPECT_EQ(h[0].OffPlayFP[0][0], 0);
}

TEST(HistoryUpdate, MissingOrMismatchedFilesChangeNothing) {
    struct Case {
        const char* what;
        bool week, roster, history;
        int rosterWeeks, historyWeeks;
        QByteArray rosterTail;
        int reported;   // 0 week file, 1 roster file, 2 history file
        bool missing;
    } cases[] = {
        {"no week file", false, true, true, 3, 3, "", 0, true},
        {"no roster file", true, false, true, 3, 3, "", 1, true},
        {"no history file", true, true, false, 3, 3, "", 2, true},
        {"no files at all: the week file first", false, false, false, 3, 3, "", 0, true},
        {"roster of four weeks", true, true, true, 4, 3, "", 1, false},
        {"roster with values left over", true, true, true, 3, 3, "\"left over\"\r\n", 1, false},
        {"history of two weeks", true, true, true, 3, 2, "", 2, false},
    };
    for (const auto& c : cases) {
        UpdateLeague league;
        if (c.week) league.writeWeek(kW, weekTwoRecords());
        const std::vector<RosterTeam> roster = mainRoster();
        if (c.roster)
            league.dir.write("Leagues/Rosters/TST Roster", formatRosterFile(roster, c.rosterWeeks) + c.rosterTail);
        std::vector<TeamHistory> history = mainHistory();
        if (c.history) league.writeHistory(history, c.historyWeeks);
        const QByteArray rosterBefore = league.roster(), historyBefore = league.history();
        League.Teams[0].Players[0].RecNo[kIdx] = 42;
        PlayerCount[0] = 3;
        const QString paths[3] = {league.weekPath(kW), league.rosterPath(), league.historyPath()};

        // a bar that was started is emptied again on the way out
        int started = 0, finished = 0;
        UpdateProgress progress{[&](int) { ++started; }, nullptr, [&] { ++finished; }};
        EXPECT_FALSE(RunHistoryUpdate(kW, progress)) << c.what;
        EXPECT_EQ(started, c.missing ? 0 : 1) << c.what;
        EXPECT_EQ(finished, started) << c.what;
        ASSERT_EQ(league.fake.messages.size(), 1u) << c.what;
        const auto& m = league.fake.messages[0];
        EXPECT_EQ(m.title, "Update Error") << c.what;
        EXPECT_EQ(m.icon, Icon::Exclamation) << c.what;
        if (c.missing) {
            EXPECT_EQ(m.text, "Tallyforge cannot locate\r\nthe following file necessary for update: \r\n\r\n" +
                                  paths[c.reported] + "\r\n\r\n")
                << c.what;
        } else {
            EXPECT_TRUE(m.text.contains(paths[c.reported])) << c.what;
        }
        EXPECT_EQ(league.roster(), rosterBefore) << c.what;
        EXPECT_EQ(league.history(), historyBefore) << c.what;
        EXPECT_EQ(League.Teams[0].Players[0].RecNo[kIdx], 42) << c.what;
        EXPECT_EQ(PlayerCount[0], 3) << c.what;
        EXPECT_FALSE(league.fake.lastStatus().contains("Successful")) << c.what;
        EXPECT_EQ(league.fake.busyDepth, 0) << c.what;
    }
}

// Cancel must leave the history as it was and OK must replace it with zeros; then an update of the
// last week, index 2, must fill in that week alone.
TEST(HistoryUpdate, InitializeThenWeekThree) {
    UpdateLeague league;
    league.writeHistory(mainHistory());
    const QByteArray before = league.history();

    // The answer is queued before the call because InitializeHistory asks its question and reads
    // the answer before it returns.
    league.fake.answers.push_back(Answer::Cancel);
    EXPECT_FALSE(InitializeHistory());
    ASSERT_EQ(league.fake.messages.size(), 1u);
    EXPECT_EQ(league.fake.messages[0].text, "Are you sure you want to initialize the League History File?\r\n"
                                            "This will erase all league history records!");
    EXPECT_EQ(league.fake.messages[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(league.fake.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(league.history(), before);

    league.fake.answers.push_back(Answer::Ok);
    ASSERT_TRUE(InitializeHistory());
    QByteArray zeros;
    // Each team has 42 values a week: 20 offensive plays, 20 defensive plays and the two unit
    // counts. Two teams over three weeks make 252 lines of "0".
    for (int i = 0; i < 2 * 3 * 42; ++i) zeros += "0\r\n";
    EXPECT_EQ(league.history(), zeros);

    league.writeWeek(3, {rec("7", "QB", 1, 0, 1)});
    RosterSlot a = slot("A", 7, "QB", 1);
    a.Status[2] = 1;
    league.writeRoster({team({a}), team({})});
    ASSERT_TRUE(RunHistoryUpdate(3));
    const auto h = league.readHistory();
    EXPECT_EQ(h[0].OffPlayFP[2][0], 6);
    EXPECT_EQ(h[0].OffUnits[2], 1);
    // Sums what should have stayed 0, leaving out the two values just checked. Absolute values
    // keep a positive and a negative leftover from cancelling out.
    float others = 0;
    for (int t = 0; t < 2; ++t)
        for (int w = 0; w < 3; ++w) {
            for (int p = 0; p < 20; ++p)
                if (!(t == 0 && w == 2 && p == 0)) others += std::abs(h[t].OffPlayFP[w][p]) + std::abs(h[t].DefPlayFP[w][p]);
            if (!(t == 0 && w == 2)) others += std::abs(h[t].OffUnits[w]);
            others += std::abs(h[t].DefUnits[w]);
        }
    EXPECT_EQ(others, 0);
}

// ---- the two files replaced together ------------------------------------------

namespace {

// The same players as the week-2 file with other values, so that an update
// from either file gives its own pair of files.
std::vector<PlayerRecord> otherWeekTwoRecords() {
    // One more of play 1 and one more unit for each record. Player 7, for example, goes from 13.5
    // points to 3 x 6 + 1.5 = 19.5, so both the roster and the history differ from those of the
    // first week file.
    std::vector<PlayerRecord> r = weekTwoRecords();
    for (auto& p : r) {
        p.Stats[0] += 1;
        p.Units += 1;
    }
    return r;
}

// The two files are compared together, byte for byte. A new roster beside an old history therefore
// equals neither the old pair nor the new one, which is how the kill tests detect a mix.
struct FilePair {
    QByteArray roster, history;
    bool operator==(const FilePair& o) const { return roster == o.roster && history == o.history; }
};

FilePair pairOf(const UpdateLeague& league) { return {league.roster(), league.history()}; }

void putPair(const UpdateLeague& league, const FilePair& p) {
    league.dir.write("Leagues/Rosters/TST Roster", p.roster);
    league.dir.write("Leagues/History Files/TST History", p.history);
}

QString journalPath(const UpdateLeague& league) { return league.dir.file("Leagues/TST Update Journal"); }

// The update in a child process that SIGKILLs itself at `step` (index
// `index`) of the replacement.
ChildResult updateKilledAt(JournalStep step, int index) {
    // The hook is set inside the child, so the test's own process keeps its own. SIGKILL cannot be
    // caught, so no destructor or cleanup runs, just as when a process is cut off. If the step is
    // never reached, the child returns "not killed" and the caller's check on the signal fails
    // with that text.
    return runInChild([&](const ChildSend&) {
        setHistoryUpdateStopPoint([&](JournalStep s, int i) {
            if (s == step && i == index) ::kill(::getpid(), SIGKILL);
        });
        RunHistoryUpdate(kW);
        return QByteArray("not killed");
    });
}

}  // namespace

namespace {
// The main files on disk with a setup file of two teams, and the pair that
// the update of week 2 writes from them.
FilePair mainFilesAndTheirUpdate(const UpdateLeague& league) {
    writeMainFiles(league);
    writeSetupFileOfCounts(league.dir, 2, 3);
    const FilePair before = pairOf(league);
    EXPECT_TRUE(RunHistoryUpdate(kW));
    const FilePair updated = pairOf(league);
    putPair(league, before);
    return updated;
}
}  // namespace

TEST(HistoryUpdate, ATeamAddedInMemoryHasAnEmptyRosterAndTheFilesKeepTheTeamsOnDisk) {
    // OK in the setup editor gave the league a third team; its setup file on
    // disk, and so the files, still have two.
    UpdateLeague league;
    const FilePair twoTeams = mainFilesAndTheirUpdate(league);

    NumTeams = 3;
    League.Teams.resize(4);
    PlayerCount.resize(4, 0);
    PlayerCount[2] = 2;   // a roster in memory that no file holds
    League.Teams[2].History.OffPlayFP[kIdx][0] = 50;
    league.fake.messages.clear();
    EXPECT_TRUE(RunHistoryUpdate(kW));
    EXPECT_TRUE(league.fake.messages.empty());
    // the files are those of the league on disk
    EXPECT_TRUE(pairOf(league) == twoTeams);
    EXPECT_EQ(PlayerCount[2], 0);
    EXPECT_EQ(League.Teams[2].History.OffPlayFP[kIdx][0], 0);
    EXPECT_EQ(League.Teams[2].History.SeasonFP, 0);
    EXPECT_EQ(League.Teams[0].History.OffPlayFP[kIdx][0],
              parseHistoryFile(twoTeams.history, 2, 3)->at(0).OffPlayFP[kIdx][0]);

    // the setup saved with the third team, the files of two teams take it
    writeSetupFileOfCounts(league.dir, 3, 3);
    EXPECT_TRUE(RunHistoryUpdate(kW));
    EXPECT_TRUE(league.fake.messages.empty());
    const auto roster = parseRosterFile(league.roster(), 3, 3);
    const auto history = parseHistoryFile(league.history(), 3, 3);
    ASSERT_TRUE(roster.has_value());
    ASSERT_TRUE(history.has_value());
    EXPECT_EQ((*roster)[2].count, 0);
    EXPECT_EQ((*roster)[1].players[0].RecNo[kIdx], 5);
    EXPECT_EQ((*history)[2].OffPlayFP[kIdx][0], 0);
}

TEST(HistoryUpdate, ATeamGoneInMemoryIsStillScoredForTheLeagueOnDisk) {
    // OK left the league one team; the setup file on disk has both, and the
    // second team's roster and history stay in the files.
    UpdateLeague league;
    const FilePair twoTeams = mainFilesAndTheirUpdate(league);

    NumTeams = 1;
    League.Teams.resize(2);
    PlayerCount.resize(2);
    EXPECT_TRUE(RunHistoryUpdate(kW));
    EXPECT_TRUE(league.fake.messages.empty());
    EXPECT_TRUE(pairOf(league) == twoTeams);
    EXPECT_EQ(PlayerCount[0], 7);
}

TEST(HistoryUpdate, WeeksInMemoryOtherThanOnDiskChangeNothing) {
    UpdateLeague league;
    writeMainFiles(league);
    writeSetupFileOfCounts(league.dir, 2, 4);
    const FilePair before = pairOf(league);
    EXPECT_FALSE(RunHistoryUpdate(kW));
    ASSERT_EQ(league.fake.messages.size(), 1u);
    EXPECT_EQ(league.fake.messages[0].title, "Update Error");
    EXPECT_TRUE(league.fake.messages[0].text.contains("The league in memory has 3 weeks, but its setup file has 4"));
    EXPECT_TRUE(league.fake.messages[0].text.contains(league.dir.file("Leagues/Setup/TST")));
    EXPECT_TRUE(pairOf(league) == before);
    EXPECT_EQ(league.fake.busyDepth, 0);
}

// Saving the journal is the dividing point. A kill before it leaves the old pair, and a kill at it
// or later leads to the new pair once the journal is completed.
TEST(HistoryUpdate, KilledAtEachStepLeavesBothFilesOldOrBothNew) {
    UpdateLeague league;
    writeMainFiles(league);
    const FilePair before = pairOf(league);
    ASSERT_TRUE(RunHistoryUpdate(kW));
    const FilePair after = pairOf(league);
    // Both files have to change in the update; if one stayed the same, a half-finished replacement
    // could not be told from a whole one.
    ASSERT_FALSE(after.roster == before.roster || after.history == before.history);

    struct Case { JournalStep step; int index; bool wantNew; } cases[] = {
        {JournalStep::TemporaryWritten, 0, false}, {JournalStep::TemporaryWritten, 1, false},
        {JournalStep::JournalSaved, 0, true},      {JournalStep::FileMoved, 0, true},
        {JournalStep::FileMoved, 1, true},         {JournalStep::JournalRemoved, 0, true},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(static_cast<int>(c.step)) + "/" + std::to_string(c.index);
        // Each case starts again from the old pair, since the case before it ended with the new
        // one.
        putPair(league, before);
        const ChildResult r = updateKilledAt(c.step, c.index);
        ASSERT_TRUE(r.killedBy(SIGKILL)) << what << ": " << r.output.constData();
        // what the next load of the league does first
        ASSERT_TRUE(completeJournal(journalPath(league))) << what;
        // Read after completeJournal, which must also succeed when there is no journal, as after a
        // kill at TemporaryWritten.
        const FilePair now = pairOf(league);
        EXPECT_TRUE(now == (c.wantNew ? after : before)) << what;
        EXPECT_FALSE(QFileInfo::exists(journalPath(league))) << what;
        // the next update runs cleanly and leaves no temporary behind
        ASSERT_TRUE(RunHistoryUpdate(kW)) << what;
        EXPECT_TRUE(pairOf(league) == after) << what;
        // Temporary files have names that start with a dot, and QDir lists such names only when
        // QDir::Hidden is given.
        for (const char* folder : {"Leagues/Rosters", "Leagues/History Files", "Leagues"})
            for (const QString& e : QDir(league.dir.file(folder)).entryList(QDir::Files | QDir::Hidden))
                EXPECT_FALSE(e.startsWith(QLatin1Char('.'))) << what << ": " << folder << "/" << e.toStdString();
    }
}

// Complements the fixed steps above: kills at random times also land while files are being
// computed or written.
TEST(HistoryUpdate, KilledAtRandomMomentsNeverLeavesAMixedOrPartialPair) {
    UpdateLeague league;
    writeMainFiles(league);
    const FilePair before = pairOf(league);
    ASSERT_TRUE(RunHistoryUpdate(kW));
    const FilePair fromFirst = pairOf(league);
    putPair(league, before);
    league.writeWeek(kW, otherWeekTwoRecords());
    ASSERT_TRUE(RunHistoryUpdate(kW));
    // Three pairs are enough to compare with, because the update rebuilds the week from the player
    // file. Its result depends on which of the two week files was read, not on which of the pairs
    // it started from.
    const FilePair fromSecond = pairOf(league);
    ASSERT_FALSE(fromSecond.roster == fromFirst.roster || fromSecond.history == fromFirst.history);
    putPair(league, before);

    // Each step of the replacement pauses a little, as on a slow disk, so
    // that the kills land between the moves too and not only while the
    // files are computed and written.
    setHistoryUpdateStopPoint([](JournalStep, int) { ::usleep(300); });
    // How long one round of the child's loop takes, timed in a child as the
    // killed ones are (a fresh child runs slower than this process), so the
    // kills spread over its first two rounds.
    const ChildResult timed = runInChild([&](const ChildSend&) {
        // Two rounds are timed so that both week files count. Nanoseconds divided by 2000 give
        // microseconds per round: 8,000,000 ns for both is 4000 us each.
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 2; ++i) {
            league.writeWeek(kW, i % 2 ? otherWeekTwoRecords() : weekTwoRecords());
            if (!RunHistoryUpdate(kW)) return QByteArray("failed");
        }
        return QByteArray::number(timer.nsecsElapsed() / 2000);
    });
    bool timedOk = false;
    // The text "failed" converts to 0 with timedOk false, which the assertion after this catches.
    // The floor of 50 us keeps the range of delays from shrinking to nothing on a fast machine.
    const qint64 roundMicros = std::max<qint64>(50, timed.output.toLongLong(&timedOk));
    ASSERT_TRUE(timedOk) << timed.output.constData();
    putPair(league, before);

    // The child updates the week over and over from the two week files in
    // turn until it is killed at a random moment; after each kill the files,
    // once the journal is completed, must be one of the three whole pairs.
    std::mt19937 random(20261226);
    // For a round of 4000 us the delays run from 0 to 8000 us. The seed is fixed, but the point in
    // the update that a kill hits still depends on how the child is scheduled.
    std::uniform_int_distribution<qint64> delay(0, roundMicros * 2);
    int kills = 0, mixed = 0, completed = 0;
    // The files are not put back between runs, so each child starts from what the last kill and
    // the completed journal left. A damaged pair would thus also be carried into the next run.
    for (int run = 0; run < 330; ++run) {
        const ChildResult r = runInChild(
            [&](const ChildSend&) {
                // Each child writes the week file before it updates, so a week file that the
                // previous kill cut short is replaced before it is read.
                for (int i = 0;; ++i) {
                    league.writeWeek(kW, i % 2 ? otherWeekTwoRecords() : weekTwoRecords());
                    RunHistoryUpdate(kW);
                }
                // The loop has no end; this return only gives the lambda its result type.
                return QByteArray();
            },
            [&](pid_t pid) {
                ::usleep(static_cast<useconds_t>(delay(random)));
                ::kill(pid, SIGKILL);
            });
        if (r.killedBy(SIGKILL)) ++kills;
        // Counted before completeJournal removes the journal. It shows how many kills fell between
        // saving and removing it, and is printed but not checked.
        if (QFileInfo::exists(journalPath(league))) ++completed;
        ASSERT_TRUE(completeJournal(journalPath(league))) << run;
        const FilePair now = pairOf(league);
        if (!(now == before || now == fromFirst || now == fromSecond)) ++mixed;
    }
    // The hook belongs to the whole process, so without this the pauses would slow down the tests
    // that follow.
    setHistoryUpdateStopPoint({});
    // Up to 30 of the 330 runs may end in some other way; fewer kills than 300 would make the
    // result say too little.
    EXPECT_GE(kills, 300);
    EXPECT_EQ(mixed, 0);
    std::cout << "[ kills    ] " << kills << " kills (one round " << roundMicros << " us), " << completed << " journals completed, " << mixed
              << " mixed or partial pairs\n";
}

TEST(HistoryUpdate, WriteFailingForAFullDiskLeavesBothFiles) {
    // A file-size limit stands in for a full disk; unlike a read-only folder
    // it stops root as well. The roster file is written first.
    struct Case { const char* what; bool smallRoster; rlim_t limit; bool historyNamed; } cases[] = {
        {"neither file fits", false, 64, false},
        {"the roster file fits, the history file does not", true, 400, true},
    };
    for (const auto& c : cases) {
        UpdateLeague league;
        league.writeWeek(kW, weekTwoRecords());
        if (c.smallRoster) league.writeRoster({team({slot("A", 7, "QB", 1)}), team({})});
        else league.writeRoster(mainRoster());
        league.writeHistory(mainHistory());
        const FilePair before = pairOf(league);
        // Checks the assumption behind the case: the roster must fit under the limit exactly when
        // the small one is used. The history is always above 400 bytes, as 252 values of at least
        // 3 bytes make 756.
        ASSERT_EQ(before.roster.size() < static_cast<qint64>(c.limit), c.smallRoster) << c.what;
        ASSERT_GT(before.history.size(), static_cast<qint64>(c.limit)) << c.what;
        const ChildResult r = runInChild([&](const ChildSend&) {
            // By default this signal ends a process that writes past its file-size limit. Ignored,
            // it makes the write fail with an error, as on a full disk, so the update can report
            // it.
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit rl {c.limit, c.limit};
            ::setrlimit(RLIMIT_FSIZE, &rl);
            // The limit was set in the child, so it ends with it and the test's own process can go
            // on writing files of any size.
            const bool ok = RunHistoryUpdate(kW);
            QByteArray out(ok ? "1" : "0");
            for (const auto& m : league.fake.messages) out += "\x1f" + m.title.toUtf8() + "|" + m.text.toUtf8();
            out += "\x1f" + league.fake.lastStatus().toUtf8();
            return out;
        });
        ASSERT_TRUE(r.exitedNormally()) << c.what;
        const QList<QByteArray> parts = r.output.split('\x1f');
        EXPECT_EQ(parts.value(0), "0") << c.what;
        // The parts are the result, one for each message, and the last status. Three parts
        // therefore mean exactly one message.
        ASSERT_EQ(parts.size(), 3) << c.what << ": " << r.output.constData();
        const QString message = QString::fromUtf8(parts[1]);
        const QString named = c.historyNamed ? league.historyPath() : league.rosterPath();
        EXPECT_TRUE(message.startsWith("Update Error|Tallyforge cannot write\r\n\r\n" + named + "\r\n\r\n"))
            << c.what << ": " << message.toStdString();
        EXPECT_TRUE(message.endsWith("\r\n\r\nNo file was changed.")) << c.what;
        EXPECT_FALSE(parts[2].contains("Successful")) << c.what;
        EXPECT_TRUE(pairOf(league) == before) << c.what;
        EXPECT_FALSE(QFileInfo::exists(journalPath(league))) << c.what;
        // One entry is the file itself. Hidden files are listed too, so a leftover temporary would
        // make it two.
        for (const char* folder : {"Leagues/Rosters", "Leagues/History Files"})
            EXPECT_EQ(QDir(league.dir.file(folder)).entryList(QDir::Files | QDir::Hidden).size(), 1)
                << c.what << ": a temporary was left in " << folder;
    }
}

TEST(HistoryUpdate, WriteFailingInAReadOnlyFolderLeavesBothFiles) {
    // A read-only folder does not stop root, so under root the update runs
    // in a child that has given up root for the "nobody" user first.
    UpdateLeague league;
    writeMainFiles(league);
    const FilePair before = pairOf(league);
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                     QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                     QFileDevice::WriteOther | QFileDevice::ExeOther;
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // The child may run as another user, so these folders are opened to everyone. Only the history
    // folder is made read-only, so the roster's side can be written and the failure comes from the
    // history file.
    for (const char* folder : {"", "Leagues", "Leagues/Rosters", "Leagues/Player Files"})
        ASSERT_TRUE(QFile::setPermissions(league.dir.file(folder), all)) << folder;
    const QString historyFolder = league.dir.file("Leagues/History Files");
    ASSERT_TRUE(QFile::setPermissions(historyFolder, readOnly));
    const ChildResult r = runInChild([&](const ChildSend&) {
        // The group is given up first, because once the user is no longer root the process may not
        // change its group any more.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return QByteArray("still root");
        // the temporary folder may lie where that user cannot reach
        if (::access(QFile::encodeName(league.rosterPath()).constData(), R_OK) != 0 ||
            ::access(QFile::encodeName(league.dir.file("Leagues/Rosters")).constData(), W_OK) != 0)
            return QByteArray("unreachable");
        const bool ok = RunHistoryUpdate(kW);
        QByteArray out(ok ? "1" : "0");
        for (const auto& m : league.fake.messages) out += "\x1f" + m.text.toUtf8();
        return out;
    });
    // The permissions are put back before the first assertion on the result, so that a failure
    // that leaves the test early does not keep the temporary folder from being removed.
    QFile::setPermissions(historyFolder, all);
    ASSERT_TRUE(r.exitedNormally());
    if (r.output == "still root" || r.output == "unreachable")
        GTEST_SKIP() << "no user without root can reach the test's folder here (" << r.output.constData()
                     << "); the size-limit test covers the failed write";
    const QList<QByteArray> parts = r.output.split('\x1f');
    EXPECT_EQ(parts.value(0), "0");
    // The result and one message; unlike the size-limit test, this child does not send the last
    // status.
    ASSERT_EQ(parts.size(), 2) << r.output.constData();
    const QString message = QString::fromUtf8(parts[1]);
    EXPECT_TRUE(message.startsWith("Tallyforge cannot write\r\n\r\n" + league.historyPath())) << message.toStdString();
    EXPECT_TRUE(message.endsWith("No file was changed."));
    EXPECT_TRUE(pairOf(league) == before);
    EXPECT_FALSE(QFileInfo::exists(journalPath(league)));
    // The roster folder was writable, so a temporary could have been made there; it has to be gone
    // once the history could not be written.
    EXPECT_EQ(QDir(league.dir.file("Leagues/Rosters")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Covers the one failure that leaves the pair mixed on disk: the roster is moved and the history
// is not. The journal has to stay, as it is what completes the pair later.
TEST(HistoryUpdate, SecondMoveFailingSaysWhatIsOnDiskAndTheLoadCompletesIt) {
    UpdateLeague league;
    writeMainFiles(league);
    const FilePair before = pairOf(league);
    ASSERT_TRUE(RunHistoryUpdate(kW));
    const FilePair after = pairOf(league);
    putPair(league, before);
    league.fake.messages.clear();
    // The first update stored 1 here. The marker 42 shows whether the failing update changes the
    // model.
    League.Teams[0].Players[0].RecNo[kIdx] = 42;

    // Once the roster is in place, a folder takes the history file's name,
    // so the history file cannot be moved there.
    const QString history = league.historyPath();
    setHistoryUpdateStopPoint([&](JournalStep s, int i) {
        // Index 0 is the roster, so this runs between the two moves. A file cannot be renamed onto
        // a folder, so the second move fails; the real history file waits under another name.
        if (s == JournalStep::FileMoved && i == 0) {
            QFile::rename(history, history + " aside");
            QDir().mkpath(history + "/in the way");
        }
    });
    EXPECT_FALSE(RunHistoryUpdate(kW));
    // Without this the hook would block the history file again in the next update.
    setHistoryUpdateStopPoint({});
    ASSERT_EQ(league.fake.messages.size(), 1u);
    const QString text = league.fake.messages[0].text;
    EXPECT_TRUE(text.startsWith("Tallyforge cannot write\r\n\r\n" + history + "\r\n\r\n"));
    EXPECT_FALSE(text.contains("No file was changed"));
    EXPECT_TRUE(text.endsWith("The roster file holds this update; the history file does not yet. Both files will "
                              "hold this update when the league is next loaded."));
    EXPECT_EQ(league.roster(), after.roster);
    EXPECT_EQ(League.Teams[0].Players[0].RecNo[kIdx], 42);   // the model is not changed
    ASSERT_TRUE(QFileInfo::exists(journalPath(league)));

    // The way cleared, the journal is completed before the next update reads.
    QDir(history).removeRecursively();
    // The folder has to be removed first, since QFile::rename does not replace something that
    // already has the name.
    QFile::rename(history + " aside", history);
    league.fake.messages.clear();
    ASSERT_TRUE(RunHistoryUpdate(kW));
    EXPECT_TRUE(league.fake.messages.empty());
    // Running the same week again on the completed pair gives the same bytes, so this holds after
    // the second update as well.
    EXPECT_TRUE(pairOf(league) == after);
    EXPECT_FALSE(QFileInfo::exists(journalPath(league)));
}

TEST(HistoryUpdate, InitializeCompletesACutOffUpdateFirst) {
    // Otherwise the journal would put the cut-off update's history back over
    // the zeros when the league is next loaded.
    UpdateLeague league;
    writeMainFiles(league);
    ASSERT_TRUE(updateKilledAt(JournalStep::FileMoved, 0).killedBy(SIGKILL));
    ASSERT_TRUE(QFileInfo::exists(journalPath(league)));
    league.fake.answers.push_back(Answer::Ok);
    ASSERT_TRUE(InitializeHistory());
    const QByteArray written = league.history();
    EXPECT_FALSE(QFileInfo::exists(journalPath(league)));
    ASSERT_TRUE(completeJournal(journalPath(league)));
    EXPECT_EQ(league.history(), written);
    EXPECT_EQ(league.history().count("0\r\n"), 2 * 3 * 42);
}

TEST(HistoryUpdate, ARosterSaveAfterACutOffUpdateLeavesBothFilesOfThatUpdate) {
    // The update said both files would hold it; the roster editor, opened on
    // the rosters before it, saves an edit. The pair on disk must then be the
    // update's, with the edit: never its history beside the old roster.
    enum class Cut { Killed, HistoryMoveFails, HistoryMoveStillFails };
    for (const Cut cut : {Cut::Killed, Cut::HistoryMoveFails, Cut::HistoryMoveStillFails}) {
        const int what = static_cast<int>(cut);
        UpdateLeague league;
        writeMainFiles(league);
        const FilePair before = pairOf(league);
        ASSERT_TRUE(RunHistoryUpdate(kW)) << what;
        const FilePair after = pairOf(league);
        putPair(league, before);
        resetTeams(NumTeams);
        LoadRosterFile();
        LoadLeagueHistory();
        // the editor's grid of team 2 as it opened, and one status changed
        CellTable grid(kRosterGridRows, rosterGridCols(3));
        LoadRosterRows(grid, 1, 3);
        grid.setCellText(2, rosterWeekColumn(3), "3");

        const QString history = league.historyPath();
        if (cut == Cut::Killed) {
            ASSERT_TRUE(updateKilledAt(JournalStep::FileMoved, 0).killedBy(SIGKILL)) << what;
        } else {
            // once the roster is in place, a folder takes the history file's name
            setHistoryUpdateStopPoint([&](JournalStep s, int i) {
                if (s == JournalStep::FileMoved && i == 0) {
                    QFile::rename(history, history + " aside");
                    QDir().mkpath(history + "/in the way");
                }
            });
            EXPECT_FALSE(RunHistoryUpdate(kW)) << what;
            setHistoryUpdateStopPoint({});
            if (cut == Cut::HistoryMoveFails) {
                QDir(history).removeRecursively();
                QFile::rename(history + " aside", history);
            }
        }
        ASSERT_TRUE(QFileInfo::exists(journalPath(league))) << what;
        EXPECT_EQ(League.Teams[1].Players[0].RecNo[kIdx], 0) << what;   // memory holds the rosters before it
        league.fake.messages.clear();

        // the week-count alerts are answered OK
        const SaveResult saved = SaveRoster(grid, 1, RosterLeague::current());
        if (cut == Cut::HistoryMoveStillFails) {
            // the update cannot be completed: nothing is written over either file
            EXPECT_EQ(saved, SaveResult::Failed) << what;
            ASSERT_FALSE(league.fake.messages.empty());
            EXPECT_EQ(league.fake.messages.back().title, "File Error");
            EXPECT_EQ(league.roster(), after.roster) << what;
            QDir(history).removeRecursively();
            QFile::rename(history + " aside", history);
            ASSERT_TRUE(completeJournal(journalPath(league))) << what;   // as the next load does
            EXPECT_TRUE(pairOf(league) == after) << what;
            continue;
        }
        EXPECT_EQ(saved, SaveResult::Saved) << what;
        EXPECT_FALSE(QFileInfo::exists(journalPath(league))) << what;
        EXPECT_EQ(league.history(), after.history) << what;
        auto want = parseRosterFile(after.roster, 2, 3).value();
        want[1].players[1].Status[2] = 3;
        EXPECT_EQ(league.roster(), formatRosterFile(want, 3)) << what;
        // and memory holds what the files do
        EXPECT_EQ(League.Teams[1].Players[0].RecNo[kIdx], 5) << what;
        EXPECT_EQ(League.Teams[0].Players[1].RecNo[kIdx], want[0].players[1].RecNo[kIdx]) << what;
        EXPECT_EQ(League.Teams[0].History.OffPlayFP[kIdx][0],
                  parseHistoryFile(after.history, 2, 3).value()[0].OffPlayFP[kIdx][0])
            << what;
    }
}

// Rounding halves up would give 13% for 1 of 8, so that value tells the two rules apart, while 3
// of 8 gives 38% either way. A count of 14 of 10, as in the main test, would be 140% and is capped
// at 100%.
TEST(HistoryUpdate, PercentText) {
    EXPECT_EQ(progressPercentText(0, 10), "0%");
    EXPECT_EQ(progressPercentText(1, 8), "12%");    // 12.5: halves go to even
    EXPECT_EQ(progressPercentText(3, 8), "38%");    // 37.5
    EXPECT_EQ(progressPercentText(2, 3), "67%");
    EXPECT_EQ(progressPercentText(10, 10), "100%");
    EXPECT_EQ(progressPercentText(14, 10), "100%"); // more slots than counted
}

// ---- the dialog ---------------------------------------------------------------

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include "processing/frmPlayerFile.h"

namespace {

// A screen that lets the test act while the update lets events run.
struct ActingScreen : FakeScreen {
    std::function<void()> onEvents;
    // Calls the test's function from inside the running update, after the base class has done its
    // part. An empty function is skipped, so a test can switch the callback off by assigning
    // nullptr.
    void processEvents() override {
        FakeScreen::processEvents();
        if (onEvents) onEvents();
    }
};

void writeSmallLeague(const UpdateLeague& league) {
    // Week n has n of play 1, so the weeks are worth 6, 12 and 18 points and an update of the
    // wrong week shows in the result.
    for (int n = 1; n <= 3; ++n) league.writeWeek(n, {rec("7", "QB", n, 0, 1)});
    RosterSlot a = slot("A", 7, "QB", 1);
    league.writeRoster({team({a}), team({})});
    league.writeHistory(std::vector<TeamHistory>(2));
}

}  // namespace

TEST(frmPlayerFile, SliderAndWeekLabel) {
    UpdateLeague league;
    frmPlayerFile dlg;
    EXPECT_EQ(dlg.windowTitle(), "Update League History Files");
    EXPECT_EQ(control<QLabel>(dlg, "lblLeagueName")->text(), "Test League");
    EXPECT_EQ(control<QLabel>(dlg, "lblLeagueID")->text(), "TST");
    auto* slider = control<QSlider>(dlg, "Slider1");
    auto* week = control<QLabel>(dlg, "lblSelWeek");
    // The slider counts from 0 while the label shows the week from 1, so positions 0 to 2 stand
    // for weeks 1 to 3.
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 2);
    EXPECT_EQ(week->text(), "1");
    // The label is one week's share of the slider wide and moves by its own width for each week.
    // With a slider 200 pixels wide, 200 / 3 rounds to 67, and week 3 puts the label 134 pixels to
    // the right of the slider's left edge.
    const int width = qRound(slider->width() / 3.0);
    EXPECT_EQ(week->width(), width);
    EXPECT_EQ(week->x(), slider->x());
    slider->setValue(2);
    EXPECT_EQ(week->text(), "3");
    EXPECT_EQ(week->x(), slider->x() + 2 * width);
    // Going back to 0 must bring the label back to its starting place.
    slider->setValue(0);
    EXPECT_EQ(week->text(), "1");
    EXPECT_EQ(week->x(), slider->x());
    for (const char* name : {"ProgressBar1", "lblPct", "cmdInitialize", "cmdUpdate(0)", "cmdUpdate(1)", "Image1"})
        EXPECT_NE(dlg.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST(frmPlayerFile, SliderEndsUpdateTheFirstAndLastWeek) {
    UpdateLeague league;
    writeSmallLeague(league);
    frmPlayerFile dlg;
    auto* slider = control<QSlider>(dlg, "Slider1");
    slider->setValue(slider->maximum());
    // cmdUpdate(0) starts the update of the week on the slider; cmdUpdate(1) is the button that
    // leaves the dialog.
    control<QPushButton>(dlg, "cmdUpdate(0)")->click();
    EXPECT_EQ(league.fake.lastStatus(), "History File Update for Week 3 Successful!");
    EXPECT_EQ(league.readHistory()[0].OffPlayFP[2][0], 3 * 6);   // week 3's record has 3 of play 1
    slider->setValue(0);
    control<QPushButton>(dlg, "cmdUpdate(0)")->click();
    EXPECT_EQ(league.fake.lastStatus(), "History File Update for Week 1 Successful!");
    EXPECT_EQ(league.readHistory()[0].OffPlayFP[0][0], 6);
    // The bar and its percentage are cleared after an update, so the next one starts from an empty
    // display.
    EXPECT_EQ(control<QProgressBar>(dlg, "ProgressBar1")->value(), 0);
    EXPECT_TRUE(control<QLabel>(dlg, "lblPct")->text().isEmpty());
}

TEST(frmPlayerFile, ClicksDuringAnUpdateStartAndCloseNothing) {
    UpdateLeague league;
    writeSmallLeague(league);
    // Constructed after the league's own screen, and the statuses and messages of the update are
    // read from this one from here on.
    ActingScreen acting;
    frmPlayerFile dlg;
    dlg.show();
    QStringList pctSeen;
    // Runs while the update is still inside the first click's handler. Each click here, and the
    // close, must be ignored as long as isRunning() is true; otherwise a second update would start
    // inside the first.
    acting.onEvents = [&] {
        EXPECT_TRUE(dlg.isRunning());
        pctSeen << control<QLabel>(dlg, "lblPct")->text();
        control<QPushButton>(dlg, "cmdUpdate(1)")->click();
        control<QPushButton>(dlg, "cmdUpdate(0)")->click();
        control<QPushButton>(dlg, "cmdInitialize")->click();
        dlg.close();
    };
    control<QPushButton>(dlg, "cmdUpdate(0)")->click();
    // Switched off before the checks, so that events handled later do not click the buttons again.
    acting.onEvents = nullptr;
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.isRunning());
    // A single loading text means that the clicks on cmdUpdate(0) during the run started no second
    // update.
    EXPECT_EQ(acting.statuses.count("Loading Team Rosters..."), 1);
    EXPECT_TRUE(acting.messages.empty());   // no Initialize question
    EXPECT_EQ(acting.lastStatus(), "History File Update for Week 1 Successful!");
    // maximum 1 + 0 slots counted in the model: the one slot fills the bar
    EXPECT_TRUE(pctSeen.contains("100%"));
    // The same call was refused during the update and has to work now, so the refusal depends on
    // the update running.
    dlg.close();
    EXPECT_FALSE(dlg.isVisible());
}

TEST(frmPlayerFile, InitializeAndExit) {
    UpdateLeague league;
    writeSmallLeague(league);
    frmPlayerFile dlg;
    dlg.show();
    league.fake.answers.push_back(Answer::Ok);
    control<QPushButton>(dlg, "cmdInitialize")->click();
    EXPECT_EQ(league.history().count("0\r\n"), 2 * 3 * 42);
    control<QPushButton>(dlg, "cmdUpdate(1)")->click();
    EXPECT_FALSE(dlg.isVisible());
    // Leaving the dialog puts the league's name back in place of the last command's text.
    EXPECT_EQ(league.fake.lastStatus(), "Test League");
}

TEST(HistoryUpdate, InitializeAfterACutOffUpdateThatCannotBeCompletedSaysWhatIsOnDisk) {
    // An update killed once its journal was saved; then a folder takes the
    // history file's name. Initialize completes the journal first: that
    // moves the roster and stops at the history, so its message must not
    // say that no file was changed. (The update itself finds no history
    // file there and stops before it touches the journal.)
    UpdateLeague league;
    writeMainFiles(league);
    const FilePair before = pairOf(league);
    ASSERT_TRUE(RunHistoryUpdate(kW));
    const FilePair after = pairOf(league);
    putPair(league, before);
    // Killed once the journal is saved and before either file is moved, so both files on disk are
    // still the old ones.
    ASSERT_TRUE(updateKilledAt(JournalStep::JournalSaved, 0).killedBy(SIGKILL));
    const QString history = league.historyPath();
    ASSERT_TRUE(QFile::rename(history, history + " aside"));
    ASSERT_TRUE(QDir().mkpath(history + "/in the way"));
    league.fake.messages.clear();
    league.fake.answers.push_back(Answer::Ok);
    EXPECT_FALSE(InitializeHistory());
    // The first message is the question whether to initialize, the second the failed write, so the
    // text to check is the last one.
    ASSERT_EQ(league.fake.messages.size(), 2u);
    const QString text = league.fake.messages.back().text;
    EXPECT_TRUE(text.startsWith("Tallyforge cannot write\r\n\r\n" + history + "\r\n\r\n"));
    EXPECT_FALSE(text.contains("No file was changed")) << text.toStdString();
    // The wording is "that update" and not "this update", because the change on disk belongs to
    // the update that was cut off, not to Initialize.
    EXPECT_TRUE(text.endsWith("The roster file holds that update; the history file does not yet."));
    EXPECT_EQ(league.roster(), after.roster);
    // The journal has to stay, since the history file still waits to be put in place.
    EXPECT_TRUE(QFileInfo::exists(journalPath(league)));
}
