// Loading a league: the setup file's values in their order, the alias rule,
// the optional tail, missing and damaged files, names that would leave the
// program directory.
#include <vector>

#include <QDir>

#include <gtest/gtest.h>

#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"

namespace {

// Latin-1 makes one byte of a character such as 0xE9 in the setup file, although the same
// character takes two bytes in a stored file name; the length tests below depend on that
// difference.
QByteArray q(const QString& s) { return "\"" + s.toLatin1() + "\"\r\n"; }
// For numbers and #TRUE# flags, which stand without quotes.
QByteArray bare(const QByteArray& s) { return s + "\r\n"; }

// The maximum is text so that a test can write values that are not plain numbers, such as "5 arms"
// or nothing.
struct Row { QString description, code, maximum; };

// A setup file written value by value in the file's order.
struct SetupSpec {
    QString name = QStringLiteral("Test League");
    QString id = QStringLiteral("Test");
    // Some defaults need converting on purpose: 12.5 has to become 12, and " 2 " has to lose its
    // blanks.
    QByteArray rosterSize = "15", active = "12.5", weeks = "3", injured = " 2 ";
    // Set by tests that need a count that disagrees with the teams written, or is no valid count.
    QByteArray teamCount;   // empty: the number of teams below
    std::vector<std::pair<QString, QString>> teams{{"Aces", "Ann Ames"}, {"Bats ", "Bob"}};
    // A starred code is an alias of the nearest unstarred code above it, so "LF*" maps to "OF"
    // here and "CL*" maps to "RP" in the defense.
    std::vector<Row> off{{"Catcher", "C", "2"}, {"Outfield", "OF", "4.5"}, {"Left Field", "LF*", "0"}};
    std::vector<Row> def{{"Starter", "SP", "5 arms"}, {"Reliever", "RP", ""}, {"Closer", "CL*", "3.5"}};
    QString scoring = QStringLiteral("Std Scoring");
    QString dataDir = QStringLiteral("Test Data");
    QString format = QStringLiteral("Std Format");
    int tailValues = 102;   // how many of the 102 tail values are written
    QByteArray h2h = "#TRUE#";
    int rowsWritten = 40;   // position rows written

