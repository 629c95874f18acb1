#include "reports/gui/ReportList.h"

#include <QAbstractTableModel>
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

// The list's columns and rows: the rows as values in the order they were
// added, and the order in which the list shows them.
class ReportListModel : public QAbstractTableModel {
public:
    explicit ReportListModel(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(order_.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(captions_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole) return text(index.row(), index.column());
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(qtAlign(aligns_[size_t(index.column())]));
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= int(captions_.size())) return {};
        if (role == Qt::DisplayRole) return captions_[size_t(section)];
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(qtAlign(aligns_[size_t(section)]));
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }

    QString text(int row, int column) const {
        if (row < 0 || row >= int(order_.size())) return QString();
        return rows_.text(size_t(order_[size_t(row)]), column);
    }

    void addColumn(const QString& caption, ReportList::Align align) {
        const int n = int(captions_.size());
        beginInsertColumns(QModelIndex(), n, n);
        captions_.push_back(caption);
        aligns_.push_back(align);
        rows_.setColumns(n + 1);
        endInsertColumns();
    }
    void setCaption(int section, const QString& caption) {
        captions_[size_t(section)] = caption;
        emit headerDataChanged(Qt::Horizontal, section, section);
    }
    QString caption(int section) const { return captions_[size_t(section)]; }
    ReportList::Align align(int section) const { return aligns_[size_t(section)]; }
    void keepColumns(int n) {
        if (n >= int(captions_.size())) return;
        beginRemoveColumns(QModelIndex(), n, int(captions_.size()) - 1);
        captions_.resize(size_t(n));
        aligns_.resize(size_t(n));
        rows_.setColumns(n);
        endRemoveColumns();
    }

    void addRows(ReportRows rows) {
        if (rows.empty()) return;
        rows.setColumns(int(captions_.size()));
        if (order_.empty()) {
            // Into an empty list in one step: nothing shown is kept.
            beginResetModel();
            rows_ = std::move(rows);
            order_.resize(rows_.size());
            for (size_t i = 0; i < order_.size(); ++i) order_[i] = int(i);
            endResetModel();
            return;
        }
        const int first = int(order_.size());
        beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
        const size_t stored = rows_.size();
        rows_.append(rows);
        for (size_t i = stored; i < rows_.size(); ++i) order_.push_back(int(i));
        endInsertRows();
    }
    void clear() {
        if (order_.empty()) return;
        beginResetModel();
        rows_ = ReportRows(int(captions_.size()));
        order_ = {};
        endResetModel();
    }

    SortResult sort(int clickedColumn, int numericLimit, int ascendingLimit, const PatternForKey& pattern,
                    const QString& padPattern) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const std::vector<int> before = order_;
        const SortResult r =
            sortReportRows(rows_, order_, clickedColumn, numericLimit, ascendingLimit, pattern, padPattern);
        // The shown rows that views hold on to (the selected and current
        // row) follow their rows to the new places.
        const QModelIndexList held = persistentIndexList();
        if (!held.isEmpty()) {
            std::vector<int> placeOf(order_.size());
            for (size_t i = 0; i < order_.size(); ++i) placeOf[size_t(order_[i])] = int(i);
            QModelIndexList moved;
            moved.reserve(held.size());
            for (const QModelIndex& i : held)
                moved << index(placeOf[size_t(before[size_t(i.row())])], i.column());
            changePersistentIndexList(held, moved);
        }
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        return r;
    }

private:
    std::vector<QString> captions_;
    std::vector<ReportList::Align> aligns_;
    ReportRows rows_;
    std::vector<int> order_;   // the stored row shown at each place, from the top
};

ReportList::ReportList(QWidget* parent) : QTreeView(parent), model_(new ReportListModel(this)) {
    auto* thin = new ThinMarginStyle;
    thin->setParent(this);
    setStyle(thin);
    header()->setStyle(thin);
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setMinimumSectionSize(0);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int logical) { emit columnClicked(logical + 1); });
}

ReportList::~ReportList() = default;

int ReportList::columnCount() const { return model_->columnCount(); }

int ReportList::addColumn(const QString& caption, double widthTwips, Align align) {
    const int index = columnCount();
    if (index == 0) align = Align::Left;
    model_->addColumn(caption, align);
    widthsTwips_.push_back(widthTwips);
    setColumnWidthTwips(index + 1, widthTwips);
    // The header takes its height now, not at the next layout: a list that
    // is not shown yet answers header clicks too.
    updateGeometries();
    return index + 1;
}

void ReportList::setColumnCaption(int column, const QString& caption) {
    if (column >= 1 && column <= columnCount()) model_->setCaption(column - 1, caption);
}

QString ReportList::columnCaption(int column) const {
    return column >= 1 && column <= columnCount() ? model_->caption(column - 1) : QString();
}

ReportList::Align ReportList::columnAlign(int column) const {
    return column >= 1 && column <= columnCount() ? model_->align(column - 1) : Align::Left;
}

double ReportList::columnWidthTwips(int column) const {
    if (column < 1 || column > columnCount()) return 0;
    const int px = header()->sectionSize(column - 1);
    const double stored = widthsTwips_[size_t(column - 1)];
    // The stored twips hold as long as the user has not dragged the column.
    if (twipsToPixelsX(stored) == px) return stored;
    return pixelsToTwipsX(px);
}

void ReportList::setColumnWidthTwips(int column, double twips) {
    if (column < 1 || column > columnCount() || twips < 0) return;
    widthsTwips_[size_t(column - 1)] = twips;
    header()->resizeSection(column - 1, twipsToPixelsX(twips));
}

void ReportList::removeColumnsAfter(int column) {
    if (column < 0) column = 0;
    if (column >= columnCount()) return;
    widthsTwips_.resize(size_t(column));
    model_->keepColumns(column);
}

void ReportList::addRow(const QStringList& cells) {
    ReportRows row(columnCount());
    row.addTexts(cells);
    model_->addRows(std::move(row));
}

void ReportList::addRows(const std::vector<QStringList>& rows) {
    model_->addRows(ReportRows::fromTexts(rows, columnCount()));
}

void ReportList::addRows(ReportRows rows) { model_->addRows(std::move(rows)); }

void ReportList::clearRows() { model_->clear(); }

int ReportList::rowCount() const { return model_->rowCount(); }

QString ReportList::cellText(int row, int column) const {
    return column >= 1 ? model_->text(row, column - 1) : QString();
}

std::vector<QStringList> ReportList::rowTexts() const {
    std::vector<QStringList> rows;
    rows.reserve(size_t(rowCount()));
    for (int r = 0; r < rowCount(); ++r) {
        QStringList cells;
        cells.reserve(columnCount());
        for (int c = 0; c < columnCount(); ++c) cells << model_->text(r, c);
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

void ReportList::sortRows(int clickedColumn, int numericLimit, int ascendingLimit, const PatternForKey& pattern,
                          const QString& padPattern) {
    const SortResult r = model_->sort(clickedColumn, numericLimit, ascendingLimit, pattern, padPattern);
    setSortState(r.key, r.ascending);
}
