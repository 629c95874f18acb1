#pragma once
// A typed grid seen as the plain cells that the roster logic works on.
#include "configuration/gui/TypedGrid.h"
#include "processing/RosterEditor.h"

class TypedGridCells : public GridCells {
public:
    explicit TypedGridCells(TypedGrid* grid) : grid_(grid) {}
    int rowCount() const override { return grid_->gridRows(); }
    int columnCount() const override { return grid_->gridCols(); }
    QString cellText(int row, int col) const override { return grid_->cellText(row, col); }
    void setCellText(int row, int col, const QString& text) override { grid_->setCellText(row, col, text); }

private:
    TypedGrid* grid_;
};
