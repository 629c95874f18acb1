#include "processing/HistoryUpdate.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/AtomicSave.h"
#include "core/JournalSave.h"
#include "core/LeagueFiles.h"
#include "core/LeagueText.h"
#include "core/Model.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Points.h"
#include "core/Screen.h"
#include "processing/PlayerFiles.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kUpdateError = QStringLiteral("Update Error");
const QString kNothingChanged = QStringLiteral("No file was changed.");

// Used before the status line is changed, so unlike the two helpers below it has no league name to
// put back there.
void missing(const QString& path) {
    showMessage(QStringLiteral("Tallyforge cannot locate") + kCrLf +
                    QStringLiteral("the following file necessary for update: ") + kCrLf + kCrLf + path + kCrLf + kCrLf,
                kUpdateError, Icon::Exclamation, Buttons::Ok);
}

// Called once the status line shows a progress text, so the league name is restored before the
// message box opens.
void unreadable(const QString& path, const QString& why) {
    screen().status(League.LeagueName);
    showMessage(QStringLiteral("Tallyforge cannot read") + kCrLf +
                    QStringLiteral("the following file necessary for update: ") + kCrLf + kCrLf + path + kCrLf +
                    kCrLf + why + kCrLf + kCrLf + kNothingChanged,
                kUpdateError, Icon::Exclamation, Buttons::Ok);
}

// The caller supplies the outcome sentence, because a write can stop with none or one of the two
// files replaced.
void unwritable(const QString& path, const QString& why, const QString& outcome) {
    screen().status(League.LeagueName);
    showMessage(QStringLiteral("Tallyforge cannot write") + kCrLf + kCrLf + path + kCrLf + kCrLf + why + kCrLf +
                    kCrLf + outcome,
                kUpdateError, Icon::Exclamation, Buttons::Ok);
}

// What a failed replacement of the two files left on the disk, in words.
QString outcomeText(const ReplaceResult& r) {
    // The texts depend on the order in which RunHistoryUpdate lists the files: roster first,
    // history second. A replaced count of 1 therefore means the roster is new and the history
    // still old. Changing that order would make these messages wrong.
    if (!r.pending && r.replaced == 0) return kNothingChanged;
    if (r.replaced == 0)
        return QStringLiteral("No file was changed yet. Both files will be replaced with this update's contents when "
                              "the league is next loaded.");
    return QStringLiteral("The roster file holds this update; the history file does not yet. Both files will hold "
                          "this update when the league is next loaded.");
}

// What an earlier update's journal that could not be completed left on the
// disk: its roster is moved first, and may stand in place already.
QString cutOffOutcome(bool movedSome) {
    return movedSome ? QStringLiteral("The roster file holds that update; the history file does not yet.")
                     : kNothingChanged;
}

// Handed to replaceFilesTogether by each update; it stays empty until setHistoryUpdateStopPoint is
// called.
JournalStopPoint g_stopPoint;

// Strips spaces at both ends only; tabs and inner blanks stay. Input made only of blanks gives an
// empty array, which usedCodes relies on to drop unused rows.
QByteArray trimmedBlanks(const QByteArray& b) {
    int s = 0, e = static_cast<int>(b.size());
    while (s < e && b[s] == ' ') ++s;
    while (e > s && b[e - 1] == ' ') --e;
    return b.mid(s, e - s);
}

// The trimmed codes of the position rows 0..19 that have one. A blank row
// matches nothing: otherwise a slot with a blank position would match the
// unused rows of both tables and count twice.
std::vector<QByteArray> usedCodes(const std::array<PositionRecord, kPositions>& rows) {
    std::vector<QByteArray> codes;
    for (int k = 0; k < kUsedPositions; ++k) {
        const QByteArray c = trimmedBlanks(rows[k].Code.bytes());
        if (!c.isEmpty()) codes.push_back(c);
    }
    return codes;
}

// Compares byte for byte, so letter case counts and both sides must already be trimmed.
bool standsIn(const QByteArray& position, const std::vector<QByteArray>& codes) {
    for (const auto& c : codes)
        if (c == position) return true;
    return false;
}

}  // namespace

void setHistoryUpdateStopPoint(JournalStopPoint stop) { g_stopPoint = std::move(stop); }

// Gives a whole percentage kept within 0 and 100: 1 of 3 becomes "33%", 30 of 25 becomes "100%",
// and a maximum of 0 or less gives "0%" without dividing.
QString progressPercentText(int value, int maximum) {
    double pct = maximum > 0 ? static_cast<double>(value) / maximum * 100.0 : 0.0;
    if (pct > 100.0) pct = 100.0;
    if (pct < 0.0) pct = 0.0;
    return QString::number(static_cast<long long>(roundHalfEven(pct))) + QLatin1Char('%');
}

