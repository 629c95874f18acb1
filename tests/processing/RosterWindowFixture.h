#pragma once
// A small league for the roster editor and the player picker: league TST,
// three weeks, two teams (the first with three players), two active players
// and a roster of five, and the player file "TST Week 1".
#include <QListWidget>
#include <QTest>

#include "core/Model.h"
#include "processing/PlayerFiles.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"
#include "support/WeekRecords.h"

inline PlayerRecord pickerRecord(const char* name, const char* id, const char* team, const char* pos) {
    return playerRecord(name, id, team, pos, {}, 0);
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
inline void clickLine(QListWidget* list, int row) {
    QListWidgetItem* it = list->item(row);
    list->scrollToItem(it);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(it).center());
}
