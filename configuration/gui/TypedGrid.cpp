/*
 * Turns key presses straight into cell text on a table widget and translates between grid rows,
 * which count the heading row, and table rows, which do not. A key press goes through keyCode to
 * typeKey, which changes the buffer and writes it to the current cell; a move of the current cell
 * or selection empties the buffer. While there is a fixed row, headings_ holds the text of row 0
 * and syncHeader copies it to the horizontal header. Sizes must be set through setGridRows and
 * setGridCols, because these also create the items that the text and style methods work on.
 */
#include "configuration/gui/TypedGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>

#include "core/gui/FrozenColumns.h"

#include "core/gui/WindowHelpers.h"

TypedGrid::TypedGrid(QWidget* parent) : QTableWidget(parent) {
    // Typed characters must never open an editor or start the view's own
    // keyboard search: the key steps below are the only thing they do.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keeps a user's selection to one rectangle, which is all that a Block can describe.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid as it leaves any other control.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A press on a heading would otherwise select its whole column.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // by the pixel, so that a column can always be brought out from under the fixed ones
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QTableWidget::currentCellChanged, this, [this] { selectionMoved(); });
    // Both signals are needed, since a selection can change while the current cell stays. One
    // click may raise both, so selChanged can come twice for one move.
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] { selectionMoved(); });
    syncHeader();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    frozen_ = new FrozenColumns(this, fixedCols_);
    // Fixed columns wider than the window leave half of it to the columns that scroll.
    frozen_->setMostCovered(0.5);
}

void TypedGrid::changeEvent(QEvent* event) {
    // rows as high as the text needs, in whatever font the window gives
    if (event->type() == QEvent::FontChange) verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QTableWidget::changeEvent(event);
    // A font change can arrive before the constructor has made frozen_, hence the null check.
    if (event->type() == QEvent::FontChange && frozen_) frozen_->update();
}

int TypedGrid::gridRows() const { return rowCount() + headerRows(); }
int TypedGrid::gridCols() const { return cols_; }

void TypedGrid::setGridRows(int rows) {
    // With a heading row, 10 grid rows are 9 table rows; the heading row itself stays even when 0
    // is asked for.
    setRowCount(qMax(0, rows - headerRows()));
    fillItems();
}

// Existing headings and alignments are kept for the columns that remain. Both lists must have
// their new length before fillItems and syncHeader run, because syncHeader reads headings_ by
// index.
void TypedGrid::setGridCols(int cols) {
    cols_ = qMax(0, cols);
    setColumnCount(cols_);
    headings_.resize(cols_);
    colAlignment_.resize(cols_);
    for (int c = 0; c < cols_; ++c)
        if (!colAlignment_[c]) colAlignment_[c] = Qt::AlignLeft | Qt::AlignVCenter;
    fillItems();
    syncHeader();
}

// Only the step between no fixed row and some fixed row moves text; going from 1 to 2 just
// restyles. The grid's row count is kept when the heading moves: a heading over 4 table rows is 5
// grid rows, and after setFixedRows(0) there are 5 table rows.
void TypedGrid::setFixedRows(int rows) {
    rows = qMax(0, rows);
    const int before = headerRows();
    const int after = rows > 0 ? 1 : 0;
    if (before == 1 && after == 0) {
        // The heading row moves from the header into the cells.
        insertRow(0);
        // Must be set before the cells are filled: with a heading row still counted, setCellText
        // for row 0 would write to headings_ instead of the new table row.
        fixedRows_ = rows;
        fillItems();
        for (int c = 0; c < cols_; ++c) setCellText(0, c, headings_.value(c));
        headings_.fill(QString());
    } else if (before == 0 && after == 1 && rowCount() > 0) {
        // Read while row 0 is still a table row; once fixedRows_ changes, cellText(0, c) answers
        // from headings_.
        for (int c = 0; c < cols_; ++c) headings_[c] = cellText(0, c);
        fixedRows_ = rows;
        removeRow(0);
    } else {
        fixedRows_ = rows;
    }
    syncHeader();
    restyleAll();
}

void TypedGrid::setFixedCols(int cols) {
    fixedCols_ = qMax(0, cols);
    restyleAll();
    frozen_->setColumns(fixedCols_);
    // A fixed cell may not be current, so a current cell that has just become fixed is given up
    // and the grid has none.
    if (gridRow() >= 0 && isFixed(gridRow(), gridCol())) setCurrentCell(-1, -1);
}

// Takes a grid row; callers that hold a table row add headerRows() first.
bool TypedGrid::isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

