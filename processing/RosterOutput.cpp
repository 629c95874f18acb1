#include "processing/RosterOutput.h"

#include "core/Model.h"
#include "core/Numbers.h"
#include "core/Screen.h"

namespace {
const int kSlotLines = 100;
// Columns A to DZ.
const int kLastColumn = 4 * 26 + 26;

bool slotInUse(int team, int slot) {
    return size_t(team) < PlayerCount.size() && slot < PlayerCount[size_t(team)] &&
           size_t(team) < League.Teams.size();
}
}  // namespace

std::optional<int> AskRosterWeek() {
    const auto answer = screen().inputBox(
        QStringLiteral("Enter Week of Rosters to Write (1-") + QString::number(League.NumWeeks) + QStringLiteral("):"),
        appTitle(), QString());
    if (!answer || answer->isEmpty()) return std::nullopt;
    const auto week = toInt16(leadingValue(*answer));
    if (!week || *week < 1 || *week > League.NumWeeks) {
        showMessage(QStringLiteral("You have entered an invalid week"), QStringLiteral("Data Error"), Icon::Exclamation,
                    Buttons::Ok);
        return std::nullopt;
    }
    return int(*week);
}

void writeRosterPage(TextTarget& page, int week, const std::function<void(bool)>& bold) {
    bold(true);
    page.endLine();
    page.write(QStringLiteral("Tallyforge:"));
    page.endLine();
    page.write(League.LeagueName + QStringLiteral(" - Rosters for Week ") + QString::number(week));
    page.endLine();
    page.endLine();
    bold(false);
    page.endLine();
    for (int t = 0; t < NumTeams && size_t(t) < League.Teams.size(); ++t) {
        page.moveToColumn(20 * t);
        page.write(League.Teams[size_t(t)].TeamName);
    }
    page.endLine();
    for (int i = 0; i < kSlotLines; ++i) {
        for (int t = 0; t < NumTeams; ++t) {
            if (!slotInUse(t, i)) continue;
            const RosterSlot& slot = League.Teams[size_t(t)].Players[size_t(i)];
            if (slot.Name.isBlank()) continue;
            page.moveToColumn(20 * t);
            page.write(slot.Name.str().left(15) + QString::number(slot.Status[size_t(week - 1)]));
        }
        page.endLine();
    }
}

void fillRosterWorkbook(Spreadsheet& sheet, int week) {
    for (int t = 0; t < NumTeams && size_t(t) < League.Teams.size(); ++t) {
        sheet.setFormula(3, 3 * t + 1, League.Teams[size_t(t)].TeamName);
        sheet.setFormula(3, 3 * t + 2, QStringLiteral("St"));
    }
    for (int i = 0; i < kSlotLines; ++i) {
        for (int t = 0; t < NumTeams; ++t) {
            if (!slotInUse(t, i)) continue;
            const RosterSlot& slot = League.Teams[size_t(t)].Players[size_t(i)];
            sheet.setFormula(i + 4, 3 * t + 1, slot.Name.str());
            sheet.setFormula(i + 4, 3 * t + 2, QString::number(slot.Status[size_t(week - 1)]));
        }
    }
    sheet.setColumnWidth(1, kLastColumn, 1.89);
    sheet.setColumnFont(1, kLastColumn, QStringLiteral("Arial"), 8);
    sheet.autoFitColumns(1, kLastColumn);
    sheet.setRowBold(3, true);
    sheet.setCellBold(1, 1, true);
    sheet.setFormula(1, 1, League.LeagueName + QStringLiteral(" Rosters for Week ") + QString::number(week));
}

void WriteRostersToExcel() {
    screen().status(QStringLiteral("Loading Excel..."));
    ProcessEvents(1);
    const auto week = AskRosterWeek();
    if (!week) {
        screen().status(League.LeagueName);
        return;
    }
    Spreadsheet sheet(QStringLiteral("Tallyforge Rosters"));
    screen().status(QStringLiteral("Writing Excel Workbook..."));
    ProcessEvents(1);
    fillRosterWorkbook(sheet, *week);
    sheet.showOrReport();
}
