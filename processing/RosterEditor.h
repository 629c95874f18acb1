#pragma once
// What the roster editor does with its grid, apart from the window: the
// grid's rows from a team's slots, the checks and store of Save, the block
// commands on the cells, Add and Delete. The grid is reached through
// GridCells, so that the window's grid and a plain table behave alike.
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/Model.h"

// Row 0 holds the headings; rows 1..99 show slots 0..98.
constexpr int kRosterGridRows = 100;
constexpr int kRosterGridFixedCols = 4;   // name, ID, position, pro team
inline int rosterGridCols(int numWeeks) { return (numWeeks < 0 ? 0 : numWeeks) + kRosterGridFixedCols; }
// The grid column of week w (1 on): the weeks follow the fixed columns.
inline int rosterWeekColumn(int w) { return kRosterGridFixedCols - 1 + w; }

class GridCells {
public:
    virtual ~GridCells() = default;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString cellText(int row, int col) const = 0;
    virtual void setCellText(int row, int col, const QString& text) = 0;
};

// A plain table of cells.
class CellTable : public GridCells {
public:
    CellTable(int rows, int cols);
    int rowCount() const override { return rows_; }
    int columnCount() const override { return cols_; }
    QString cellText(int row, int col) const override;
    void setCellText(int row, int col, const QString& text) override;

private:
    int rows_, cols_;
    std::vector<QString> cells_;
};

// "Player Name", "ID", "Pos", "Team", "Wk 1" .. "Wk n".
QStringList rosterHeadings(int numWeeks);

// The texts a slot shows in its row: the name without its blanks, the ID as
// a number, position and pro team as stored, then the week statuses.
QStringList rosterRowTexts(const RosterSlot& slot, int numWeeks);

// Fills grid rows 1..99 from team t's slots in use and empties the others.
void LoadRosterRows(GridCells& grid, int team, int numWeeks);

// Empties every cell below the headings.
void clearRosterRows(GridCells& grid);

// The value a number cell stores: its leading number, rounded half to even;
// nothing when that does not fit 16 bits.
std::optional<int16_t> rosterCellValue(const QString& text);

// Checks the grid's week counts against the league and, unless the user
// cancels an alert, stores rows 1..99 into team t's slots and PlayerCount.
// Gives back true when nothing was stored (SaveCancelled): an alert was
// cancelled, or a number cell does not fit 16 bits ("Data Error", naming the
// row, before any check or store).
bool ReadRoster(const GridCells& grid, int team, int numWeeks);

// The league the editor opened on; Save refuses to put its grid into the
// roster of another league loaded since.
struct RosterLeague {
    QString id;
    int teams = 0;
    int weeks = 0;
    static RosterLeague current();
    bool isCurrent() const;
};

// Nothing: the league has no team whose roster the grid could be.
enum class SaveResult { Saved, Cancelled, Failed, Nothing };

// Save: status text and busy pointer, the league checks (the league the
// editor opened on, and a roster file the league loads again from its setup
// file on disk), a history update that was cut off completed and taken into
// the model, ReadRoster, and the roster file of all teams written whole.
// When the file cannot be written the team's slots go back to what they
// were, as the file on disk holds them. The idle text comes back in every
// case.
SaveResult SaveRoster(const GridCells& grid, int team, const RosterLeague& opened);

// Block commands. A block is a normalised rectangle of cells.
GridBlock normalizedBlock(int row1, int col1, int row2, int col2);
// One line per row, cells separated by tabs.
QString blockText(const GridCells& grid, const GridBlock& block);
void clearBlock(GridCells& grid, const GridBlock& block);
// The block a Paste fills: the selection widened to the copied extent's size
// (never shrunk), cut at the grid's last row and column.
GridBlock pasteTarget(const GridBlock& selection, const GridBlock& copied, int rows, int cols);
// Places tab- and line-separated text into the block from its top-left
// cell; a cell the text does not reach keeps its text, text beyond the
// block is dropped.
void pasteText(GridCells& grid, const GridBlock& target, const QString& text);

// Empties rows startRow..endRow and moves the rows below up over them; the
// last rows of the grid come out empty.
void deleteRows(GridCells& grid, int startRow, int endRow);

// Puts the player into the first row (1..99) whose name is blank; gives back
// that row, or 0 when every row holds a name.
int addPlayerRow(GridCells& grid, const PlayerIdentity& player);

// The row (1..99) whose ID cell holds the player's ID, the ID by which the
// history update finds his record; 0 when none does or his ID is no number
// above 0.
int rowHoldingPlayer(const GridCells& grid, const PlayerIdentity& player);

// Add: the player into the first free row, unless a row already holds him: a
// second slot would score his points twice. Gives back the row, or 0 when
// nothing was added (a message names the row that holds him).
int AddRosterPlayer(GridCells& grid, const PlayerIdentity& player);
