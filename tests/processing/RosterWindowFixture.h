#pragma once
// A small league for the roster editor and the player picker: league TST,
// three weeks, two teams (the first with three players), two active players
// and a roster of five, and the player file "TST Week 1".
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/Model.h"
#include "processing/PlayerFiles.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"
#include "support/WeekRecords.h"

inline PlayerRecord pickerRecord(const char* name, const char* id, const char* team, const char* pos) {
    return playerRecord(name, id, team, pos, {}, 0);
}

// A pick standing before a picker opens, so that a test can see whether the
// picker kept it.
inline PlayerIdentity pickerIdentity(const char* name, const char* id) {
    PlayerIdentity p;
    p.Name = name;
    p.ID = id;
    p.ProTeam = "OLD";
    p.Position = "XX";
    return p;
}

struct RosterWindowLeague {
    TempAppDir app;
    FakeScreen fake;

    RosterWindowLeague() {
        startLeague(QStringLiteral("TST"), QStringLiteral("Test League"), 3, 2);
        League.NumActivePlayers = 2;
        League.RosterSize = 5;
        League.Teams[0].TeamName = QStringLiteral("Anchors");
        League.Teams[0].Manager = QStringLiteral("Pell");
        League.Teams[1].TeamName = QStringLiteral("Badgers");
        League.Teams[1].Manager = QStringLiteral("Quinn");
        const char* names[3] = {"Ann", "Bob", "Cy"};
        for (int i = 0; i < 3; ++i) {
            RosterSlot& s = League.Teams[0].Players[i];
            s.Name = names[i];
            s.ID = static_cast<int16_t>(11 + i);
            s.Position = "P";
            s.ProTeam = "BOS";
            s.Status = {1, 1, 1};
        }
        League.Teams[0].Players[2].Status = {0, 0, 0};
        PlayerCount[0] = 3;
        writePlayers(QStringLiteral("TST Week 1"), {pickerRecord("Zed", "31", "NYY", "C"), pickerRecord("Dee", "32", "SEA", "SS")});
    }

    void writePlayers(const QString& name, const std::vector<PlayerRecord>& records) const {
        app.write(QStringLiteral("Leagues/Player Files/") + name, encodePlayerRecords(records));
    }
    QByteArray rosterFile() const { return app.read(QStringLiteral("Leagues/Rosters/TST Roster")); }
};

// Clicks a list's line the way the user does.
inline void clickLine(QAbstractItemView* list, int row) {
    const QModelIndex line = list->model()->index(row, 0, list->rootIndex());
    list->scrollTo(line);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(line).center());
}

// Tabbing into a picker's list gives it the focus on its first line but picks
// no line: the label stays empty and OK (the button `okButton`) keeps the
// pick that stood before, "Earlier" with ID 99. The arrow keys pick lines as
// clicks do.
template <class Picker>
void expectTabbingIntoTheListPicksNoLine(const char* okButton) {
    const auto tabIntoList = [](Picker& dlg) {
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        auto* list = control<QListView>(dlg, "List1");
        for (int i = 0; i < 6 && !list->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dlg, Qt::Key_Tab);
        return list;
    };
    {
        Picker dlg;
        QListView* list = tabIntoList(dlg);
        ASSERT_TRUE(list->hasFocus());
        ASSERT_GT(lineCount(list), 1);
        auto* picked = control<QLabel>(dlg, "lblSelectedPlayer");
        EXPECT_TRUE(picked->text().isEmpty());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Up);
        EXPECT_EQ(picked->text(), lineText(list, 0));
    }
    Picker dlg;
    ASSERT_TRUE(tabIntoList(dlg)->hasFocus());
    control<QPushButton>(dlg, okButton)->click();
    EXPECT_EQ(SelectedPlayer.Name.str().trimmed(), QStringLiteral("Earlier"));
    EXPECT_EQ(SelectedPlayer.ID.str().trimmed(), QStringLiteral("99"));
}
