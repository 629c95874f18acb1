#pragma once
// What a grid shows the user at a point: the text of the cell, or of the
// heading, drawn there, by whichever view lies on top at that point (a view
// that keeps fixed columns in view stands over the grid's own cells).
#include <QAbstractItemView>
#include <QHeaderView>
#include <QString>
#include <QTableView>

inline QString shownAt(QTableView* grid, QPoint inGrid) {
    QWidget* top = grid->childAt(inGrid);
    auto* view = top ? qobject_cast<QAbstractItemView*>(top->parentWidget()) : nullptr;
    if (!view || view->viewport() != top) return QStringLiteral("<no cell here>");
    const QPoint at = top->mapFrom(grid, inGrid);
    if (auto* heading = qobject_cast<QHeaderView*>(view))
        return heading->model()->headerData(heading->logicalIndexAt(at), heading->orientation()).toString();
    return view->indexAt(at).data().toString();
}

// The cell shown a few pixels right of the grid's left edge, level with the
// middle of the given cell of the grid's own cells.
inline QString shownAtLeftEdge(QTableView* grid, const QModelIndex& levelWith) {
    const QRect cell = grid->visualRect(levelWith);
    return shownAt(grid, grid->viewport()->mapTo(grid, QPoint(3, cell.center().y())));
}

// The heading shown a few pixels right of the grid's left edge.
inline QString headingAtLeftEdge(QTableView* grid) {
    return shownAt(grid, QPoint(grid->viewport()->x() + 3, grid->horizontalHeader()->geometry().center().y()));
}
