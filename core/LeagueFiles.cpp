#include "core/LeagueFiles.h"

#include <optional>

#include <QFile>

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
// or does not match the league's teams and weeks is reported and changes
// nothing; otherwise `put` takes each team's contents into the model.
template <class Team, class Put>
void loadSeasonFile(QString (*pathOf)(), const QString& fileName,
                    std::optional<std::vector<Team>> (*parse)(const QByteArray&, int, int, QString*), Put put) {
    if (!leagueIdUsable()) return;
    const QString path = pathOf();
    if (!FileExists(path)) return;
    BusyScope busy;
    QString error;
    const auto bytes = readWholeFile(path, &error);
    if (!bytes) {
        fileError(QStringLiteral("Cannot read the ") + fileName, path, error);
        return;
    }
    QString why;
    const auto teams = parse(*bytes, NumTeams, League.NumWeeks, &why);
    if (!teams) {
        fileError(QStringLiteral("The ") + fileName, path,
                  why + kCrLf + QStringLiteral("It does not match this league's teams and weeks and was not loaded."));
        return;
    }
    ensureTeamTables();
    for (size_t t = 0; t < teams->size(); ++t) put(static_cast<int>(t), (*teams)[t], League.NumWeeks);
}

}  // namespace

// ---- roster file --------------------------------------------------------------

QString rosterFilePath() {
    return leaguePath(QStringLiteral("\\Leagues\\Rosters"), League.LeagueID + QStringLiteral(" Roster"));
}

QString historyFilePath() {
    return leaguePath(QStringLiteral("\\Leagues\\History Files"), League.LeagueID + QStringLiteral(" History"));
}

QString updateJournalPath() {
    return leaguePath(QStringLiteral("\\Leagues"), League.LeagueID + QStringLiteral(" Update Journal"));
}

