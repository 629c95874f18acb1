#pragma once
// A read-only grid of text cells with fixed heading rows and columns drawn
// in the button colour. Row 0 and column 0 are cells like any other, so the
// outputs read them by row and column; a fixed column stays in view while
// the grid scrolls sideways.
#include <QStringList>
#include <QTableWidget>
#include <vector>

class FrozenColumns;

class GridControl : public QTableWidget {
    Q_OBJECT
public:
    GridControl(int rows, int columns, int fixedRows, int fixedColumns, QWidget* parent = nullptr);

    void setCellText(int row, int column, const QString& text);
    QString cellText(int row, int column) const;
    // Row r of `rows` into grid row r, from column 0; every other cell of
    // those rows and of the rows below is emptied. The grid grows to hold
    // every row given.
    void setRows(const std::vector<QStringList>& rows);

    double columnWidthTwips(int column) const;
    void setColumnWidthTwips(int column, double twips);
    void setDefaultColumnWidthTwips(double twips);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateFixedColumn();
    int fixedRows_, fixedColumns_;
    FrozenColumns* frozen_ = nullptr;
};
