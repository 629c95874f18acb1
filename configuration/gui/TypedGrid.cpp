#include "configuration/gui/TypedGrid.h"

#include <utility>
#include <vector>

#include <QAbstractTableModel>
#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>

#include "core/gui/FrozenColumns.h"

#include "core/gui/WindowHelpers.h"

// The grid's texts below the heading row, the headings, the columns'
// alignments and the look of the fixed cells, in the view's rows and
// columns (the heading row is the view's header, not a row).
class TypedGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const int r = index.row(), c = index.column();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return cells_[at(r, c)];
        case Qt::TextAlignmentRole: return int(alignment_[c]);
        case Qt::BackgroundRole: return isFixed(r, c) ? QVariant(fixedBackground_) : QVariant();
        case Qt::ForegroundRole: return isFixed(r, c) ? QVariant(fixedText_) : QVariant();
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= cols_)
            return QAbstractTableModel::headerData(section, orientation, role);
        if (role == Qt::DisplayRole) return headings_[section];
        if (role == Qt::TextAlignmentRole) return headingAlignment_[section];
        return {};
    }

    // Not enabled: neither the mouse nor the arrow keys can make a fixed cell current.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid() || isFixed(index.row(), index.column())) return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    // Rows and columns come and go at the end; the cells that stay keep their texts.
    void setRows(int rows) {
        rows = qMax(0, rows);
        if (rows > rows_) {
            beginInsertRows({}, rows_, rows - 1);
            cells_.resize(size_t(rows) * cols_);
            rows_ = rows;
            endInsertRows();
        } else if (rows < rows_) {
            beginRemoveRows({}, rows, rows_ - 1);
            cells_.resize(size_t(rows) * cols_);
            rows_ = rows;
            endRemoveRows();
        }
    }

    void setCols(int cols) {
        cols = qMax(0, cols);
        if (cols == cols_) return;
        const auto reshape = [&] {
            std::vector<QString> cells(size_t(rows_) * cols);
            for (int r = 0; r < rows_; ++r)
                for (int c = 0; c < qMin(cols, cols_); ++c) cells[size_t(r) * cols + c] = std::move(cells_[at(r, c)]);
            cells_ = std::move(cells);
            headings_.resize(cols);
            headingAlignment_.resize(cols);
            alignment_.resize(cols);
            for (int c = cols_; c < cols; ++c) alignment_[c] = Qt::AlignLeft | Qt::AlignVCenter;
            cols_ = cols;
        };
        if (cols > cols_) {
            beginInsertColumns({}, cols_, cols - 1);
            reshape();
            endInsertColumns();
        } else {
            beginRemoveColumns({}, cols, cols_ - 1);
            reshape();
            endRemoveColumns();
        }
    }

    // The heading row becomes the first row of cells, or the first row the headings.
    void headingsIntoFirstRow() {
        beginInsertRows({}, 0, 0);
        cells_.insert(cells_.begin(), size_t(cols_), QString());
        for (int c = 0; c < cols_; ++c) cells_[size_t(c)] = std::exchange(headings_[c], QString());
        ++rows_;
        endInsertRows();
        emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    }
    void firstRowIntoHeadings() {
        if (rows_ == 0) return;
        for (int c = 0; c < cols_; ++c) headings_[c] = cells_[size_t(c)];
        beginRemoveRows({}, 0, 0);
        cells_.erase(cells_.begin(), cells_.begin() + cols_);
        --rows_;
        endRemoveRows();
        emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    }

    QString text(int r, int c) const { return contains(r, c) ? cells_[at(r, c)] : QString(); }
    void setText(int r, int c, const QString& text) {
        if (!contains(r, c)) return;
        QString& cell = cells_[at(r, c)];
        if (cell == text && cell.isNull() == text.isNull()) return;
        cell = text;
        const QModelIndex i = index(r, c);
        emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
    }

    QString heading(int c) const { return c >= 0 && c < cols_ ? headings_[c] : QString(); }
    void setHeading(int c, const QString& text) {
        if (c < 0 || c >= cols_ || headings_[c] == text) return;
        headings_[c] = text;
        emit headerDataChanged(Qt::Horizontal, c, c);
    }
    void setHeadingAlignment(int c, Qt::Alignment alignment) {
        if (c < 0 || c >= cols_) return;
        headingAlignment_[c] = int(alignment);
        emit headerDataChanged(Qt::Horizontal, c, c);
    }

    void setAlignment(int c, Qt::Alignment alignment) {
        if (c < 0 || c >= cols_) return;
        alignment_[c] = alignment;
        if (rows_ > 0) emit dataChanged(index(0, c), index(rows_ - 1, c), {Qt::TextAlignmentRole});
    }

    // Rows above `rows` and columns left of `cols` are fixed, drawn in the given colours.
    void setFixed(int rows, int cols, const QBrush& background, const QBrush& text) {
        fixedRows_ = qMax(0, rows);
        fixedCols_ = qMax(0, cols);
        fixedBackground_ = background;
        fixedText_ = text;
        if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
    }

private:
    size_t at(int r, int c) const { return size_t(r) * cols_ + c; }
    bool contains(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < cols_; }
    bool isFixed(int r, int c) const { return r < fixedRows_ || c < fixedCols_; }

    int rows_ = 0, cols_ = 0;
    std::vector<QString> cells_;   // row by row
    QVector<QString> headings_;
    QVector<QVariant> headingAlignment_;   // none: the header's own
    QVector<Qt::Alignment> alignment_;
    int fixedRows_ = 0, fixedCols_ = 0;
    QBrush fixedBackground_, fixedText_;
};

