// The roster file and the league history file: their exact forms, the
// totals of the history, and the refusal of a file that was written for
// other team or week counts.
#include <gtest/gtest.h>

#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"

namespace {

// Ends each value, the last one included, with CR LF, so the expected bytes are the same on every
// platform.
QByteArray lines(std::initializer_list<const char*> values) {
    QByteArray out;
    for (const char* v : values) out += QByteArray(v) + "\r\n";
    return out;
}

// Two teams, two weeks: the first team has one player, the second none.
QByteArray rosterTwoTeamsTwoWeeks() {
    // A team is its slot count followed by its slots. A slot is name, ID, position and pro team,
    // then three values per week, so this file has 1 + 4 + 2 * 3 + 1 = 12 lines. The text fields
    // are already padded to 20, 4 and 4 characters, which lets the file be compared byte for byte
    // after formatting.
    return lines({"1",
                  "\"Quill, Ambrose      \"", "42", "\"OF  \"", "\"HAR \"",
                  "3", "1", "2.5",      // week 1: record 3, active, 2.5 points
                  "0", "0", "-1",       // week 2: not found, inactive, -1 point
                  "0"});
}

// 42 values per team and week: play points off/def alternating, then units.
QByteArray historyFile(int teams, int weeks, float offPlay1Team0 = 0, float defUnitsTeam1 = 0) {
    QByteArray out;
    for (int t = 0; t < teams; ++t)
        for (int w = 0; w < weeks; ++w) {
            for (int k = 0; k < 40; ++k) {
                // The play value stops after week 2 even if more weeks are written. With 6 points
                // over three weeks the season sum is therefore 12, not 18, and week 3 can be
                // checked for 0.
                const bool offPlay1 = (k == 0 && t == 0 && w < 2);
                out += (offPlay1 ? QByteArray::number(offPlay1Team0) : QByteArray("0")) + "\r\n";
            }
            out += "0\r\n";
            // Unlike the play value, the units of the second team are repeated in each week: 1.5
            // over three weeks sums to 4.5.
            out += (t == 1 ? QByteArray::number(defUnitsTeam1) : QByteArray("0")) + "\r\n";
        }
    return out;
}

// Two teams, two weeks: the first team's count line and that many whole
// slots, then the second team's count line alone.
QByteArray rosterWithSlots(int count, const QByteArray& secondCount = "0") {
    QByteArray out = QByteArray::number(count) + "\r\n";
    for (int j = 0; j < count; ++j)
        out += lines({"\"Player             \"", "7", "\"OF  \"", "\"HAR \"", "1", "1", "2", "0", "0", "0"});
    // The second count is passed as raw bytes so that a test can also write one like "-1" there.
    return out + secondCount + "\r\n";
}

}  // namespace

TEST(RosterFile, ParsesTheFormAndFormatsItBack) {
    const QByteArray file = rosterTwoTeamsTwoWeeks();
    auto teams = parseRosterFile(file, 2, 2);
    // Stops the test here on a refused file, since the lines below dereference the result.
    ASSERT_TRUE(teams.has_value());
    ASSERT_EQ(teams->size(), 2u);
    const RosterTeam& a = (*teams)[0];
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(a.players[0].Name.str(), QStringLiteral("Quill, Ambrose      "));
    EXPECT_EQ(a.players[0].ID, 42);
    EXPECT_EQ(a.players[0].Position.str(), QStringLiteral("OF  "));
    EXPECT_EQ(a.players[0].ProTeam.str(), QStringLiteral("HAR "));
    EXPECT_EQ(a.players[0].RecNo[0], 3);
    EXPECT_EQ(a.players[0].Status[0], Active);
    EXPECT_EQ(a.players[0].FP[0], 2.5f);
    EXPECT_EQ(a.players[0].FP[1], -1.0f);
    EXPECT_EQ((*teams)[1].count, 0);
    // Formatting has to restore the quotes, the padding and the short number forms such as 2.5 and
    // -1, not just equal values.
    EXPECT_EQ(formatRosterFile(*teams, 2), file);
}

