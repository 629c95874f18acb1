#include "core/LeagueFiles.h"

#include <algorithm>
#include <optional>

#include <QFile>
#include <QFileInfo>

#include "core/AtomicSave.h"
#include "core/JournalSave.h"
#include "core/LeagueText.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Screen.h"
#include "core/LeagueFileTexts.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A name from a league file may be empty (it then names its folder, which is
// no file, and the reader reports the file as missing); anything else must be
// one plain path component, so that no file outside the program directory is
// ever read or created.
// A name of blanks only is no name: it would create a folder of blanks.
bool isSafeName(const QString& name) { return name.isEmpty() || isPlainName(name); }

// The longest name a file system takes, in bytes as the name is stored.
constexpr int kMaxNameBytes = 255;
bool fitsNameLimit(const QString& name) { return QFile::encodeName(name).size() <= kMaxNameBytes; }

// The league ID names the league's files: its setup file as it stands, and
// the roster, history, update journal and player files with these endings.
// The longest of them must fit the file system's name limit, or those
// files could never be written or read.
bool leagueIdFits(const QString& id) { return fitsNameLimit(id + QStringLiteral(" Season To Date")) &&
                                              fitsNameLimit(id + QStringLiteral(" Update Journal")); }

// The path of `name` in a sub-folder of the program directory; an empty name
// gives the folder itself.
QString filePathIn(const QString& subFolder, const QString& name) {
    if (name.isEmpty()) return appPath(subFolder) + QLatin1Char('/');
    return leaguePath(subFolder, name);
}

void refuseName(const QString& what, const QString& path, const QString& value) {
    showMessage(what + kCrLf + path + kCrLf + kCrLf + QStringLiteral("holds the name \"") + value +
                    QStringLiteral("\", which cannot be used as a file or folder name."),
                QStringLiteral("File Name Error"), Icon::Exclamation, Buttons::Ok);
}

void missingSetupMessage(const QString& path) {
    showMessage(QStringLiteral("Cannot Find Setup File") + kCrLf + path + kCrLf + kCrLf +
                    QStringLiteral("It will be necessary to load a valid League Setup File") + kCrLf +
                    QStringLiteral("or build a new one..."),
                appTitle(), Icon::Exclamation, Buttons::Ok);
}

// ---- league setup file ------------------------------------------------------

struct SetupFile {
    LeagueRecord league;      // everything but the teams
    int16_t numTeams = 0;
    std::vector<std::pair<QString, QString>> teams;   // name, manager
};

enum class SetupResult { Ok, Damaged, BadName };

// The number a text holds, as a 16-bit integer rounded half to even;
// nothing when the text holds no number or one out of range.
std::optional<int16_t> heldInt16(const QString& text) {
    const auto v = numberValue(text);
    return v ? toInt16(*v) : std::nullopt;
}