TypedGrid::TypedGrid(QWidget* parent) : QTableView(parent), cells_(new TypedGridModel(this)) {
    setModel(cells_);
    // Typed characters must never open an editor or start the view's own
    // keyboard search: the key steps below are the only thing they do.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid as it leaves any other control.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // by the pixel, so that a column can always be brought out from under the fixed ones
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { selectionMoved(); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionMoved(); });
    horizontalHeader()->setVisible(headerRows() > 0);
    restyle();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    frozen_ = new FrozenColumns(this, fixedCols_);
    // Fixed columns wider than the window leave half of it to the columns that scroll.
    frozen_->setMostCovered(0.5);
}

void TypedGrid::changeEvent(QEvent* event) {
    // rows as high as the text needs, in whatever font the window gives
    if (event->type() == QEvent::FontChange) verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange && frozen_) frozen_->update();
}

int TypedGrid::gridRows() const { return cells_->rowCount() + headerRows(); }
int TypedGrid::gridCols() const { return cells_->columnCount(); }

void TypedGrid::setGridRows(int rows) { cells_->setRows(rows - headerRows()); }

void TypedGrid::setGridCols(int cols) { cells_->setCols(cols); }

void TypedGrid::setFixedRows(int rows) {
    rows = qMax(0, rows);
    const int before = headerRows();
    const int after = rows > 0 ? 1 : 0;
    fixedRows_ = rows;
    if (before == 1 && after == 0) cells_->headingsIntoFirstRow();
    if (before == 0 && after == 1) cells_->firstRowIntoHeadings();
    horizontalHeader()->setVisible(headerRows() > 0);
    restyle();
}

void TypedGrid::setFixedCols(int cols) {
    fixedCols_ = qMax(0, cols);
    restyle();
    frozen_->setColumns(fixedCols_);
    if (gridRow() >= 0 && isFixed(gridRow(), gridCol())) setCurrentIndex(QModelIndex());
}

// Takes a grid row; callers that hold a table row add headerRows() first.
bool TypedGrid::isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

bool TypedGrid::isCell(int row, int col) const {
    const int r = tableRow(row);
    return r >= 0 && r < cells_->rowCount() && col >= 0 && col < cells_->columnCount();
}

QString TypedGrid::cellText(int row, int col) const {
    if (headerRows() && row == 0) return cells_->heading(col);
    return cells_->text(tableRow(row), col);
}

void TypedGrid::setCellText(int row, int col, const QString& text) {
    if (headerRows() && row == 0)
        cells_->setHeading(col, text);
    else
        cells_->setText(tableRow(row), col, text);
}

int TypedGrid::gridRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + headerRows() : -1;
}

int TypedGrid::gridCol() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

bool TypedGrid::setGridCell(int row, int col) {
    if (!isCell(row, col) || isFixed(row, col)) return false;
    setCurrentIndex(cells_->index(tableRow(row), col));
    return true;
}

QString TypedGrid::text() const { return gridRow() < 0 ? QString() : cellText(gridRow(), gridCol()); }

void TypedGrid::setText(const QString& text) {
    if (gridRow() >= 0) setCellText(gridRow(), gridCol(), text);
}

TypedGrid::Block TypedGrid::selectedBlock() const {
    if (gridRow() < 0) return {-1, -1, -1, -1};
    Block b{gridRow(), gridRow(), gridCol(), gridCol()};
    const QItemSelection ranges = selectionModel()->selection();
    if (ranges.isEmpty()) return b;
    b = {ranges[0].top() + headerRows(), ranges[0].bottom() + headerRows(), ranges[0].left(), ranges[0].right()};
    for (const QItemSelectionRange& r : ranges) {
        b.startRow = qMin(b.startRow, r.top() + headerRows());
        b.endRow = qMax(b.endRow, r.bottom() + headerRows());
        b.startCol = qMin(b.startCol, r.left());
        b.endCol = qMax(b.endCol, r.right());
    }
    return b;
}

void TypedGrid::selectBlock(int startRow, int startCol, int endRow, int endCol) {
    if (!setGridCell(startRow, startCol)) return;
    clearSelection();
    endRow = qBound(startRow, endRow, gridRows() - 1);
    endCol = qBound(startCol, endCol, gridCols() - 1);
    selectionModel()->select(QItemSelection(cells_->index(tableRow(startRow), startCol),
                                            cells_->index(tableRow(endRow), endCol)),
                             QItemSelectionModel::Select);
}

void TypedGrid::setColWidthTwips(int col, double twips) { setColumnWidth(col, twipsToPixelsX(twips)); }

void TypedGrid::setColAlignment(int col, Qt::Alignment alignment) { cells_->setAlignment(col, alignment); }

void TypedGrid::setHeadingAlignment(int col, Qt::Alignment alignment) { cells_->setHeadingAlignment(col, alignment); }

// The fixed cells in the colours of buttons, the others in the list's own.
void TypedGrid::restyle() {
    cells_->setFixed(fixedRows_ - headerRows(), fixedCols_, palette().brush(QPalette::Button),
                     palette().brush(QPalette::ButtonText));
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
            for (QChar ch : t) typeKey(ch.unicode());
        } else {
            typeKey(code);
        }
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
        QTableView::keyPressEvent(e);
        return;
    default:
        // Never the view's own handling: it would search or open an editor.
        e->ignore();
    }
}

QModelIndex TypedGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    if (next.isValid() && isFixed(next.row() + headerRows(), next.column())) return currentIndex();
    return next;
}

QRect TypedGrid::cellRect(int row, int col) const {
    if (!isCell(row, col)) return {};
    return visualRect(cells_->index(tableRow(row), col));
}

QTableView* TypedGrid::fixedColumnsView() const { return frozen_->view(); }

void TypedGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int across = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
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
    if (left < covered) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (covered - left));
}