bool RunHistoryUpdate(int W, const UpdateProgress& progress) {
    if (W < 1 || W > kMaxSeasonWeeks) return false;
    const int weeks = League.NumWeeks;
    const int leagueTeams = NumTeams;
    if (League.Teams.size() < static_cast<size_t>(leagueTeams) + 1)
        League.Teams.resize(static_cast<size_t>(leagueTeams) + 1);
    if (PlayerCount.size() < static_cast<size_t>(leagueTeams) + 1)
        PlayerCount.resize(static_cast<size_t>(leagueTeams) + 1, 0);

    // The three files must exist, checked in this order.
    const QString weekPath = playerFilePath(weekPeriodText(W));
    const QString rosterPath = rosterFilePath();
    const QString historyPath = historyFilePath();
    for (const QString& p : {weekPath, rosterPath, historyPath}) {
        if (!FileExists(p)) {
            missing(p);
            return false;
        }
    }

    // An update that was cut off in the middle is completed before the files
    // are read, so that this one starts from a roster and a history that agree.
    QString why, failedPath;
    bool movedSome = false;
    if (!completeJournal(updateJournalPath(), &failedPath, &why, &movedSome)) {
        unwritable(failedPath, why,
                   QStringLiteral("An earlier update of this league was cut off and cannot be completed.") + kCrLf +
                       cutOffOutcome(movedSome));
        return false;
    }

    // The files are written for the league as its setup file on disk stands,
    // so that the league loaded again reads them: its teams, a team added in
    // memory since having no roster in them yet. Weeks of another season
    // length would not read at all.
    const auto disk = setupFileCounts();
    if (disk && disk->weeks != weeks) {
        unwritable(setupFilePath(),
                   QStringLiteral("The league in memory has %1 weeks, but its setup file has %2: roster and history "
                                  "files written now would not load with it.")
                       .arg(weeks)
                       .arg(disk->weeks),
                   kNothingChanged + QStringLiteral(" Save the league setup, or load the league again, first."));
        return false;
    }
    const int teams = disk ? disk->teams : leagueTeams;

    BusyScope busy;
    screen().status(QStringLiteral("Loading Team Rosters..."));
    ProcessEvents(1);
    int maximum = 1;
    for (int t = 0; t < leagueTeams; ++t) maximum += PlayerCount[static_cast<size_t>(t)];
    if (progress.start) progress.start(maximum);
    // Whatever stops the update from here on leaves the bar and the
    // percentage empty again, as a finished update does.
    const auto failed = [&progress] {
        if (progress.finish) progress.finish();
        return false;
    };
    screen().status(QStringLiteral("Updating League History Files for Week ") + QString::number(W) +
                    QStringLiteral("..."));
    ProcessEvents(1);

    // Everything is read into copies before anything is written.
    const auto records = readPlayerFile(weekPath);
    if (!records) {
        unreadable(weekPath, QStringLiteral("The file cannot be opened."));
        return failed();
    }
    const auto rosterBytes = readWholeFile(rosterPath);
    const auto historyBytes = readWholeFile(historyPath);
    if (!rosterBytes) {
        unreadable(rosterPath, QStringLiteral("The file cannot be opened."));
        return failed();
    }
    if (!historyBytes) {
        unreadable(historyPath, QStringLiteral("The file cannot be opened."));
        return failed();
    }
    int rosterTeams = 0;
    auto roster = readRosterTeams(*rosterBytes, teams, weeks, &why, &rosterTeams);
    if (!roster) {
        unreadable(rosterPath, why);
        return failed();
    }
    auto history = readHistoryTeams(*historyBytes, teams, weeks, rosterTeams, &why);
    if (!history) {
        unreadable(historyPath, why);
        return failed();
    }

    // The first record of each ID, by the ID's rounded value. Record numbers
    // are kept in 16 bits, so the search ends at record 32767.
    std::vector<int32_t> firstRecord(65536, 0);
    const size_t searchable = std::min<size_t>(records->size(), 32767);
    for (size_t i = 0; i < searchable; ++i) {
        const auto id = toInt16((*records)[i].idValue());
        if (!id) continue;
        int32_t& slot = firstRecord[static_cast<size_t>(*id + 32768)];
        if (slot == 0) slot = static_cast<int32_t>(i + 1);
    }

    const std::vector<QByteArray> offCodes = usedCodes(League.OffPositions);
    const std::vector<QByteArray> defCodes = usedCodes(League.DefPositions);
    const int w = W - 1;
    const float offBench = ScoringRules.OffBenchFactor;
    const float defBench = ScoringRules.DefBenchFactor;
    int value = 0;

    for (int t = 0; t < teams; ++t) {
        TeamHistory& h = (*history)[static_cast<size_t>(t)];
        for (int p = 0; p < kUsedPlays; ++p) {
            h.OffPlayFP[w][p] = 0;
            h.DefPlayFP[w][p] = 0;
        }
        h.OffUnits[w] = 0;
        h.DefUnits[w] = 0;

        RosterTeam& team = (*roster)[static_cast<size_t>(t)];
        for (int j = 0; j < team.count; ++j) {
            RosterSlot& slot = team.players[static_cast<size_t>(j)];
            const int32_t r = slot.ID > 0 ? firstRecord[static_cast<size_t>(slot.ID + 32768)] : 0;
            if (r > 0) {
                const PlayerRecord& rec = (*records)[static_cast<size_t>(r - 1)];
                slot.RecNo[w] = static_cast<int16_t>(r);
                const std::array<float, kUsedPlays> playPoints = ComputeEachPlayPoints(rec);
                slot.FP[w] = SumOfPlayPoints(playPoints);
                const int16_t status = slot.Status[w];
                if (status == Active || status == Inactive) {
                    const QByteArray position = trimmedBlanks(slot.Position.bytes());
                    const bool off = standsIn(position, offCodes);
                    const bool def = standsIn(position, defCodes);
                    const bool active = status == Active;
                    for (int p = 0; p < kUsedPlays; ++p) {
                        const float points = playPoints[p];
                        if (off) h.OffPlayFP[w][p] = h.OffPlayFP[w][p] + (active ? points : points * offBench);
                        if (def) h.DefPlayFP[w][p] = h.DefPlayFP[w][p] + (active ? points : points * defBench);
                    }
                    const float units = rec.Units;
                    if (off) h.OffUnits[w] = h.OffUnits[w] + (active ? units : units * offBench);
                    if (def) h.DefUnits[w] = h.DefUnits[w] + (active ? units : units * defBench);
                }
            }
            ++value;
            if (progress.step) progress.step(value, maximum);
            ProcessEvents(1);
        }
    }

    // Both files are replaced together: after a failure, or a crash at any
    // moment, both hold their old contents or both their new.
    const ReplaceResult written =
        replaceFilesTogether(updateJournalPath(),
                             {{rosterPath, formatRosterFile(*roster, weeks)}, {historyPath, formatHistoryFile(*history, weeks)}},
                             g_stopPoint);
    if (!written.ok) {
        unwritable(written.failedPath, written.why, outcomeText(written));
        return failed();
    }
    ++value;
    if (progress.step) progress.step(value, maximum);

    // The model takes the files' contents; a team the files do not hold has
    // no roster and no history yet.
    for (int t = 0; t < leagueTeams; ++t) {
        const bool inFiles = t < teams;
        putRosterTeam(t, inFiles ? (*roster)[static_cast<size_t>(t)] : RosterTeam{}, weeks);
        putTeamHistory(t, inFiles ? (*history)[static_cast<size_t>(t)] : TeamHistory{}, weeks);
    }
    // The roster file just written holds the league's own teams when the
    // setup file on disk has as many as memory; then it need not be read again.
    if (teams == leagueTeams) LoadLeagueHistoryBesideItsRosters();
    else LoadLeagueHistory();
    if (progress.finish) progress.finish();
    screen().status(QStringLiteral("History File Update for Week ") + QString::number(W) +
                    QStringLiteral(" Successful!"));
    return true;
}

