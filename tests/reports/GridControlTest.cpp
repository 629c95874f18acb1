// The report grid's fixed column, kept in view while the grid scrolls sideways.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "reports/gui/GridControl.h"
#include "support/GridPoints.h"

TEST(GridControl, TheFixedColumnStaysInViewWhileTheGridScrolls) {
    QWidget window;
    auto* grid = new GridControl(40, 10, 1, 1, &window);
    // Each cell's text is its own row and column, so whatever is drawn at a point tells which cell
    // it belongs to.
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 10; ++c) grid->setCellText(r, c, QString("%1/%2").arg(r).arg(c));
    grid->resize(300, 160);
    window.resize(320, 180);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    // Scrolled by more than the first column's width, that column would be out of view if it moved
    // with the rest.
    ASSERT_GT(grid->horizontalScrollBar()->value(), grid->columnWidth(0));
    const int lastRow = grid->rowAt(grid->viewport()->height() - 2);
    // A row past 30 at the bottom proves that the grid has scrolled down too, so the fixed column
    // must follow the rows.
    ASSERT_GT(lastRow, 30);
    EXPECT_EQ(shownAtLeftEdge(grid, grid->model()->index(lastRow, 9)).toStdString(),
              QString("%1/0").arg(lastRow).toStdString());
    // the other columns scroll under it
    const QPoint rightOfIt = grid->viewport()->mapTo(grid, QPoint(grid->columnWidth(0) + 3, 5));
    EXPECT_NE(shownAt(grid, rightOfIt).toStdString(), QString("%1/1").arg(grid->rowAt(5)).toStdString());
}
