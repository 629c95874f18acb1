// The roster editor's grid work apart from the window: loading a team into
// the rows, the checks and store of Save, the block commands, Add, Delete.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "core/LeagueFiles.h"
#include "processing/RosterEditor.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"
#include "configuration/Unwritable.h"

namespace {

// League TST with three weeks and two teams; nine active players and a
// roster of twelve.
struct RosterFixture {
    TempAppDir app;
    FakeScreen fake;
    CellTable grid{kRosterGridRows, rosterGridCols(3)};
    RosterFixture() {
        startLeague(QStringLiteral("TST"), QStringLiteral("Test League"), 3, 2);
        League.NumActivePlayers = 9;
        League.RosterSize = 12;
    }
    void row(int r, const QStringList& cells) {
        for (int c = 0; c < cells.size(); ++c) grid.setCellText(r, c, cells[c]);
    }
    // rows first..last hold players with IDs 100 + row and the three statuses
    void players(int first, int last, const QString& w1 = "0", const QString& w2 = "0", const QString& w3 = "0") {
        for (int r = first; r <= last; ++r)
            row(r, {QStringLiteral("Player %1").arg(r), QString::number(100 + r), "P", "BOS", w1, w2, w3});
    }
    RosterSlot& slot(int team, int i) { return League.Teams[team].Players[i]; }
    QStringList alerts() const {
        QStringList out;
        for (const auto& m : fake.messages) out << m.title + ": " + m.text;
        return out;
    }
};

}  // namespace

TEST(ReadRoster, EmptyGridStoresNoPlayersAndNoAlert) {
    RosterFixture f;
    PlayerCount[0] = 5;
    EXPECT_FALSE(ReadRoster(f.grid, 0, 3));
    EXPECT_EQ(PlayerCount[0], 0);
    EXPECT_TRUE(f.fake.messages.empty());
}

TEST(ReadRoster, StoresTheCellsConvertedAndLeavesRecNoAndPointsWithTheSlot) {
    RosterFixture f;
    f.slot(0, 1).RecNo[0] = 17;
    f.slot(0, 1).FP[0] = 4.5f;
    f.row(1, {"  Ann", "2.5", "QB", "NYY", "1", "x", "3.5"});
    f.row(2, {"A very long name that is cut", "7abc", "LF/RF", "SEATTLE", "2", "4", "0"});
    EXPECT_FALSE(ReadRoster(f.grid, 0, 3));
    ASSERT_EQ(PlayerCount[0], 2);
    EXPECT_EQ(f.slot(0, 0).Name.str(), QStringLiteral("  Ann               "));
    EXPECT_EQ(f.slot(0, 0).ID, 2);            // half to even
    EXPECT_EQ(f.slot(0, 0).Position.str(), QStringLiteral("QB  "));
    EXPECT_EQ(f.slot(0, 0).ProTeam.str(), QStringLiteral("NYY "));
    EXPECT_EQ(f.slot(0, 0).Status[0], 1);
    EXPECT_EQ(f.slot(0, 0).Status[1], 0);     // no leading number
    EXPECT_EQ(f.slot(0, 0).Status[2], 4);     // half to even
    EXPECT_EQ(f.slot(0, 1).Name.str(), QStringLiteral("A very long name tha"));
    EXPECT_EQ(f.slot(0, 1).ID, 7);
    EXPECT_EQ(f.slot(0, 1).Position.str(), QStringLiteral("LF/R"));
    EXPECT_EQ(f.slot(0, 1).ProTeam.str(), QStringLiteral("SEAT"));
    EXPECT_EQ(f.slot(0, 1).RecNo[0], 17);
    EXPECT_EQ(f.slot(0, 1).FP[0], 4.5f);
    // the slot after the roster takes the end row's name and nothing else
    f.slot(0, 2).ID = 55;
    f.row(3, {"left over", "", "XX"});
    f.grid.setCellText(3, 1, "");
    EXPECT_FALSE(ReadRoster(f.grid, 0, 3));   // the alert for the row below is answered OK
    EXPECT_EQ(f.slot(0, 2).Name.str(), QStringLiteral("left over           "));
    EXPECT_EQ(f.slot(0, 2).ID, 55);
}