// The file is walked by the same reader as the setup editor's Load Setup;
// loading a league then asks more of it than the editor does: numbers in
// the four number items, Maximum cells in the 16-bit range, a season the
// week tables hold and names that can name files.
SetupResult readSetup(LeagueTextReader& r, SetupFile& f, QString* badValue) {
    const auto s = parseSetupTexts(r);
    if (!s) return SetupResult::Damaged;
    LeagueRecord& L = f.league;
    L.LeagueName = s->leagueName;
    L.LeagueID = s->leagueId;
    const std::pair<const QString*, int16_t*> numbers[] = {{&s->rosterSize, &L.RosterSize},
                                                           {&s->activePlayers, &L.NumActivePlayers},
                                                           {&s->weeks, &L.NumWeeks},
                                                           {&s->maxInjuredReserve, &L.MaxInjuredReserve}};
    for (const auto& [text, field] : numbers) {
        const auto n = heldInt16(*text);
        if (!n) return SetupResult::Damaged;
        *field = *n;
    }
    // the week tables hold 26 weeks; a season has at most 25
    if (L.NumWeeks < 0 || L.NumWeeks > kMaxSeasonWeeks) return SetupResult::Damaged;
    f.numTeams = static_cast<int16_t>(s->teams.size());
    f.teams = s->teams;
    // An alias row (code with a star) counts as the last unstarred code read
    // before it, carried on from the offensive rows into the defensive ones.
    QString remembered;
    const std::pair<const std::array<SetupPositionTexts, kUsedPositions>*, std::array<PositionRecord, kPositions>*>
        tables[] = {{&s->offense, &L.OffPositions}, {&s->defense, &L.DefPositions}};
    for (const auto& [rows, table] : tables) {
        for (int k = 0; k < kUsedPositions; ++k) {
            const SetupPositionTexts& row = (*rows)[k];
            PositionRecord& pos = (*table)[k];
            pos.Description = row.description;
            if (row.code.endsWith(QLatin1Char('*'))) {
                pos.Code = row.code.left(row.code.size() - 1);
                pos.MapCode = remembered;
            } else {
                pos.Code = row.code;
                pos.MapCode = row.code;
                remembered = row.code;
            }
            const auto maximum = toInt16(leadingValue(row.maximum));
            if (!maximum) return SetupResult::Damaged;
            pos.Maximum = *maximum;
        }
    }
    L.LeagueScoringFile = s->scoringFile;
    L.DataDirectory = s->dataDirectory;
    L.LeagueDataFormatFile = s->dataFormatFile;

    for (const QString* name : {&L.LeagueID, &L.LeagueScoringFile, &L.DataDirectory, &L.LeagueDataFormatFile}) {
        // the league ID names the league's files, so it cannot be empty
        const bool ok = name == &L.LeagueID ? isPlainName(*name) && leagueIdFits(*name)
                                            : isSafeName(*name) && fitsNameLimit(*name);
        if (!ok) {
            if (badValue) *badValue = *name;
            return SetupResult::BadName;
        }
    }

    // The optional tail: a file without it, or with a damaged one, reads as
    // no head-to-head, no conversion and no team codes.
    L.HeadToHead = s->headToHead;
    L.UseTeamCodeConversion = s->teamCodeConversion;
    for (int i = 0; i < kUsedTeamCodes; ++i) {
        L.TeamCodes[i][0] = s->teamCodes[i].first;
        L.TeamCodes[i][1] = s->teamCodes[i].second;
    }
    return SetupResult::Ok;
}

// ---- roster and history -------------------------------------------------------

// Nothing but line ends and blanks left: the file has been read whole.
bool onlyBlanksLeft(LeagueTextReader& r) {
    while (!r.atEnd()) {
        QString rest;
        if (!r.text(rest)) return true;
        if (!rest.trimmed().isEmpty()) return false;
    }
    return true;
}

void setWhy(QString* why, const QString& text) {
    if (why) *why = text;
}

bool readFloat(LeagueTextReader& r, float& out) {
    double v = 0;
    if (!r.number(v)) return false;
    out = static_cast<float>(v);
    return true;
}

void fileError(const QString& what, const QString& path, const QString& why) {
    showMessage(what + kCrLf + path + kCrLf + kCrLf + why, QStringLiteral("File Error"), Icon::Exclamation,
                Buttons::Ok);
}

// The league ID names these files; one that cannot be part of a file name
// names no file.
bool leagueIdUsable() { return isPlainName(League.LeagueID); }

int clampWeeks(int numWeeks) { return numWeeks < 0 ? 0 : (numWeeks > kWeeks ? kWeeks : numWeeks); }

void ensureTeamTables() {
    const size_t want = static_cast<size_t>(NumTeams < 0 ? 0 : NumTeams) + 1;
    if (League.Teams.size() < want) League.Teams.resize(want);
    if (PlayerCount.size() < want) PlayerCount.resize(want, 0);
}

// The frame the roster and the history file share: nothing happens when the
// league ID names no file or the file is missing; a file that cannot be read
// or does not match the league's weeks is reported and changes nothing;
// otherwise `put` takes each team's contents into the model, a team the file
// does not hold (one added since it was written) with empty contents.
// True when the file was taken into the model.
template <class Parse, class Put>
bool loadSeasonFile(QString (*pathOf)(), const QString& fileName, Parse parse, Put put) {
    if (!leagueIdUsable()) return false;
    const QString path = pathOf();
    if (!FileExists(path)) return false;
    BusyScope busy;
    QString error;
    const auto bytes = readWholeFile(path, &error);
    if (!bytes) {
        fileError(QStringLiteral("Cannot read the ") + fileName, path, error);
        return false;
    }
    QString why;
    const auto teams = parse(*bytes, &why);
    if (!teams) {
        fileError(QStringLiteral("The ") + fileName, path,
                  why + kCrLf + QStringLiteral("It does not match this league's teams and weeks and was not loaded."));
        return false;
    }
    ensureTeamTables();
    for (size_t t = 0; t < teams->size(); ++t) put(static_cast<int>(t), (*teams)[t], League.NumWeeks);
    return true;
}

}  // namespace