TEST(RosterFile, ShortNamesAreWrittenFullWidth) {
    std::vector<RosterTeam> teams(1);
    teams[0].count = 1;
    teams[0].players[0].Name = QStringLiteral("Ox");
    teams[0].players[0].ID = 7;
    teams[0].players[0].Position = QStringLiteral("C");
    // "Ox" is filled up with blanks to 20 characters and "C" to 4. The pro team was never set and
    // is still written, as four blanks in quotes, because a slot has a fixed number of lines. The
    // last three zeros are the single week.
    const QByteArray want = lines({"1", "\"Ox                  \"", "7", "\"C   \"", "\"    \"", "0", "0", "0"});
    EXPECT_EQ(formatRosterFile(teams, 1), want);
}

TEST(RosterFile, RefusesAFileOfOtherCounts) {
    const QByteArray good = rosterTwoTeamsTwoWeeks();
    QByteArray noNumber = good;
    // The line ends on both sides tie the replacement to the whole ID line, so no other digits can
    // be hit.
    noNumber.replace("\r\n42\r\n", "\r\nxx\r\n");
    QByteArray tooMany = good;
    // Only the first byte, the count "1", is replaced. One slot still follows, so this file also
    // runs out of values; the test of 101 and 102 slots below isolates the limit itself.
    tooMany.replace(0, 1, "102");
    // The form carries no team or week counts, so a mismatch shows only as values missing or left
    // over. Read for one week, the sample gives its "0" after 2.5 to the second team's count and
    // leaves 0, -1 and 0 unread. Read for three weeks, the slot takes the final "0" as well and
    // then runs out. Cutting 3 bytes removes the last line, "0" with its line end.
    struct Case { const char* what; QByteArray bytes; int teams, weeks; } cases[] = {
        {"too few values", good.left(good.size() - 3), 2, 2},
        {"a value that is no number", noNumber, 2, 2},
        {"more than 101 slots", tooMany, 2, 2},
        {"values left over", good + "0\r\n", 2, 2},
        {"written for fewer teams", good, 3, 2},
        {"written for more teams", good, 1, 2},
        {"written for fewer weeks", good, 2, 3},
        {"written for more weeks", good, 2, 1},
    };
    for (const auto& c : cases) {
        QString why;
        EXPECT_FALSE(parseRosterFile(c.bytes, c.teams, c.weeks, &why).has_value()) << c.what;
        EXPECT_FALSE(why.isEmpty()) << c.what;
    }
    // trailing empty lines are no values
    EXPECT_TRUE(parseRosterFile(good + "\r\n", 2, 2).has_value());
}

TEST(RosterFile, ATeamHoldsAtMost101SlotsAndNoNegativeCount) {
    // every slot of each file is there in full: only the count can refuse it
    struct Case { const char* what; QByteArray bytes; bool ok; const char* named; } cases[] = {
        {"101 slots", rosterWithSlots(101), true, ""},
        {"102 slots", rosterWithSlots(102), false, "102"},
        {"a negative count", rosterWithSlots(1, "-1"), false, "-1"},
    };
    for (const auto& c : cases) {
        QString why;
        const auto teams = parseRosterFile(c.bytes, 2, 2, &why);
        EXPECT_EQ(teams.has_value(), c.ok) << c.what;
        if (c.ok) {
            ASSERT_TRUE(teams.has_value());
            EXPECT_EQ((*teams)[0].count, 101) << c.what;
        } else {
            // The reason has to name the count that was read, which shows that the count caused
            // the refusal and not some later value.
            EXPECT_TRUE(why.contains(QString::fromLatin1(c.named))) << c.what << ": " << why.toStdString();
        }
    }
}