TEST(ReadRoster, WeekCountAlerts) {
    struct Case {
        const char* what;
        std::function<void(RosterFixture&)> fill;
        std::vector<Answer> answers;
        QStringList want;       // the messages shown, title and text
        bool cancelled;
    } cases[] = {
        {"no active row in a week: no check, even with more rows than the roster holds",
         [](RosterFixture& f) { f.players(1, 20); }, {}, {}, false},
        {"statuses 2 to 4 count nowhere",
         [](RosterFixture& f) {
             f.players(1, 9, "1", "1", "1");
             f.players(10, 30, "2", "3", "4");
         },
         {}, {}, false},
        {"ten active in week 3 of nine, OK goes on",
         [](RosterFixture& f) {
             f.players(1, 9, "1", "1", "1");
             f.players(10, 10, "0", "0", "1");
         },
         {Answer::Ok}, {"Roster File Alert: There are 10 active players in Week 3"}, false},
        {"ten active in week 3 of nine, Cancel stores nothing",
         [](RosterFixture& f) {
             f.players(1, 9, "1", "1", "1");
             f.players(10, 10, "0", "0", "1");
         },
         {Answer::Cancel}, {"Roster File Alert: There are 10 active players in Week 3"}, true},
        {"roster size counts active and inactive rows with an ID, then the next week",
         [](RosterFixture& f) {
             f.players(1, 9, "1", "1", "0");
             f.players(10, 13, "0", "0", "0");
             f.row(14, {"no id", "", "", "", "0"});   // counted for no roster: it has no ID
         },
         {Answer::Ok, Answer::Ok},
         {"Roster File Alert: There are 13 players in the Week 1 roster!",
          "Roster File Alert: There are 13 players in the Week 2 roster!",
          "Roster File Alert: The roster ends at row 14, which has no player ID.\r\n\r\n"
          "The players from row 14 down will not be stored."},
         false},
        {"a roster of exactly the roster size, the active count met: no alert",
         [](RosterFixture& f) {
             f.players(1, 9, "1", "1", "1");
             f.players(10, 12, "0", "0", "0");
         },
         {}, {}, false},
        {"an active row without an ID is counted as active",
         [](RosterFixture& f) {
             f.players(1, 8, "1");
             f.row(9, {"", "", "", "", "1"});
         },
         {}, {}, false},
    };
    for (const auto& c : cases) {
        RosterFixture f;
        c.fill(f);
        f.fake.answers.assign(c.answers.begin(), c.answers.end());
        f.slot(0, 0).Name = "Before";
        PlayerCount[0] = 1;
        EXPECT_EQ(ReadRoster(f.grid, 0, 3), c.cancelled) << c.what;
        EXPECT_EQ(f.alerts(), c.want) << c.what;
        for (const auto& m : f.fake.messages) {
            EXPECT_EQ(m.icon, Icon::Exclamation) << c.what;
            EXPECT_EQ(m.buttons, Buttons::OkCancel) << c.what;
        }
        if (c.cancelled) {
            EXPECT_EQ(PlayerCount[0], 1) << c.what;
            EXPECT_EQ(f.slot(0, 0).Name.trimmed(), "Before") << c.what;
        } else {
            EXPECT_NE(f.slot(0, 0).Name.trimmed(), "Before") << c.what;
        }
    }
}

TEST(ReadRoster, NinetyNineRowsAllStored) {
    RosterFixture f;
    f.players(1, 99);
    EXPECT_FALSE(ReadRoster(f.grid, 0, 3));
    EXPECT_EQ(PlayerCount[0], 99);
    EXPECT_EQ(f.slot(0, 98).ID, 199);
    EXPECT_TRUE(f.fake.messages.empty());
}

