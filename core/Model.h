#pragma once
// The one in-memory picture of the loaded league and of the program's
// settings. Plain records, read and written in place by every subsystem.
#include <array>
#include <cstdint>
#include <vector>

#include <QString>
#include <QVariant>

#include "core/FixedText.h"

constexpr int kWeeks = 26;          // week tables 0..25, a season uses at most 25
constexpr int kMaxSeasonWeeks = 25;
constexpr int kPlays = 21;          // play tables 0..20, plays 0..19 used
constexpr int kUsedPlays = 20;
constexpr int kPositions = 21;      // position tables 0..20, rows 0..19 used
constexpr int kUsedPositions = 20;
constexpr int kRosterSlots = 101;   // roster slots 0..100
constexpr int kTeamCodeRows = 51;   // team-code pairs 0..49 used
constexpr int kUsedTeamCodes = 50;
constexpr int kEligibilityPositions = 41;  // 0..39 used
constexpr int kScheduleTeams = 15;
constexpr int kStyleSlots = 10;

enum RosterStatus : int16_t { Inactive = 0, Active = 1, InjuredReserve = 2, Cut = 3, Traded = 4 };

struct RosterSlot {
    FixedText<20> Name;
    int16_t ID = 0;                 // 0 marks an empty slot
    FixedText<4> Position;
    FixedText<4> ProTeam;
    std::array<int16_t, kWeeks> RecNo{};   // record number in the week's player file, 0 none
    std::array<int16_t, kWeeks> Status{};
    std::array<float, kWeeks> FP{};
};

struct TeamHistory {
    std::array<std::array<float, kPlays>, kWeeks> OffPlayFP{};
    std::array<std::array<float, kPlays>, kWeeks> DefPlayFP{};
    std::array<float, kWeeks> OffFP{};
    std::array<float, kWeeks> DefFP{};
    std::array<float, kWeeks> TotFP{};
    std::array<float, kWeeks> OffUnits{};
    std::array<float, kWeeks> DefUnits{};
    float OffUnitsTot = 0;
    float DefUnitsTot = 0;
    std::array<float, kPlays> OffPlaySeason{};
    std::array<float, kPlays> DefPlaySeason{};
    float OffSeasonFP = 0;
    float DefSeasonFP = 0;
    float SeasonFP = 0;
};

struct TeamRecord {
    QString TeamName;
    QString Manager;
    std::array<RosterSlot, kRosterSlots> Players{};
    TeamHistory History;
};

struct PositionRecord {
    FixedText<25> Description;
    FixedText<4> Code;
    FixedText<4> MapCode;
    int16_t Maximum = 0;
    // An alias counts as the position of its MapCode.
    bool isAlias() const { return Code != MapCode; }
};

struct LeagueRecord {
    QString LeagueName;
    QString LeagueID;
    int16_t RosterSize = 0;
    int16_t NumActivePlayers = 0;
    int16_t NumWeeks = 0;
    int16_t MaxInjuredReserve = 0;
    QString DataDirectory;
    QString LeagueDataFormatFile;
    QString LeagueScoringFile;
    std::vector<TeamRecord> Teams;           // 0..NumTeams, the last a spare
    std::array<PositionRecord, kPositions> OffPositions{};
    std::array<PositionRecord, kPositions> DefPositions{};
    bool HeadToHead = false;
    bool UseTeamCodeConversion = false;
    std::array<std::array<QString, 3>, kTeamCodeRows> TeamCodes{};
};

struct PlayRecord {
    FixedText<25> Name;
    FixedText<4> Code;
    float Value = 0;
};

struct ScoringRecord {
    QString LoadedScoringFile;
    QString OffUnitName;
    QString OffUnitCode;
    QString DefUnitName;
    QString DefUnitCode;
    std::array<PlayRecord, kPlays> OffPlays{};
    std::array<PlayRecord, kPlays> DefPlays{};
    bool InningsPitchedRule = false;
    float OffBenchFactor = 0;
    float DefBenchFactor = 0;
};

struct FieldSpec {
    int16_t Start = 0;   // first column from 1; below 1 means absent
    int16_t Length = 0;
    int16_t Play = 0;
};

struct FileLayout {
    FieldSpec PlayerName;
    FieldSpec PlayerID;
    FieldSpec Position;
    FieldSpec ProTeam;
    FieldSpec Units;
    std::array<FieldSpec, kPlays> Plays{};
};

struct EligibilityLayout {
    FieldSpec PlayerName;
    FieldSpec PlayerID;
    FieldSpec ProTeam;
    std::array<FieldSpec, kEligibilityPositions> Positions{};
};

struct DataFormatRecord {
    QString LoadedDataFormat;
    int16_t HeaderLines = 0;
    int16_t PositionMethod = 0;    // 0 read from file, 1 by eligibility, 2 O/D only
    std::array<QString, 5> FixedPositions{};   // Off 1, Def 1, Off 2, Def 2
    FileLayout WeeklyOff1, WeeklyDef1, STDOff1, STDDef1, WeeklyOff2, WeeklyDef2, STDOff2, STDDef2;
    EligibilityLayout EligibilityFormat;
};

struct PlayerIdentity {
    FixedText<20> Name;
    FixedText<5> ID;
    FixedText<4> ProTeam;
    FixedText<4> Position;
};

struct GridBlock {
    int16_t StartCol = 0, EndCol = 0, StartRow = 0, EndRow = 0;
};

// Global values of the model; all start empty, zero or false.
extern QString AppDir;
extern LeagueRecord League;
extern int16_t NumTeams;
extern std::vector<int16_t> PlayerCount;   // 0..NumTeams, the last a spare
extern ScoringRecord ScoringRules;
extern DataFormatRecord DataFormat;
extern std::array<std::array<int16_t, kWeeks>, kScheduleTeams> Schedule;
extern PlayerIdentity SelectedPlayer;
extern int16_t LastPlayerFileIndex;
extern GridBlock CopyExtent;

// Program settings kept in the model.
extern QString DefaultLeague;
extern QString TextEditor;
extern QString CommPath;
extern QString DownloadDirectory;
extern QString ZipPath;
extern QString EmailPath;
extern QString WebSiteAddress;

// Report style slots: slot k of all seven tables is the list style of one
// report window. A slot holds either the text the settings store returned
// or the typed value the window stored when it closed.
extern std::array<QVariant, kStyleSlots> ReportColor;
extern std::array<QVariant, kStyleSlots> ReportFontName;
extern std::array<QVariant, kStyleSlots> ReportFontBold;
extern std::array<QVariant, kStyleSlots> ReportFontItalic;
extern std::array<QVariant, kStyleSlots> ReportFontSize;
extern std::array<QVariant, kStyleSlots> ReportFontColor;
extern std::array<QVariant, kStyleSlots> ReportColWidth;

// Rebuilds Teams and PlayerCount empty with entries 0..teams.
void resetTeams(int16_t teams);

// Puts the whole model back to its start state (for tests and a fresh start).
void resetModel();
