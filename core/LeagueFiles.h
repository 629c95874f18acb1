#pragma once
// Readers and writers of the league's five text files. Each reads its whole
// file into a copy first and changes the model only when the part it
// requires read cleanly.
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "core/Model.h"

// League setup file "Leagues/Setup/<name>"; then the league's scoring, data
// format, roster and history files.
void LoadLeagueSetup(const QString& name);
// Whether loading a league would take the setup file `bytes` as it stands;
// when it would refuse a name in it (one that cannot name a file), that name.
bool setupFileLoads(const QByteArray& bytes, QString* refusedName = nullptr);
// Scoring file "Scoring/<name>".
void LoadScoringFile(const QString& name);
// Data format file "Data Format/<name>".
void LoadDataFormat(const QString& name);

QString rosterFilePath();    // Leagues/Rosters/<LeagueID> Roster
QString historyFilePath();   // Leagues/History Files/<LeagueID> History
// Leagues/<LeagueID> Update Journal: names the new roster and history files
// while the history update moves them into place.
QString updateJournalPath();

// The roster file's contents for a league of numTeams teams and numWeeks
// weeks: per team the slot count and the slots. Nothing, with the reason,
// when the file does not match those counts exactly.
struct RosterTeam {
    int16_t count = 0;
    std::array<RosterSlot, kRosterSlots> players{};
};
std::optional<std::vector<RosterTeam>> parseRosterFile(const QByteArray& bytes, int numTeams, int numWeeks,
                                                       QString* why = nullptr);
QByteArray formatRosterFile(const std::vector<RosterTeam>& teams, int numWeeks);

// The values of one team's week in the history file: twenty pairs of
// offensive and defensive play points, then the two units.
constexpr int kHistoryValuesPerWeek = 2 * kUsedPlays + 2;

// The history file's stored values (play points and units per week) for
// numTeams teams and numWeeks weeks; the computed totals are left zero.
std::optional<std::vector<TeamHistory>> parseHistoryFile(const QByteArray& bytes, int numTeams, int numWeeks,
                                                         QString* why = nullptr);
QByteArray formatHistoryFile(const std::vector<TeamHistory>& teams, int numWeeks);
// Sets the weekly and season totals of one team's history from its stored values.
void sumTeamHistory(TeamHistory& h, int numWeeks);

// One team's file contents into the model's team t (the team tables must
// hold t). putRosterTeam sets PlayerCount(t) and the slots in use; slots past
// the count and weeks past the season keep what they held. putTeamHistory
// sets the stored values (play points and units) of the season's weeks and
// leaves the totals to sumTeamHistory.
void putRosterTeam(int t, const RosterTeam& in, int numWeeks);
void putTeamHistory(int t, const TeamHistory& in, int numWeeks);

// Into and out of the model.
void LoadRosterFile();
bool SaveRosterFile();       // false (with a "File Error" message) when the write failed
void LoadLeagueHistory();