// ---- roster file --------------------------------------------------------------

QString rosterFilePathOf(const QString& leagueId) {
    return leaguePath(QStringLiteral("\\Leagues\\Rosters"), leagueId + QStringLiteral(" Roster"));
}

QString rosterFilePath() { return rosterFilePathOf(League.LeagueID); }

QString historyFilePath() {
    return leaguePath(QStringLiteral("\\Leagues\\History Files"), League.LeagueID + QStringLiteral(" History"));
}

QString updateJournalPath() {
    return leaguePath(QStringLiteral("\\Leagues"), League.LeagueID + QStringLiteral(" Update Journal"));
}

namespace {

// One team's block of a roster file: its slot count, then its slots.
bool readRosterTeam(LeagueTextReader& r, RosterTeam& team, int weeks, size_t t, QString* why) {
    const auto where = [t] { return QStringLiteral("team %1").arg(t + 1); };
    if (!r.int16(team.count)) {
        setWhy(why, QStringLiteral("The slot count of %1 is missing or no number.").arg(where()));
        return false;
    }
    if (team.count < 0 || team.count > kRosterSlots) {
        setWhy(why, QStringLiteral("The slot count of %1 is %2; a team holds 0 to %3 slots.")
                        .arg(where()).arg(team.count).arg(kRosterSlots));
        return false;
    }
    for (int j = 0; j < team.count; ++j) {
        RosterSlot& s = team.players[j];
        bool ok = r.text(s.Name) && r.int16(s.ID) && r.text(s.Position) && r.text(s.ProTeam);
        for (int w = 0; ok && w < weeks; ++w)
            ok = r.int16(s.RecNo[w]) && r.int16(s.Status[w]) && readFloat(r, s.FP[w]);
        if (!ok) {
            setWhy(why, QStringLiteral("Slot %1 of %2 ends early or holds a value that is no number.")
                            .arg(j + 1).arg(where()));
            return false;
        }
    }
    return true;
}

// Nothing but blanks left, without reading on.
bool endsHere(const LeagueTextReader& r) {
    LeagueTextReader rest = r;
    return onlyBlanksLeft(rest);
}

template <class Team>
std::vector<Team> fittedTo(std::vector<Team> teams, int numTeams) {
    teams.resize(static_cast<size_t>(numTeams < 0 ? 0 : numTeams));
    return teams;
}

// Exactly numTeams teams, each read by readTeam(reader, team, its index,
// why), and nothing but blanks after them.
template <class Team, class ReadTeam>
std::optional<std::vector<Team>> readTeamsExactly(const QByteArray& bytes, int numTeams, ReadTeam readTeam,
                                                  QString* why) {
    LeagueTextReader r(bytes);
    std::vector<Team> teams(static_cast<size_t>(numTeams < 0 ? 0 : numTeams));
    for (size_t t = 0; t < teams.size(); ++t)
        if (!readTeam(r, teams[t], t, why)) return std::nullopt;
    if (!onlyBlanksLeft(r)) {
        setWhy(why, QStringLiteral("Values are left over after the last team."));
        return std::nullopt;
    }
    return teams;
}

// Every whole team the file holds, each read by readTeam, at most as many
// as a league can have.
template <class Team, class ReadTeam>
std::optional<std::vector<Team>> readEveryTeam(const QByteArray& bytes, ReadTeam readTeam, QString* why) {
    LeagueTextReader r(bytes);
    std::vector<Team> teams;
    while (!endsHere(r)) {
        if (teams.size() == static_cast<size_t>(kMaxTeams)) {
            setWhy(why, QStringLiteral("Values are left over after the last team a league can have."));
            return std::nullopt;
        }
        teams.emplace_back();
        if (!readTeam(r, teams.back(), teams.size() - 1, why)) return std::nullopt;
    }
    return teams;
}

// The reader of one team of a season's weeks, for the two above.
template <class Team>
auto teamOfWeeks(bool (*readTeam)(LeagueTextReader&, Team&, int, size_t, QString*), int numWeeks) {
    const int weeks = clampWeeks(numWeeks);
    return [readTeam, weeks](LeagueTextReader& r, Team& team, size_t t, QString* why) {
        return readTeam(r, team, weeks, t, why);
    };
}

// Every team the file holds, as whole teams of numWeeks weeks (at most 99).
std::optional<std::vector<RosterTeam>> parseRosterTeams(const QByteArray& bytes, int numWeeks, QString* why = nullptr) {
    return readEveryTeam<RosterTeam>(bytes, teamOfWeeks(readRosterTeam, numWeeks), why);
}

}  // namespace

