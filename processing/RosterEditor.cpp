#include "processing/RosterEditor.h"

#include <algorithm>

#include <QRegularExpression>

#include "core/LeagueFiles.h"
#include "core/Numbers.h"
#include "core/Screen.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kAlertTitle = QStringLiteral("Roster File Alert");

int lastSlotRow(const GridCells& grid) { return std::min(grid.rowCount(), kRosterGridRows) - 1; }

// A cell's stored value; callers have refused the cells that do not fit.
int16_t valueOf(const GridCells& grid, int row, int col) {
    return rosterCellValue(grid.cellText(row, col)).value_or(0);
}

bool rowHoldsPlayer(const GridCells& grid, int row) {
    for (int c = 0; c < kRosterGridFixedCols && c < grid.columnCount(); ++c)
        if (!grid.cellText(row, c).trimmed().isEmpty()) return true;
    return false;
}

// An exclamation alert with OK and Cancel; true when the user went on.
bool alertGoesOn(const QString& text) {
    return showMessage(text, kAlertTitle, Icon::Exclamation, Buttons::OkCancel) != Answer::Cancel;
}

// Every number cell that Save reads must fit its 16-bit field; the first one
// that does not is named, and nothing is checked or stored.
bool numberCellsFit(const GridCells& grid, int numWeeks) {
    const int last = lastSlotRow(grid);
    for (int r = 1; r <= last; ++r) {
        for (int w = 0; w <= numWeeks; ++w) {
            const int col = w == 0 ? 1 : rosterWeekColumn(w);
            const QString text = grid.cellText(r, col);
            if (rosterCellValue(text)) continue;
            const QString what = w == 0 ? QStringLiteral("the ID") : QStringLiteral("the Week %1 status").arg(w);
            showMessage(QStringLiteral("Row %1: %2 \"%3\" cannot be stored; it must lie between -32768 and 32767.")
                                .arg(r).arg(what, text.trimmed()) +
                            kCrLf + kCrLf + QStringLiteral("Nothing was saved."),
                        QStringLiteral("Data Error"), Icon::Exclamation, Buttons::Ok);
            return false;
        }
    }
    return true;
}
}  // namespace

CellTable::CellTable(int rows, int cols)
    : rows_(std::max(rows, 0)), cols_(std::max(cols, 0)), cells_(static_cast<size_t>(rows_) * cols_) {}

QString CellTable::cellText(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return {};
    return cells_[static_cast<size_t>(row) * cols_ + col];
}

void CellTable::setCellText(int row, int col, const QString& text) {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
    cells_[static_cast<size_t>(row) * cols_ + col] = text;
}

QStringList rosterHeadings(int numWeeks) {
    QStringList h{QStringLiteral("Player Name"), QStringLiteral("ID"), QStringLiteral("Pos"), QStringLiteral("Team")};
    for (int w = 1; w <= numWeeks; ++w) h << QStringLiteral("Wk %1").arg(w);
    return h;
}

QStringList rosterRowTexts(const RosterSlot& slot, int numWeeks) {
    QStringList row{slot.Name.trimmed(), QString::number(slot.ID), slot.Position.str(), slot.ProTeam.str()};
    for (int w = 0; w < numWeeks && w < kWeeks; ++w) row << QString::number(slot.Status[static_cast<size_t>(w)]);
    return row;
}

void LoadRosterRows(GridCells& grid, int team, int numWeeks) {
    const bool known = team >= 0 && team < static_cast<int>(League.Teams.size()) &&
                       team < static_cast<int>(PlayerCount.size());
    const int count = known ? PlayerCount[static_cast<size_t>(team)] : 0;
    const int last = lastSlotRow(grid);
    for (int r = 1; r <= last; ++r) {
        const int i = r - 1;
        QStringList texts;
        if (i < count && i < kRosterSlots)
            texts = rosterRowTexts(League.Teams[static_cast<size_t>(team)].Players[static_cast<size_t>(i)], numWeeks);
        for (int c = 0; c < grid.columnCount(); ++c) grid.setCellText(r, c, c < texts.size() ? texts[c] : QString());
    }
}

void clearRosterRows(GridCells& grid) {
    for (int r = 1; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c) grid.setCellText(r, c, QString());
}

std::optional<int16_t> rosterCellValue(const QString& text) { return toInt16(leadingValue(text)); }

