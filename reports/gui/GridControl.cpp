#include "reports/gui/GridControl.h"

#include <QHeaderView>
#include <QScrollBar>

#include "core/gui/FrozenColumns.h"
#include "core/gui/WindowHelpers.h"

GridControl::GridControl(int rows, int columns, int fixedRows, int fixedColumns, QWidget* parent)
    : QTableWidget(rows, columns, parent), fixedRows_(fixedRows), fixedColumns_(fixedColumns) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // The designed grids hold their columns' texts in an 8-point face.
    QFont f = font();
    f.setPointSizeF(8);
    setFont(f);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->setDefaultSectionSize(twipsToPixelsY(255));
    verticalHeader()->setMinimumSectionSize(1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) setCellText(r, c, QString());
    // The fixed column: a second view over the same cells that shows only
    // the first column and stands over the grid's left edge.
    if (fixedColumns_ > 0) frozen_ = new FrozenColumns(this, fixedColumns_);
}

void GridControl::setCellText(int row, int column, const QString& text) {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return;
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // Fixed cells in the button face, a shade darker than the window.
        if (row < fixedRows_ || column < fixedColumns_) cell->setBackground(palette().color(QPalette::Button).darker(112));
        setItem(row, column, cell);
    }
    cell->setText(text);
}

QString GridControl::cellText(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void GridControl::setRows(const std::vector<QStringList>& rows) {
    if (int(rows.size()) > rowCount()) {
        const int old = rowCount();
        setRowCount(int(rows.size()));
        for (int r = old; r < rowCount(); ++r)
            for (int c = 0; c < columnCount(); ++c) setCellText(r, c, QString());
    }
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            setCellText(r, c, r < int(rows.size()) ? rows[size_t(r)].value(c) : QString());
    updateFixedColumn();
}

double GridControl::columnWidthTwips(int column) const { return pixelsToTwipsX(columnWidth(column)); }

void GridControl::setColumnWidthTwips(int column, double twips) {
    if (twips < 0) return;
    setColumnWidth(column, twipsToPixelsX(twips));
}

void GridControl::setDefaultColumnWidthTwips(double twips) {
    for (int c = 0; c < columnCount(); ++c) setColumnWidthTwips(c, twips);
}

void GridControl::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    updateFixedColumn();
}

void GridControl::updateFixedColumn() {
    if (frozen_) frozen_->update();
}