std::optional<std::vector<RosterTeam>> parseRosterFile(const QByteArray& bytes, int numTeams, int numWeeks,
                                                       QString* why) {
    return readTeamsExactly<RosterTeam>(bytes, numTeams, teamOfWeeks(readRosterTeam, numWeeks), why);
}

std::vector<int> rosterFileSeasons(const QByteArray& bytes) {
    std::vector<int> seasons;
    for (int w = 0; w <= kMaxSeasonWeeks; ++w) {
        const auto teams = parseRosterTeams(bytes, w);
        if (!teams) continue;
        bool anySlot = false;
        for (const RosterTeam& t : *teams) anySlot = anySlot || t.count > 0;
        if (anySlot) seasons.push_back(w);
    }
    return seasons;
}

std::optional<QString> rostersOfAnotherSeason(const QByteArray& bytes, int numTeams, int numWeeks) {
    if (readRosterTeams(bytes, numTeams, numWeeks)) return std::nullopt;
    const std::vector<int> seasons = rosterFileSeasons(bytes);
    if (seasons.empty()) return std::nullopt;
    return seasons.size() == 1 ? QStringLiteral("a season of %1 weeks").arg(seasons.front())
                               : QStringLiteral("another season length");
}

std::optional<std::vector<RosterTeam>> readRosterTeams(const QByteArray& bytes, int numTeams, int numWeeks,
                                                       QString* why, int* teamsInFile) {
    if (auto exact = parseRosterFile(bytes, numTeams, numWeeks, why)) {
        if (teamsInFile) *teamsInFile = numTeams < 0 ? 0 : numTeams;
        return exact;
    }
    // Read by place only when the file's slots line up for this season
    // length and no other: zeros of a longer season can read as teams
    // without slots of a shorter one. A file without slots reads for any.
    const std::vector<int> seasons = rosterFileSeasons(bytes);
    if (!seasons.empty() && seasons != std::vector<int>{clampWeeks(numWeeks)}) {
        setWhy(why, seasons.size() == 1
                        ? QStringLiteral("It holds the rosters of a season of %1 weeks.").arg(seasons.front())
                        : QStringLiteral("Its slots do not tell the season length they were written for."));
        return std::nullopt;
    }
    auto teams = parseRosterTeams(bytes, numWeeks, why);
    if (!teams) return std::nullopt;
    if (teamsInFile) *teamsInFile = static_cast<int>(teams->size());
    return fittedTo(std::move(*teams), numTeams);
}

QByteArray formatRosterFile(const std::vector<RosterTeam>& teams, int numWeeks) {
    LeagueTextWriter w;
    const int weeks = clampWeeks(numWeeks);
    const auto slotsOf = [](const RosterTeam& team) {
        return team.count < 0 ? 0 : (team.count > kRosterSlots ? kRosterSlots : team.count);
    };
    // The longest file these slots can give, so that the text is written
    // into one buffer.
    qsizetype slotCount = 0;
    for (const RosterTeam& team : teams) slotCount += slotsOf(team);
    // the three texts, each with its quotes and line end
    constexpr int kTextLines = decltype(RosterSlot::Name)::width() + decltype(RosterSlot::Position)::width() +
                               decltype(RosterSlot::ProTeam)::width() + 3 * 4;
    const qsizetype perSlot = kTextLines + LeagueTextWriter::kMaxIntegerLine +
                              weeks * (2 * LeagueTextWriter::kMaxIntegerLine + LeagueTextWriter::kMaxSingleLine);
    w.reserve(static_cast<qsizetype>(teams.size()) * LeagueTextWriter::kMaxIntegerLine + slotCount * perSlot);
    for (const RosterTeam& team : teams) {
        const int count = slotsOf(team);
        w.integer(count);
        for (int j = 0; j < count; ++j) {
            const RosterSlot& s = team.players[j];
            w.text(s.Name);
            w.integer(s.ID);
            w.text(s.Position);
            w.text(s.ProTeam);
            for (int k = 0; k < weeks; ++k) {
                w.integer(s.RecNo[k]);
                w.integer(s.Status[k]);
                w.single(s.FP[k]);
            }
        }
    }
    return w.bytes();
}