TEST(HistoryFile, TwoTeamsThreeWeeksIs252LinesAndSums) {
    const QByteArray file = historyFile(2, 3, 6, 1.5f);
    // 2 teams * 3 weeks * 42 values = 252 lines.
    EXPECT_EQ(file.count('\n'), 252);
    auto teams = parseHistoryFile(file, 2, 3);
    ASSERT_TRUE(teams.has_value());
    EXPECT_EQ(formatHistoryFile(*teams, 3), file);
    // Summing fills in the totals of the object it is given, so it works on a copy and the parsed
    // teams stay as they were read.
    TeamHistory h = (*teams)[0];
    sumTeamHistory(h, 3);
    // 6 points for play 1 in weeks 1 and 2
    EXPECT_EQ(h.OffFP[0], 6);
    EXPECT_EQ(h.TotFP[1], 6);
    EXPECT_EQ(h.TotFP[2], 0);
    EXPECT_EQ(h.OffPlaySeason[0], 12);
    EXPECT_EQ(h.OffSeasonFP, 12);
    EXPECT_EQ(h.DefSeasonFP, 0);
    EXPECT_EQ(h.SeasonFP, 12);
    TeamHistory b = (*teams)[1];
    sumTeamHistory(b, 3);
    EXPECT_EQ(b.DefUnitsTot, 4.5f);
    EXPECT_EQ(b.OffUnitsTot, 0);
    // The units have a total of their own and do not count as points: 4.5 units leave the season
    // at 0.
    EXPECT_EQ(b.SeasonFP, 0);
}

namespace {
// One team-and-week group of 42 lines: the given positions (counted from 1)
// hold their values, every other line 0.
QByteArray historyGroup(std::initializer_list<std::pair<int, const char*>> values) {
    QList<QByteArray> group(42, QByteArray("0"));
    // Positions run from 1 to 42 as in the file's description; anything else would index outside
    // the list.
    for (const auto& [position, value] : values) group[position - 1] = value;
    // Joining puts line ends between the values only, so the last line gets its own. Without it
    // the first value of a following group would run into the 42nd of this one.
    return group.join("\r\n") + "\r\n";
}
}  // namespace

TEST(HistoryFile, ValuesAlternateOffenceAndDefenceThenUnits) {
    // positions 1 + 2p offence of play p, 2 + 2p defence, 41 and 42 the units
    const QByteArray file = historyGroup({{1, "0.5"}, {2, "2"}, {3, "4"}, {40, "8"}, {41, "16"}, {42, "32"}}) +
                            historyGroup({{2, "1.25"}, {39, "3"}});
    auto teams = parseHistoryFile(file, 1, 2);
    ASSERT_TRUE(teams.has_value());
    TeamHistory h = (*teams)[0];
    EXPECT_EQ(h.OffPlayFP[0][0], 0.5f);
    EXPECT_EQ(h.DefPlayFP[0][0], 2.0f);
    EXPECT_EQ(h.OffPlayFP[0][1], 4.0f);
    EXPECT_EQ(h.DefPlayFP[0][1], 0.0f);
    // Position 40 is 2 + 2 * 19, the defence value of the last play, index 19. Position 39 in the
    // second group is its offence value.
    EXPECT_EQ(h.DefPlayFP[0][19], 8.0f);
    EXPECT_EQ(h.OffUnits[0], 16.0f);
    EXPECT_EQ(h.DefUnits[0], 32.0f);
    EXPECT_EQ(h.DefPlayFP[1][0], 1.25f);   // the second week's group
    EXPECT_EQ(h.OffPlayFP[1][19], 3.0f);
    EXPECT_EQ(h.OffPlayFP[1][0], 0.0f);
    EXPECT_EQ(formatHistoryFile(*teams, 2), file);
    sumTeamHistory(h, 2);
    // Offence is 0.5 + 4 = 4.5 and defence 2 + 8 = 10, together 14.5. The units 16 and 32 lie in
    // the same week and must not show up in these sums.
    EXPECT_EQ(h.OffFP[0], 4.5f);
    EXPECT_EQ(h.DefFP[0], 10.0f);
    EXPECT_EQ(h.TotFP[0], 14.5f);
    EXPECT_EQ(h.OffPlaySeason[19], 3.0f);
    // The season total of a play runs across the weeks: 2 from the first and 1.25 from the second.
    EXPECT_EQ(h.DefPlaySeason[0], 3.25f);
}

TEST(HistoryFile, RefusesAFileOfOtherCounts) {
    const QByteArray good = historyFile(2, 3);
    QByteArray word = good;
    word.replace(0, 1, "\"six\"");
    // The file holds 252 values. Two teams and two weeks take 168 of them and leave 84 over, while
    // three teams and three weeks need 378.
    struct Case { const char* what; QByteArray bytes; int teams, weeks; } cases[] = {
        {"too few values", good.left(good.size() - 3), 2, 3},
        {"a value that is no number", word, 2, 3},
        {"values left over", good + "0\r\n", 2, 3},
        {"fewer weeks than written", good, 2, 2},
        {"more teams than written", good, 3, 3},
    };
    for (const auto& c : cases) EXPECT_FALSE(parseHistoryFile(c.bytes, c.teams, c.weeks).has_value()) << c.what;
}

