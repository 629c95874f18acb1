#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>

#include "core/AtomicSave.h"
#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "processing/PlayerFiles.h"
#include "reports/WeeklyPlayerReport.h"
#include "reports/frmWeeklyPlayerReport.h"
#include "reports/gui/ReportList.h"
#include "reports/gui/ReportOutputs.h"
#include "support/Controls.h"
#include "support/ReportListTexts.h"
#include "support/FakeScreen.h"
#include "support/MainWindowFixture.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"
#include "support/WeekRecords.h"

namespace {
PlayerRecord record(const char* name, std::initializer_list<std::pair<int, float>> stats, int16_t units) {
    // The roster slot's position stands in for the record's "XX".
    return playerRecord(name, "7", "PRO", "XX", stats, units);
}

void slot(int t, int s, const char* name, const char* pos, int16_t recNo, int16_t status) {
    setWeekOneSlot(t, s, name, int16_t(10 * t + s + 1), pos, recNo, status);
}

// Two teams, two weeks (only week 1 has a player file). Offense 1B and P,
// defense P and SP (P in both). Offensive plays H 1, HR 4, one without a
// code, RBI 0.5; defensive plays K 1, W 5.
struct TwoTeamLeague {
    TempAppDir app;
    TwoTeamLeague() {
        startLeague("Duo", "Duo League", 2, 2);
        League.Teams[0].TeamName = "Owls";
        League.Teams[1].TeamName = "Hawks & <Co>";
        setOwnPositions(League.OffPositions, {"1B", "P"});
        setOwnPositions(League.DefPositions, {"P", "SP"});
        ScoringRules.OffUnitCode = " AB ";
        ScoringRules.DefUnitCode = "IP";
        ScoringRules.OffPlays[0] = {FixedText<25>("Hits"), FixedText<4>("H"), 1};
        ScoringRules.OffPlays[1] = {FixedText<25>("Home runs"), FixedText<4>("HR"), 4};
        ScoringRules.OffPlays[2] = {FixedText<25>("No code"), FixedText<4>(""), 100};
        ScoringRules.OffPlays[3] = {FixedText<25>("Runs batted in"), FixedText<4>("RBI"), 0.5f};
        ScoringRules.DefPlays[0] = {FixedText<25>("Strikeouts"), FixedText<4>("K"), 1};
        ScoringRules.DefPlays[1] = {FixedText<25>("Wins"), FixedText<4>("W"), 5};

        const std::vector<PlayerRecord> week1{
            record("Abel", {{0, 2}, {1, 1}, {3, 3}}, 4),   // 2 + 4 + 1.5 = 7.5 points over 4 units
            record("Boyd", {{0, 1}, {2, 5}}, 0),           // 1 + 500 for the play without code; no units
            record("Cato", {{0, 6}, {1, 1}}, 3),           // defensive: 6 + 5 = 11
            record("Dunn", {{0, 1}}, 1),
            record("Eads", {{0, 1}}, 1),
            record("Finn", {{0, 1}}, 1),
            record("Gale", {{1, 2}}, 2),                   // a P: offense values 8, in both lists
        };
        EXPECT_TRUE(writePlayerFile(app.file("Leagues/Player Files/Duo Week 1"), week1));
        slot(0, 0, "Abel", "1B", 1, Active);
        slot(0, 1, "Nobody", "1B", 0, Active);          // no record this week
        slot(0, 2, "Dunn", "1B", 4, InjuredReserve);
        slot(0, 3, "Eads", "1B", 5, Cut);
        slot(0, 4, "Finn", "1B", 6, Traded);
        slot(0, 5, "Cato", "SP", 3, Inactive);
        slot(0, 6, "Ghost", "1B", 99, Active);          // past the end of the file
        slot(0, 7, "Stale", "1B", 1, Active);           // beyond the slots in use
        PlayerCount[0] = 7;
        slot(1, 0, "Boyd", "1B", 2, Inactive);
        slot(1, 1, "Abel", "1B", 1, Active);            // the same player on a second team
        slot(1, 2, "Gale", "P", 7, Active);
        slot(1, 3, "Nobody", "XX", 4, Active);          // a position of neither side
        PlayerCount[1] = 4;
    }
    // The window reads the roster and history files again when it opens.
    void saveFiles() {
        std::vector<RosterTeam> roster(2);
        for (int t = 0; t < 2; ++t) {
            roster[size_t(t)].count = PlayerCount[size_t(t)];
            roster[size_t(t)].players = League.Teams[size_t(t)].Players;
        }
        ASSERT_TRUE(saveWholeFile(rosterFilePath(), formatRosterFile(roster, League.NumWeeks)));
        ASSERT_TRUE(saveWholeFile(historyFilePath(), formatHistoryFile(std::vector<TeamHistory>(2), League.NumWeeks)));
    }
};

QStringList column(const std::vector<QStringList>& rows, int c) {
    QStringList out;
    for (const auto& r : rows) out << r.value(c).trimmed();
    return out;
}
}  // namespace