TEST(ReadRoster, ARowWithoutAnIdInTheMiddleWarnsBeforePlayersAreDropped) {
    struct Case {
        const char* id;
        Answer answer;
        int wantCount;
    } cases[] = {
        {"0", Answer::Ok, 4}, {"abc", Answer::Ok, 4}, {"", Answer::Ok, 4}, {"0", Answer::Cancel, 1},
    };
    for (const auto& c : cases) {
        RosterFixture f;
        f.players(1, 8);
        f.grid.setCellText(5, 1, QString::fromLatin1(c.id));
        PlayerCount[0] = 1;
        f.fake.answers = {c.answer};
        EXPECT_EQ(ReadRoster(f.grid, 0, 3), c.answer == Answer::Cancel) << c.id;
        ASSERT_EQ(f.fake.messages.size(), 1u) << c.id;
        EXPECT_EQ(f.fake.messages[0].title, "Roster File Alert");
        EXPECT_TRUE(f.fake.messages[0].text.contains("row 5")) << f.fake.messages[0].text.toStdString();
        EXPECT_EQ(PlayerCount[0], c.wantCount) << c.id;
    }
}

TEST(ReadRoster, ANumberOutsideSixteenBitsIsRefusedNamingItsRow) {
    struct Case {
        int row, col;
        const char* text;
        const char* names;
    } cases[] = {
        {3, 1, "40000", "Row 3: the ID \"40000\""},
        {7, 5, "-32769", "Row 7: the Week 2 status \"-32769\""},
        {60, 6, "1e9", "Row 60: the Week 3 status \"1e9\""},   // a row below the roster too
    };
    for (const auto& c : cases) {
        RosterFixture f;
        f.players(1, 9, "1", "1", "1");
        f.players(10, 10, "1");   // would raise an alert if the checks ran
        f.grid.setCellText(c.row, c.col, QString::fromLatin1(c.text));
        f.slot(0, 0).Name = "Before";
        PlayerCount[0] = 1;
        EXPECT_TRUE(ReadRoster(f.grid, 0, 3)) << c.text;
        ASSERT_EQ(f.fake.messages.size(), 1u) << c.text;
        EXPECT_EQ(f.fake.messages[0].title, "Data Error");
        EXPECT_TRUE(f.fake.messages[0].text.startsWith(QString::fromLatin1(c.names)))
            << f.fake.messages[0].text.toStdString();
        EXPECT_EQ(PlayerCount[0], 1);
        EXPECT_EQ(f.slot(0, 0).Name.trimmed(), "Before");
    }
    // the edges themselves are stored
    RosterFixture f;
    f.row(1, {"Edge", "32767", "", "", "-32768"});
    EXPECT_FALSE(ReadRoster(f.grid, 0, 3));
    EXPECT_EQ(f.slot(0, 0).ID, 32767);
    EXPECT_EQ(f.slot(0, 0).Status[0], -32768);
}

TEST(RosterGrid, LoadShowsTheSlotsAndEmptiesTheRest) {
    RosterFixture f;
    f.players(1, 99, "9", "9", "9");   // old contents everywhere
    PlayerCount[1] = 2;
    f.slot(1, 0).Name = "  Ann";
    f.slot(1, 0).ID = -4;
    f.slot(1, 0).Position = "QB";
    f.slot(1, 0).ProTeam = "NYY";
    f.slot(1, 0).Status = {1, 2, 3};
    f.slot(1, 1).Name = "Bob";
    f.slot(1, 2).Name = "Not in use";
    LoadRosterRows(f.grid, 1, 3);
    const QStringList want{"Ann", "-4", "QB  ", "NYY ", "1", "2", "3"};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(f.grid.cellText(1, c), want[c]) << c;
    EXPECT_EQ(f.grid.cellText(2, 0), "Bob");
    EXPECT_EQ(f.grid.cellText(2, 1), "0");
    for (int r = 3; r < kRosterGridRows; ++r)
        for (int c = 0; c < 7; ++c) ASSERT_TRUE(f.grid.cellText(r, c).isEmpty()) << r << "," << c;
    EXPECT_EQ(rosterHeadings(3), (QStringList{"Player Name", "ID", "Pos", "Team", "Wk 1", "Wk 2", "Wk 3"}));
}

