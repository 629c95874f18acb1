#include "reports/gui/ReportList.h"

#include <QHeaderView>
#include <QProxyStyle>

#include "core/gui/WindowHelpers.h"

namespace {
Qt::Alignment qtAlign(ReportList::Align a) {
    switch (a) {
    case ReportList::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case ReportList::Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}
// Numeric columns are narrow (500 twips by default): the list keeps the
// cell and heading margins thin, so the figures are not cut short.
class ThinMarginStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin) return 0;
        if (metric == PM_HeaderMargin) return 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};
}  // namespace

ReportList::ReportList(QWidget* parent) : QTreeWidget(parent) {
    auto* thin = new ThinMarginStyle;
    thin->setParent(this);
    setStyle(thin);
    header()->setStyle(thin);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setColumnCount(0);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setMinimumSectionSize(0);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int logical) { emit columnClicked(logical + 1); });
}

int ReportList::addColumn(const QString& caption, double widthTwips, Align align) {
    const int index = columnCount();
    if (index == 0) align = Align::Left;
    setColumnCount(index + 1);
    widthsTwips_.push_back(widthTwips);
    aligns_.push_back(align);
    QTreeWidgetItem* h = headerItem();
    h->setText(index, caption);
    h->setTextAlignment(index, qtAlign(align));
    setColumnWidthTwips(index + 1, widthTwips);
    return index + 1;
}

void ReportList::setColumnCaption(int column, const QString& caption) {
    if (column >= 1 && column <= columnCount()) headerItem()->setText(column - 1, caption);
}

QString ReportList::columnCaption(int column) const {
    return column >= 1 && column <= columnCount() ? headerItem()->text(column - 1) : QString();
}

ReportList::Align ReportList::columnAlign(int column) const {
    return column >= 1 && column <= int(aligns_.size()) ? aligns_[column - 1] : Align::Left;
}

double ReportList::columnWidthTwips(int column) const {
    if (column < 1 || column > columnCount()) return 0;
    const int px = header()->sectionSize(column - 1);
    const double stored = widthsTwips_[column - 1];
    // The stored twips hold as long as the user has not dragged the column.
    if (twipsToPixelsX(stored) == px) return stored;
    return pixelsToTwipsX(px);
}

void ReportList::setColumnWidthTwips(int column, double twips) {
    if (column < 1 || column > columnCount() || twips < 0) return;
    widthsTwips_[column - 1] = twips;
    header()->resizeSection(column - 1, twipsToPixelsX(twips));
}

void ReportList::removeColumnsAfter(int column) {
    if (column < 0) column = 0;
    if (column >= columnCount()) return;
    widthsTwips_.resize(size_t(column));
    aligns_.resize(size_t(column));
    setColumnCount(column);
}

QTreeWidgetItem* ReportList::newItem(const QStringList& cells) const {
    auto* item = new QTreeWidgetItem;
    for (int c = 0; c < columnCount(); ++c) {
        item->setTextAlignment(c, qtAlign(aligns_[c]));
        if (c < cells.size()) item->setText(c, cells[c]);
    }
    return item;
}

QTreeWidgetItem* ReportList::addRow(const QStringList& cells) {
    QTreeWidgetItem* item = newItem(cells);
    addTopLevelItem(item);
    return item;
}

void ReportList::addRows(const std::vector<QStringList>& rows) {
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(rows.size()));
    for (const QStringList& cells : rows) items << newItem(cells);
    addTopLevelItems(items);
}

void ReportList::clearRows() { clear(); }

QString ReportList::cellText(int row, int column) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item && column >= 1 ? item->text(column - 1) : QString();
}

std::vector<QStringList> ReportList::rowTexts() const {
    std::vector<QStringList> rows;
    rows.reserve(topLevelItemCount());
    for (int r = 0; r < topLevelItemCount(); ++r) {
        QStringList cells;
        const QTreeWidgetItem* item = topLevelItem(r);
        for (int c = 0; c < columnCount(); ++c) cells << item->text(c);
        rows.push_back(cells);
    }
    return rows;
}

ReportTable ReportList::toTable() const {
    ReportTable t;
    for (int c = 1; c <= columnCount(); ++c) {
        t.headers << columnCaption(c);
        t.widths.push_back(columnWidthTwips(c));
    }
    t.rows = rowTexts();
    return t;
}
