// The league setup editor's contents: the alias notation, the team list,
// numbers, the checks of OK and Save Setup, and Load Setup's failures.
#include <gtest/gtest.h>

#include <QFile>

#include "configuration/SetupForm.h"
#include "core/LeagueFiles.h"
#include "support/FakeScreen.h"
#include "support/SampleLeague.h"
#include "support/TempAppDir.h"
#include "configuration/Unwritable.h"

namespace {
const QString kSetup = QStringLiteral("Leagues/Setup/");

SetupForm smallForm() {
    SetupForm f;
    f.leagueName = "  New League ";
    f.leagueId = " New ";
    f.numPlayers = "15";
    f.numActivePlayers = "12";
    f.numWeeks = "16";
    f.numIR = "2";
    f.teams[0] = {"Alpha", "Ann"};
    f.teams[1] = {"Beta", "Bob"};
    return f;
}
}  // namespace

TEST(SetupForm, AliasNotationFromTheModel) {
    PositionRecord plain;
    plain.Code = "QB";
    plain.MapCode = "QB";
    PositionRecord alias;
    alias.Code = "QBK";
    alias.MapCode = "QB";
    EXPECT_EQ(aliasCodeCell(plain), "QB  ");
    EXPECT_EQ(aliasCodeCell(alias), "QBK *");
}

TEST(SetupForm, AliasNotationIntoTheModel) {
    struct Case {
        std::vector<const char*> cells;        // code cells of rows 1, 2, ...
        std::vector<std::pair<const char*, const char*>> want;   // Code, MapCode
    } cases[] = {
        {{"QB", "QBK *"}, {{"QB  ", "QB  "}, {"QBK ", "QB  "}}},
        {{"QB*", "RB"}, {{"QB* ", "QB* "}, {"RB  ", "RB  "}}},          // row 1 is never an alias
        {{"OF", "*"}, {{"OF  ", "OF  "}, {"    ", "OF  "}}},            // a cell of only "*"
        {{"C", "LF*", "CF*", "SS", "X*"}, {{"C   ", "C   "}, {"LF  ", "C   "}, {"CF  ", "C   "}, {"SS  ", "SS  "}, {"X   ", "SS  "}}},
        {{"ABCDEF", "GHIJK*"}, {{"ABCD", "ABCD"}, {"GHIJ", "ABCD"}}},
    };
    for (const Case& c : cases) {
        std::array<SetupPositionTexts, kUsedPositions> rows{};
        for (size_t i = 0; i < c.cells.size(); ++i) rows[i].code = c.cells[i];
        std::array<PositionRecord, kPositions> table{};
        table[20].Code = "KEEP";
        positionsFromCells(rows, table);
        for (size_t i = 0; i < c.want.size(); ++i) {
            EXPECT_EQ(table[i].Code.str(), c.want[i].first) << c.cells[0] << " row " << i + 1;
            EXPECT_EQ(table[i].MapCode.str(), c.want[i].second) << c.cells[0] << " row " << i + 1;
        }
        EXPECT_EQ(table[20].Code.str(), "KEEP");
    }
}

