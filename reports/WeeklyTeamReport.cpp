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

ReportRows weeklyListRows(const WeeklyTeamColumns& columns) { return ReportRows(int(columns.captions.size())); }

void addWeeklyListRow(ReportRows& rows, const PlayerRecord& rec, const QString& second, int16_t status,
                      const std::vector<int>& plays) {
    constexpr NumberShape units = numberShape("####0.0"), points = numberShape("###0.00"),
                          whole = numberShape("##0"), count = numberShape("####0.0");
    const float fp = ComputePlayerPoints(rec);
    ReportRows::Row row = rows.addRow();
    row.ansi(rec.Name.data(), rec.Name.width()).text(second).ansi(rec.Position.data(), rec.Position.width());
    row.number(rec.Units, units).number(fp, points);
    if (rec.Units != 0) row.number(fp / float(rec.Units), points);
    else row.empty();
    row.number(status, whole);
    for (int p : plays) row.number(rec.Stats[size_t(p)], count);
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

    const WeeklyTeamColumns offColumns = weeklyTeamColumns(true), defColumns = weeklyTeamColumns(false);
    const std::vector<int>& offPlays = offColumns.plays;
    const std::vector<int>& defPlays = defColumns.plays;
    r.offRows = weeklyListRows(offColumns);
    r.defRows = weeklyListRows(defColumns);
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
        if (offensive) addWeeklyListRow(r.offRows, rec, rec.ProTeam.str(), status, offPlays);
        if (defensive) addWeeklyListRow(r.defRows, rec, rec.ProTeam.str(), status, defPlays);
    }
    return r;
}

QString weeklyTeamSortPattern(int key) {
    return QString::fromLatin1(key <= 5 ? Pattern::TwoDecimalsWide : Pattern::OneDecimalWide);
}