    QByteArray bytes() const {
        QByteArray out = q(name) + q(id) + bare(rosterSize) + bare(active) + bare(weeks) + bare(injured);
        out += bare(teamCount.isEmpty() ? QByteArray::number(static_cast<int>(teams.size())) : teamCount);
        for (const auto& t : teams) out += q(t.first) + q(t.second);
        // Rows 0 to 19 come from the offense and 20 to 39 from the defense, so k = 20 is def[0].
        // Tables shorter than 20 are filled up with empty rows, because the position of a value in
        // the file is all that identifies it.
        for (int k = 0; k < 40 && k < rowsWritten; ++k) {
            const std::vector<Row>& table = k < 20 ? off : def;
            const size_t i = static_cast<size_t>(k % 20);
            const Row r = i < table.size() ? table[i] : Row{};
            out += q(r.description) + q(r.code) + q(r.maximum);
        }
        // A file cut within the rows has to end there; with the names added, they would be read as
        // further position values.
        if (rowsWritten < 40) return out;
        out += q(scoring) + q(dataDir) + q(format);
        // The tail is built whole and then cut by tailValues. With 7, the two flags, two complete
        // pairs and the first half of the third pair are written.
        std::vector<QByteArray> tail{bare(h2h), bare("#TRUE#")};
        for (int i = 0; i < 50; ++i) {
            // Two pairs are filled, S0/L0 and S1/L1, and the other 48 are empty but still take up
            // their lines.
            tail.push_back(q(i < 2 ? QStringLiteral("S%1").arg(i) : QString()));
            tail.push_back(q(i < 2 ? QStringLiteral("L%1").arg(i) : QString()));
        }
        for (int i = 0; i < tailValues && i < static_cast<int>(tail.size()); ++i) out += tail[static_cast<size_t>(i)];
        return out;
    }
};

// Writes under the program directory AppDir.
void writeFile(const QString& sub, const QByteArray& bytes) {
    const QString p = AppDir + QLatin1Char('/') + sub;
    // The parent folders are created as needed, so a test can write to a folder that does not
    // exist yet.
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    // A fatal assertion returns from this helper alone, which therefore has to return void; the
    // calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// `file` is the name that LoadLeagueSetup is given. It is separate from the league name and ID
// inside the file, so several setups can lie side by side.
void writeSetup(const TempAppDir&, const SetupSpec& spec, const QString& file = QStringLiteral("Test")) {
    writeFile(QStringLiteral("Leagues/Setup/") + file, spec.bytes());
}

// A league already in memory whose every part a refused load must keep.
void loadPreviousLeague(const TempAppDir& app) {
    // The defaults supply two teams, set flags and filled code pairs, which expectPreviousLeague
    // looks for. The data directory differs from the default one, so "Data Files/Test Data" can
    // appear only through the load under test.
    SetupSpec prev;
    prev.name = QStringLiteral("Previous");
    prev.id = QStringLiteral("Prev");
    prev.dataDir = QStringLiteral("Prev Data");
    writeSetup(app, prev, QStringLiteral("Prev"));
    // Takes the messages of this first load, such as those for missing scoring and data format
    // files, so that they do not count in the test's own FakeScreen.
    FakeScreen quiet;
    LoadLeagueSetup(QStringLiteral("Prev"));
    ASSERT_EQ(League.LeagueName, QStringLiteral("Previous"));
}

// Looks at values from the start, middle and end of the setup file, so a refused load that had
// already replaced some of them would show.
void expectPreviousLeague() {
    EXPECT_EQ(League.LeagueName, QStringLiteral("Previous"));
    EXPECT_EQ(League.LeagueID, QStringLiteral("Prev"));
    EXPECT_EQ(NumTeams, 2);
    // Teams has one entry more than NumTeams, so two teams make three entries.
    EXPECT_EQ(League.Teams.size(), 3u);
    EXPECT_EQ(League.Teams[0].TeamName, QStringLiteral("Aces"));
    EXPECT_TRUE(League.HeadToHead);
    EXPECT_EQ(League.TeamCodes[0][0], QStringLiteral("S0"));
}

}  // namespace

TEST(LeagueSetup, ReadsTheValuesInTheirOrder) {
    TempAppDir app;
    FakeScreen fake;
    writeSetup(app, SetupSpec{});
    // The blanks around the name are dropped before the file is looked up.
    LoadLeagueSetup(QStringLiteral("  Test "));
    EXPECT_EQ(League.LeagueName, QStringLiteral("Test League"));
    EXPECT_EQ(League.LeagueID, QStringLiteral("Test"));
    EXPECT_EQ(League.RosterSize, 15);
    EXPECT_EQ(League.NumActivePlayers, 12);   // 12.5, half to even
    EXPECT_EQ(League.NumWeeks, 3);
    EXPECT_EQ(League.MaxInjuredReserve, 2);
    ASSERT_EQ(NumTeams, 2);
    EXPECT_EQ(League.Teams.size(), 3u);
    EXPECT_EQ(PlayerCount.size(), 3u);
    // Texts keep their trailing blanks, unlike the numbers above, which are read despite them.
    EXPECT_EQ(League.Teams[1].TeamName, QStringLiteral("Bats "));
    EXPECT_EQ(League.Teams[1].Manager, QStringLiteral("Bob"));
    // Descriptions are padded to 25 characters and codes to 4, so comparisons have to include the
    // blanks.
    EXPECT_EQ(League.OffPositions[0].Description.str(), QStringLiteral("Catcher").leftJustified(25));
    // Halves go to the even neighbour: 4.5 gives 4 here, and 3.5 gives 4 further down.
    EXPECT_EQ(League.OffPositions[1].Maximum, 4);   // 4.5
    EXPECT_EQ(League.OffPositions[2].Code.str(), QStringLiteral("LF  "));
    EXPECT_EQ(League.OffPositions[2].MapCode.str(), QStringLiteral("OF  "));
    EXPECT_EQ(League.DefPositions[0].Maximum, 5);   // leading number of "5 arms"
    EXPECT_EQ(League.DefPositions[1].Maximum, 0);
    EXPECT_EQ(League.DefPositions[2].Maximum, 4);   // 3.5
    EXPECT_EQ(League.DefPositions[2].MapCode.str(), QStringLiteral("RP  "));
    EXPECT_EQ(League.LeagueScoringFile, QStringLiteral("Std Scoring"));
    EXPECT_EQ(League.DataDirectory, QStringLiteral("Test Data"));
    EXPECT_EQ(League.LeagueDataFormatFile, QStringLiteral("Std Format"));
    EXPECT_TRUE(League.HeadToHead);
    EXPECT_TRUE(League.UseTeamCodeConversion);
    EXPECT_EQ(League.TeamCodes[1][0], QStringLiteral("S1"));
    EXPECT_EQ(League.TeamCodes[1][1], QStringLiteral("L1"));
    // Loading creates the league's data folder, since the test itself did not.
    EXPECT_TRUE(QFileInfo(app.file(QStringLiteral("Data Files/Test Data"))).isDir());
    // the league's scoring and data format files are missing: two messages
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].text, QStringLiteral("Cannot Find Scoring File\r\n") + app.file("Scoring/Std Scoring"));
    EXPECT_EQ(fake.messages[1].text,
              QStringLiteral("Cannot Find Data Format File\r\n") + app.file("Data Format/Std Format"));
    // The loading text comes first and is replaced by the league name at the end. A busyDepth of 0
    // means that the busy state was left as often as it was entered.
    EXPECT_EQ(fake.statuses.front(), QStringLiteral("Loading League Setup File..."));
    EXPECT_EQ(fake.lastStatus(), QStringLiteral("Test League"));
    EXPECT_EQ(fake.busyDepth, 0);
    EXPECT_GE(fake.processEventsCalls, 1);
}

