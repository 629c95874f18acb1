// The team roster picker: its lines built from the roster slots in use, the
// team and week lists, and what OK, Cancel and the close box leave in
// SelectedPlayer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/frmKVR.h"
#include "processing/RosterWindowFixture.h"
#include "processing/TeamRoster.h"
#include "processing/frmTeamRoster.h"
#include "support/Controls.h"

namespace {
RosterSlot slot(const char* name, int id, const char* team, const char* pos) {
    RosterSlot s;
    s.Name = name;
    s.ID = static_cast<int16_t>(id);
    s.ProTeam = team;
    s.Position = pos;
    return s;
}
}  // namespace

TEST(TeamRosterLines, SlotLineAndItsHandOver) {
    struct Case {
        const char* what;
        RosterSlot slot;
        const char* wantLine;
        const char* wantId;     // SelectedPlayer.ID after OK, all five characters
        const char* wantTeam;
        const char* wantPos;
    } cases[] = {
        {"one digit, blank-padded on the right", slot("Seven", 7, "BOS", "SS"),
         " Seven                7     BOS  SS  ", "7    ", "BOS ", "SS  "},
        {"negative, four digits", slot("Minus", -1234, "NYY", "C"),
         " Minus                -1234 NYY  C   ", "-1234", "NYY ", "C   "},
        {"full width fields", slot("Abcdefghijklmnopqrst", 32767, "WXYZ", "LF/R"),
         " Abcdefghijklmnopqrst 32767 WXYZ LF/R", "32767", "WXYZ", "LF/R"},
        // six characters cannot be a player ID: written in full, handed over as no player
        {"too wide for an ID", slot("Wide", -12345, "SEA", "P"),
         " Wide                 -12345 SEA  P   ", "     ", "    ", "    "},
    };
    for (const auto& c : cases) {
        const QString line = rosterSlotLine(c.slot);
        EXPECT_EQ(line, QString::fromLatin1(c.wantLine)) << c.what;
        const auto picked = rosterPickerHandOver(line);
        ASSERT_TRUE(picked.has_value()) << c.what;
        EXPECT_EQ(picked->ID.str(), QString::fromLatin1(c.wantId)) << c.what;
        EXPECT_EQ(picked->ProTeam.str(), QString::fromLatin1(c.wantTeam)) << c.what;
        EXPECT_EQ(picked->Position.str(), QString::fromLatin1(c.wantPos)) << c.what;
    }
    EXPECT_FALSE(rosterPickerHandOver(QStringLiteral("   ")).has_value());
    EXPECT_EQ(rosterPickerHandOver(rosterSlotLine(cases[0].slot))->Name.str(), QStringLiteral("Seven               "));
}

TEST(TeamRosterLines, OnlyTheSlotsInUseOfTeamsThatAreThere) {
    RosterWindowLeague league;
    // a player removed earlier still stands in the slot past the count
    League.Teams[0].Players[3] = slot("Gone", 99, "OAK", "1B");
    std::vector<QString> want;
    for (int i = 0; i < 3; ++i) want.push_back(rosterSlotLine(League.Teams[0].Players[static_cast<size_t>(i)]));
    const QStringList lines = teamRosterLines(0);
    ASSERT_EQ(lines.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i], want[static_cast<size_t>(i)]);
    EXPECT_TRUE(teamRosterLines(1).isEmpty());    // an empty roster
    EXPECT_TRUE(teamRosterLines(2).isEmpty());    // the spare entry is no team
    EXPECT_TRUE(teamRosterLines(-1).isEmpty());
    PlayerCount[0] = 500;                         // a count past the table lists the table
    EXPECT_EQ(teamRosterLines(0).size(), kRosterSlots);
    EXPECT_EQ(rosterPickerTeams(), QStringList({"Anchors", "Badgers"}));
    EXPECT_EQ(rosterPickerWeeks(), QStringList({"Week 1", "Week 2", "Week 3"}));
}

TEST(frmTeamRoster, OpensOnTheFirstTeamAndAnotherWeekListsItAgain) {
    RosterWindowLeague league;
    League.Teams[0].Players[3] = slot("Gone", 99, "OAK", "1B");
    League.Teams[1].Players[0] = slot("Bea", 21, "SEA", "CF");
    PlayerCount[1] = 1;
    frmTeamRoster dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Team Roster");
    auto* teams = control<QComboBox>(dlg, "Combo1");
    auto* weeks = control<QComboBox>(dlg, "Combo2");
    auto* list = control<QListWidget>(dlg, "List1");
    auto* picked = control<QLabel>(dlg, "lblSelectedPlayer");
    ASSERT_EQ(teams->count(), 2);
    ASSERT_EQ(weeks->count(), 3);
    EXPECT_EQ(weeks->itemText(2), "Week 3");
    EXPECT_EQ(teams->currentIndex(), 0);
    EXPECT_EQ(weeks->currentIndex(), 0);
    ASSERT_EQ(list->count(), 3);   // "Gone" past the count is not listed
    EXPECT_EQ(list->item(1)->text(), rosterSlotLine(League.Teams[0].Players[1]));

    clickLine(list, 2);
    EXPECT_EQ(picked->text(), list->item(2)->text());
    weeks->setCurrentIndex(2);
    EXPECT_TRUE(picked->text().isEmpty());
    EXPECT_EQ(list->count(), 3);

    teams->setCurrentIndex(1);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), rosterSlotLine(League.Teams[1].Players[0]));
}