TEST(SetupForm, OkTakesTheFormIntoTheModel) {
    TempAppDir app;
    FakeScreen fake;
    resetTeams(3);
    NumTeams = 3;
    League.Teams[0].Players[0].Name = "Kept Player";
    PlayerCount[0] = 1;
    League.TeamCodes[4][2] = "col2";
    SetupForm f = smallForm();
    f.teams[1].first = "  Beta  ";
    f.teams[3] = {"After the gap", "X"};   // row 3 is blank: the list ends before it
    f.offense[0] = {"Quarterback", "QB", "3.5"};
    f.offense[1] = {"Kicker", "K*", "2.5"};
    f.defense[0] = {"Line", "DL*", "abc"};
    f.scoringFile = " Sc ";
    f.dataDirectory = "Data ";
    f.fileFormat = " Fmt";
    f.headToHead = true;
    f.teamCodes[4] = {" HB", "HBR "};
    ASSERT_TRUE(applySetupForm(f));
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(League.LeagueName, "New League");
    EXPECT_EQ(League.LeagueID, "New");
    EXPECT_EQ(League.RosterSize, 15);
    EXPECT_EQ(League.NumWeeks, 16);
    EXPECT_EQ(League.MaxInjuredReserve, 2);
    EXPECT_EQ(League.NumActivePlayers, 12);
    // two teams: the team tables hold them and one empty record, as after a load
    EXPECT_EQ(NumTeams, 2);
    ASSERT_EQ(League.Teams.size(), 3u);
    ASSERT_EQ(PlayerCount.size(), 3u);
    EXPECT_EQ(League.Teams[1].TeamName, "  Beta  ");
    EXPECT_EQ(League.Teams[2].TeamName, "");
    EXPECT_EQ(PlayerCount[2], 0);
    EXPECT_EQ(League.Teams[0].Players[0].Name.trimmed(), "Kept Player");
    EXPECT_EQ(PlayerCount[0], 1);
    EXPECT_EQ(League.OffPositions[0].Maximum, 4);   // 3.5 halves to even
    EXPECT_EQ(League.OffPositions[1].Maximum, 2);   // 2.5 halves to even
    EXPECT_EQ(League.OffPositions[1].MapCode.str(), "QB  ");
    EXPECT_EQ(League.DefPositions[0].Code.str(), "DL* ");   // each grid on its own
    EXPECT_EQ(League.DefPositions[0].Maximum, 0);
    EXPECT_EQ(League.OffPositions[0].Description.str(), QString("Quarterback").leftJustified(25));
    EXPECT_EQ(League.LeagueScoringFile, "Sc");
    EXPECT_EQ(League.DataDirectory, "Data");
    EXPECT_EQ(League.LeagueDataFormatFile, "Fmt");
    EXPECT_TRUE(League.HeadToHead);
    EXPECT_FALSE(League.UseTeamCodeConversion);
    EXPECT_EQ(League.TeamCodes[4][0], " HB");
    EXPECT_EQ(League.TeamCodes[4][1], "HBR ");
    EXPECT_EQ(League.TeamCodes[4][2], "col2");
    EXPECT_EQ(fake.lastStatus(), "New League");
}

TEST(SetupForm, OkWithMoreTeamsGrowsTheTables) {
    TempAppDir app;
    FakeScreen fake;
    resetTeams(1);
    NumTeams = 1;
    SetupForm f = smallForm();
    for (int t = 0; t < kMaxTeams; ++t) f.teams[t] = {QString("T%1").arg(t), "M"};
    ASSERT_TRUE(applySetupForm(f));
    EXPECT_EQ(NumTeams, 99);
    EXPECT_EQ(League.Teams.size(), 100u);
    EXPECT_EQ(PlayerCount.size(), 100u);
    EXPECT_EQ(League.Teams[98].TeamName, "T98");

    // no team entered: the teams stay as they were
    SetupForm none = smallForm();
    none.teams = {};
    ASSERT_TRUE(applySetupForm(none));
    EXPECT_EQ(NumTeams, 99);
    EXPECT_EQ(League.Teams[98].TeamName, "T98");
}

TEST(SetupForm, ATeamNameOfBlanksEndsTheTeamList) {
    TempAppDir app;
    FakeScreen fake;
    resetTeams(4);
    NumTeams = 4;
    SetupForm f = smallForm();
    f.teams[2] = {"   ", "Manager of no team"};
    f.teams[3] = {"Delta", "Dee"};
    EXPECT_EQ(enteredTeams(f), 2);
    ASSERT_TRUE(applySetupForm(f));
    EXPECT_EQ(NumTeams, 2);
    EXPECT_EQ(League.Teams.size(), 3u);
    ASSERT_TRUE(saveSetupForm(f, false));
    const auto saved = parseSetupTexts(app.read(kSetup + "New"));
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->teams.size(), 2u);
    EXPECT_EQ(saved->teams[1].first, "Beta");
}