TEST(LeagueSetup, AliasRows) {
    TempAppDir app;
    FakeScreen fake;
    SetupSpec spec;
    // Fills the 20 offense rows with an unstarred code before the first three are replaced, so the
    // last row, 19, is the nearest one above the defense.
    spec.off.assign(20, Row{"Kicker", "K", "1"});
    spec.off[0] = {"Starred first", "QB*", "1"};
    spec.off[1] = {"Long code", "ABCDE", "1"};
    // If the code were cut to four characters first, "PKXYZ*" would turn into "PKXY" without its
    // star and pass for an ordinary position.
    spec.off[2] = {"Long alias", "PKXYZ*", "1"};
    spec.def = {{"Top of defense", "DK*", "1"}};
    writeSetup(app, spec);
    LoadLeagueSetup(QStringLiteral("Test"));
    struct Case { const PositionRecord& row; const char* code; const char* map; } cases[] = {
        {League.OffPositions[0], "QB  ", "    "},   // no unstarred row before it
        {League.OffPositions[1], "ABCD", "ABCD"},
        {League.OffPositions[2], "PKXY", "ABCD"},   // the star goes before the cut
        {League.OffPositions[19], "K   ", "K   "},
        {League.DefPositions[0], "DK  ", "K   "},   // carried over from the offense
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.row.Code.str(), QLatin1String(c.code));
        EXPECT_EQ(c.row.MapCode.str(), QLatin1String(c.map)) << c.code;
    }
    EXPECT_TRUE(League.OffPositions[2].isAlias());
    EXPECT_FALSE(League.OffPositions[1].isAlias());
}

TEST(LeagueSetup, TheOptionalTailIsLostAsAWhole) {
    struct Case { const char* what; int tailValues; QByteArray h2h; } cases[] = {
        {"ends after the data format file name", 0, "#TRUE#"},
        {"ends within the team-code pairs", 7, "#TRUE#"},
        {"a flag of the wrong kind", 102, "yes"},
    };
    for (const auto& c : cases) {
        TempAppDir app;
        FakeScreen fake;
        // With the flags already true and the pairs filled, a load that merely skipped the bad
        // tail would leave old values behind.
        loadPreviousLeague(app);   // its pairs and flags are set
        SetupSpec spec;
        spec.tailValues = c.tailValues;
        spec.h2h = c.h2h;
        writeSetup(app, spec);
        LoadLeagueSetup(QStringLiteral("Test"));
        // The league is still loaded; a bad tail costs just the flags and pairs.
        EXPECT_EQ(League.LeagueName, QStringLiteral("Test League")) << c.what;
        EXPECT_FALSE(League.HeadToHead) << c.what;
        EXPECT_FALSE(League.UseTeamCodeConversion) << c.what;
        // The loop covers all 50 pairs because a tail that ends early has already supplied some,
        // which must not stay.
        for (int i = 0; i < 50; ++i) {
            EXPECT_TRUE(League.TeamCodes[i][0].isEmpty()) << c.what;
            EXPECT_TRUE(League.TeamCodes[i][1].isEmpty()) << c.what;
        }
        // The lost tail is not reported as a setup file problem. Other messages may come, as the
        // scoring and data format files are missing.
        for (const auto& m : fake.messages) EXPECT_FALSE(m.text.contains(QStringLiteral("Setup"))) << c.what;
    }
}

