#include "configuration/SetupForm.h"

#include <cmath>

#include "configuration/EditorFiles.h"
#include "core/AtomicSave.h"
#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Screen.h"

namespace {

const QString kFolder = QStringLiteral("\\Leagues\\Setup");
const QString kWhat = QStringLiteral("League Setup File");

// Which box of the form stands for which text of a setup file, one list
// for loading and saving; `trimmed` names are saved without surrounding blanks.
struct TextField {
    QString SetupForm::*form;
    QString SetupTexts::*file;
    bool trimmed;
};
const TextField kTextFields[] = {
    {&SetupForm::leagueName, &SetupTexts::leagueName, true},
    {&SetupForm::leagueId, &SetupTexts::leagueId, true},
    {&SetupForm::numPlayers, &SetupTexts::rosterSize, false},
    {&SetupForm::numActivePlayers, &SetupTexts::activePlayers, false},
    {&SetupForm::numWeeks, &SetupTexts::weeks, false},
    {&SetupForm::numIR, &SetupTexts::maxInjuredReserve, false},
    {&SetupForm::scoringFile, &SetupTexts::scoringFile, true},
    {&SetupForm::dataDirectory, &SetupTexts::dataDirectory, true},
    {&SetupForm::fileFormat, &SetupTexts::dataFormatFile, true},
};

QString nonZero(int v) { return v == 0 ? QString() : QString::number(v); }

// The numbers the form stands for, each checked to fit the model's 16-bit
// fields; nothing, after a message naming the first that does not.
struct SetupNumbers {
    int16_t rosterSize = 0, activePlayers = 0, weeks = 0, maxIR = 0;
    std::array<int16_t, kUsedPositions> offMax{}, defMax{};
};

// The season's length decides the form of the roster and history files:
// a season of a mistyped length would have the next roster save write the
// file without the weeks it holds. It must be a whole number the week
// tables hold (26 weeks, a season of at most 25); nothing, after a message
// without icon, when it is not.
bool seasonWeeksFit(const QString& text) {
    const auto refuse = [](const QString& why) {
        showMessage(QStringLiteral("Number of weeks in season ") + why, appTitle(), Icon::None, Buttons::Ok);
        return false;
    };
    if (leadingValue(text) > kMaxSeasonWeeks) return refuse(QStringLiteral("may not exceed %1").arg(kMaxSeasonWeeks));
    const auto weeks = numberValue(text);
    if (!weeks || *weeks != std::floor(*weeks)) return refuse(QStringLiteral("must be a whole number"));
    if (*weeks < 1) return refuse(QStringLiteral("may not be below 1"));
    return true;
}

std::optional<SetupNumbers> checkedNumbers(const SetupForm& f) {
    if (!seasonWeeksFit(f.numWeeks)) return std::nullopt;
    SetupNumbers n;
    const std::pair<const QString*, std::pair<int16_t*, const char*>> boxes[] = {
        {&f.numPlayers, {&n.rosterSize, "Team Roster Size"}},
        {&f.numActivePlayers, {&n.activePlayers, "# Active Players"}},
        {&f.numWeeks, {&n.weeks, "Number of Weeks in Season"}},
        {&f.numIR, {&n.maxIR, "Maximum on Injured Reserve"}},
    };
    for (const auto& [text, target] : boxes) {
        const auto v = editorInt16(leadingValue(*text), QString::fromLatin1(target.second));
        if (!v) return std::nullopt;
        *target.first = *v;
    }
    const std::pair<const std::array<SetupPositionTexts, kUsedPositions>*,
                    std::pair<std::array<int16_t, kUsedPositions>*, const char*>>
        grids[] = {{&f.offense, {&n.offMax, "offensive"}}, {&f.defense, {&n.defMax, "defensive"}}};
    for (const auto& [rows, target] : grids)
        for (int r = 0; r < kUsedPositions; ++r) {
            const auto v = editorInt16(leadingValue((*rows)[r].maximum),
                                       QStringLiteral("The Maximum of %1 position row %2")
                                           .arg(QString::fromLatin1(target.second))
                                           .arg(r + 1));
            if (!v) return std::nullopt;
            (*target.first)[r] = *v;
        }
    return n;
}

// The league ID names the setup file and, as read back from it, the
// league's roster, history and player files. An ID that the file cannot hold
// as it stands (a double quote, a character outside the file's code page)
// would load as another ID whose files are other files; one that begins with
// a point names a hidden file, which neither loading nor the league lists
// find. Such an ID is refused in the manner of an empty one.
bool leagueIdLoadsBack(const QString& id, const QByteArray& setupBytes) {
    QString why;
    if (id.startsWith(QLatin1Char('.'))) {
        why = QStringLiteral("A League ID that begins with \".\" names a hidden file, which loading a league does "
                             "not find.");
    } else {
        const auto back = parseSetupTexts(setupBytes);
        if (back && back->leagueId == id) return true;
        why = QStringLiteral("\"%1\" would be read back from its setup file as \"%2\", and the league's files "
                             "would go under that other name.")
                  .arg(id, back ? back->leagueId : QString());
    }
    showMessage(QStringLiteral("Invalid LeagueID!") + QStringLiteral("\r\n\r\n") + why, appTitle(), Icon::Exclamation,
                Buttons::Ok);
    return false;
}

// The league's roster file holds its rosters for the season length it was
// written for; a setup of another length would have the league no longer
// load them, and the next roster save replace them.
bool seasonOfRostersKept(const QString& id, int teams, int weeks) {
    const QString path = rosterFilePathOf(id);
    if (!FileExists(path)) return true;
    const auto bytes = readWholeFile(path);
    const auto season = bytes ? rostersOfAnotherSeason(*bytes, teams, weeks) : std::nullopt;
    if (!season) return true;
    showMessage(QStringLiteral("The roster file") + QStringLiteral("\r\n") + path + QStringLiteral("\r\n") +
                    QStringLiteral("holds the rosters of %1: with %2 weeks the league would not load them.")
                        .arg(*season)
                        .arg(weeks) +
                    QStringLiteral("\r\n\r\nNothing was saved. Keep the number of weeks of that season, or move the "
                                   "roster file out of the Rosters folder to start new rosters."),
                appTitle(), Icon::Exclamation, Buttons::Ok);
    return false;
}

}  // namespace