TEST(RosterGrid, DeleteRowsMovesTheRowsBelowUp) {
    RosterFixture f;
    f.players(1, 20);
    deleteRows(f.grid, 5, 7);
    for (int r = 1; r <= 17; ++r) {
        const int was = r < 5 ? r : r + 3;
        EXPECT_EQ(f.grid.cellText(r, 1), QString::number(100 + was)) << r;
    }
    for (int r = 18; r < kRosterGridRows; ++r) EXPECT_TRUE(f.grid.cellText(r, 0).isEmpty()) << r;

    RosterFixture full;
    full.players(1, 99);
    deleteRows(full.grid, 97, 99);
    EXPECT_EQ(full.grid.cellText(96, 1), "196");
    for (int r = 97; r <= 99; ++r)
        for (int c = 0; c < 7; ++c) EXPECT_TRUE(full.grid.cellText(r, c).isEmpty()) << r;
}

TEST(RosterGrid, AddFillsTheFirstRowWithoutAName) {
    RosterFixture f;
    f.players(1, 3);
    f.grid.setCellText(2, 0, "   ");   // a blank name counts as free
    f.grid.setCellText(2, 4, "1");
    PlayerIdentity p;
    p.Name = "Quill, Ambrose";
    p.ID = "42";
    p.ProTeam = "HAR";
    p.Position = "OF";
    EXPECT_EQ(addPlayerRow(f.grid, p), 2);
    EXPECT_EQ(f.grid.cellText(2, 0), QStringLiteral("Quill, Ambrose      "));
    EXPECT_EQ(f.grid.cellText(2, 1), QStringLiteral("42   "));
    EXPECT_EQ(f.grid.cellText(2, 2), QStringLiteral("OF  "));
    EXPECT_EQ(f.grid.cellText(2, 3), QStringLiteral("HAR "));
    EXPECT_EQ(f.grid.cellText(2, 4), "1");   // the week cells stay

    RosterFixture full;
    full.players(1, 99);
    CellTable before = full.grid;
    EXPECT_EQ(addPlayerRow(full.grid, p), 0);
    for (int r = 1; r < kRosterGridRows; ++r) EXPECT_EQ(full.grid.cellText(r, 0), before.cellText(r, 0));
}

TEST(RosterGrid, AddRefusesAPlayerTheGridHoldsAlready) {
    // Two slots of one ID would both be scored by the update.
    struct Case {
        const char* what;
        const char* id;       // the picked player's ID
        int holdingRow;       // 0: he is added
    } cases[] = {
        {"the same ID", "103", 3},
        {"the ID as the picker cuts it, with blanks", "105  ", 5},
        {"a row below the end of the roster holds him", "140", 40},
        {"another ID", "199", 0},
        {"no ID", "     ", 0},
    };
    for (const auto& c : cases) {
        RosterFixture f;
        f.players(1, 5);
        f.row(40, {"Stray", "140.2", "P", "BOS"});
        PlayerIdentity p;
        p.Name = "Again, Somebody";
        p.ID = c.id;
        p.Position = "P";
        const CellTable before = f.grid;
        EXPECT_EQ(rowHoldingPlayer(f.grid, p), c.holdingRow) << c.what;
        const int added = AddRosterPlayer(f.grid, p);
        if (c.holdingRow > 0) {
            EXPECT_EQ(added, 0) << c.what;
            for (int r = 1; r < kRosterGridRows; ++r)
                for (int col = 0; col < 7; ++col) ASSERT_EQ(f.grid.cellText(r, col), before.cellText(r, col)) << c.what;
            ASSERT_EQ(f.fake.messages.size(), 1u) << c.what;
            EXPECT_EQ(f.fake.messages[0].text,
                      QStringLiteral("Again, Somebody (ID %1) is already on this team's roster, in row %2.\r\n\r\n"
                                     "A player holds one roster slot; he was not added again.")
                          .arg(QString::fromLatin1(c.id).trimmed())
                          .arg(c.holdingRow));
            EXPECT_EQ(f.fake.messages[0].icon, Icon::Exclamation);
        } else {
            EXPECT_EQ(added, 6) << c.what;
            EXPECT_TRUE(f.fake.messages.empty()) << c.what;
        }
    }
}