TEST(LeagueSetup, MissingFileKeepsThePreviousLeague) {
    TempAppDir app;
    loadPreviousLeague(app);
    struct Case { QString name; QString path; } cases[] = {
        {QStringLiteral("Nowhere"), app.file(QStringLiteral("Leagues/Setup/Nowhere"))},
        {QStringLiteral("  "), app.file(QStringLiteral("Leagues/Setup/"))},   // the folder itself
    };
    for (const auto& c : cases) {
        // A new FakeScreen per case keeps the count at one and separates these messages from those
        // of the first load.
        FakeScreen fake;
        LoadLeagueSetup(c.name);
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, QStringLiteral("Cannot Find Setup File\r\n") + c.path +
                                             QStringLiteral("\r\n\r\nIt will be necessary to load a valid League "
                                                            "Setup File\r\nor build a new one..."));
        EXPECT_EQ(fake.messages[0].title, QStringLiteral("Tallyforge"));
        EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
        EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
        // The status bar goes back to the name of the league still in memory and does not stay on
        // the loading text.
        EXPECT_EQ(fake.lastStatus(), QStringLiteral("Previous"));
        EXPECT_EQ(fake.busyDepth, 0);
        expectPreviousLeague();
    }
}

TEST(LeagueSetup, DamagedFileIsRefusedAndThePreviousLeagueKept) {
    // Each case spoils one value of a setup that would otherwise load. The lambdas are called on
    // the spot, so the changed copy can be made inside the table.
    struct Case { const char* what; SetupSpec spec; } cases[] = {
        {"ends within the position rows", [] { SetupSpec s; s.rowsWritten = 25; return s; }()},
        {"roster size is no number", [] { SetupSpec s; s.rosterSize = "fifteen"; return s; }()},
        {"weeks above 25", [] { SetupSpec s; s.weeks = "26"; return s; }()},
        {"negative weeks", [] { SetupSpec s; s.weeks = "-1"; return s; }()},
        {"negative team count", [] { SetupSpec s; s.teamCount = "-2"; return s; }()},
        {"more teams than the file holds", [] { SetupSpec s; s.teamCount = "400"; return s; }()},
        {"a maximum beyond 16 bits", [] { SetupSpec s; s.off[0].maximum = "40000"; return s; }()},
    };
    for (const auto& c : cases) {
        TempAppDir app;
        loadPreviousLeague(app);
        writeSetup(app, c.spec);
        FakeScreen fake;
        LoadLeagueSetup(QStringLiteral("Test"));
        ASSERT_EQ(fake.messages.size(), 1u) << c.what;
        // A damaged file is reported with the text used for a missing one, including the full
        // path.
        EXPECT_TRUE(fake.messages[0].text.startsWith(QStringLiteral("Cannot Find Setup File\r\n") +
                                                     app.file(QStringLiteral("Leagues/Setup/Test"))))
            << c.what;
        EXPECT_EQ(fake.messages[0].title, QStringLiteral("Tallyforge")) << c.what;
        EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation) << c.what;
        EXPECT_EQ(fake.lastStatus(), QStringLiteral("Previous")) << c.what;
        // The data folder must not be created for a file that is then refused, so nothing may be
        // made on disk before the whole file is accepted.
        EXPECT_FALSE(QFileInfo::exists(app.file(QStringLiteral("Data Files/Test Data")))) << c.what;
        expectPreviousLeague();
    }
}