QString aliasCodeCell(const PositionRecord& p) {
    return p.Code.str() + (p.isAlias() ? QStringLiteral("*") : QString());
}

void positionsFromCells(const std::array<SetupPositionTexts, kUsedPositions>& rows,
                        std::array<PositionRecord, kPositions>& table) {
    QString remembered;
    for (int r = 0; r < kUsedPositions; ++r) {
        const QString& cell = rows[r].code;
        PositionRecord& p = table[r];
        if (r == 0 || !cell.endsWith(QLatin1Char('*'))) {
            p.Code = cell;
            p.MapCode = cell;
            remembered = cell;
        } else {
            p.Code = cell.left(cell.size() - 1);
            p.MapCode = remembered;
        }
    }
}

SetupForm setupFormFromModel() {
    SetupForm f;
    const LeagueRecord& L = League;
    f.leagueName = L.LeagueName;
    f.leagueId = L.LeagueID;
    f.numPlayers = nonZero(L.RosterSize);
    f.numWeeks = nonZero(L.NumWeeks);
    f.numIR = nonZero(L.MaxInjuredReserve);
    f.numActivePlayers = nonZero(L.NumActivePlayers);
    for (size_t t = 0; t < L.Teams.size() && t < f.teams.size(); ++t)
        f.teams[t] = {L.Teams[t].TeamName, L.Teams[t].Manager};
    const std::pair<const std::array<PositionRecord, kPositions>*, std::array<SetupPositionTexts, kUsedPositions>*>
        tables[] = {{&L.OffPositions, &f.offense}, {&L.DefPositions, &f.defense}};
    for (const auto& [from, to] : tables)
        for (int r = 0; r < kUsedPositions; ++r)
            (*to)[r] = {(*from)[r].Description.str(), aliasCodeCell((*from)[r]), nonZero((*from)[r].Maximum)};
    f.dataDirectory = L.DataDirectory;
    f.scoringFile = L.LeagueScoringFile;
    f.fileFormat = L.LeagueDataFormatFile;
    f.headToHead = L.HeadToHead;
    f.teamCodeConversion = L.UseTeamCodeConversion;
    for (int i = 0; i < kUsedTeamCodes; ++i) f.teamCodes[i] = {L.TeamCodes[i][0], L.TeamCodes[i][1]};
    return f;
}

int enteredTeams(const SetupForm& form) {
    int n = 0;
    while (n < kMaxTeams && !form.teams[n].first.trimmed().isEmpty()) ++n;
    return n;
}

bool loadSetupForm(const std::optional<QString>& selected, SetupForm& form) {
    std::optional<BusyScope> busy;
    busy.emplace();
    screen().status(QStringLiteral("Loading League Setup File..."));
    const auto done = [&busy] {
        screen().status(League.LeagueName);
        busy.reset();
    };
    const auto fail = [&done](const QString& path) {
        done();
        editorMissingFile(QStringLiteral("Cannot Find Setup File"), path);
        return false;
    };
    if (!selected) return fail(QString());
    form.leagueId = *selected;
    const QString name = form.leagueId.trimmed();
    if (name.isEmpty()) return fail(QString());
    const QString path = editorFilePath(kFolder, name);
    if (!isPlainName(name) || !FileExists(path)) return fail(path);
    const auto bytes = readEditorFile(kWhat, path);
    if (!bytes) {
        done();
        return false;
    }
    QString why;
    const auto s = parseSetupTexts(*bytes, &why);
    if (!s) {
        done();
        editorDamagedFile(kWhat, path, why);
        return false;
    }
    for (const TextField& t : kTextFields) form.*t.form = (*s).*t.file;
    for (size_t r = 0; r < form.teams.size(); ++r)
        form.teams[r] = r < s->teams.size() ? s->teams[r] : std::pair<QString, QString>{};
    form.offense = s->offense;
    form.defense = s->defense;
    form.headToHead = s->headToHead;
    form.teamCodeConversion = s->teamCodeConversion;
    form.teamCodes = s->teamCodes;
    done();
    return true;
}