TEST(RosterGrid, CopyTextAndPasteBlocks) {
    RosterFixture f;
    f.players(1, 5, "1", "2", "3");
    const GridBlock copied = normalizedBlock(2, 5, 1, 4);   // rows 1-2, weeks 1-2, picked from the far corner
    EXPECT_EQ(blockText(f.grid, copied), QStringLiteral("1\t2\n1\t2"));

    struct Case {
        const char* what;
        GridBlock selection;
        GridBlock copied;
        QString clip;
        GridBlock wantTarget;
        std::vector<std::tuple<int, int, QString>> want;   // row, col, text afterwards
    } cases[] = {
        {"2 x 3 onto one cell fills 2 rows and 3 columns", normalizedBlock(10, 4, 10, 4), normalizedBlock(1, 4, 2, 6),
         "a\tb\tc\nd\te\tf", normalizedBlock(10, 4, 11, 6),
         {{10, 4, "a"}, {10, 6, "c"}, {11, 4, "d"}, {11, 6, "f"}, {12, 4, ""}, {10, 3, ""}}},
        {"a larger selection is filled only as far as the text reaches", normalizedBlock(1, 4, 4, 6),
         normalizedBlock(1, 4, 2, 5), "x\ty\r\nz\tw\r\n", normalizedBlock(1, 4, 4, 6),
         {{1, 4, "x"}, {1, 5, "y"}, {1, 6, "3"}, {2, 5, "w"}, {3, 4, "1"}, {4, 6, "3"}}},
        {"a block reaching past the grid is cut at its last row and column", normalizedBlock(98, 5, 98, 5),
         normalizedBlock(1, 4, 5, 6), "p\tq\tr\ns\tt\tu\nv\tw\tx", normalizedBlock(98, 5, 99, 6),
         {{98, 5, "p"}, {98, 6, "q"}, {99, 5, "s"}, {99, 6, "t"}}},
    };
    for (const auto& c : cases) {
        RosterFixture g;
        g.players(1, 5, "1", "2", "3");
        const GridBlock t = pasteTarget(c.selection, c.copied, g.grid.rowCount(), g.grid.columnCount());
        EXPECT_EQ(std::tie(t.StartRow, t.EndRow, t.StartCol, t.EndCol),
                  std::tie(c.wantTarget.StartRow, c.wantTarget.EndRow, c.wantTarget.StartCol, c.wantTarget.EndCol))
            << c.what;
        pasteText(g.grid, t, c.clip);
        for (const auto& [r, col, text] : c.want) EXPECT_EQ(g.grid.cellText(r, col), text) << c.what << " " << r << "," << col;
    }

    clearBlock(f.grid, copied);
    EXPECT_TRUE(f.grid.cellText(1, 4).isEmpty());
    EXPECT_TRUE(f.grid.cellText(2, 5).isEmpty());
    EXPECT_EQ(f.grid.cellText(2, 6), "3");
}

