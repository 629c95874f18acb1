#pragma once
// The rosters of all teams for one week side by side, each player with his
// status of that week: the printed page and the roster workbook. Both read
// the roster slots in memory, not the editor's grid.
#include <functional>
#include <optional>

#include "output/Spreadsheet.h"
#include "output/TextTarget.h"

// The week prompt: the week when the answer is one of the season's weeks;
// nothing when it was empty or cancelled, or (after its "Data Error"
// message) when it named no valid week.
std::optional<int> AskRosterWeek();

// The page: four bold title lines, an empty line, the team line, then one
// line per slot index 0..99. `bold` switches the target's bold face.
void writeRosterPage(TextTarget& page, int week, const std::function<void(bool)>& bold);

// The workbook: title in A1, each team's names and statuses in its own pair
// of columns with an empty column after them, in Arial 8, fitted widths.
void fillRosterWorkbook(Spreadsheet& sheet, int week);

// "&Write Rosters to an Excel File": status texts, the week prompt, the
// workbook filled and shown; "Tallyforge cannot locate Excel" when no
// program opens it, a file error when it cannot be written.
void WriteRostersToExcel();