// The heading row becomes table row -1 here and so has no item, which is why cellText and
// setCellText deal with it beforehand.
QTableWidgetItem* TypedGrid::itemAt(int row, int col) const {
    if (col < 0 || col >= cols_) return nullptr;
    const int r = tableRow(row);
    if (r < 0 || r >= rowCount()) return nullptr;
    return item(r, col);
}

QString TypedGrid::cellText(int row, int col) const {
    if (headerRows() && row == 0) return col >= 0 && col < cols_ ? headings_[col] : QString();
    const QTableWidgetItem* it = itemAt(row, col);
    return it ? it->text() : QString();
}

void TypedGrid::setCellText(int row, int col, const QString& text) {
    if (headerRows() && row == 0) {
        if (col < 0 || col >= cols_) return;
        headings_[col] = text;
        syncHeader();
        return;
    }
    if (QTableWidgetItem* it = itemAt(row, col)) it->setText(text);
}

int TypedGrid::gridRow() const {
    const int r = currentRow();
    return r < 0 || currentColumn() < 0 ? -1 : r + headerRows();
}

int TypedGrid::gridCol() const { return currentRow() < 0 ? -1 : currentColumn(); }

bool TypedGrid::setGridCell(int row, int col) {
    if (!itemAt(row, col) || isFixed(row, col)) return false;
    setCurrentCell(tableRow(row), col);
    return true;
}

QString TypedGrid::text() const { return gridRow() < 0 ? QString() : cellText(gridRow(), gridCol()); }

void TypedGrid::setText(const QString& text) {
    if (gridRow() >= 0) setCellText(gridRow(), gridCol(), text);
}

// Gives the smallest rectangle around all selected ranges, in grid rows: with a heading row, table
// rows 2 to 4 come back as 3 to 5.
TypedGrid::Block TypedGrid::selectedBlock() const {
    if (gridRow() < 0) return {-1, -1, -1, -1};
    Block b{gridRow(), gridRow(), gridCol(), gridCol()};
    const auto ranges = selectedRanges();
    if (ranges.isEmpty()) return b;
    b = {ranges[0].topRow() + headerRows(), ranges[0].bottomRow() + headerRows(), ranges[0].leftColumn(),
         ranges[0].rightColumn()};
    for (const QTableWidgetSelectionRange& r : ranges) {
        b.startRow = qMin(b.startRow, r.topRow() + headerRows());
        b.endRow = qMax(b.endRow, r.bottomRow() + headerRows());
        b.startCol = qMin(b.startCol, r.leftColumn());
        b.endCol = qMax(b.endCol, r.rightColumn());
    }
    return b;
}

// A fixed or missing start cell leaves everything as it was. The end is held between the start and
// the last cell: in 10 grid rows, start 3 with end 20 selects 3 to 9, and end 1 selects row 3
// alone.
void TypedGrid::selectBlock(int startRow, int startCol, int endRow, int endCol) {
    if (!setGridCell(startRow, startCol)) return;
    // Making the start cell current has already selected something, so the block begins from an
    // empty selection.
    clearSelection();
    endRow = qBound(startRow, endRow, gridRows() - 1);
    endCol = qBound(startCol, endCol, cols_ - 1);
    setRangeSelected(QTableWidgetSelectionRange(tableRow(startRow), startCol, tableRow(endRow), endCol), true);
}

void TypedGrid::setColWidthTwips(int col, double twips) { setColumnWidth(col, twipsToPixelsX(twips)); }

void TypedGrid::setColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= cols_) return;
    // Remembered as well as applied, so that items made later by fillItems get the same alignment.
    colAlignment_[col] = alignment;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, col)) it->setTextAlignment(alignment);
}

void TypedGrid::styleItem(QTableWidgetItem* it, int row, int col) const {
    it->setTextAlignment(colAlignment_.value(col, Qt::AlignLeft | Qt::AlignVCenter));
    if (isFixed(row, col)) {
        // Not enabled: neither the mouse nor the arrow keys can make it current.
        it->setFlags(Qt::NoItemFlags);
        it->setBackground(palette().brush(QPalette::Button));
        it->setForeground(palette().brush(QPalette::ButtonText));
    } else {
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // Empty values remove the colours a cell got while it was fixed, and the view's own
        // colours show again.
        it->setData(Qt::BackgroundRole, QVariant());
        it->setData(Qt::ForegroundRole, QVariant());
    }
}

