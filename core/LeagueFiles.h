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
// The team count and weeks of the loaded league's setup file on disk
// ("Leagues/Setup/<LeagueID>"); nothing when it is missing or would not load.
// The roster and history files are written for these, so that the league,
// loaded again from its files, reads them.
struct LeagueCounts {
    int teams = 0;
    int weeks = 0;
};
std::optional<LeagueCounts> setupFileCounts();
QString setupFilePath();
// Whether loading a league would take the setup file `bytes` as it stands;
// when it would refuse a name in it (one that cannot name a file), that name.
bool setupFileLoads(const QByteArray& bytes, QString* refusedName = nullptr);
// Scoring file "Scoring/<name>".
void LoadScoringFile(const QString& name);
// Data format file "Data Format/<name>".
void LoadDataFormat(const QString& name);

QString rosterFilePath();    // Leagues/Rosters/<LeagueID> Roster
QString rosterFilePathOf(const QString& leagueId);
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
// The season lengths (0 to 25 weeks) for which the file reads as whole teams
// with at least one slot: one, for a roster file of some season.
std::vector<int> rosterFileSeasons(const QByteArray& bytes);
// The teams of a league of numTeams teams by their place in the file: a team
// past the file's last (one added since it was written) comes out empty, a
// team past the league's last (one it no longer has) is left out. A file of
// another team count is read so only when its slots line up for numWeeks
// weeks and no other length. Nothing, with the reason, when it does not read.
// `teamsInFile` tells how many teams the file itself holds.
std::optional<std::vector<RosterTeam>> readRosterTeams(const QByteArray& bytes, int numTeams, int numWeeks,
                                                       QString* why = nullptr, int* teamsInFile = nullptr);

// The values of one team's week in the history file: twenty pairs of
// offensive and defensive play points, then the two units.
constexpr int kHistoryValuesPerWeek = 2 * kUsedPlays + 2;

// The history file's stored values (play points and units per week) for
// numTeams teams and numWeeks weeks; the computed totals are left zero.
std::optional<std::vector<TeamHistory>> parseHistoryFile(const QByteArray& bytes, int numTeams, int numWeeks,
                                                         QString* why = nullptr);
QByteArray formatHistoryFile(const std::vector<TeamHistory>& teams, int numWeeks);
// As readRosterTeams, for the history file, given the teams the league's
// roster file holds (`rosterTeams`, nothing when it does not read for
// numWeeks). Its values have no form that tells teams and weeks apart: a file
// of another team count than numTeams is read by place only when the roster
// file has shown the season's weeks. A team past the roster file's teams has
// no history: the history there is of a team the league dropped.
std::optional<std::vector<TeamHistory>> readHistoryTeams(const QByteArray& bytes, int numTeams, int numWeeks,
                                                         std::optional<int> rosterTeams, QString* why = nullptr);
// Sets the weekly and season totals of one team's history from its stored values.
void sumTeamHistory(TeamHistory& h, int numWeeks);

// One team's file contents into the model's team t (the team tables must
// hold t). putRosterTeam sets PlayerCount(t) and the slots in use; slots past
// the count and weeks past the season keep what they held. putTeamHistory
// sets the stored values (play points and units) of the season's weeks and
// leaves the totals to sumTeamHistory.
void putRosterTeam(int t, const RosterTeam& in, int numWeeks);
void putTeamHistory(int t, const TeamHistory& in, int numWeeks);

// Into and out of the model. SaveRosterFile gives false (with a "File
// Error" message) when the write failed, and writes nothing while a history
// update that was cut off is not complete.
void LoadRosterFile();
bool SaveRosterFile();
void LoadLeagueHistory();
// LoadRosterFile and then LoadLeagueHistory, with the roster file read once.
void LoadRosterAndHistory();
// LoadLeagueHistory where the roster file is known to read, exactly, as the
// rosters of the league's teams and weeks (it was written so a moment ago):
// it is not read again to learn that.
void LoadLeagueHistoryBesideItsRosters();

// When the roster file `bytes` does not read as the rosters of a league of
// numTeams teams and numWeeks weeks but holds rosters of another season
// length, that season as the messages name it ("a season of 16 weeks",
// "another season length"): saved or set up for these counts, they would be
// lost.
std::optional<QString> rostersOfAnotherSeason(const QByteArray& bytes, int numTeams, int numWeeks);

// Whether a roster file written from the model now is one that the league,
// loaded again from its files, reads, and one that keeps the rosters the file
// on disk holds: the team count and weeks in memory are those of the setup
// file on disk (when there is one), and the roster file on disk is not one of
// another season length. When not, a message says why and what to do.
bool rosterFileMayBeWritten();

// Completes a history update that was cut off while it moved the new roster
// and history files into place (its journal left behind) and, when there was
// one, takes both files into the model, so that what is saved next starts
// from them. False, after a "File Error" message, when it cannot be
// completed: nothing may then be written over either file.
bool completeCutOffUpdate();
