#pragma once
// The grid every editor types into. There is no edit box over a cell: the
// grid keeps a typing buffer, every key press changes the buffer and the
// buffer becomes the current cell's text at once. Moving to another cell
// empties the buffer, so the first character typed replaces the old text;
// Backspace works on the cell's own text and later keys continue from it.
//
// Rows and columns are counted the grid's way: with one fixed row, row 0 is
// the heading row (shown as the frozen header) and data starts at row 1.
// Fixed rows and columns cannot become the current cell or be selected.
//
// The grid is a view over its own table of texts: a cell costs a text, and
// the view draws only the cells it shows.
#include <QString>
#include <QTableView>

class FrozenColumns;
class TypedGridModel;

class TypedGrid : public QTableView {
    Q_OBJECT
public:
    struct Block { int startRow, endRow, startCol, endCol; };

    explicit TypedGrid(QWidget* parent = nullptr);

    // Size, counting the fixed rows and columns.
    int gridRows() const;
    int gridCols() const;
    void setGridRows(int rows);
    void setGridCols(int cols);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int rows);
    void setFixedCols(int cols);

    // Cell texts in grid notation; out-of-range cells read empty and ignore writes.
    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString& text);

    // The current cell; -1 when there is none. Making a fixed or
    // out-of-range cell current is refused and returns false.
    int gridRow() const;
    int gridCol() const;
    bool setGridCell(int row, int col);
    // The current cell's text; writing without a current cell does nothing.
    QString text() const;
    void setText(const QString& text);

    // The selected block (the current cell alone when nothing else is
    // selected); all -1 when there is no current cell.
    Block selectedBlock() const;
    // Selects the block with its top-left cell as the current cell.
    void selectBlock(int startRow, int startCol, int endRow, int endCol);

    void setColWidthTwips(int col, double twips);
    void setColAlignment(int col, Qt::Alignment alignment);
    // The heading's own alignment, in place of the header's (centred).
    void setHeadingAlignment(int col, Qt::Alignment alignment);

    // The typing buffer, for tests and nothing else.
    QString buffer() const { return buffer_; }

    // The key steps for one character code, as a key press runs them.
    void typeKey(int code);

    // The character code a key event gives, or -1 when the key gives none
    // (arrows, function keys, Delete, Alt combinations).
    static int keyCode(const QKeyEvent* event);

    // A grid-notation cell's place on the viewport, for tests that click.
    QRect cellRect(int row, int col) const;
    // The view that keeps the fixed columns in view over the grid's left
    // edge while the grid scrolls sideways; mouse presses over the fixed
    // columns reach its viewport.
    QTableView* fixedColumnsView() const;
    // Brings a cell into view to the right of the fixed columns.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // Raised after the key steps for every key press that gives a
    // character code (Enter, Esc and Backspace included); a window that
    // tracks unsaved changes marks itself changed here.
    void keyPressed(int code);
    // Raised whenever the current cell or the selection moves; the buffer
    // has already been emptied.
    void selChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    bool isFixed(int row, int col) const;
    // A cell below the heading row, within the grid.
    bool isCell(int row, int col) const;
    int tableRow(int row) const { return row - headerRows(); }
    int headerRows() const { return fixedRows_ > 0 ? 1 : 0; }
    void restyle();
    void selectionMoved();

    int fixedRows_ = 1;
    int fixedCols_ = 0;
    QString buffer_;
    TypedGridModel* cells_ = nullptr;
    FrozenColumns* frozen_ = nullptr;
};