TEST(SetupForm, OkWithFewerTeamsEmptiesTheRecordAfterTheLast) {
    // The record after the last team is the spare that nothing fills: the
    // team that stood there goes, with its roster and history.
    TempAppDir app;
    FakeScreen fake;
    resetTeams(3);
    NumTeams = 3;
    TeamRecord& gone = League.Teams[2];
    gone.TeamName = "Gamma";
    gone.Manager = "Gus";
    gone.Players[0].Name = "Old Player";
    gone.Players[0].ID = 5;
    gone.History.SeasonFP = 12;
    PlayerCount[2] = 1;
    ASSERT_TRUE(applySetupForm(smallForm()));
    ASSERT_EQ(NumTeams, 2);
    ASSERT_EQ(League.Teams.size(), 3u);
    const TeamRecord& spare = League.Teams[2];
    EXPECT_TRUE(spare.TeamName.isEmpty());
    EXPECT_TRUE(spare.Manager.isEmpty());
    EXPECT_EQ(spare.Players[0].ID, 0);
    EXPECT_EQ(spare.Players[0].Name.trimmed(), "");
    EXPECT_EQ(spare.History.SeasonFP, 0);
    EXPECT_EQ(PlayerCount[2], 0);
}

TEST(SetupForm, OkRefusesNumbersTheModelCannotHold) {
    struct Case {
        const char* what;
        void (*set)(SetupForm&);
        const char* message;   // a part of the message
    } cases[] = {
        {"26 weeks", [](SetupForm& f) { f.numWeeks = "26"; }, "Number of weeks in season may not exceed 25"},
        {"25.5 weeks", [](SetupForm& f) { f.numWeeks = "25.5"; }, "Number of weeks in season may not exceed 25"},
        // a typo in the weeks box would shorten every roster at the next roster save
        {"l6 weeks", [](SetupForm& f) { f.numWeeks = "l6"; }, "Number of weeks in season must be a whole number"},
        {"no weeks", [](SetupForm& f) { f.numWeeks = ""; }, "Number of weeks in season must be a whole number"},
        {"16 and a letter", [](SetupForm& f) { f.numWeeks = "16x"; }, "Number of weeks in season must be a whole number"},
        {"2.5 weeks", [](SetupForm& f) { f.numWeeks = "2.5"; }, "Number of weeks in season must be a whole number"},
        {"-3 weeks", [](SetupForm& f) { f.numWeeks = "-3"; }, "Number of weeks in season may not be below 1"},
        {"0 weeks", [](SetupForm& f) { f.numWeeks = "0"; }, "Number of weeks in season may not be below 1"},
        {"roster size", [](SetupForm& f) { f.numPlayers = "40000"; }, "Team Roster Size"},
        {"injured", [](SetupForm& f) { f.numIR = "-32769"; }, "Maximum on Injured Reserve"},
        {"maximum", [](SetupForm& f) { f.defense[4].maximum = "99999"; }, "defensive position row 5"},
    };
    for (const Case& c : cases) {
        TempAppDir app;
        FakeScreen fake;
        League.LeagueName = "Before";
        League.RosterSize = 7;
        SetupForm f = smallForm();
        c.set(f);
        EXPECT_FALSE(applySetupForm(f)) << c.what;
        ASSERT_EQ(fake.messages.size(), 1u) << c.what;
        EXPECT_TRUE(fake.messages[0].text.contains(c.message)) << c.what << ": " << fake.messages[0].text.toStdString();
        EXPECT_EQ(League.LeagueName, "Before") << c.what;
        EXPECT_EQ(League.RosterSize, 7) << c.what;
    }
    // 25 weeks and the 16-bit edges pass
    TempAppDir app;
    FakeScreen fake;
    SetupForm f = smallForm();
    f.numWeeks = " 25 ";
    f.numPlayers = "32767";
    f.numIR = "-32768";
    EXPECT_TRUE(applySetupForm(f));
    EXPECT_EQ(League.NumWeeks, 25);
    EXPECT_EQ(League.RosterSize, 32767);
    EXPECT_TRUE(fake.messages.empty());
}

