#pragma once
// The report list: a list in report view (rows under a header of columns)
// whose columns keep their widths in twips, with the sort state that a
// header click sets. Header clicks do not sort by themselves; the window's
// ColumnClick handler runs SortReportColumn.
//
// The list is a view over a table of values (ReportRows): a cell's text is
// made in its display pattern when the view paints it or a caller asks
// for it, so the list takes and lets go of many thousand rows at once.
#include <vector>

#include <QStringList>
#include <QTreeView>

#include "reports/ReportFrame.h"
#include "reports/ReportRows.h"
#include "reports/ReportText.h"

class ReportListModel;

class ReportList : public QTreeView {
    Q_OBJECT
public:
    enum class Align { Left, Right, Center };

    explicit ReportList(QWidget* parent = nullptr);
    ~ReportList() override;

    // Appends a column (column 1 is always left-aligned); its number from 1.
    int addColumn(const QString& caption, double widthTwips, Align align = Align::Left);
    int columnCount() const;
    void setColumnCaption(int column, const QString& caption);
    QString columnCaption(int column) const;
    Align columnAlign(int column) const;
    double columnWidthTwips(int column) const;
    void setColumnWidthTwips(int column, double twips);
    // Removes every column after `column` (from 1), the last first.
    void removeColumnsAfter(int column);

    // A row: cell 0 the main text, cell n the sub-item of column n+1.
    void addRow(const QStringList& cells);
    // Many rows at once, in order (the list takes them in one step); cells
    // past the last column are left out.
    void addRows(const std::vector<QStringList>& rows);
    void addRows(ReportRows rows);
    void clearRows();
    int rowCount() const;
    QString cellText(int row, int column) const;   // column from 1
    std::vector<QStringList> rowTexts() const;

    // The plain description the writers take: headings, twip widths, rows.
    ReportTable toTable() const;

    // Sorts the rows by the clicked column (from 1) as sortReportRows does
    // and keeps the sort state; the selected row stays selected.
    void sortRows(int clickedColumn, int numericLimit, int ascendingLimit, const PatternForKey& pattern,
                  const QString& padPattern);

    // Sort state: the 0-based key, the order and whether a sort was done.
    int sortKey() const { return sortKey_; }
    bool sortAscending() const { return sortAscending_; }
    bool isSorted() const { return sorted_; }
    void setSortState(int key, bool ascending) {
        sortKey_ = key;
        sortAscending_ = ascending;
        sorted_ = true;
    }
    void clearSortedFlag() { sorted_ = false; }

signals:
    // A click on the header of a column (from 1).
    void columnClicked(int column);

private:
    ReportListModel* model_;
    std::vector<double> widthsTwips_;
    int sortKey_ = 0;
    bool sortAscending_ = true;
    bool sorted_ = false;
};