// A table widget leaves new cells without items, and writes to such a cell would be lost. Cells
// that have an item keep it with its text.
void TypedGrid::fillItems() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < cols_; ++c)
            if (!item(r, c)) {
                auto* it = new QTableWidgetItem;
                styleItem(it, r + headerRows(), c);
                setItem(r, c, it);
            }
}

void TypedGrid::restyleAll() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < cols_; ++c)
            if (QTableWidgetItem* it = item(r, c)) styleItem(it, r + headerRows(), c);
}

void TypedGrid::syncHeader() {
    horizontalHeader()->setVisible(headerRows() > 0);
    for (int c = 0; c < cols_; ++c) {
        QTableWidgetItem* h = horizontalHeaderItem(c);
        if (!h) {
            h = new QTableWidgetItem;
            setHorizontalHeaderItem(c, h);
        }
        h->setText(headerRows() ? headings_[c] : QString());
    }
}

void TypedGrid::selectionMoved() {
    // Emptied before the signal, so a slot that reads the grid already sees the new typing state.
    buffer_.clear();
    emit selChanged();
}

// After a move to a cell holding "12", typing 7 and 5 gives "7", then "75". Backspace on "12"
// instead leaves "1" in both cell and buffer, so a following 5 gives "15". Esc empties the buffer
// and with it the cell. Tab and Enter change no text but still raise keyPressed.
void TypedGrid::typeKey(int k) {
    if (k > 13) {
        buffer_ += QChar(char16_t(k));
        if (k == 27) buffer_.clear();
        setText(buffer_);
    } else if (k == 8) {
        QString t = text();
        t.chop(1);
        setText(t);
        buffer_ = text();
    }
    emit keyPressed(k);
}

int TypedGrid::keyCode(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods & (Qt::AltModifier | Qt::MetaModifier)) return -1;
    const int key = e->key();
    if (key == Qt::Key_Delete) return -1;
    if (mods & Qt::ControlModifier) {
        // Ctrl with a letter or one of @ [ \ ] ^ _ gives the control codes 0 to 31.
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
        switch (key) {
        case Qt::Key_BracketLeft: return 27;
        case Qt::Key_Backslash: return 28;
        case Qt::Key_BracketRight: return 29;
        case Qt::Key_AsciiCircum: return 30;
        case Qt::Key_Underscore: return 31;
        default: return -1;
        }
    }
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString t = e->text();
    if (t.isEmpty()) return -1;
    const int code = t.at(0).unicode();
    // 127 is the delete character, which gives no code, just like the Delete key above.
    return code == 127 ? -1 : code;
}

void TypedGrid::keyPressEvent(QKeyEvent* e) {
    const int code = keyCode(e);
    if (code >= 0) {
        // A key may carry more than one character (a composed sequence).
        const QString t = e->text();
        if (code >= 32 && t.size() > 1) {
            // Each UTF-16 unit runs the key steps by itself, so keyPressed is raised once for each
            // of them.
            for (QChar ch : t) typeKey(ch.unicode());
        } else {
            typeKey(code);
        }
        // An accepted key stops here, whereas an ignored one goes on to the parent widget.
        e->accept();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QTableWidget::keyPressEvent(e);
        return;
    default:
        // Never the view's own handling: it would search or open an editor.
        e->ignore();
    }
}

QModelIndex TypedGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
    // The base class picks the target without regard to fixed cells; if it lands on one, the
    // current cell stays where it is.
    if (next.isValid() && isFixed(next.row() + headerRows(), next.column())) return currentIndex();
    return next;
}

// The heading row has no place on the viewport and gives an empty rectangle.
QRect TypedGrid::cellRect(int row, int col) const {
    const int r = tableRow(row);
    if (r < 0 || r >= rowCount() || col < 0 || col >= cols_) return {};
    return visualRect(model()->index(r, col));
}

QTableView* TypedGrid::fixedColumnsView() const { return frozen_->view(); }

void TypedGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // Kept because the base call may scroll both ways; for a fixed column only the vertical part
    // is wanted.
    const int across = horizontalScrollBar()->value();
    QTableWidget::scrollTo(index, hint);
    if (!index.isValid()) return;
    // A fixed column is always in view; scrolling sideways for it would only
    // move the other columns.
    if (index.column() < fixedCols_) {
        horizontalScrollBar()->setValue(across);
        return;
    }
    // A cell that scrolled in under the fixed columns is moved out to their right.
    const int covered = frozen_->coveredWidth();
    const int left = visualRect(index).left();
    // With 80 pixels covered and the cell's left edge at 30, the bar goes back by 50 and the cell
    // moves right to 80. This relies on scrolling by the pixel.
    if (left < covered) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (covered - left));
}