TEST(SaveRoster, WritesTheFileThatTheLoaderReadsBackToTheSameSlots) {
    RosterFixture f;
    PlayerCount[1] = 1;
    f.slot(1, 0).Name = "Other team";
    f.slot(1, 0).ID = 9;
    f.row(1, {"Ann", "1", "QB", "NYY", "1", "0", "2"});
    f.row(2, {"Bob", "2", "RB", "BOS", "0", "1", "3"});
    const RosterLeague opened = RosterLeague::current();
    EXPECT_EQ(SaveRoster(f.grid, 0, opened), SaveResult::Saved);
    EXPECT_TRUE(f.fake.statuses.contains("Saving team rosters..."));
    EXPECT_EQ(f.fake.lastStatus(), "Test League");
    EXPECT_EQ(f.fake.busyDepth, 0);
    const auto before = League.Teams;
    const auto counts = PlayerCount;

    resetTeams(NumTeams);
    LoadRosterFile();
    ASSERT_EQ(PlayerCount, counts);
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < PlayerCount[t]; ++i) {
            const RosterSlot& a = before[t].Players[i];
            const RosterSlot& b = League.Teams[t].Players[i];
            EXPECT_EQ(a.Name, b.Name);
            EXPECT_EQ(a.ID, b.ID);
            EXPECT_EQ(a.Position, b.Position);
            EXPECT_EQ(a.ProTeam, b.ProTeam);
            EXPECT_EQ(a.Status, b.Status);
        }
    EXPECT_EQ(League.Teams[0].Players[1].Status[2], 3);
    EXPECT_EQ(League.Teams[1].Players[0].Name.trimmed(), "Other team");
}

TEST(SaveRoster, RefusesWhenAnotherLeagueIsLoadedAndWhenAlertIsCancelled) {
    RosterFixture f;
    f.app.write(QStringLiteral("Leagues/Rosters/TST Roster"), "old");
    const RosterLeague opened = RosterLeague::current();
    f.row(1, {"Ann", "1", "QB", "NYY", "1"});

    f.fake.answers = {Answer::Cancel};
    EXPECT_EQ(SaveRoster(f.grid, 0, opened), SaveResult::Cancelled);
    EXPECT_EQ(f.app.read(QStringLiteral("Leagues/Rosters/TST Roster")), "old");
    EXPECT_EQ(f.fake.lastStatus(), "Test League");

    // another league (even one of the same ID with other week or team
    // counts) loaded since the editor opened
    struct Case {
        void (*change)();
        const char* told;
    } cases[] = {
        {[] { League.LeagueID = "OTHER"; }, "opened on the league \"TST\", but the league loaded now is \"OTHER\"."},
        {[] { League.NumWeeks = 4; }, "opened on the league \"TST\" with 2 teams and 3 weeks; it now has 2 teams and 4 weeks."},
        {[] { NumTeams = 3; }, "opened on the league \"TST\" with 2 teams and 3 weeks; it now has 3 teams and 3 weeks."},
    };
    for (const Case& c : cases) {
        startLeague(QStringLiteral("TST"), QStringLiteral("Test League"), 3, 2);
        c.change();
        f.fake.messages.clear();
        EXPECT_EQ(SaveRoster(f.grid, 0, opened), SaveResult::Failed);
        ASSERT_EQ(f.fake.messages.size(), 1u);
        EXPECT_EQ(f.fake.messages[0].title, "Tallyforge");
        EXPECT_TRUE(f.fake.messages[0].text.contains("Nothing was saved"));
        EXPECT_TRUE(f.fake.messages[0].text.contains(QString::fromUtf8(c.told))) << f.fake.messages[0].text.toStdString();
        EXPECT_EQ(PlayerCount[0], 0);
        EXPECT_EQ(f.app.read(QStringLiteral("Leagues/Rosters/TST Roster")), "old");
    }
    // the same league reloaded under another spelling of its ID is the same league
    startLeague(QStringLiteral("tst"), QStringLiteral("Test League"), 3, 2);
    League.NumActivePlayers = 1;
    League.RosterSize = 12;
    f.fake.messages.clear();
    EXPECT_EQ(SaveRoster(f.grid, 0, opened), SaveResult::Saved);
    EXPECT_TRUE(f.fake.messages.empty());
}