TEST(SetupForm, WeeksMessageHasNoIconAndTheProgramTitle) {
    const std::pair<const char*, const char*> cases[] = {
        {"26", "Number of weeks in season may not exceed 25"},
        {"l6", "Number of weeks in season must be a whole number"},
        {"0", "Number of weeks in season may not be below 1"},
    };
    for (const auto& [weeks, text] : cases) {
        TempAppDir app;
        FakeScreen fake;
        SetupForm f = smallForm();
        f.numWeeks = weeks;
        EXPECT_FALSE(applySetupForm(f)) << weeks;
        ASSERT_EQ(fake.messages.size(), 1u) << weeks;
        EXPECT_EQ(fake.messages[0].text, text);
        EXPECT_EQ(fake.messages[0].icon, Icon::None);
        EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
        EXPECT_EQ(fake.messages[0].title, appTitle());
    }
}

TEST(SetupForm, SaveWritesWhatTheLoaderReads) {
    TempAppDir app;
    FakeScreen fake;
    SetupForm f = smallForm();
    f.teams[0].first = " Alpha ";
    f.teams[3] = {"After the gap", "X"};   // row 3 is blank: the list ends before it
    f.numWeeks = "16.0";
    f.numIR = "2.5";
    f.offense[0] = {"Quarterback", "QB", "3.5"};
    f.offense[1] = {"Kicker", "K*", ""};
    f.scoringFile = " Sc ";
    f.dataDirectory = " Data ";
    f.fileFormat = "Fmt";
    f.teamCodeConversion = true;
    f.teamCodes[0] = {"HB", "HBR"};
    ASSERT_TRUE(saveSetupForm(f, false));
    EXPECT_TRUE(fake.messages.empty());
    const QByteArray bytes = app.read(kSetup + "New");
    EXPECT_TRUE(bytes.startsWith("\"New League\"\r\n\"New\"\r\n15\r\n12\r\n16\r\n2.5\r\n2\r\n\" Alpha \"\r\n\"Ann\"\r\n"
                                 "\"Beta\"\r\n\"Bob\"\r\n\"Quarterback\"\r\n\"QB\"\r\n\"3.5\"\r\n\"Kicker\"\r\n\"K*\"\r\n\"\"\r\n"))
        << bytes.left(200).toStdString();
    EXPECT_TRUE(QFileInfo(app.file("Data Files/Data")).isDir());
    EXPECT_TRUE(DefaultLeague.isEmpty());

    LoadLeagueSetup("New");
    EXPECT_EQ(League.LeagueName, "New League");
    EXPECT_EQ(NumTeams, 2);
    EXPECT_EQ(League.Teams[0].TeamName, " Alpha ");
    EXPECT_EQ(League.MaxInjuredReserve, 2);
    EXPECT_EQ(League.OffPositions[0].Maximum, 4);
    EXPECT_EQ(League.OffPositions[1].MapCode.str(), "QB  ");
    EXPECT_EQ(League.LeagueScoringFile, "Sc");
    EXPECT_TRUE(League.UseTeamCodeConversion);
    EXPECT_EQ(League.TeamCodes[0][1], "HBR");

    // checked, the league becomes the default league
    ASSERT_TRUE(saveSetupForm(f, true));
    EXPECT_EQ(DefaultLeague, "New");
}

