#include "reports/WeeklyTeamReport.h"

#include "core/Model.h"
#include "core/Paths.h"
#include "core/Points.h"
#include "processing/PlayerFiles.h"
#include "reports/NumberPatterns.h"
#include "reports/ReportFrame.h"

bool positionCodeAmong(const QString& code, const std::array<PositionRecord, kPositions>& positions) {
    if (code.isEmpty()) return false;
    for (int i = 0; i < kUsedPositions; ++i)
        if (positions[i].Code.trimmed() == code) return true;
    return false;
}

QStringList weeklyListRow(const PlayerRecord& rec, const QString& second, int16_t status,
                          const std::vector<int>& plays) {
    const float points = ComputePlayerPoints(rec);
    QStringList cells;
    cells << rec.Name.str() << second << rec.Position.str() << formatPattern(rec.Units, u"####0.0")
          << formatPattern(points, u"###0.00")
          << (rec.Units != 0 ? formatPattern(points / float(rec.Units), u"###0.00") : QString())
          << formatPattern(status, u"##0");
    for (int p : plays) cells << formatPattern(rec.Stats[size_t(p)], u"####0.0");
    return cells;
}

WeekPlayerFile readWeekPlayerFile(int w) {
    WeekPlayerFile f;
    f.path = playerFilePath(weekPeriodText(w + 1));
    const bool exists = FileExists(f.path);
    if (exists) f.records = readUndamagedPlayerFile(f.path);
    if (f.records) return f;
    // A file that is there but gives a read error, or is cut off within a
    // record, is not called missing.
    f.missing = !exists;
    f.unreadable = exists;
    showReportFileError(exists ? QStringLiteral("Tallyforge cannot read the following file:")
                               : QStringLiteral("Tallyforge cannot locate the following file:"),
                        f.path);
    return f;
}

WeeklyTeamColumns weeklyTeamColumns(bool offense) {
    const QString unit = unitCaption(offense);
    WeeklyTeamColumns c;
    c.captions << QStringLiteral("Name") << QStringLiteral("Team") << QStringLiteral("Pos") << unit
               << QStringLiteral("FP") << QStringLiteral("FP/") + unit << QStringLiteral("Status");
    appendPlayColumns(offense, c.captions, c.plays);
    return c;
}

WeeklyTeamScores weeklyTeamScores(int t, int w) {
    if (t < 0 || t >= int(League.Teams.size()) || w < 0 || w >= kWeeks) return {};
    const TeamHistory& h = League.Teams[size_t(t)].History;
    return {formatPattern(h.OffFP[w], u"####0.00"), formatPattern(h.DefFP[w], u"####0.00"),
            formatPattern(h.TotFP[w], u"####0.00")};
}

WeeklyTeamReport LoadWeeklyTeamReport(int t, int w) {
    WeeklyTeamReport r;
    if (t < 0 || t >= int(League.Teams.size()) || w < 0 || w >= kWeeks) return r;
    const TeamRecord& team = League.Teams[size_t(t)];
    const WeeklyTeamScores scores = weeklyTeamScores(t, w);
    r.offense = scores.offense;
    r.defense = scores.defense;
    r.total = scores.total;

    const WeekPlayerFile file = readWeekPlayerFile(w);
    r.playerFile = file.path;
    r.fileMissing = file.missing;
    r.fileUnreadable = file.unreadable;
    if (!file.records) return r;
    const auto& records = file.records;

    const std::vector<int> offPlays = weeklyTeamColumns(true).plays;
    const std::vector<int> defPlays = weeklyTeamColumns(false).plays;
    const int inUse = rosterSlotsInUse(t);
    for (int s = 0; s < inUse; ++s) {
        const RosterSlot& slot = team.Players[size_t(s)];
        const int recNo = slot.RecNo[w];
        if (recNo <= 0 || recNo > int(records->size())) continue;
        PlayerRecord rec = (*records)[size_t(recNo - 1)];
        rec.Position = slot.Position;
        const QString pos = rec.Position.trimmed();
        const bool offensive = positionCodeAmong(pos, League.OffPositions);
        const bool defensive = positionCodeAmong(pos, League.DefPositions);
        const int16_t status = slot.Status[w];
        if (status >= 3) continue;
        if (offensive) r.offRows.push_back(weeklyListRow(rec, rec.ProTeam.str(), status, offPlays));
        if (defensive) r.defRows.push_back(weeklyListRow(rec, rec.ProTeam.str(), status, defPlays));
    }
    return r;
}

QString weeklyTeamSortPattern(int key) {
    return QString::fromLatin1(key <= 5 ? Pattern::TwoDecimalsWide : Pattern::OneDecimalWide);
}