TEST(SaveRoster, RefusesWhileTheTeamsOrWeeksInMemoryDifferFromTheSetupFileOnDisk) {
    // The league loaded again from its setup file would not read a roster
    // file of other counts, or would lose the rosters of the teams that the
    // memory no longer has.
    struct Case {
        const char* what;
        int diskTeams, diskWeeks;
        const char* told;
    } cases[] = {
        {"a team more on disk", 3, 3, "has 2 teams and 3 weeks, but its setup file"},
        {"a team fewer on disk", 1, 3, "has 1 teams and 3 weeks: the league loaded from it"},
        {"other weeks on disk", 2, 5, "has 2 teams and 5 weeks: the league loaded from it"},
    };
    for (const Case& c : cases) {
        RosterFixture f;
        writeSetupFileOfCounts(f.app, c.diskTeams, c.diskWeeks);
        f.app.write(QStringLiteral("Leagues/Rosters/TST Roster"), "old");
        f.players(1, 2);
        EXPECT_EQ(SaveRoster(f.grid, 0, RosterLeague::current()), SaveResult::Failed) << c.what;
        ASSERT_EQ(f.fake.messages.size(), 1u) << c.what;
        const auto& m = f.fake.messages[0];
        EXPECT_EQ(m.title, "Tallyforge") << c.what;
        EXPECT_EQ(m.icon, Icon::Exclamation) << c.what;
        EXPECT_TRUE(m.text.contains(QString::fromLatin1(c.told))) << c.what << ": " << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(f.app.file(QStringLiteral("Leagues/Setup/TST")))) << c.what;
        EXPECT_TRUE(m.text.contains("Save the league setup first")) << c.what;
        EXPECT_EQ(PlayerCount[0], 0) << c.what;
        EXPECT_EQ(f.app.read(QStringLiteral("Leagues/Rosters/TST Roster")), "old") << c.what;
        EXPECT_EQ(f.fake.lastStatus(), "Test League") << c.what;
        EXPECT_EQ(f.fake.busyDepth, 0) << c.what;
    }
    // the same counts on disk: saved
    RosterFixture f;
    writeSetupFileOfCounts(f.app, 2, 3);
    f.players(1, 2);
    EXPECT_EQ(SaveRoster(f.grid, 0, RosterLeague::current()), SaveResult::Saved);
    EXPECT_EQ(PlayerCount[0], 2);
}

TEST(SaveRoster, NeverWritesOverTheRostersOfAnotherSeasonLength) {
    // A league whose setup was saved with another number of weeks does not
    // load its roster file; saved, the editor's one team would replace them all.
    RosterFixture f;
    std::vector<RosterTeam> teams(2);
    teams[1].count = 1;
    teams[1].players[0].Name = "Kept";
    teams[1].players[0].ID = 4;
    const QByteArray fiveWeeks = formatRosterFile(teams, 5);
    f.app.write(QStringLiteral("Leagues/Rosters/TST Roster"), fiveWeeks);
    f.players(1, 2);
    EXPECT_EQ(SaveRoster(f.grid, 0, RosterLeague::current()), SaveResult::Failed);
    ASSERT_EQ(f.fake.messages.size(), 1u);
    EXPECT_TRUE(f.fake.messages[0].text.contains(
        "holds the rosters of another season length, and the league has 3 weeks: saved now, the rosters it holds "
        "would be lost."))
        << f.fake.messages[0].text.toStdString();
    EXPECT_EQ(f.app.read(QStringLiteral("Leagues/Rosters/TST Roster")), fiveWeeks);
    EXPECT_EQ(PlayerCount[0], 0);

    // slots that tell their season are named by it
    teams[1].players[0].RecNo[4] = 7;
    teams[1].players[0].FP[4] = 1.5f;
    f.fake.messages.clear();
    f.app.write(QStringLiteral("Leagues/Rosters/TST Roster"), formatRosterFile(teams, 5));
    EXPECT_EQ(SaveRoster(f.grid, 0, RosterLeague::current()), SaveResult::Failed);
    ASSERT_EQ(f.fake.messages.size(), 1u);
    EXPECT_TRUE(f.fake.messages[0].text.contains("holds the rosters of a season of 5 weeks, and the league has 3 weeks"))
        << f.fake.messages[0].text.toStdString();

    // a file that is no roster file of any season holds nothing to keep
    f.fake.messages.clear();
    f.app.write(QStringLiteral("Leagues/Rosters/TST Roster"), "old");
    EXPECT_EQ(SaveRoster(f.grid, 0, RosterLeague::current()), SaveResult::Saved);
    EXPECT_TRUE(f.fake.messages.empty());
}