bool saveSetupForm(const SetupForm& form, bool makeDefault) {
    if (!checkEditorName(form.leagueId, QStringLiteral("Invalid LeagueID!"), QStringLiteral("a League ID")))
        return false;
    // The other three names become paths when the league is loaded; an empty
    // one is allowed (it names no file).
    const std::pair<const QString*, const char*> names[] = {{&form.scoringFile, "a scoring file name"},
                                                            {&form.dataDirectory, "a data directory name"},
                                                            {&form.fileFormat, "a data format file name"}};
    for (const auto& [name, what] : names)
        if (!name->trimmed().isEmpty() && !checkEditorName(*name, QString(), QString::fromLatin1(what))) return false;
    const auto numbers = checkedNumbers(form);
    if (!numbers) return false;

    SetupTexts s;
    for (const TextField& t : kTextFields) s.*t.file = t.trimmed ? (form.*t.form).trimmed() : form.*t.form;
    const int n = enteredTeams(form);
    s.teams.assign(form.teams.begin(), form.teams.begin() + n);
    s.offense = form.offense;
    s.defense = form.defense;
    s.headToHead = form.headToHead;
    s.teamCodeConversion = form.teamCodeConversion;
    s.teamCodes = form.teamCodes;
    // A file that loading the league would refuse is not written: the
    // loader also limits the length of the names that name files.
    const QByteArray bytes = formatSetupTexts(s);
    QString refused;
    if (!setupFileLoads(bytes, &refused)) {
        showMessage(refused.isEmpty() ? QStringLiteral("This league setup could not be loaded as it stands.")
                                      : QStringLiteral("\"") + refused +
                                            QStringLiteral("\" cannot be used as a file or folder name."),
                    refused.isEmpty() ? appTitle() : QStringLiteral("File Name Error"), Icon::Exclamation,
                    Buttons::Ok);
        return false;
    }

    if (!leagueIdLoadsBack(s.leagueId, bytes)) return false;
    if (!seasonOfRostersKept(s.leagueId, n, numbers->weeks)) return false;

    std::optional<BusyScope> busy;
    busy.emplace();
    screen().status(QStringLiteral("Saving League Setup File..."));
    const bool ok = saveEditorFile(kWhat, editorFilePath(kFolder, s.leagueId), bytes);
    if (ok) {
        EnsureDirectory(editorFilePath(QStringLiteral("\\Data Files"), s.dataDirectory));
        if (makeDefault) DefaultLeague = s.leagueId;
    }
    busy.reset();
    screen().status(League.LeagueName);
    return ok;
}

bool applySetupForm(const SetupForm& f) {
    const auto n = checkedNumbers(f);
    if (!n) return false;
    LeagueRecord& L = League;
    L.LeagueName = f.leagueName.trimmed();
    L.LeagueID = f.leagueId.trimmed();
    L.RosterSize = n->rosterSize;
    L.NumWeeks = n->weeks;
    L.MaxInjuredReserve = n->maxIR;
    L.NumActivePlayers = n->activePlayers;

    const int teams = enteredTeams(f);
    if (teams > 0) {
        // The team tables hold NumTeams teams and one empty record after
        // them, as after loading a league; the teams that stay keep their
        // rosters and history.
        L.Teams.resize(static_cast<size_t>(teams) + 1);
        for (int t = 0; t < teams; ++t) {
            L.Teams[t].TeamName = f.teams[t].first;
            L.Teams[t].Manager = f.teams[t].second;
        }
        if (teams != NumTeams) {
            L.Teams[teams] = TeamRecord{};
            PlayerCount.resize(static_cast<size_t>(teams) + 1, 0);
            PlayerCount[teams] = 0;
            NumTeams = static_cast<int16_t>(teams);
        }
    }

    const std::pair<const std::array<SetupPositionTexts, kUsedPositions>*,
                    std::pair<std::array<PositionRecord, kPositions>*, const std::array<int16_t, kUsedPositions>*>>
        tables[] = {{&f.offense, {&L.OffPositions, &n->offMax}}, {&f.defense, {&L.DefPositions, &n->defMax}}};
    for (const auto& [rows, target] : tables) {
        positionsFromCells(*rows, *target.first);
        for (int r = 0; r < kUsedPositions; ++r) {
            (*target.first)[r].Description = (*rows)[r].description;
            (*target.first)[r].Maximum = (*target.second)[r];
        }
    }
    L.DataDirectory = f.dataDirectory.trimmed();
    L.LeagueScoringFile = f.scoringFile.trimmed();
    L.LeagueDataFormatFile = f.fileFormat.trimmed();
    L.HeadToHead = f.headToHead;
    L.UseTeamCodeConversion = f.teamCodeConversion;
    for (int i = 0; i < kUsedTeamCodes; ++i) {
        L.TeamCodes[i][0] = f.teamCodes[i].first;
        L.TeamCodes[i][1] = f.teamCodes[i].second;
    }
    screen().status(L.LeagueName);
    return true;
}