void putRosterTeam(int t, const RosterTeam& in, int numWeeks) {
    const int weeks = clampWeeks(numWeeks);
    PlayerCount[static_cast<size_t>(t)] = in.count;
    for (int j = 0; j < in.count; ++j) {
        RosterSlot& s = League.Teams[static_cast<size_t>(t)].Players[static_cast<size_t>(j)];
        const RosterSlot& n = in.players[static_cast<size_t>(j)];
        s.Name = n.Name;
        s.ID = n.ID;
        s.Position = n.Position;
        s.ProTeam = n.ProTeam;
        for (int w = 0; w < weeks; ++w) {
            s.RecNo[w] = n.RecNo[w];
            s.Status[w] = n.Status[w];
            s.FP[w] = n.FP[w];
        }
    }
}

namespace {
// The roster file into the model; the teams the file holds, when it was taken.
std::optional<int> loadRosterFile() {
    int inFile = 0;
    const bool loaded = loadSeasonFile(rosterFilePath, QStringLiteral("Roster File"),
                                       [&inFile](const QByteArray& bytes, QString* why) {
                                           return readRosterTeams(bytes, NumTeams, League.NumWeeks, why, &inFile);
                                       },
                                       putRosterTeam);
    return loaded ? std::optional<int>(inFile) : std::nullopt;
}
}  // namespace

void LoadRosterFile() { loadRosterFile(); }

bool SaveRosterFile() {
    const QString path = rosterFilePath();
    if (!leagueIdUsable()) {
        fileError(QStringLiteral("Cannot write the Roster File"), path,
                  QStringLiteral("The League ID cannot be used as a file name."));
        return false;
    }
    if (!rosterFileMayBeWritten()) return false;
    // The rosters in memory are older than the cut-off update's: written
    // over its roster they would leave its history beside another roster.
    if (QFileInfo::exists(updateJournalPath())) {
        fileError(QStringLiteral("Cannot write the Roster File"), path,
                  QStringLiteral("A history update that was cut off is not yet complete."));
        return false;
    }
    BusyScope busy;
    std::vector<RosterTeam> teams(static_cast<size_t>(NumTeams < 0 ? 0 : NumTeams));
    ensureTeamTables();
    for (size_t t = 0; t < teams.size(); ++t) {
        teams[t].count = PlayerCount[t];
        teams[t].players = League.Teams[t].Players;
    }
    QString error;
    if (!saveWholeFile(path, formatRosterFile(teams, League.NumWeeks), &error)) {
        fileError(QStringLiteral("Cannot write the Roster File"), path, error);
        return false;
    }
    return true;
}

// ---- history file -------------------------------------------------------------