TEST(frmTeamRoster, OkCancelAndCloseBox) {
    struct Case {
        const char* what;
        int clickRow;          // -1: no line clicked
        const char* button;    // nullptr: the close box
        const char* wantName;
        const char* wantId;
        const char* wantTeam;
    } cases[] = {
        {"OK with a line hands it over", 1, "Command1(0)", "Bob", "12", "BOS "},
        {"OK without a line keeps the earlier pick", -1, "Command1(0)", "Earlier", "99", "OLD "},
        {"Cancel after a pick blanks the selection", 0, "Command1(1)", "", "", "    "},
        {"the close box keeps the earlier pick", 0, nullptr, "Earlier", "99", "OLD "},
    };
    for (const auto& c : cases) {
        RosterWindowLeague league;
        SelectedPlayer = pickerIdentity("Earlier", "99");
        frmTeamRoster dlg;
        dlg.show();
        auto* list = control<QListWidget>(dlg, "List1");
        ASSERT_EQ(list->count(), 3) << c.what;
        if (c.clickRow >= 0) clickLine(list, c.clickRow);
        if (c.button)
            control<QPushButton>(dlg, c.button)->click();
        else
            dlg.close();
        EXPECT_FALSE(dlg.isVisible()) << c.what;
        EXPECT_EQ(SelectedPlayer.Name.trimmed(), QString::fromLatin1(c.wantName)) << c.what;
        EXPECT_EQ(SelectedPlayer.ID.trimmed(), QString::fromLatin1(c.wantId)) << c.what;
        EXPECT_EQ(SelectedPlayer.ProTeam.str(), QString::fromLatin1(c.wantTeam)) << c.what;
    }
}

TEST(frmTeamRoster, ALeagueWithoutTeamsOrWeeksShowsEmptyLists) {
    TempAppDir app;
    FakeScreen fake;
    SelectedPlayer = pickerIdentity("Earlier", "99");
    for (int teams : {0, 2}) {
        startLeague(QStringLiteral("TST"), QStringLiteral("Test"), 0, teams);
        frmTeamRoster dlg;
        dlg.show();
        EXPECT_EQ(control<QComboBox>(dlg, "Combo1")->count(), teams);
        EXPECT_EQ(control<QComboBox>(dlg, "Combo2")->count(), 0);
        EXPECT_EQ(control<QListWidget>(dlg, "List1")->count(), 0);
        control<QPushButton>(dlg, "Command1(0)")->click();
        EXPECT_EQ(SelectedPlayer.ID.trimmed(), "99");
    }
    EXPECT_TRUE(fake.messages.empty());
}

TEST(frmTeamRoster, TheMainWindowsItemOpensItModal) {
    RosterWindowLeague league;
    frmKVR main;
    QString seen;
    bool modal = false;
    int lines = -1;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        seen = w->objectName();
        modal = w->isModal();
        if (auto* list = w->findChild<QListWidget*>(QStringLiteral("List1"))) lines = list->count();
        if (auto* ok = w->findChild<QPushButton*>(QStringLiteral("Command1(1)"))) ok->click();
    });
    main.mnuTeamRosters->trigger();
    EXPECT_EQ(seen, "frmTeamRoster");
    EXPECT_TRUE(modal);
    EXPECT_EQ(lines, 3);
}

TEST(frmTeamRoster, AWholeLineFitsTheDesignedList) {
    RosterWindowLeague league;
    League.Teams[0].Players[0] = slot("Abcdefghijklmnopqrst", 32767, "WXYZ", "LF/R");
    frmTeamRoster dlg;
    dlg.show();
    auto* list = control<QListWidget>(dlg, "List1");
    const QString line = list->item(0)->text();
    ASSERT_EQ(line.size(), 37);
    EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(line), list->viewport()->width());
    EXPECT_EQ(control<QLabel>(dlg, "lblSelectedPlayer")->font(), list->font());
}

// Tabbing into the list gives it the focus on its first line but picks no
// line: the label stays empty and OK keeps the earlier pick. The arrow keys
// pick lines as clicks do.
TEST(frmTeamRoster, TabbingIntoTheListPicksNoLine) {
    RosterWindowLeague league;
    SelectedPlayer = pickerIdentity("Earlier", "99");
    expectTabbingIntoTheListPicksNoLine<frmTeamRoster>("Command1(0)");
}
