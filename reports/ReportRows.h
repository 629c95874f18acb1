#pragma once
// The rows of a report list as values: each cell a text, a number with the
// shape of the display pattern it shows in, or empty. A cell's text is made
// when it is asked for, so a list of many thousand rows is filled, cleared
// and sorted without writing its numbers out.
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "reports/NumberPatterns.h"

class ReportRows {
public:
    enum class Kind : uint8_t { Empty, Text, Ansi, Number };
    struct Cell {
        double value = 0;     // a number's value
        uint32_t ref = 0;     // a text's place among the texts, or its bytes' start
        uint8_t size = 0;     // the bytes of a code-page text
        Kind kind = Kind::Empty;
        NumberShape shape;    // a number's display pattern
    };

    // Rows of `columns` cells each.
    explicit ReportRows(int columns = 0);
    // Rows of texts, each cut or filled with empty cells to `columns`.
    static ReportRows fromTexts(const std::vector<QStringList>& rows, int columns);

    int columns() const { return columns_; }
    size_t size() const { return rows_; }
    bool empty() const { return rows_ == 0; }
    void reserve(size_t rows);

    // A new row of empty cells, set from the left by the calls on it; cells
    // past the last column are dropped. It stays valid until the next row
    // is added.
    class Row {
    public:
        Row& text(const QString& text);
        // A fixed text of the league's files as stored (code-page bytes).
        Row& ansi(const char* bytes, int size);
        Row& number(double value, NumberShape shape);
        Row& empty();

    private:
        friend class ReportRows;
        Row(ReportRows* rows, size_t first) : rows_(rows), next_(first), end_(first + size_t(rows->columns_)) {}
        Cell* next();
        ReportRows* rows_;
        size_t next_, end_;
    };
    Row addRow();
    // A row of texts (cell n the text of column n+1).
    void addTexts(const QStringList& cells);

    const Cell& cell(size_t row, int column) const { return cells_[row * size_t(columns_) + size_t(column)]; }
    void setNumber(size_t row, int column, double value, NumberShape shape);
    // The text a cell shows; a cell past the last column is empty.
    QString text(size_t row, int column) const;
    QString text(const Cell& cell) const;
    // The bytes of a code-page text cell (its size is the cell's).
    const char* ansiBytes(const Cell& cell) const { return ansi_.constData() + cell.ref; }

    // The texts of row r, as the list shows them.
    QStringList operator[](size_t row) const;
    std::vector<QStringList> texts() const;
    operator std::vector<QStringList>() const { return texts(); }   // NOLINT: the rows as texts

    // Every row cut or filled with empty cells to `columns`.
    void setColumns(int columns);
    // The rows of another table after these (cut or filled to these columns).
    void append(const ReportRows& other);

private:
    int columns_;
    size_t rows_ = 0;
    std::vector<Cell> cells_;
    std::vector<QString> texts_;
    QByteArray ansi_;
};