std::optional<std::vector<RosterTeam>> parseRosterFile(const QByteArray& bytes, int numTeams, int numWeeks,
                                                       QString* why) {
    LeagueTextReader r(bytes);
    const int weeks = clampWeeks(numWeeks);
    std::vector<RosterTeam> teams(static_cast<size_t>(numTeams < 0 ? 0 : numTeams));
    for (size_t t = 0; t < teams.size(); ++t) {
        RosterTeam& team = teams[t];
        const auto where = [t] { return QStringLiteral("team %1").arg(t + 1); };
        if (!r.int16(team.count)) {
            setWhy(why, QStringLiteral("The slot count of %1 is missing or no number.").arg(where()));
            return std::nullopt;
        }
        if (team.count < 0 || team.count > kRosterSlots) {
            setWhy(why, QStringLiteral("The slot count of %1 is %2; a team holds 0 to %3 slots.")
                            .arg(where()).arg(team.count).arg(kRosterSlots));
            return std::nullopt;
        }
        for (int j = 0; j < team.count; ++j) {
            RosterSlot& s = team.players[j];
            bool ok = r.text(s.Name) && r.int16(s.ID) && r.text(s.Position) && r.text(s.ProTeam);
            for (int w = 0; ok && w < weeks; ++w)
                ok = r.int16(s.RecNo[w]) && r.int16(s.Status[w]) && readFloat(r, s.FP[w]);
            if (!ok) {
                setWhy(why, QStringLiteral("Slot %1 of %2 ends early or holds a value that is no number.")
                                .arg(j + 1).arg(where()));
                return std::nullopt;
            }
        }
    }
    if (!onlyBlanksLeft(r)) {
        setWhy(why, QStringLiteral("Values are left over after the last team."));
        return std::nullopt;
    }
    return teams;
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
    constexpr int kTextLines = 20 + 4 + 4 + 3 * 4;   // the three texts, quotes and line ends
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

void LoadRosterFile() {
    loadSeasonFile(rosterFilePath, QStringLiteral("Roster File"), parseRosterFile, putRosterTeam);
}

bool SaveRosterFile() {
    const QString path = rosterFilePath();
    if (!leagueIdUsable()) {
        fileError(QStringLiteral("Cannot write the Roster File"), path,
                  QStringLiteral("The League ID cannot be used as a file name."));
        return false;
    }
    BusyScope busy;
    std::vector<RosterTeam> teams(static_cast<size_t>(NumTeams < 0 ? 0 : NumTeams));
    ensureTeamTables();
    for (size_t t = 0; t < teams.size(); ++t) {
        teams[t].count = PlayerCount[t];
        teams[t].players = League.Teams[t].Players;
    }
    QString error, failedPath;
    // a cut-off history update would otherwise put its roster back over this one
    if (!completeJournal(updateJournalPath(), &failedPath, &error)) {
        fileError(QStringLiteral("Cannot write the Roster File"), failedPath, error);
        return false;
    }
    if (!saveWholeFile(path, formatRosterFile(teams, League.NumWeeks), &error)) {
        fileError(QStringLiteral("Cannot write the Roster File"), path, error);
        return false;
    }
    return true;
}

// ---- history file -------------------------------------------------------------

std::optional<std::vector<TeamHistory>> parseHistoryFile(const QByteArray& bytes, int numTeams, int numWeeks,
                                                         QString* why) {
    LeagueTextReader r(bytes);
    const int weeks = clampWeeks(numWeeks);
    std::vector<TeamHistory> teams(static_cast<size_t>(numTeams < 0 ? 0 : numTeams));
    for (size_t t = 0; t < teams.size(); ++t) {
        TeamHistory& h = teams[t];
        for (int w = 0; w < weeks; ++w) {
            bool ok = true;
            for (int p = 0; ok && p < kUsedPlays; ++p)
                ok = readFloat(r, h.OffPlayFP[w][p]) && readFloat(r, h.DefPlayFP[w][p]);
            ok = ok && readFloat(r, h.OffUnits[w]) && readFloat(r, h.DefUnits[w]);
            if (!ok) {
                setWhy(why, QStringLiteral("Week %1 of team %2 ends early or holds a value that is no number.")
                                .arg(w + 1).arg(t + 1));
                return std::nullopt;
            }
        }
    }
    if (!onlyBlanksLeft(r)) {
        setWhy(why, QStringLiteral("Values are left over after the last team."));
        return std::nullopt;
    }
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

void LoadLeagueHistory() {
    loadSeasonFile(historyFilePath, QStringLiteral("League History File"), parseHistoryFile,
                   [](int t, const TeamHistory& in, int weeks) {
                       putTeamHistory(t, in, weeks);
                       sumTeamHistory(League.Teams[static_cast<size_t>(t)].History, weeks);
                   });
}

// ---- scoring and data format files -------------------------------------------

namespace {

// The frame the scoring and the data format file share: the file `name` in
// its folder, read by `read`. A name that cannot be part of a path, a missing
// or unreadable file and one that `read` refuses (false) all show `missingText`
// with the path, and the model keeps what it held.
template <class Read>
void loadNamedFile(const QString& subFolder, const QString& name, const QString& missingText, Read read) {
    const QString path = filePathIn(subFolder, name);
    const auto missing = [&path, &missingText] {
        showMessage(missingText + kCrLf + path, appTitle(), Icon::Exclamation, Buttons::Ok);
    };
    if (!isSafeName(name) || !FileExists(path)) {
        missing();
        return;
    }
    BusyScope busy;
    auto reader = LeagueTextReader::open(path);
    if (!reader || !read(*reader)) missing();
}

// The scoring file into ScoringRules; false, with ScoringRules unchanged, when
// the file breaks off before its bench factors.
bool readScoring(LeagueTextReader& r) {
    const auto texts = parseScoringTexts(r);
    if (!texts) return false;
    scoringFromTexts(*texts, ScoringRules);
    return true;
}

// The data format file `name` into DataFormat; false, with DataFormat
// unchanged, when the file breaks off or holds a number out of range.
bool readDataFormat(LeagueTextReader& r, const QString& name) {
    const auto texts = parseDataFormatTexts(r);
    if (!texts) return false;
    DataFormatRecord d = DataFormat;
    d.LoadedDataFormat = name;
    if (!dataFormatFromTexts(*texts, d)) return false;
    DataFormat = d;
    return true;
}

}  // namespace

void LoadScoringFile(const QString& name) {
    ScoringRules.LoadedScoringFile = name;
    loadNamedFile(QStringLiteral("\\Scoring"), name, QStringLiteral("Cannot Find Scoring File"), readScoring);
}

void LoadDataFormat(const QString& name) {
    loadNamedFile(QStringLiteral("\\Data Format"), name, QStringLiteral("Cannot Find Data Format File"),
                  [&name](LeagueTextReader& r) { return readDataFormat(r, name); });
}

// ---- loading a league -----------------------------------------------------------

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
    QString failedPath, why;
    if (completeJournal(updateJournalPath(), &failedPath, &why)) {
        LoadRosterFile();
        LoadLeagueHistory();
    } else {
        fileError(QStringLiteral("An interrupted history update cannot be completed:"), failedPath,
                  why + kCrLf + QStringLiteral("The roster and history files were not loaded."));
    }
    screen().status(League.LeagueName);
}