namespace {
// The model is global, so a test that uses it calls this before it sets its own marker values;
// resetting the teams afterwards could wipe them. The ID "Sample" goes with the file names "Sample
// Roster" and "Sample History" used below.
void setUpLeague(int teams, int weeks) {
    League.LeagueID = QStringLiteral("Sample");
    League.NumWeeks = static_cast<int16_t>(weeks);
    NumTeams = static_cast<int16_t>(teams);
    resetTeams(NumTeams);
}
}  // namespace

TEST(RosterFile, LoadFindsTheFileWhateverItsCaseAndSavesItBack) {
    TempAppDir app;
    FakeScreen fake;
    setUpLeague(2, 2);
    app.write(QStringLiteral("Leagues/Rosters/sample roster"), rosterTwoTeamsTwoWeeks());
    // week 3 lies past the season: the load leaves it alone
    League.Teams[0].Players[0].Status[2] = Traded;
    LoadRosterFile();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(PlayerCount[0], 1);
    EXPECT_EQ(PlayerCount[1], 0);
    EXPECT_EQ(League.Teams[0].Players[0].ID, 42);
    EXPECT_EQ(League.Teams[0].Players[0].Status[2], Traded);
    // Depth 0 after the load means that each busy state it opened was closed again.
    EXPECT_EQ(fake.busyDepth, 0);

    // Changing one value of the model makes the saved file differ in exactly one line, -1 becoming
    // 4. The rest must come out as it was read.
    League.Teams[0].Players[0].FP[1] = 4;
    ASSERT_TRUE(SaveRosterFile());
    QByteArray want = rosterTwoTeamsTwoWeeks();
    want.replace("\r\n-1\r\n", "\r\n4\r\n");
    EXPECT_EQ(app.read(QStringLiteral("Leagues/Rosters/sample roster")), want);
    // The save has to go to the file that was found, not to a second one spelt with capitals
    // beside it.
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("Leagues/Rosters/Sample Roster"))));
}

TEST(RosterFile, MissingFileChangesNothing) {
    TempAppDir app;
    FakeScreen fake;
    setUpLeague(2, 2);
    // A marker count that no file supplied. A missing file is no error: both loads return without
    // a message and the count stays 3.
    PlayerCount[0] = 3;
    LoadRosterFile();
    LoadLeagueHistory();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(PlayerCount[0], 3);
}

TEST(RosterFile, AFileOfOtherCountsIsRefusedAndTheModelKept) {
    TempAppDir app;
    FakeScreen fake;
    setUpLeague(2, 3);   // the file was written for 2 weeks
    PlayerCount[0] = 5;
    // Read for three weeks, the file runs short only after a whole slot has been taken in. The
    // markers 5 and 99 therefore survive only if the model is left alone until the complete file
    // has been accepted.
    League.Teams[0].Players[0].ID = 99;
    app.write(QStringLiteral("Leagues/Rosters/Sample Roster"), rosterTwoTeamsTwoWeeks());
    LoadRosterFile();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, QStringLiteral("File Error"));
    EXPECT_TRUE(fake.messages[0].text.contains(app.file(QStringLiteral("Leagues/Rosters/Sample Roster"))));
    EXPECT_EQ(PlayerCount[0], 5);
    EXPECT_EQ(League.Teams[0].Players[0].ID, 99);
}

TEST(RosterFile, AFailedSaveIsReported) {
    TempAppDir app;
    FakeScreen fake;
    setUpLeague(1, 1);
    // the roster folder is a plain file: nothing can be written under it
    QDir(app.path()).rmdir(QStringLiteral("Leagues/Rosters"));
    // The folder has to be gone first, because a file cannot take the name of an existing folder.
    app.write(QStringLiteral("Leagues/Rosters"), "not a folder");
    EXPECT_FALSE(SaveRosterFile());
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, QStringLiteral("File Error"));
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("Leagues/Rosters/Sample Roster")));
    // The failed save must not remove or overwrite what stands in its way.
    EXPECT_EQ(app.read(QStringLiteral("Leagues/Rosters")), QByteArray("not a folder"));
}