TEST(SetupForm, SaveRefusalsWriteNothing) {
    struct Case {
        const char* what;
        void (*set)(SetupForm&);
        const char* title;
        const char* message;
    } cases[] = {
        {"blank ID", [](SetupForm& f) { f.leagueId = "   "; }, "Tallyforge", "Invalid LeagueID!"},
        {"ID with a path", [](SetupForm& f) { f.leagueId = "../Old"; }, "File Name Error", "../Old"},
        {"ID up", [](SetupForm& f) { f.leagueId = ".."; }, "File Name Error", ".."},
        {"scoring name", [](SetupForm& f) { f.scoringFile = "a/b"; }, "File Name Error", "a/b"},
        {"data directory", [](SetupForm& f) { f.dataDirectory = "..\\up"; }, "File Name Error", "..\\up"},
        // names the loader refuses because the files they name could not be written
        {"ID too long for its season file", [](SetupForm& f) { f.leagueId = QString(241, 'i'); }, "File Name Error",
         "iiii\" cannot be used"},
        {"scoring name too long", [](SetupForm& f) { f.scoringFile = QString(256, 's'); }, "File Name Error",
         "ssss\" cannot be used"},
        // IDs that would not load back as themselves
        {"ID with a double quote", [](SetupForm& f) { f.leagueId = "My \"Best\" League"; }, "Tallyforge",
         "Invalid LeagueID!\r\n\r\n\"My \"Best\" League\" would be read back from its setup file as \"My 'Best' League\""},
        {"ID outside the code page", [](SetupForm& f) { f.leagueId = QString::fromUtf8("Liga \xce\xa9"); }, "Tallyforge",
         "Invalid LeagueID!\r\n\r\n"},
        {"hidden ID", [](SetupForm& f) { f.leagueId = " .League"; }, "Tallyforge",
         "Invalid LeagueID!\r\n\r\nA League ID that begins with \".\" names a hidden file"},
        {"26 weeks", [](SetupForm& f) { f.numWeeks = "26"; }, "Tallyforge", "may not exceed 25"},
        {"25.5 weeks", [](SetupForm& f) { f.numWeeks = "25.5"; }, "Tallyforge", "may not exceed 25"},
        {"negative weeks", [](SetupForm& f) { f.numWeeks = "-1"; }, "Tallyforge", "may not be below 1"},
        {"no weeks", [](SetupForm& f) { f.numWeeks = ""; }, "Tallyforge", "must be a whole number"},
        {"a letter in the weeks", [](SetupForm& f) { f.numWeeks = "l6"; }, "Tallyforge", "must be a whole number"},
        {"maximum", [](SetupForm& f) { f.offense[0].maximum = "32768"; }, "Tallyforge", "offensive position row 1"},
    };
    for (const Case& c : cases) {
        TempAppDir app;
        FakeScreen fake;
        SetupForm f = smallForm();
        f.leagueId = "Old";
        app.write(kSetup + "Old", "old bytes");
        c.set(f);
        EXPECT_FALSE(saveSetupForm(f, true)) << c.what;
        ASSERT_EQ(fake.messages.size(), 1u) << c.what;
        EXPECT_EQ(fake.messages[0].title, c.title) << c.what;
        EXPECT_TRUE(fake.messages[0].text.contains(c.message)) << c.what;
        EXPECT_EQ(app.read(kSetup + "Old"), "old bytes") << c.what;
        EXPECT_EQ(QDir(app.file("Leagues/Setup")).entryList(QDir::Files | QDir::Hidden).size(), 1) << c.what;
        EXPECT_FALSE(QFile::exists(app.file("Leagues/Old"))) << c.what;
        EXPECT_TRUE(DefaultLeague.isEmpty()) << c.what;
    }
}

TEST(SetupForm, SaveKeepsTheSeasonLengthTheRostersWereSavedFor) {
    // Saved with other weeks, the league would not load its roster file, and
    // the next roster save would replace every roster in it.
    TempAppDir app;
    FakeScreen fake;
    copySampleLeague(app);
    const QByteArray before = app.read(kSetup + "Sample");
    SetupForm f;
    ASSERT_TRUE(loadSetupForm(QString("Sample"), f));
    f.numWeeks = "15";
    EXPECT_FALSE(saveSetupForm(f, false));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text,
              "The roster file\r\n" + app.file("Leagues/Rosters/Sample Roster") +
                  "\r\nholds the rosters of a season of 16 weeks: with 15 weeks the league would not load them."
                  "\r\n\r\nNothing was saved. Keep the number of weeks of that season, or move the roster file out "
                  "of the Rosters folder to start new rosters.");
    EXPECT_EQ(app.read(kSetup + "Sample"), before);

    // other teams are no other season; nor is another league with no rosters yet
    fake.messages.clear();
    f.numWeeks = "16";
    f.teams[8] = {"Newcomers", "Nia"};
    EXPECT_TRUE(saveSetupForm(f, false));
    f.leagueId = "Fresh";
    f.numWeeks = "15";
    EXPECT_TRUE(saveSetupForm(f, false));
    EXPECT_TRUE(fake.messages.empty());
}

