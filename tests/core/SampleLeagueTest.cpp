// The Sample league that ships in sample/ loads whole, and its roster and
// history files read back to the same bytes.
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "core/Numbers.h"
#include "support/FakeScreen.h"
#include "support/SampleLeague.h"
#include "support/TempAppDir.h"

namespace {

// The characters of a line from a field's start, at most its length.
QByteArray field(const QByteArray& line, const FieldSpec& f) { return line.mid(f.Start - 1, f.Length); }

}  // namespace

TEST(SampleLeague, LoadsWholeAndReadsBack) {
    TempAppDir app;
    FakeScreen fake;
    copySampleLeague(app);
    // the setup file is found whatever the case of the name, blanks trimmed
    LoadLeagueSetup(QStringLiteral(" sample "));
    // Turns each message of the load into a failure with its text, so a broken sample file says
    // what is wrong with it.
    for (const auto& m : fake.messages) ADD_FAILURE() << m.text.toStdString();

    EXPECT_EQ(League.LeagueName, QStringLiteral("Sample League"));
    EXPECT_EQ(fake.lastStatus(), QStringLiteral("Sample League"));
    // Stops here on another count, because the checks below index up to the eighth team.
    ASSERT_EQ(NumTeams, 8);
    EXPECT_EQ(League.NumWeeks, 16);
    EXPECT_TRUE(League.HeadToHead);
    EXPECT_TRUE(League.UseTeamCodeConversion);
    // Index 7 is the last team, so its manager being filled shows that the team list was read to
    // its end.
    EXPECT_FALSE(League.Teams[7].Manager.isEmpty());
    // Left Field is an alias of Outfield, the Closer one of Relief Pitcher
    EXPECT_EQ(League.OffPositions[6].Code.trimmed(), QStringLiteral("LF"));
    EXPECT_EQ(League.OffPositions[6].MapCode.trimmed(), QStringLiteral("OF"));
    EXPECT_EQ(League.DefPositions[2].MapCode.trimmed(), QStringLiteral("RP"));
    EXPECT_EQ(ScoringRules.DefPlays[0].Code.trimmed(), QStringLiteral("IP"));
    EXPECT_TRUE(ScoringRules.InningsPitchedRule);
    EXPECT_EQ(ScoringRules.OffBenchFactor, 0.5f);
    // The setup must also have loaded the data format that the league names; the test makes no
    // separate call for it.
    EXPECT_EQ(DataFormat.LoadedDataFormat, League.LeagueDataFormatFile);
    EXPECT_EQ(DataFormat.HeaderLines, 2);
    int inactive = 0, active = 0;
    for (int t = 0; t < NumTeams; ++t) {
        EXPECT_EQ(PlayerCount[t], 15) << t;
        for (int j = 0; j < PlayerCount[t]; ++j) {
            EXPECT_GT(League.Teams[t].Players[j].ID, 0);
            (League.Teams[t].Players[j].Status[0] == Active ? active : inactive) += 1;
        }
        EXPECT_EQ(League.Teams[t].History.SeasonFP, 0);
    }
    // Of the 8 * 15 = 120 slots more than half must be active in week 1, yet some inactive, so
    // that the sample shows both kinds.
    EXPECT_GT(active, inactive);
    EXPECT_GT(inactive, 0);

    // the roster and history files read back byte for byte
    std::vector<RosterTeam> rosters(static_cast<size_t>(NumTeams));
    std::vector<TeamHistory> history(static_cast<size_t>(NumTeams));
    // The model keeps the slot counts in PlayerCount, apart from the players. The two are joined
    // here into the form that the roster formatter takes.
    for (int t = 0; t < NumTeams; ++t) {
        rosters[t].count = PlayerCount[t];
        rosters[t].players = League.Teams[t].Players;
        history[t] = League.Teams[t].History;
    }
    EXPECT_EQ(formatRosterFile(rosters, League.NumWeeks), app.read(QStringLiteral("Leagues/Rosters/Sample Roster")));
    EXPECT_EQ(formatHistoryFile(history, League.NumWeeks),
              app.read(QStringLiteral("Leagues/History Files/Sample History")));
}

TEST(SampleLeague, StatisticsFilesFitTheDataFormat) {
    TempAppDir app;
    FakeScreen fake;
    loadSampleLeague(app);
    // The folder comes from the loaded league while the lines below are read from "Sample", so the
    // league's data directory has to lead to that same folder.
    const QString folder = app.file(QStringLiteral("Data Files/") + League.DataDirectory);
    const QStringList names = QDir(folder).entryList(QDir::Files);
    EXPECT_TRUE(names.contains(QStringLiteral("wk1off.txt")));
    EXPECT_TRUE(names.contains(QStringLiteral("std3def.txt")));
    EXPECT_TRUE(names.contains(QStringLiteral("elig.txt")));
    // With 2 header lines, index 2 is the third line, the first one with data. A file that is too
    // short gives an empty line, so the checks on it fail instead of reading past the list.
    const auto firstLine = [&](const char* name) {
        const QList<QByteArray> lines = app.read(QStringLiteral("Data Files/Sample/") + QLatin1String(name)).split('\n');
        return lines.value(DataFormat.HeaderLines).trimmed();
    };
    const QByteArray off = firstLine("wk1off.txt");
    const FileLayout& o = DataFormat.WeeklyOff1;
    EXPECT_FALSE(field(off, o.PlayerName).trimmed().isEmpty());
    // Checks that the ID column of the layout really falls on the ID: a start that is off by some
    // characters would cut digits away or read part of another field.
    EXPECT_GE(leadingValue(field(off, o.PlayerID)), 1001);
    // The position in the file must be one of the league's 20 offensive codes. Both sides are
    // trimmed, since codes and columns are filled up with blanks.
    bool known = false;
    for (int k = 0; k < 20; ++k)
        known = known || League.OffPositions[k].Code.trimmed() == QString::fromLatin1(field(off, o.Position).trimmed());
    EXPECT_TRUE(known) << off.constData();
    const QByteArray def = firstLine("std3def.txt");
    const FileLayout& d = DataFormat.STDDef1;
    // innings in thirds: a whole number and .0, .1 or .2
    const QByteArray ip = field(def, d.Plays[0]).trimmed();
    EXPECT_TRUE(ip.endsWith(".0") || ip.endsWith(".1") || ip.endsWith(".2")) << ip.constData();
    // Play counts from 1 while the rules' list counts from 0, so play 1 is the entry DefPlays[0],
    // whose code is IP. That is why this column must hold innings.
    EXPECT_EQ(d.Plays[0].Play, 1);
    const QByteArray elig = firstLine("elig.txt");
    EXPECT_GE(leadingValue(field(elig, DataFormat.EligibilityFormat.PlayerID)), 1001);
    EXPECT_EQ(DataFormat.EligibilityFormat.Positions[7].Play, 101);   // starting pitchers, a defensive column
}

TEST(SampleLeague, IconReads) {
    // Qt reads ICO files through an image format plugin. Without it, or without the file, the
    // image is null and the test stops before the size is compared.
    const QImage icon(sampleDir() + QStringLiteral("/kvr.ico"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), 32);
}