TEST(HistoryFile, LoadSumsAndLoadingTwiceGivesTheSameTotals) {
    TempAppDir app;
    FakeScreen fake;
    setUpLeague(2, 3);
    app.write(QStringLiteral("Leagues/History Files/Sample History"), historyFile(2, 3, 6, 2));
    LoadLeagueHistory();
    // The second load has to start its totals from zero. Adding to the first load's totals would
    // give 24 for play 1 instead of 12.
    LoadLeagueHistory();
    EXPECT_TRUE(fake.messages.empty());
    const TeamHistory& h = League.Teams[0].History;
    EXPECT_EQ(h.OffPlaySeason[0], 12);
    EXPECT_EQ(h.OffSeasonFP, 12);
    EXPECT_EQ(h.SeasonFP, 12);
    EXPECT_EQ(League.Teams[1].History.DefUnitsTot, 6);
}

TEST(HistoryFile, TotalsAreSummedInSinglePrecisionInFileOrder) {
    TempAppDir app;
    FakeScreen fake;
    setUpLeague(1, 2);
    // 2^24 is where a float stops holding every whole number: 2^24 + 1 rounds
    // back to 2^24 (halves to even). Week 1: plays 1, 2 and 3 hold 2^24, 1
    // and 1; week 2: play 1 holds 1. The units are 2^24 and then 1 too.
    app.write(QStringLiteral("Leagues/History Files/Sample History"),
              historyGroup({{1, "16777216"}, {3, "1"}, {5, "1"}, {41, "16777216"}}) +
                  historyGroup({{1, "1"}, {41, "1"}}));
    // Going through the load checks the number parsing along with the sums: 16777216 must arrive
    // as exactly that float.
    LoadLeagueHistory();
    EXPECT_TRUE(fake.messages.empty());
    const TeamHistory& h = League.Teams[0].History;
    // ((2^24 + 1) + 1) stays 2^24; in double, or the ones first, it would be 2^24 + 2.
    EXPECT_EQ(h.OffFP[0], 16777216.0f);
    EXPECT_EQ(h.TotFP[0], 16777216.0f);
    EXPECT_EQ(h.OffFP[1], 1.0f);
    // Season of play 1: 2^24 + 1, again 2^24.
    EXPECT_EQ(h.OffPlaySeason[0], 16777216.0f);
    // Plays in order: 2^24 + 1 + 1 stays 2^24; in double 2^24 + 3 would give 2^24 + 4.
    EXPECT_EQ(h.OffSeasonFP, 16777216.0f);
    EXPECT_EQ(h.SeasonFP, 16777216.0f);
    EXPECT_EQ(h.OffUnitsTot, 16777216.0f);
}

TEST(HistoryFile, AFileOfOtherCountsIsRefusedAndTheModelKept) {
    TempAppDir app;
    FakeScreen fake;
    setUpLeague(2, 3);
    // Markers for a stored value and for a total. The file has 2 * 2 * 42 = 168 values where three
    // weeks need 252, so neither may change.
    League.Teams[0].History.OffPlayFP[0][0] = 7;
    League.Teams[0].History.SeasonFP = 7;
    app.write(QStringLiteral("Leagues/History Files/Sample History"), historyFile(2, 2, 6));
    LoadLeagueHistory();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, QStringLiteral("File Error"));
    EXPECT_TRUE(fake.messages[0].text.contains(app.file(QStringLiteral("Leagues/History Files/Sample History"))));
    EXPECT_EQ(League.Teams[0].History.OffPlayFP[0][0], 7);
    EXPECT_EQ(League.Teams[0].History.SeasonFP, 7);
}