namespace {

bool readHistoryTeam(LeagueTextReader& r, TeamHistory& h, int weeks, size_t t, QString* why) {
    for (int w = 0; w < weeks; ++w) {
        bool ok = true;
        for (int p = 0; ok && p < kUsedPlays; ++p)
            ok = readFloat(r, h.OffPlayFP[w][p]) && readFloat(r, h.DefPlayFP[w][p]);
        ok = ok && readFloat(r, h.OffUnits[w]) && readFloat(r, h.DefUnits[w]);
        if (!ok) {
            setWhy(why, QStringLiteral("Week %1 of team %2 ends early or holds a value that is no number.")
                            .arg(w + 1).arg(t + 1));
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::vector<TeamHistory>> parseHistoryFile(const QByteArray& bytes, int numTeams, int numWeeks,
                                                         QString* why) {
    return readTeamsExactly<TeamHistory>(bytes, numTeams, teamOfWeeks(readHistoryTeam, numWeeks), why);
}

std::optional<std::vector<TeamHistory>> readHistoryTeams(const QByteArray& bytes, int numTeams, int numWeeks,
                                                         std::optional<int> rosterTeams, QString* why) {
    auto teams = parseHistoryFile(bytes, numTeams, numWeeks, why);
    const int weeks = clampWeeks(numWeeks);
    if (!rosterTeams) return teams;
    if (!teams && weeks > 0) {
        // As many whole teams of the season's weeks as the file holds.
        auto all = readEveryTeam<TeamHistory>(bytes, teamOfWeeks(readHistoryTeam, weeks), nullptr);
        if (!all) return std::nullopt;
        teams = fittedTo(std::move(*all), numTeams);
    }
    if (!teams) return std::nullopt;
    // The history of a team that the roster file no longer holds belongs to
    // a team the league has dropped, not to one added in its place since.
    for (size_t t = static_cast<size_t>(std::max(*rosterTeams, 0)); t < teams->size(); ++t) (*teams)[t] = TeamHistory{};
    return teams;
}

QByteArray formatHistoryFile(const std::vector<TeamHistory>& teams, int numWeeks) {
    LeagueTextWriter out;
    const int weeks = clampWeeks(numWeeks);
    out.reserve(static_cast<qsizetype>(teams.size()) * weeks * kHistoryValuesPerWeek * LeagueTextWriter::kMaxSingleLine);
    for (const TeamHistory& h : teams) {
        for (int w = 0; w < weeks; ++w) {
            for (int p = 0; p < kUsedPlays; ++p) {
                out.single(h.OffPlayFP[w][p]);
                out.single(h.DefPlayFP[w][p]);
            }
            out.single(h.OffUnits[w]);
            out.single(h.DefUnits[w]);
        }
    }
    return out.bytes();
}

void sumTeamHistory(TeamHistory& h, int numWeeks) {
    const int weeks = clampWeeks(numWeeks);
    for (int w = 0; w < weeks; ++w) {
        h.OffFP[w] = 0;
        h.DefFP[w] = 0;
        for (int p = 0; p < kUsedPlays; ++p) {
            h.OffFP[w] += h.OffPlayFP[w][p];
            h.DefFP[w] += h.DefPlayFP[w][p];
        }
        h.TotFP[w] = h.OffFP[w] + h.DefFP[w];
    }
    h.OffSeasonFP = 0;
    h.DefSeasonFP = 0;
    for (int p = 0; p < kUsedPlays; ++p) {
        float off = 0, def = 0;
        for (int w = 0; w < weeks; ++w) {
            off += h.OffPlayFP[w][p];
            def += h.DefPlayFP[w][p];
        }
        h.OffPlaySeason[p] = off;
        h.DefPlaySeason[p] = def;
        h.OffSeasonFP += off;
        h.DefSeasonFP += def;
    }
    h.SeasonFP = h.OffSeasonFP + h.DefSeasonFP;
    float offUnits = 0, defUnits = 0;
    for (int w = 0; w < weeks; ++w) {
        offUnits += h.OffUnits[w];
        defUnits += h.DefUnits[w];
    }
    h.OffUnitsTot = offUnits;
    h.DefUnitsTot = defUnits;
}

void putTeamHistory(int t, const TeamHistory& in, int numWeeks) {
    const int weeks = clampWeeks(numWeeks);
    TeamHistory& h = League.Teams[static_cast<size_t>(t)].History;
    for (int w = 0; w < weeks; ++w) {
        for (int p = 0; p < kUsedPlays; ++p) {
            h.OffPlayFP[w][p] = in.OffPlayFP[w][p];
            h.DefPlayFP[w][p] = in.DefPlayFP[w][p];
        }
        h.OffUnits[w] = in.OffUnits[w];
        h.DefUnits[w] = in.DefUnits[w];
    }
}

namespace {
// The teams the roster file holds, when it reads for the league's weeks.
std::optional<int> rosterFileTeams() {
    if (!leagueIdUsable()) return std::nullopt;
    const auto bytes = readWholeFile(rosterFilePath());
    int teams = 0;
    if (!bytes || !readRosterTeams(*bytes, NumTeams, League.NumWeeks, nullptr, &teams)) return std::nullopt;
    return teams;
}

// The history file into the model, given the teams the roster file holds.
void loadLeagueHistory(std::optional<int> rosterTeams) {
    loadSeasonFile(historyFilePath, QStringLiteral("League History File"),
                   [rosterTeams](const QByteArray& bytes, QString* why) {
                       return readHistoryTeams(bytes, NumTeams, League.NumWeeks, rosterTeams, why);
                   },
                   [](int t, const TeamHistory& in, int weeks) {
                       putTeamHistory(t, in, weeks);
                       sumTeamHistory(League.Teams[static_cast<size_t>(t)].History, weeks);
                   });
}
}  // namespace

void LoadLeagueHistory() { loadLeagueHistory(rosterFileTeams()); }

void LoadRosterAndHistory() { loadLeagueHistory(loadRosterFile()); }

void LoadLeagueHistoryBesideItsRosters() { loadLeagueHistory(std::max<int>(NumTeams, 0)); }

bool rosterFileMayBeWritten() {
    const QString kWhatToDo = QStringLiteral("Nothing was saved. ");
    if (const auto disk = setupFileCounts(); disk && (disk->teams != NumTeams || disk->weeks != League.NumWeeks)) {
        showMessage(QStringLiteral("The league in memory has %1 teams and %2 weeks, but its setup file")
                            .arg(NumTeams)
                            .arg(League.NumWeeks) +
                        kCrLf + setupFilePath() + kCrLf +
                        QStringLiteral("has %1 teams and %2 weeks: the league loaded from it would not read a roster "
                                       "file saved now, or would lose rosters that it holds.")
                            .arg(disk->teams)
                            .arg(disk->weeks) +
                        kCrLf + kCrLf + kWhatToDo +
                        QStringLiteral("Save the league setup first (League Setup, \"Save Setup\"), or load the "
                                       "league again, and then save the rosters."),
                    appTitle(), Icon::Exclamation, Buttons::Ok);
        return false;
    }
    // A roster file that the league does not read while it holds rosters of
    // another season length: written over, they would be gone. (A file that
    // reads as no roster file at all holds nothing to keep.)
    const QString path = rosterFilePath();
    if (!leagueIdUsable() || !FileExists(path)) return true;
    const auto bytes = readWholeFile(path);
    const auto season = bytes ? rostersOfAnotherSeason(*bytes, NumTeams, League.NumWeeks) : std::nullopt;
    if (!season) return true;
    showMessage(QStringLiteral("The roster file") + kCrLf + path + kCrLf +
                    QStringLiteral("holds the rosters of %1, and the league has %2 weeks: saved now, the rosters it "
                                   "holds would be lost.")
                        .arg(*season)
                        .arg(League.NumWeeks) +
                    kCrLf + kCrLf + kWhatToDo +
                    QStringLiteral("Load the league with the setup of that season to keep these rosters, or move the "
                                   "roster file out of the Rosters folder to start new ones."),
                appTitle(), Icon::Exclamation, Buttons::Ok);
    return false;
}

namespace {
// Completes a history update that was cut off, if one was, and then takes
// the roster and history files into the model; when it cannot be completed,
// says so and what was left undone.
bool completeJournalThenLoad(const QString& leftUndone) {
    QString failedPath, why;
    if (!completeJournal(updateJournalPath(), &failedPath, &why)) {
        fileError(QStringLiteral("An interrupted history update cannot be completed:"), failedPath,
                  why + kCrLf + leftUndone);
        return false;
    }
    LoadRosterAndHistory();
    return true;
}
}  // namespace

bool completeCutOffUpdate() {
    if (!leagueIdUsable()) return true;
    if (!QFileInfo::exists(updateJournalPath())) return true;
    return completeJournalThenLoad(QStringLiteral("No file was written."));
}

// ---- scoring and data format files -------------------------------------------

namespace {

// The frame the scoring and the data format file share: the file `name` in
// its folder, read by `read`. A name that cannot be part of a path and a
// missing file show `missingText` with the path; a file that cannot be read
// or that `read` refuses (false, with why) shows the same, or, given the
// file's `damagedWhat`, says that it cannot be loaded and why. The model
// keeps what it held.
template <class Read>
void loadNamedFile(const QString& subFolder, const QString& name, const QString& missingText,
                   const QString& damagedWhat, Read read) {
    const QString path = filePathIn(subFolder, name);
    if (!isSafeName(name) || !FileExists(path)) {
        showMessage(missingText + kCrLf + path, appTitle(), Icon::Exclamation, Buttons::Ok);
        return;
    }
    BusyScope busy;
    QString why = QStringLiteral("The file cannot be read.");
    auto reader = LeagueTextReader::open(path);
    if (reader && read(*reader, &why)) return;
    if (damagedWhat.isEmpty())
        showMessage(missingText + kCrLf + path, appTitle(), Icon::Exclamation, Buttons::Ok);
    else
        showMessage(QStringLiteral("The ") + damagedWhat + QStringLiteral(" cannot be loaded:") + kCrLf + path +
                        kCrLf + kCrLf + why,
                    QStringLiteral("File Load Error"), Icon::Exclamation, Buttons::Ok);
}

// The scoring file into ScoringRules; false, with ScoringRules unchanged, when
// the file breaks off before its bench factors.
bool readScoring(LeagueTextReader& r, QString* why) {
    const auto texts = parseScoringTexts(r, why);
    if (!texts) return false;
    scoringFromTexts(*texts, ScoringRules);
    return true;
}

// The data format file `name` into DataFormat; false, with DataFormat
// unchanged and why, when the file breaks off or holds a number out of range.
bool readDataFormat(LeagueTextReader& r, const QString& name, QString* why) {
    const auto texts = parseDataFormatTexts(r, why);
    if (!texts) return false;
    DataFormatRecord d = DataFormat;
    d.LoadedDataFormat = name;
    int refused = 0;
    if (!dataFormatFromTexts(*texts, d, &refused)) {
        if (why) *why = QStringLiteral("Line %1 holds a number outside -32768 to 32767.").arg(refused + 1);
        return false;
    }
    DataFormat = d;
    return true;
}

}  // namespace

void LoadScoringFile(const QString& name) {
    ScoringRules.LoadedScoringFile = name;
    loadNamedFile(QStringLiteral("\\Scoring"), name, QStringLiteral("Cannot Find Scoring File"), QString(),
                  readScoring);
}

void LoadDataFormat(const QString& name) {
    loadNamedFile(QStringLiteral("\\Data Format"), name, QStringLiteral("Cannot Find Data Format File"),
                  QStringLiteral("Data Format File"),
                  [&name](LeagueTextReader& r, QString* why) { return readDataFormat(r, name, why); });
}

// ---- loading a league -----------------------------------------------------------

std::optional<LeagueCounts> setupFileCounts() {
    if (!leagueIdUsable()) return std::nullopt;
    const QString path = setupFilePath();
    if (!FileExists(path)) return std::nullopt;
    auto reader = LeagueTextReader::open(path);
    SetupFile file;
    if (!reader || readSetup(*reader, file, nullptr) != SetupResult::Ok) return std::nullopt;
    return LeagueCounts{file.numTeams, file.league.NumWeeks};
}

QString setupFilePath() { return filePathIn(QStringLiteral("\\Leagues\\Setup"), League.LeagueID); }

bool setupFileLoads(const QByteArray& bytes, QString* refusedName) {
    LeagueTextReader r(bytes);
    SetupFile file;
    QString bad;
    const SetupResult result = readSetup(r, file, &bad);
    if (refusedName) *refusedName = result == SetupResult::BadName ? bad : QString();
    return result == SetupResult::Ok;
}

void LoadLeagueSetup(const QString& name) {
    std::optional<BusyScope> busy;
    busy.emplace();
    ProcessEvents(1);
    screen().status(QStringLiteral("Loading League Setup File..."));
    // every way out before the league is replaced shows the previous league
    const auto giveUp = [&busy] {
        screen().status(League.LeagueName);
        busy.reset();
    };

    const QString trimmed = name.trimmed();
    if (!isSafeName(trimmed)) {
        giveUp();
        showMessage(QStringLiteral("\"") + trimmed + QStringLiteral("\" cannot be used as a League ID."),
                    QStringLiteral("File Name Error"), Icon::Exclamation, Buttons::Ok);
        return;
    }
    const QString path = filePathIn(QStringLiteral("\\Leagues\\Setup"), trimmed);
    if (!FileExists(path)) {
        giveUp();
        missingSetupMessage(path);
        return;
    }
    SetupFile file;
    file.league = League;
    file.league.Teams.clear();
    SetupResult result = SetupResult::Damaged;
    QString badValue;
    if (auto reader = LeagueTextReader::open(path)) result = readSetup(*reader, file, &badValue);
    if (result == SetupResult::BadName) {
        giveUp();
        refuseName(QStringLiteral("The League Setup File"), path, badValue);
        return;
    }
    if (result != SetupResult::Ok) {
        giveUp();
        missingSetupMessage(path);
        return;
    }

    // The file read cleanly: it replaces the league, and nothing of the
    // previous league's teams survives.
    League = std::move(file.league);
    NumTeams = file.numTeams;
    resetTeams(NumTeams);
    for (int t = 0; t < NumTeams; ++t) {
        League.Teams[t].TeamName = file.teams[t].first;
        League.Teams[t].Manager = file.teams[t].second;
    }
    EnsureDirectory(filePathIn(QStringLiteral("\\Data Files"), League.DataDirectory));
    busy.reset();

    LoadScoringFile(League.LeagueScoringFile);
    LoadDataFormat(League.LeagueDataFormatFile);
    // A history update cut off while it moved the new roster and history
    // into place is completed first, so the two files agree. When it cannot
    // be, neither file is loaded: the teams stay empty rather than mixed.
    completeJournalThenLoad(QStringLiteral("The roster and history files were not loaded."));
    screen().status(League.LeagueName);
}