TEST(LeagueSetup, NamesThatWouldLeaveTheProgramDirectoryAreRefused) {
    // `value` is the name that the message has to quote. Path parts, a backslash, blanks and
    // excessive length are all refused, with the length counted in stored bytes: 128 characters of
    // two bytes make 256, one above the limit.
    struct Case { const char* what; SetupSpec spec; QString value; } cases[] = {
        {"league ID", [] { SetupSpec s; s.id = QStringLiteral("../x"); return s; }(), QStringLiteral("../x")},
        {"empty league ID", [] { SetupSpec s; s.id = QString(); return s; }(), QString()},
        {"scoring file", [] { SetupSpec s; s.scoring = QStringLiteral("../../s"); return s; }(),
         QStringLiteral("../../s")},
        {"data directory", [] { SetupSpec s; s.dataDir = QStringLiteral("../../outside"); return s; }(),
         QStringLiteral("../../outside")},
        {"data format file", [] { SetupSpec s; s.format = QStringLiteral("a\\b"); return s; }(),
         QStringLiteral("a\\b")},
        {"data directory of blanks", [] { SetupSpec s; s.dataDir = QStringLiteral("   "); return s; }(),
         QStringLiteral("   ")},
        {"scoring file of one blank", [] { SetupSpec s; s.scoring = QStringLiteral(" "); return s; }(),
         QStringLiteral(" ")},
        // the longest name derived from the ID, "<ID> Season To Date", passes 255 bytes
        {"league ID of 241 characters", [] { SetupSpec s; s.id = QString(241, QLatin1Char('L')); return s; }(),
         QString(241, QLatin1Char('L'))},
        {"data directory of 256 characters", [] { SetupSpec s; s.dataDir = QString(256, QLatin1Char('d')); return s; }(),
         QString(256, QLatin1Char('d'))},
        // 128 characters that take two bytes each in a stored name
        {"data format file of 256 bytes", [] { SetupSpec s; s.format = QString(128, QChar(0xE9)); return s; }(),
         QString(128, QChar(0xE9))},
    };
    for (const auto& c : cases) {
        TempAppDir app(false);
        // the program directory is a folder inside the temporary one, so that
        // anything created beside it would show
        AppDir = app.path() + QStringLiteral("/app");
        // AppDir has been moved to a new folder, so its subfolders are created by hand.
        // "Leagues/Setup" is added by writeFile.
        for (const char* sub : {"Data Files", "Data Format", "Scoring", "Leagues/Rosters", "Leagues/History Files"})
            QDir().mkpath(AppDir + QLatin1Char('/') + QLatin1String(sub));
        loadPreviousLeague(app);
        writeSetup(app, c.spec);
        FakeScreen fake;
        LoadLeagueSetup(QStringLiteral("Test"));
        // One message, although the scoring and data format files do not exist either: a bad name
        // ends the load before those files are looked for.
        ASSERT_EQ(fake.messages.size(), 1u) << c.what;
        EXPECT_EQ(fake.messages[0].title, QStringLiteral("File Name Error")) << c.what;
        // The quotes around the name make a value of blanks visible to the user.
        EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("\"") + c.value + QStringLiteral("\""))) << c.what;
        // From "app/Data Files", the name "../../outside" leads to a folder beside "app", so any
        // second entry here would mean that the load had left the program directory.
        EXPECT_EQ(QDir(app.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("app")})
            << c.what;
        // In most cases the data directory name is fine and another name is bad. It must still not
        // be created, so the names have to be checked before the first folder is made.
        EXPECT_FALSE(QFileInfo::exists(AppDir + QStringLiteral("/Data Files/Test Data"))) << c.what;
        expectPreviousLeague();
    }
}

TEST(LeagueSetup, NamesJustWithinTheLimitLoadAndFindTheirFiles) {
    TempAppDir app;
    SetupSpec spec;
    // " Season To Date" is 15 characters, so 240 + 15 = 255 just fits, while the 241 of the test
    // above gives 256.
    spec.id = QString(240, QLatin1Char('L'));   // "<ID> Season To Date" is 255 bytes
    spec.scoring = QString(255, QLatin1Char('s'));
    // 127 characters of two bytes make 254, and the "d" brings it to 255; two-byte characters
    // alone cannot reach an odd length.
    spec.dataDir = QString(127, QChar(0xE9)) + QLatin1Char('d');   // 255 bytes as stored
    writeSetup(app, spec);
    // a roster file of the two teams: one slot in the first
    QByteArray roster = "1\r\n\"Somebody            \"\r\n7\r\n\"QB  \"\r\n\"PRO \"\r\n";
    // Three rounds to match the three weeks of the default setup; changing `weeks` means changing
    // this too. The 0 after the loop belongs to the second team, which has no players.
    for (int w = 0; w < 3; ++w) roster += "0\r\n1\r\n0\r\n";
    roster += "0\r\n";
    writeFile(QStringLiteral("Leagues/Rosters/") + spec.id + QStringLiteral(" Roster"), roster);
    FakeScreen fake;
    LoadLeagueSetup(QStringLiteral("Test"));
    EXPECT_EQ(League.LeagueID, spec.id);
    // A count of 1 shows that the roster file was found and read under its 246-character name.
    EXPECT_EQ(PlayerCount[0], 1);
    EXPECT_TRUE(QFileInfo(app.file(QStringLiteral("Data Files/")) + spec.dataDir).isDir());
    // Messages about missing files may still come here, so just the file name error is ruled out.
    for (const auto& m : fake.messages) EXPECT_NE(m.title, QStringLiteral("File Name Error")) << m.text.toStdString();
}