TEST(RosterFile, PutTeamFillsTheSlotsInUseAndKeepsTheRest) {
    TempAppDir app;
    setUpLeague(2, 2);
    // A reference into the model, so the check at the end sees whatever the call did to this slot.
    RosterSlot& beyond = League.Teams[1].Players[1];   // past the new count
    beyond.ID = 77;
    League.Teams[1].Players[0].RecNo[2] = 9;           // week 3 lies past the season
    RosterTeam in;
    in.count = 1;
    in.players[0].Name = QStringLiteral("Quill");
    in.players[0].ID = 42;
    in.players[0].Position = QStringLiteral("OF");
    // Three weeks are given though two are taken, so that the third value of each array can show
    // that nothing past the season is copied.
    in.players[0].RecNo = {3, 4, 5};
    in.players[0].Status = {Active, Inactive, Cut};
    in.players[0].FP = {2.5f, -1.0f, 8.0f};
    in.players[1].ID = 55;                             // past the count: not taken
    // The team index counts from 0, so this is the second team; the last argument is the number of
    // weeks to take.
    putRosterTeam(1, in, 2);
    const RosterSlot& s = League.Teams[1].Players[0];
    EXPECT_EQ(PlayerCount[1], 1);
    EXPECT_EQ(PlayerCount[0], 0);
    EXPECT_EQ(s.Name.bytes(), QByteArray("Quill               "));
    EXPECT_EQ(s.ID, 42);
    EXPECT_EQ(s.Position.bytes(), QByteArray("OF  "));
    EXPECT_EQ(s.RecNo[0], 3);
    EXPECT_EQ(s.RecNo[1], 4);
    EXPECT_EQ(s.Status[1], Inactive);
    EXPECT_EQ(s.FP[1], -1.0f);
    EXPECT_EQ(s.RecNo[2], 9);
    // The source held Cut and 8 for week 3; the model keeps its own zeros.
    EXPECT_EQ(s.Status[2], 0);
    EXPECT_EQ(s.FP[2], 0.0f);
    EXPECT_EQ(beyond.ID, 77);
}

TEST(HistoryFile, PutTeamTakesTheSeasonsStoredValuesAndLeavesTotals) {
    TempAppDir app;
    setUpLeague(2, 2);
    TeamHistory& h = League.Teams[0].History;
    h.OffPlayFP[2][0] = 5;   // week 3 lies past the season
    h.SeasonFP = 99;         // a total: summing is not this step's work
    TeamHistory in;
    in.OffPlayFP[0][0] = 1.5f;
    in.DefPlayFP[1][19] = 2;
    in.OffUnits[1] = 3;
    in.DefUnits[0] = 4;
    // Lies past the two weeks, so the 5 already in the model must outlast this 8.
    in.OffPlayFP[2][0] = 8;
    putTeamHistory(0, in, 2);
    EXPECT_EQ(h.OffPlayFP[0][0], 1.5f);
    EXPECT_EQ(h.DefPlayFP[1][19], 2.0f);
    EXPECT_EQ(h.OffUnits[1], 3.0f);
    EXPECT_EQ(h.DefUnits[0], 4.0f);
    EXPECT_EQ(h.OffPlayFP[2][0], 5.0f);
    EXPECT_EQ(h.SeasonFP, 99.0f);
    // The other team must stay untouched.
    EXPECT_EQ(League.Teams[1].History.OffUnits[1], 0.0f);
}

TEST(RosterFile, ATeamAddedSinceItWasWrittenLoadsEmptyAndAGoneTeamIsLeftOut) {
    // A file keeps its teams in the league's team order: a league that has
    // gained a team (not yet saved with the rosters) or lost one reads the
    // teams by their place.
    for (const int teams : {3, 1}) {
        TempAppDir app;
        FakeScreen fake;
        setUpLeague(teams, 2);
        PlayerCount[0] = 7;
        if (teams == 3) {
            PlayerCount[2] = 4;
            League.Teams[2].Players[0].ID = 66;
            League.Teams[2].History.OffPlayFP[0][0] = 5;
            League.Teams[2].History.SeasonFP = 5;
        }
        app.write(QStringLiteral("Leagues/Rosters/Sample Roster"), rosterTwoTeamsTwoWeeks());
        app.write(QStringLiteral("Leagues/History Files/Sample History"), historyFile(2, 2, 6, 3));
        LoadRosterFile();
        LoadLeagueHistory();
        EXPECT_TRUE(fake.messages.empty()) << teams;
        EXPECT_EQ(PlayerCount[0], 1) << teams;
        EXPECT_EQ(League.Teams[0].Players[0].ID, 42) << teams;
        EXPECT_EQ(League.Teams[0].History.OffSeasonFP, 12) << teams;
        if (teams == 3) {
            EXPECT_EQ(PlayerCount[1], 0);
            EXPECT_EQ(League.Teams[1].History.DefUnitsTot, 6);
            // the team the files do not hold yet: an empty roster, no history
            EXPECT_EQ(PlayerCount[2], 0);
            EXPECT_EQ(League.Teams[2].History.OffPlayFP[0][0], 0);
            EXPECT_EQ(League.Teams[2].History.SeasonFP, 0);
        }
    }
}