TEST(SetupForm, SaveThatFailsKeepsTheOldFile) {
    TempAppDir app;
    FakeScreen fake;
    app.write(kSetup + "New", "old bytes");
    {
        Unwritable locked(app.file("Leagues/Setup"));
        if (!locked.works()) GTEST_SKIP() << "no folder can be made to refuse files here";
        EXPECT_FALSE(saveSetupForm(smallForm(), true));
    }
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, "File Error");
    EXPECT_TRUE(fake.messages[0].text.contains(app.file("Leagues/Setup/New")));
    EXPECT_EQ(app.read(kSetup + "New"), "old bytes");
    EXPECT_TRUE(DefaultLeague.isEmpty());
    EXPECT_EQ(fake.busyDepth, 0);
}

TEST(SetupForm, LoadFailuresLeaveTheForm) {
    TempAppDir app;
    FakeScreen fake;
    app.write(kSetup + "Broken", "\"L\"\r\n\"B\"\r\n1\r\n");
    struct Case {
        std::optional<QString> selected;
        const char* title;
        QString text;
    } cases[] = {
        {std::nullopt, "Tallyforge", "Cannot Find Setup File\r\n"},
        {QString(" "), "Tallyforge", "Cannot Find Setup File\r\n"},
        {QString("Gone"), "Tallyforge", "Cannot Find Setup File\r\n" + app.file("Leagues/Setup/Gone")},
        {QString("Broken"), "File Load Error", "The League Setup File cannot be loaded:\r\n" + app.file("Leagues/Setup/Broken")},
    };
    for (const Case& c : cases) {
        fake.messages.clear();
        SetupForm f = smallForm();
        EXPECT_FALSE(loadSetupForm(c.selected, f));
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].title, c.title);
        EXPECT_TRUE(fake.messages[0].text.startsWith(c.text)) << fake.messages[0].text.toStdString();
        EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
        EXPECT_EQ(f.leagueName, "  New League ");
        EXPECT_EQ(f.teams[0].first, "Alpha");
        EXPECT_EQ(f.leagueId, c.selected.value_or(" New "));
        EXPECT_EQ(fake.busyDepth, 0);
    }
}

TEST(SetupForm, LoadFillsTheFormAndLeavesTheModel) {
    TempAppDir app;
    FakeScreen fake;
    copySampleLeague(app);
    League.LeagueName = "Loaded Before";
    SetupForm f = smallForm();
    for (int t = 0; t < kMaxTeams; ++t) f.teams[t] = {"old", "old"};
    ASSERT_TRUE(loadSetupForm(QString("Sample"), f));
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(f.leagueName, "Sample League");
    EXPECT_EQ(f.numWeeks, "16");
    EXPECT_EQ(enteredTeams(f), 8);
    EXPECT_EQ(f.teams[8].first, "");
    EXPECT_EQ(f.teams[98].second, "");
    EXPECT_EQ(f.offense[6].code, "LF*");
    EXPECT_TRUE(f.headToHead);
    EXPECT_EQ(f.teamCodes[1].second, "LKS");
    EXPECT_EQ(League.LeagueName, "Loaded Before");
    EXPECT_EQ(fake.statuses.front(), "Loading League Setup File...");
    EXPECT_EQ(fake.lastStatus(), "Loaded Before");

    // unchanged, it saves back to the same bytes
    const QByteArray before = app.read(kSetup + "Sample");
    ASSERT_TRUE(saveSetupForm(f, false));
    EXPECT_EQ(app.read(kSetup + "Sample"), before);
}

TEST(SetupForm, OpensOnTheModel) {
    TempAppDir app;
    FakeScreen fake;
    loadSampleLeague(app);
    League.NumWeeks = 0;
    const SetupForm f = setupFormFromModel();
    EXPECT_EQ(f.numPlayers, "15");
    EXPECT_EQ(f.numWeeks, "");   // a 0 leaves the box empty
    EXPECT_EQ(f.teams[7].first, "Duncombe Drakes");
    EXPECT_EQ(f.teams[8].first, "");
    EXPECT_EQ(f.offense[0].description, QString("Catcher").leftJustified(25));
    EXPECT_EQ(f.offense[6].code, "LF  *");
    EXPECT_EQ(f.offense[6].maximum, "");   // a Maximum of 0 shows empty
    EXPECT_EQ(f.offense[0].maximum, "2");
    EXPECT_EQ(f.teamCodes[2].first, "MW");
}