TEST(LeagueSetup, ATeamCountAbove99IsADamagedFile) {
    // Both files hold as many teams as they announce, so the count itself decides between loading
    // and refusing.
    for (int teams : {99, 100}) {
        TempAppDir app;
        loadPreviousLeague(app);
        SetupSpec spec;
        spec.teams.clear();
        for (int t = 0; t < teams; ++t) spec.teams.emplace_back(QStringLiteral("T%1").arg(t), QStringLiteral("M"));
        writeSetup(app, spec);
        FakeScreen fake;
        LoadLeagueSetup(QStringLiteral("Test"));
        if (teams == 99) {
            // The empty() test guards messages[0]. A message about some other missing file is
            // allowed for 99 teams.
            EXPECT_TRUE(fake.messages.empty() || !fake.messages[0].text.startsWith("Cannot Find Setup File"));
            EXPECT_EQ(NumTeams, 99);
            EXPECT_EQ(League.Teams[98].TeamName, QStringLiteral("T98"));
        } else {
            ASSERT_FALSE(fake.messages.empty());
            EXPECT_TRUE(fake.messages[0].text.startsWith(QStringLiteral("Cannot Find Setup File\r\n") +
                                                         app.file(QStringLiteral("Leagues/Setup/Test"))));
            expectPreviousLeague();
        }
    }
}

TEST(LeagueSetup, ALeagueNameThatIsAPathIsRefused) {
    TempAppDir app;
    loadPreviousLeague(app);
    // a setup file that lies outside the setup folder is never read
    SetupSpec spec;
    // The setup is complete and has a different name, so if it were read by mistake,
    // expectPreviousLeague would see "Outside" in place of "Previous".
    spec.name = QStringLiteral("Outside");
    // From "Leagues/Setup", the name "../x" leads to "Leagues/x". The second copy lies one level
    // higher, in the program directory itself.
    app.write(QStringLiteral("Leagues/x"), spec.bytes());
    app.write(QStringLiteral("x"), spec.bytes());
    FakeScreen fake;
    LoadLeagueSetup(QStringLiteral("../x"));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, QStringLiteral("File Name Error"));
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("\"../x\"")));
    EXPECT_EQ(fake.lastStatus(), QStringLiteral("Previous"));
    // The early refusal has to leave the busy state too, or the program would go on looking busy.
    EXPECT_EQ(fake.busyDepth, 0);
    expectPreviousLeague();
}

TEST(LeagueSetup, SixTeamsAfterTenLeaveSevenEntries) {
    TempAppDir app;
    FakeScreen fake;
    SetupSpec ten;
    ten.teams.clear();
    for (int t = 0; t < 10; ++t) ten.teams.emplace_back(QStringLiteral("Team %1").arg(t), QStringLiteral("M"));
    writeSetup(app, ten, QStringLiteral("Ten"));
    LoadLeagueSetup(QStringLiteral("Ten"));
    ASSERT_EQ(League.Teams.size(), 11u);
    // Player data is planted in team 3, which exists in both leagues. Shrinking the list would
    // keep that entry, so it has to be cleared explicitly or built anew.
    League.Teams[3].Players[0].ID = 5;
    PlayerCount[3] = 1;
    League.Teams[9].History.SeasonFP = 9;
    SetupSpec six = ten;
    six.teams.resize(6);
    writeSetup(app, six, QStringLiteral("Six"));
    LoadLeagueSetup(QStringLiteral("Six"));
    EXPECT_EQ(NumTeams, 6);
    // Six teams and the one extra entry.
    EXPECT_EQ(League.Teams.size(), 7u);
    EXPECT_EQ(PlayerCount.size(), 7u);
    // No roster file was written for this league, so the slots have to be empty and not hold the
    // players of the former league.
    EXPECT_EQ(League.Teams[3].Players[0].ID, 0);
    EXPECT_EQ(PlayerCount[3], 0);
    // Entry 6 was "Team 6" in the larger league and is now the extra one, so its old name has to
    // be gone.
    EXPECT_TRUE(League.Teams[6].TeamName.isEmpty());
}