TEST(WeeklyPlayerReportLogic, RowsOfEveryTeamFromTheSlotsInUse) {
    TwoTeamLeague league;
    FakeScreen fake;
    const WeeklyPlayerReport r = LoadWeeklyPlayerReport(0);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_FALSE(r.fileMissing);
    // Team by team in slot order; injured, cut and traded players, the slot
    // without a record, the record past the end and the stale slot give none.
    EXPECT_EQ(column(r.offRows, 0), (QStringList{"Abel", "Boyd", "Abel", "Gale"}));
    EXPECT_EQ(column(r.offRows, 1), (QStringList{"Owls", "Hawks & <Co>", "Hawks & <Co>", "Hawks & <Co>"}));
    EXPECT_EQ(column(r.defRows, 0), (QStringList{"Cato", "Gale"}));
    EXPECT_EQ(column(r.defRows, 1), (QStringList{"Owls", "Hawks & <Co>"}));

    // Abel: 2 hits, 1 home run, 3 RBI over 4 at-bats: 7.5 points, 1.875 a unit.
    EXPECT_EQ(r.offRows[0], (QStringList{"Abel" + QString(16, ' '), "Owls", "1B  ", "4.0", "7.50", "1.88", "1",
                                         "2.0", "1.0", "3.0"}));
    // The same record on the second team gives the same figures under its own name.
    EXPECT_EQ(r.offRows[2].mid(2), r.offRows[0].mid(2));
    // Boyd is inactive and listed with his full points (the uncoded play
    // counts too); no units leave points per unit empty.
    EXPECT_EQ(r.offRows[1].mid(3, 4), (QStringList{"0.0", "501.00", "", "0"}));
    // Cato, inactive, on the defensive side: 6 strikeouts and a win over 3 innings.
    EXPECT_EQ(r.defRows[0], (QStringList{"Cato" + QString(16, ' '), "Owls", "SP  ", "3.0", "11.00", "3.67", "0",
                                         "6.0", "1.0"}));
    // A code in both tables lists the player in both lists with the same points.
    EXPECT_EQ(r.offRows[3][4], "8.00");
    EXPECT_EQ(r.defRows[1][4], "8.00");
}

TEST(WeeklyPlayerReportLogic, MissingWeekFileShowsItsPathAndGivesNoRows) {
    TwoTeamLeague league;
    FakeScreen fake;
    const WeeklyPlayerReport r = LoadWeeklyPlayerReport(1);
    EXPECT_TRUE(r.fileMissing);
    EXPECT_TRUE(r.offRows.empty());
    EXPECT_TRUE(r.defRows.empty());
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, "File Error");
    EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
    EXPECT_EQ(fake.messages[0].text, "Tallyforge cannot locate the following file:\r\n\r\n" +
                                         league.app.file("Leagues/Player Files/Duo Week 2") + "\r\n\r\n");
}

