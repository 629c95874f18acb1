#include "reports/WeeklyPlayerReport.h"

#include <algorithm>

#include "core/Model.h"
#include "processing/PlayerFiles.h"
#include "reports/ReportFrame.h"
#include "reports/WeeklyTeamReport.h"

WeeklyPlayerReport LoadWeeklyPlayerReport(int w) {
    WeeklyPlayerReport r;
    if (w < 0 || w >= kWeeks) return r;
    const WeekPlayerFile file = readWeekPlayerFile(w);
    r.playerFile = file.path;
    r.fileMissing = file.missing;
    r.fileUnreadable = file.unreadable;
    if (!file.records) return r;
    const std::vector<PlayerRecord>& records = *file.records;

    const WeeklyTeamColumns offColumns = weeklyTeamColumns(true), defColumns = weeklyTeamColumns(false);
    const std::vector<int>& offPlays = offColumns.plays;
    const std::vector<int>& defPlays = defColumns.plays;
    r.offRows = weeklyListRows(offColumns);
    r.defRows = weeklyListRows(defColumns);
    ByPositionCode<std::pair<bool, bool>> sides;   // offensive, defensive
    const auto sidesOf = [](const FixedText<4>& code) {
        const QString pos = code.trimmed();
        return std::pair(positionCodeAmong(pos, League.OffPositions), positionCodeAmong(pos, League.DefPositions));
    };
    const int teams = std::min<int>(NumTeams, int(League.Teams.size()));
    for (int t = 0; t < teams; ++t) {
        const TeamRecord& team = League.Teams[size_t(t)];
        const int inUse = rosterSlotsInUse(t);
        for (int s = 0; s < inUse; ++s) {
            const RosterSlot& slot = team.Players[size_t(s)];
            const int recNo = slot.RecNo[w];
            if (recNo <= 0 || recNo > int(records.size())) continue;
            const int16_t status = slot.Status[w];
            if (status != Inactive && status != Active) continue;
            PlayerRecord rec = records[size_t(recNo - 1)];
            rec.Position = slot.Position;
            const auto [offensive, defensive] = sides.get(rec.Position, sidesOf);
            if (offensive) addWeeklyListRow(r.offRows, rec, team.TeamName, status, offPlays);
            if (defensive) addWeeklyListRow(r.defRows, rec, team.TeamName, status, defPlays);
        }
    }
    return r;
}
