/*
 * Keeps a report table as one flat array of cells, row after row, with texts and code-page bytes
 * in two side stores that the cells point into by index. Rows are added at the end and filled from
 * the left through a Row cursor; strings are made only when text() is asked for a cell. The side
 * stores only grow: overwriting or cutting a cell leaves its old text in them, unreferenced.
 */
#include "reports/ReportRows.h"

#include <algorithm>

#include "core/Ansi.h"

ReportRows::ReportRows(int columns) : columns_(std::max(columns, 0)) {}

ReportRows ReportRows::fromTexts(const std::vector<QStringList>& rows, int columns) {
    ReportRows out(columns);
    out.reserve(rows.size());
    for (const QStringList& cells : rows) out.addTexts(cells);
    return out;
}

void ReportRows::reserve(size_t rows) { cells_.reserve(rows * size_t(columns_)); }

// The new cells start as Empty, so a row filled only in part needs no clean-up. The cursor holds
// indexes rather than pointers, so it survives the array moving: with 3 columns and 2 rows
// present, it runs from 6 up to 9.
ReportRows::Row ReportRows::addRow() {
    const size_t first = cells_.size();
    cells_.resize(first + size_t(columns_));
    ++rows_;
    return Row(this, first);
}

// Null once the row is full; the callers then store nothing, so a dropped text leaves nothing in
// the side stores either.
ReportRows::Cell* ReportRows::Row::next() { return next_ < end_ ? &rows_->cells_[next_++] : nullptr; }

ReportRows::Row& ReportRows::Row::text(const QString& text) {
    if (Cell* c = next()) {
        c->kind = Kind::Text;
        c->ref = uint32_t(rows_->texts_.size());
        rows_->texts_.push_back(text);
    }
    return *this;
}

// The size must fit the cell's one byte: 255 bytes stay raw, 256 become a converted text, and a
// negative size counts as 0. The stored bytes have no terminator between them, so a cell needs
// both its start and its size.
ReportRows::Row& ReportRows::Row::ansi(const char* bytes, int size) {
    // Longer texts than a cell measures are kept as texts.
    if (size < 0 || size > 255) return text(fromAnsi(bytes, std::max(size, 0)));
    if (Cell* c = next()) {
        c->kind = Kind::Ansi;
        c->ref = uint32_t(rows_->ansi_.size());
        c->size = uint8_t(size);
        rows_->ansi_.append(bytes, size);
    }
    return *this;
}

ReportRows::Row& ReportRows::Row::number(double value, NumberShape shape) {
    if (Cell* c = next()) {
        c->kind = Kind::Number;
        c->value = value;
        c->shape = shape;
    }
    return *this;
}

ReportRows::Row& ReportRows::Row::empty() {
    next();
    return *this;
}

void ReportRows::addTexts(const QStringList& cells) {
    Row row = addRow();
    for (const QString& t : cells) row.text(t);
}

void ReportRows::setNumber(size_t row, int column, double value, NumberShape shape) {
    if (row >= rows_ || column < 0 || column >= columns_) return;
    Cell& c = cells_[row * size_t(columns_) + size_t(column)];
    // Resetting first clears the place and size left by an earlier text.
    c = Cell();
    c.kind = Kind::Number;
    c.value = value;
    c.shape = shape;
}

QString ReportRows::text(const Cell& c) const {
    switch (c.kind) {
    case Kind::Text: return texts_[c.ref];
    case Kind::Ansi: return fromAnsi(ansi_.constData() + c.ref, c.size);
    case Kind::Number: return formatShape(c.value, c.shape);
    default: return QString();
    }
}

QString ReportRows::text(size_t row, int column) const {
    if (row >= rows_ || column < 0 || column >= columns_) return QString();
    return text(cell(row, column));
}

QStringList ReportRows::operator[](size_t row) const {
    QStringList out;
    out.reserve(columns_);
    for (int c = 0; c < columns_; ++c) out << text(row, c);
    return out;
}

std::vector<QStringList> ReportRows::texts() const {
    std::vector<QStringList> out;
    out.reserve(rows_);
    for (size_t r = 0; r < rows_; ++r) out.push_back((*this)[r]);
    return out;
}

void ReportRows::setColumns(int columns) {
    columns = std::max(columns, 0);
    if (columns == columns_) return;
    // A new width moves the start of every row but the first, so the cells go to a fresh array:
    // from 3 to 5 columns, row 2 moves from cell 6 to cell 10.
    std::vector<Cell> cells(rows_ * size_t(columns));
    const int kept = std::min(columns, columns_);
    for (size_t r = 0; r < rows_; ++r)
        std::copy_n(cells_.begin() + std::ptrdiff_t(r * size_t(columns_)), kept,
                    cells.begin() + std::ptrdiff_t(r * size_t(columns)));
    cells_.swap(cells);
    columns_ = columns;
}

void ReportRows::append(const ReportRows& other) {
    // Both bases are taken before the stores grow: with 10 texts already here, the other table's
    // text 3 becomes text 13.
    const uint32_t textBase = uint32_t(texts_.size());
    const uint32_t ansiBase = uint32_t(ansi_.size());
    texts_.insert(texts_.end(), other.texts_.begin(), other.texts_.end());
    ansi_.append(other.ansi_);
    const int kept = std::min(columns_, other.columns_);
    for (size_t r = 0; r < other.rows_; ++r) {
        const size_t first = cells_.size();
        cells_.resize(first + size_t(columns_));
        ++rows_;
        for (int c = 0; c < kept; ++c) {
            Cell cell = other.cell(r, c);
            if (cell.kind == Kind::Text) cell.ref += textBase;
            if (cell.kind == Kind::Ansi) cell.ref += ansiBase;
            cells_[first + size_t(c)] = cell;
        }
    }
}