TEST(WeeklyPlayerReportWindow, OpensOnWeekOneSortsByHeaderClicksAndClearsOnAMissingWeek) {
    TwoTeamLeague league;
    league.saveFiles();
    // What memory holds is replaced by the files when the window opens.
    League.Teams[0].Players[0].Status[0] = Cut;
    ReportColWidth[frmWeeklyPlayerReport::kStyleSlot] = "450";
    MainWindowFixture main;
    FakeScreen fake;
    OpenReportWindow("frmWeeklyPlayerReport", [] { return new frmWeeklyPlayerReport; });
    auto* w = qobject_cast<frmWeeklyPlayerReport*>(FindOpenReportWindow("frmWeeklyPlayerReport"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Weekly Fantasy Player Report");
    auto* week = control<QComboBox>(*w, "cboWeek");
    auto* list1 = control<ReportList>(*w, "ListView1");
    auto* list2 = control<ReportList>(*w, "ListView2");
    ASSERT_TRUE(week && list1 && list2);
    EXPECT_EQ(week->count(), 2);
    EXPECT_EQ(week->itemText(1), "Week 2");
    EXPECT_EQ(week->currentText(), "Week 1");
    EXPECT_EQ(listColumn(list1, 1), (QStringList{"Abel", "Boyd", "Abel", "Gale"}));
    EXPECT_EQ(list2->rowCount(), 2);

    // Columns: the unit code trimmed, the plays with a code, the two fixed
    // widths and the slot's width from the third column on.
    EXPECT_EQ(list1->columnCount(), 10);
    EXPECT_EQ(list1->columnCaption(4), "AB");
    EXPECT_EQ(list1->columnCaption(6), "FP/AB");
    EXPECT_EQ(list1->columnCaption(10), "RBI");
    EXPECT_EQ(list2->columnCaption(6), "FP/IP");
    EXPECT_EQ(list2->columnCaption(9), "W");
    EXPECT_EQ(list1->columnWidthTwips(1), 1500);
    EXPECT_EQ(list1->columnWidthTwips(2), 1500);
    EXPECT_EQ(list1->columnWidthTwips(3), 450);
    EXPECT_EQ(list2->columnWidthTwips(9), 450);
    EXPECT_EQ(list1->columnAlign(2), ReportList::Align::Center);
    EXPECT_EQ(list1->columnAlign(5), ReportList::Align::Right);

    clickHeader(list1, 7);   // status: descending, rewritten with one decimal
    EXPECT_EQ(listColumn(list1, 7), (QStringList{"1.0", "1.0", "1.0", "0.0"}));
    EXPECT_EQ(list1->cellText(3, 1).trimmed(), "Boyd");
    clickHeader(list1, 4);   // units with two decimals, largest first
    EXPECT_EQ(listColumn(list1, 4), (QStringList{"4.00", "4.00", "2.00", "0.00"}));
    clickHeader(list1, 6);   // the empty points-per-unit cell shows as zero
    EXPECT_EQ(listColumn(list1, 6), (QStringList{"4.00", "1.88", "1.88", "0.00"}));
    clickHeader(list1, 2);   // fantasy team names ascending as text
    EXPECT_EQ(listColumn(list1, 2), (QStringList{"Hawks & <Co>", "Hawks & <Co>", "Hawks & <Co>", "Owls"}));
    // The second list sorts on its own: by status, Gale (active) comes
    // above Cato (inactive), and the first list stays as it was.
    const std::vector<QStringList> list1Before = list1->rowTexts();
    ASSERT_EQ(listColumn(list2, 1), (QStringList{"Cato", "Gale"}));
    clickHeader(list2, 7);
    EXPECT_EQ(listColumn(list2, 1), (QStringList{"Gale", "Cato"}));
    EXPECT_EQ(listColumn(list2, 7), (QStringList{"1.0", "0.0"}));
    EXPECT_EQ(list1->rowTexts(), list1Before);

    // The output writes the two lists with no header lines.
    WidgetReportSource source(w);
    ReportFileTarget f;
    WriteReportText(source, f, 0, QString());
    EXPECT_TRUE(QString::fromLatin1(f.bytes()).startsWith("\r\n\r\nName"));

    // Week 2 has no player file: the message, and both lists empty already
    // while it is up.
    int rowsBehindBox = -1;
    fake.onMessage = [&](const FakeScreen::Message&) { rowsBehindBox = list1->rowCount() + list2->rowCount(); };
    week->setCurrentIndex(1);
    fake.onMessage = nullptr;
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, "File Error");
    EXPECT_EQ(rowsBehindBox, 0);
    EXPECT_EQ(list1->rowCount(), 0);
    EXPECT_EQ(list2->rowCount(), 0);
    week->setCurrentIndex(0);
    EXPECT_EQ(list1->rowCount(), 4);

    // Closing stores the style into slot 8.
    main.items[7]->setChecked(true);
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(ReportColWidth[frmWeeklyPlayerReport::kStyleSlot].toDouble(), 600);
}

TEST(WeeklyPlayerReportWindow, ALeagueWithoutWeeksShowsEmptyLists) {
    TempAppDir app;
    startLeague("None", "No Weeks", 0, 2);
    PlayerCount[0] = 1;
    League.Teams[0].Players[0].RecNo[0] = 1;
    FakeScreen fake;
    frmWeeklyPlayerReport w;
    w.Form_Load();
    EXPECT_EQ(control<QComboBox>(w, "cboWeek")->count(), 0);
    EXPECT_EQ(control<ReportList>(w, "ListView1")->rowCount(), 0);
    EXPECT_EQ(control<ReportList>(w, "ListView2")->rowCount(), 0);
    EXPECT_TRUE(fake.messages.empty());
}
