#pragma once
// Keeps a grid's first columns in view while the grid scrolls sideways: a
// second view over the same cells and the same selection shows only those
// columns and stands over the grid's left edge, with the grid's heading
// above them when the grid shows one. It follows the grid's rows as the
// grid scrolls up and down; mouse presses on it reach it, not the cells that
// have scrolled away underneath.
#include <QObject>

class QTableView;

class FrozenColumns : public QObject {
    Q_OBJECT
public:
    // Parented to the grid; `columns` may be 0 (nothing shown).
    FrozenColumns(QTableView* grid, int columns);

    void setColumns(int columns);
    // The covering view (hidden while no column is frozen).
    QTableView* view() const { return view_; }
    // The share of the viewport's width the frozen columns may cover at most
    // (1 by default); a grid whose fixed columns are wider than its window
    // keeps the rest for the columns that scroll.
    void setMostCovered(double share);
    // The width in pixels that the frozen columns cover on the grid's viewport.
    int coveredWidth() const;
    // Column widths, hidden columns, row height and place, after the grid
    // changed any of them.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* grid_;
    QTableView* view_;
    int columns_ = 0;
    double mostCovered_ = 1;
};