TEST(HistoryFile, AnotherTeamCountIsReadByPlaceOnlyWhenTheRosterFileConfirmsTheWeeks) {
    // The history file's values do not tell teams from weeks: two teams of
    // three weeks are as many values as three teams of two.
    TempAppDir app;
    FakeScreen fake;
    setUpLeague(3, 2);
    League.Teams[0].History.OffPlayFP[0][0] = 7;
    app.write(QStringLiteral("Leagues/History Files/Sample History"), historyFile(2, 2, 6));
    LoadLeagueHistory();   // no roster file: its weeks are not known
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, QStringLiteral("File Error"));
    EXPECT_EQ(League.Teams[0].History.OffPlayFP[0][0], 7);

    fake.messages.clear();
    app.write(QStringLiteral("Leagues/Rosters/Sample Roster"), rosterTwoTeamsTwoWeeks());
    LoadLeagueHistory();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(League.Teams[0].History.OffPlayFP[0][0], 6);

    // a team the roster file no longer holds has no history, though the
    // history file still holds the team that stood there
    fake.messages.clear();
    app.write(QStringLiteral("Leagues/Rosters/Sample Roster"), lines({"1",
                                                                       "\"Quill, Ambrose      \"", "42", "\"OF  \"", "\"HAR \"",
                                                                       "3", "1", "2.5", "0", "0", "-1"}));
    app.write(QStringLiteral("Leagues/History Files/Sample History"), historyFile(2, 2, 6, 4));
    LoadLeagueHistory();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(League.Teams[0].History.OffSeasonFP, 12);
    EXPECT_EQ(League.Teams[1].History.DefUnitsTot, 0);

    // a roster file of another season length confirms nothing
    fake.messages.clear();
    setUpLeague(3, 3);
    app.write(QStringLiteral("Leagues/History Files/Sample History"), historyFile(1, 6, 6));
    LoadLeagueHistory();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(League.Teams[0].History.OffPlayFP[0][0], 0);
}

TEST(RosterFile, ATeamCountOfItsOwnIsReadOnlyWhenItsSlotsTellTheSeason) {
    // Two teams of five weeks whose last slot ends in zeros: read for three
    // weeks, the zeros left over would be teams without slots.
    std::vector<RosterTeam> teams(2);
    teams[1].count = 1;
    teams[1].players[0].Name = "Kept";
    teams[1].players[0].ID = 4;
    const QByteArray fiveWeeks = formatRosterFile(teams, 5);
    EXPECT_GT(rosterFileSeasons(fiveWeeks).size(), 1u);
    EXPECT_FALSE(readRosterTeams(fiveWeeks, 3, 3).has_value());
    EXPECT_FALSE(readRosterTeams(fiveWeeks, 3, 5).has_value());
    EXPECT_TRUE(readRosterTeams(fiveWeeks, 2, 5).has_value());   // its own counts
    // slots that tell their season: other team counts read by place
    EXPECT_EQ(rosterFileSeasons(rosterTwoTeamsTwoWeeks()), std::vector<int>{2});
    const auto three = readRosterTeams(rosterTwoTeamsTwoWeeks(), 3, 2);
    ASSERT_TRUE(three.has_value());
    ASSERT_EQ(three->size(), 3u);
    EXPECT_EQ((*three)[0].players[0].ID, 42);
    EXPECT_EQ((*three)[2].count, 0);
    // without slots the file holds counts only
    const auto empty = readRosterTeams("0\r\n0\r\n", 1, 7);
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->size(), 1u);
    EXPECT_TRUE(rosterFileSeasons("old bytes").empty());
}