TEST(SaveRoster, AFailedWriteLeavesTheLeagueInMemoryAsOnDisk) {
    RosterFixture f;
    PlayerCount[0] = 1;
    f.slot(0, 0).Name = "Saved";
    f.slot(0, 0).ID = 5;
    f.slot(0, 0).RecNo[1] = 8;
    ASSERT_EQ(SaveRoster(CellTable(kRosterGridRows, rosterGridCols(3)), 1, RosterLeague::current()), SaveResult::Saved);
    const QByteArray onDisk = f.app.read(QStringLiteral("Leagues/Rosters/TST Roster"));
    ASSERT_FALSE(onDisk.isEmpty());

    // the roster folder cannot take the new file
    const QString folder = f.app.file(QStringLiteral("Leagues/Rosters"));
    {
        Unwritable locked(folder);
        if (!locked.works()) GTEST_SKIP() << "no folder can be made to refuse files here";
        f.row(1, {"Abandoned", "7", "QB", "NYY", "0"});
        f.row(2, {"Second", "8", "QB", "NYY", "0"});
        EXPECT_EQ(SaveRoster(f.grid, 0, RosterLeague::current()), SaveResult::Failed);
    }
    ASSERT_EQ(f.fake.messages.size(), 1u);
    EXPECT_EQ(f.fake.messages[0].title, "File Error");
    EXPECT_EQ(PlayerCount[0], 1);
    EXPECT_EQ(f.slot(0, 0).Name.trimmed(), "Saved");
    EXPECT_EQ(f.slot(0, 0).ID, 5);
    EXPECT_EQ(f.slot(0, 0).RecNo[1], 8);
    EXPECT_EQ(f.slot(0, 1).Name.trimmed(), "");
    EXPECT_EQ(f.app.read(QStringLiteral("Leagues/Rosters/TST Roster")), onDisk);

    // the next save of another team writes nothing of the abandoned edit
    CellTable other(kRosterGridRows, rosterGridCols(3));
    other.setCellText(1, 0, "Other");
    other.setCellText(1, 1, "9");
    EXPECT_EQ(SaveRoster(other, 1, RosterLeague::current()), SaveResult::Saved);
    const auto teams = parseRosterFile(f.app.read(QStringLiteral("Leagues/Rosters/TST Roster")), 2, 3);
    ASSERT_TRUE(teams.has_value());
    ASSERT_EQ((*teams)[0].count, 1);
    EXPECT_EQ((*teams)[0].players[0].Name.trimmed(), "Saved");
    EXPECT_EQ((*teams)[1].players[0].Name.trimmed(), "Other");
}

TEST(SaveRoster, AFailedWriteIsReportedAndLeavesWhatStoodThere) {
    RosterFixture f;
    // a folder in the roster file's place cannot be written over
    QDir(f.app.file(QStringLiteral("Leagues/Rosters"))).mkpath(QStringLiteral("TST Roster"));
    f.app.write(QStringLiteral("Leagues/Rosters/TST Roster/keep"), "old");
    f.row(1, {"Ann", "1", "QB", "NYY", "0"});
    EXPECT_EQ(SaveRoster(f.grid, 0, RosterLeague::current()), SaveResult::Failed);
    ASSERT_EQ(f.fake.messages.size(), 1u);
    EXPECT_EQ(f.fake.messages[0].title, "File Error");
    EXPECT_EQ(f.app.read(QStringLiteral("Leagues/Rosters/TST Roster/keep")), "old");
    EXPECT_EQ(f.fake.lastStatus(), "Test League");
}