bool ReadRoster(const GridCells& grid, int team, int numWeeks) {
    if (team < 0 || team >= static_cast<int>(League.Teams.size()) || team >= static_cast<int>(PlayerCount.size()))
        return true;
    numWeeks = std::max(0, std::min({numWeeks, kWeeks, grid.columnCount() - kRosterGridFixedCols}));
    const int last = lastSlotRow(grid);
    if (!numberCellsFit(grid, numWeeks)) return true;

    // The week counts against the league setup.
    for (int w = 1; w <= numWeeks; ++w) {
        const int col = rosterWeekColumn(w);
        int active = 0, rostered = 0;
        for (int r = 1; r <= last; ++r) {
            const int16_t status = valueOf(grid, r, col);
            if (status == Active) ++active;
            if (status < InjuredReserve && valueOf(grid, r, 1) > 0) ++rostered;
        }
        if (active == 0) continue;
        if (active != League.NumActivePlayers &&
            !alertGoesOn(QStringLiteral("There are %1 active players in Week %2").arg(active).arg(w)))
            return true;
        if (rostered > League.RosterSize &&
            !alertGoesOn(QStringLiteral("There are %1 players in the Week %2 roster!").arg(rostered).arg(w)))
            return true;
    }

    // The roster ends at the first row without an ID; players from there on
    // would be dropped, so the user is told before they are.
    int end = 0;
    for (int r = 1; r <= last && end == 0; ++r)
        if (valueOf(grid, r, 1) == 0) end = r;
    if (end > 0) {
        bool dropped = false;
        for (int r = end; r <= last && !dropped; ++r) dropped = rowHoldsPlayer(grid, r);
        if (dropped &&
            !alertGoesOn(QStringLiteral("The roster ends at row %1, which has no player ID.").arg(end) + kCrLf +
                         kCrLf + QStringLiteral("The players from row %1 down will not be stored.").arg(end)))
            return true;
    }

    // Store.
    TeamRecord& t = League.Teams[static_cast<size_t>(team)];
    int16_t count = static_cast<int16_t>(last);
    for (int r = 1; r <= last; ++r) {
        RosterSlot& s = t.Players[static_cast<size_t>(r - 1)];
        s.Name = grid.cellText(r, 0);
        const int16_t id = valueOf(grid, r, 1);
        if (id == 0) {
            count = static_cast<int16_t>(r - 1);
            break;
        }
        s.ID = id;
        s.Position = grid.cellText(r, 2);
        s.ProTeam = grid.cellText(r, 3);
        for (int w = 1; w <= numWeeks; ++w)
            s.Status[static_cast<size_t>(w - 1)] = valueOf(grid, r, rosterWeekColumn(w));
    }
    PlayerCount[static_cast<size_t>(team)] = count;
    return false;
}

RosterLeague RosterLeague::current() { return {League.LeagueID, NumTeams, League.NumWeeks}; }

bool RosterLeague::isCurrent() const {
    const RosterLeague now = current();
    return QString::compare(id, now.id, Qt::CaseInsensitive) == 0 && teams == now.teams && weeks == now.weeks;
}

SaveResult SaveRoster(const GridCells& grid, int team, const RosterLeague& opened) {
    SaveResult result = SaveResult::Failed;
    {
        BusyScope busy;
        screen().status(QStringLiteral("Saving team rosters..."));
        ProcessEvents(1);
        if (!opened.isCurrent()) {
            const RosterLeague now = RosterLeague::current();
            // the same league set up again with other counts is told apart from another league
            const QString what =
                QString::compare(opened.id, now.id, Qt::CaseInsensitive) != 0
                    ? QStringLiteral("The roster editor was opened on the league \"%1\", but the league loaded now "
                                     "is \"%2\".")
                          .arg(opened.id, now.id)
                    : QStringLiteral("The roster editor was opened on the league \"%1\" with %2 teams and %3 weeks; "
                                     "it now has %4 teams and %5 weeks.")
                          .arg(opened.id)
                          .arg(opened.teams)
                          .arg(opened.weeks)
                          .arg(now.teams)
                          .arg(now.weeks);
            showMessage(what + kCrLf + kCrLf +
                            QStringLiteral("Nothing was saved. Close the roster editor and open it again to edit "
                                           "the rosters of the league loaded now."),
                        appTitle(), Icon::Exclamation, Buttons::Ok);
        } else if (team < 0 || team >= NumTeams) {
            result = SaveResult::Nothing;
        } else if (!rosterFileMayBeWritten() || !completeCutOffUpdate()) {
            // nothing is stored: the roster file stays as it is on disk
        } else {
            // The model takes the grid only together with the file: after a
            // failed write it is put back, so that the league in memory is
            // the league on disk and no later save writes the abandoned edit.
            const auto before = League.Teams[static_cast<size_t>(team)].Players;
            const int16_t count = PlayerCount[static_cast<size_t>(team)];
            if (ReadRoster(grid, team, League.NumWeeks)) {
                result = SaveResult::Cancelled;
            } else if (SaveRosterFile()) {
                result = SaveResult::Saved;
            } else {
                League.Teams[static_cast<size_t>(team)].Players = before;
                PlayerCount[static_cast<size_t>(team)] = count;
            }
        }
    }
    screen().status(League.LeagueName);
    return result;
}