bool InitializeHistory() {
    const Answer a = showMessage(QStringLiteral("Are you sure you want to initialize the League History File?") + kCrLf +
                                     QStringLiteral("This will erase all league history records!"),
                                 appTitle(), Icon::Exclamation, Buttons::OkCancel);
    if (a != Answer::Ok) return false;
    // A cut-off update is completed first: it would otherwise put its
    // history back over the zeros at the next load.
    QString failedPath, reason;
    bool movedSome = false;
    if (!completeJournal(updateJournalPath(), &failedPath, &reason, &movedSome)) {
        showMessage(QStringLiteral("Tallyforge cannot write") + kCrLf + kCrLf + failedPath + kCrLf + kCrLf + reason +
                        kCrLf + kCrLf + cutOffOutcome(movedSome),
                    QStringLiteral("File Error"), Icon::Exclamation, Buttons::Ok);
        return false;
    }
    LeagueTextWriter out;
    for (int t = 0; t < NumTeams; ++t)
        for (int w = 0; w < League.NumWeeks; ++w)
            for (int v = 0; v < kHistoryValuesPerWeek; ++v) out.integer(0);
    const QString path = historyFilePath();
    QString why;
    if (!out.save(path, &why)) {
        showMessage(QStringLiteral("Tallyforge cannot write") + kCrLf + kCrLf + path + kCrLf + kCrLf + why,
                    QStringLiteral("File Error"), Icon::Exclamation, Buttons::Ok);
        return false;
    }
    return true;
}
