// End to end on the Sample league: import week 1's statistics files, update
// week 1, and check team totals worked out here from the statistics lines.
#include <cmath>
#include <map>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "core/Paths.h"
#include "processing/DataImport.h"
#include "processing/HistoryUpdate.h"
#include "support/FakeScreen.h"
#include "support/SampleLeague.h"
#include "support/TempAppDir.h"

namespace {

// The Sample's scoring: offensive and defensive play values, bench 0.5.
const double kOff[] = {1, 2, 3, 4, 1, 1, 1, 2, -0.5, -1};
const double kDef[] = {1, 5, -3, 5, 1, -1, -0.5, -0.5};

struct Line {
    bool offense = false;
    double points = 0;
    double games = 0;
};

double num(const QByteArray& line, int start, int length) { return line.mid(start - 1, length).trimmed().toDouble(); }

// The Sample's statistics lines: ID at 22 (5 wide), games at 38 (3 wide);
// offense eleven counts of 4 from 42 (HBP adds into walks); pitching IP at
// 42 (6 wide, x.1 and x.2 thirds taken as x.35 and x.7), then seven counts of 4.
std::map<int, Line> firstLines(const QString& offFile, const QString& defFile) {
    std::map<int, Line> out;
    for (const QString& path : {offFile, defFile}) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QList<QByteArray> lines = f.readAll().split('\n');
        const bool offense = path == offFile;
        for (int i = 2; i < lines.size(); ++i) {
            const QByteArray l = lines[i].trimmed().isEmpty() ? QByteArray() : lines[i];
            if (l.isEmpty()) continue;
            Line x;
            x.offense = offense;
            x.games = num(l, 38, 3);
            if (offense) {
                const int play[] = {0, 1, 2, 3, 4, 5, 6, 6, 7, 8, 9};
                for (int c = 0; c < 11; ++c) x.points += num(l, 42 + 4 * c, 4) * kOff[play[c]];
            } else {
                const double ip = num(l, 42, 6);
                x.points += (ip + (ip - std::floor(ip)) * 2.5) * kDef[0];
                for (int c = 1; c < 8; ++c) x.points += num(l, 48 + 4 * (c - 1), 4) * kDef[c];
            }
            const int id = static_cast<int>(num(l, 22, 5));
            out.emplace(id, x);   // the first line of an ID stays
        }
    }
    return out;
}

}  // namespace

TEST(SampleWeek, ImportAndUpdateWeekOne) {
    TempAppDir app;
    FakeScreen fake;
    loadSampleLeague(app);
    ASSERT_EQ(NumTeams, 8);
    ASSERT_TRUE(fake.messages.empty());
    const QString data = dataFilesFolder();
    const QString off = data + "/wk1off.txt", def = data + "/wk1def.txt";

    ImportRequest req;
    req.type = ImportFileType::Weekly;
    req.weekItem = 0;
    req.files = {off, def};
    const ImportOutcome imported = RunDataImport(req);
    ASSERT_TRUE(imported.completed);
    EXPECT_EQ(imported.skippedPosition + imported.skippedId + imported.skippedUnits, 0);
    ASSERT_TRUE(RunHistoryUpdate(1));
    ASSERT_TRUE(fake.messages.empty());

    const std::map<int, Line> lines = firstLines(off, def);
    for (int t : {0, 2, 7}) {
        double offFP = 0, defFP = 0, offUnits = 0, defUnits = 0;
        int found = 0;
        for (int j = 0; j < PlayerCount[t]; ++j) {
            const RosterSlot& s = League.Teams[t].Players[j];
            const auto it = lines.find(s.ID);
            if (it == lines.end()) {
                EXPECT_EQ(s.RecNo[0], 0);
                continue;
            }
            ++found;
            EXPECT_GT(s.RecNo[0], 0);
            EXPECT_NEAR(s.FP[0], it->second.points, 1e-3) << t << "/" << j;
            const QString pos = s.Position.trimmed();
            const bool offSlot = pos != "SP" && pos != "RP";
            const double factor = s.Status[0] == 1 ? 1.0 : s.Status[0] == 0 ? 0.5 : 0.0;
            (offSlot ? offFP : defFP) += factor * it->second.points;
            (offSlot ? offUnits : defUnits) += factor * it->second.games;
        }
        EXPECT_GT(found, 5) << t;
        const TeamHistory& h = League.Teams[t].History;
        EXPECT_NEAR(h.OffFP[0], offFP, 1e-3) << t;
        EXPECT_NEAR(h.DefFP[0], defFP, 1e-3) << t;
        EXPECT_NEAR(h.TotFP[0], offFP + defFP, 1e-3) << t;
        EXPECT_NEAR(h.OffUnits[0], offUnits, 1e-3) << t;
        EXPECT_NEAR(h.DefUnits[0], defUnits, 1e-3) << t;
        EXPECT_NEAR(h.SeasonFP, offFP + defFP, 1e-3) << t;   // the other weeks are still 0
    }
}