GridBlock normalizedBlock(int row1, int col1, int row2, int col2) {
    GridBlock b;
    b.StartRow = static_cast<int16_t>(std::min(row1, row2));
    b.EndRow = static_cast<int16_t>(std::max(row1, row2));
    b.StartCol = static_cast<int16_t>(std::min(col1, col2));
    b.EndCol = static_cast<int16_t>(std::max(col1, col2));
    return b;
}

QString blockText(const GridCells& grid, const GridBlock& block) {
    QStringList lines;
    for (int r = block.StartRow; r <= block.EndRow; ++r) {
        QStringList cells;
        for (int c = block.StartCol; c <= block.EndCol; ++c) cells << grid.cellText(r, c);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

void clearBlock(GridCells& grid, const GridBlock& block) {
    for (int r = block.StartRow; r <= block.EndRow; ++r)
        for (int c = block.StartCol; c <= block.EndCol; ++c) grid.setCellText(r, c, QString());
}

GridBlock pasteTarget(const GridBlock& selection, const GridBlock& copied, int rows, int cols) {
    GridBlock t = selection;
    const int wantCol = selection.StartCol + (copied.EndCol - copied.StartCol);
    const int wantRow = selection.StartRow + (copied.EndRow - copied.StartRow);
    const int endCol = std::min(std::max<int>(t.EndCol, wantCol), cols - 1);
    const int endRow = std::min(std::max<int>(t.EndRow, wantRow), rows - 1);
    t.EndCol = static_cast<int16_t>(std::max<int>(endCol, t.StartCol));
    t.EndRow = static_cast<int16_t>(std::max<int>(endRow, t.StartRow));
    return t;
}

void pasteText(GridCells& grid, const GridBlock& target, const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();   // a block ending in a line break
    const int lastRow = std::min<int>(target.EndRow, grid.rowCount() - 1);
    const int lastCol = std::min<int>(target.EndCol, grid.columnCount() - 1);
    for (int i = 0; i < lines.size() && target.StartRow + i <= lastRow; ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        for (int j = 0; j < cells.size() && target.StartCol + j <= lastCol; ++j)
            grid.setCellText(target.StartRow + i, target.StartCol + j, cells[j]);
    }
}

void deleteRows(GridCells& grid, int startRow, int endRow) {
    const int rows = grid.rowCount();
    startRow = std::max(startRow, 1);
    endRow = std::min(endRow, rows - 1);
    if (endRow < startRow) return;
    const int n = endRow - startRow + 1;
    const int cols = grid.columnCount();
    for (int r = startRow; r + n < rows; ++r)
        for (int c = 0; c < cols; ++c) grid.setCellText(r, c, grid.cellText(r + n, c));
    for (int r = std::max(rows - n, startRow); r < rows; ++r)
        for (int c = 0; c < cols; ++c) grid.setCellText(r, c, QString());
}

int rowHoldingPlayer(const GridCells& grid, const PlayerIdentity& player) {
    const auto id = rosterCellValue(player.ID.str());
    if (!id || *id <= 0) return 0;
    const int last = lastSlotRow(grid);
    for (int r = 1; r <= last; ++r)
        if (rosterCellValue(grid.cellText(r, 1)) == id) return r;
    return 0;
}

int AddRosterPlayer(GridCells& grid, const PlayerIdentity& player) {
    if (const int row = rowHoldingPlayer(grid, player)) {
        showMessage(QStringLiteral("%1 (ID %2) is already on this team's roster, in row %3.")
                            .arg(player.Name.trimmed(), player.ID.trimmed())
                            .arg(row) +
                        kCrLf + kCrLf + QStringLiteral("A player holds one roster slot; he was not added again."),
                    appTitle(), Icon::Exclamation, Buttons::Ok);
        return 0;
    }
    return addPlayerRow(grid, player);
}

int addPlayerRow(GridCells& grid, const PlayerIdentity& player) {
    const int last = lastSlotRow(grid);
    for (int r = 1; r <= last; ++r) {
        if (!grid.cellText(r, 0).trimmed().isEmpty()) continue;
        grid.setCellText(r, 0, player.Name.str());
        grid.setCellText(r, 1, player.ID.str());
        grid.setCellText(r, 2, player.Position.str());
        grid.setCellText(r, 3, player.ProTeam.str());
        return r;
    }
    return 0;
}
