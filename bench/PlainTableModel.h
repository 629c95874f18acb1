#pragma once
// What the report benchmarks measure the report windows against: a plain
// table model whose columns hold texts or numbers, each number column shown
// in one display pattern with its texts made in data(), in a QTreeView; a
// sort by a key computed beforehand; and the wait until a view has painted.
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHeaderView>
#include <QTreeView>

#include "reports/NumberPatterns.h"

class PlainTableModel : public QAbstractTableModel {
public:
    struct Column {
        QString caption;
        QString pattern;               // empty for a column of texts
        std::vector<QString> texts;
        std::vector<double> numbers;
        std::vector<char> blank;       // a number cell shown empty
    };

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(order_.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        const Column& c = columns_[size_t(index.column())];
        const size_t r = size_t(order_[size_t(index.row())]);
        if (c.pattern.isEmpty()) return c.texts[r];
        if (c.blank[r]) return QString();
        return formatPattern(c.numbers[r], c.pattern);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return columns_[size_t(section)].caption;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }

    void setColumns(std::vector<Column> columns) {
        beginResetModel();
        columns_ = std::move(columns);
        const size_t rows = columns_.empty() ? 0
                            : columns_.front().pattern.isEmpty() ? columns_.front().texts.size()
                                                                 : columns_.front().numbers.size();
        order_.resize(rows);
        std::iota(order_.begin(), order_.end(), 0);
        endResetModel();
    }
    // The rows in the order of a key made beforehand, highest first.
    void sortDescending(const std::vector<double>& key) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return key[size_t(a)] > key[size_t(b)]; });
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    const Column& column(int c) const { return columns_[size_t(c)]; }

private:
    std::vector<Column> columns_;
    std::vector<int> order_;
};

// A column builder: text(...) and number(...) append one cell.
inline PlainTableModel::Column textColumn(const QString& caption) {
    PlainTableModel::Column c;
    c.caption = caption;
    return c;
}
inline PlainTableModel::Column numberColumn(const QString& caption, const char* pattern) {
    PlainTableModel::Column c;
    c.caption = caption;
    c.pattern = QString::fromLatin1(pattern);
    return c;
}
inline void addNumber(PlainTableModel::Column& c, double v, bool blank = false) {
    c.numbers.push_back(v);
    c.blank.push_back(blank ? 1 : 0);
}

// How a list stands in its window: its place, font and column widths, so
// that the plain view shows as many cells as the list it is measured with.
struct ListLook {
    QRect geometry;
    QFont font;
    std::vector<int> sections;
};
inline ListLook lookOf(const QAbstractItemView* list) {
    ListLook look{list->geometry(), list->font(), {}};
    if (auto* tree = qobject_cast<const QTreeView*>(list))
        for (int c = 0; c < tree->header()->count(); ++c) look.sections.push_back(tree->header()->sectionSize(c));
    return look;
}

// A report-looking view over a plain model: no root decoration, uniform
// rows, the list's look; the column widths are set when the rows come.
class PlainView : public QTreeView {
public:
    PlainView(QWidget* parent, PlainTableModel* model, ListLook look) : QTreeView(parent), look_(std::move(look)) {
        setRootIsDecorated(false);
        setUniformRowHeights(true);
        setItemsExpandable(false);
        setModel(model);
        header()->setStretchLastSection(false);
        setGeometry(look_.geometry);
        setFont(look_.font);
        connect(model, &QAbstractItemModel::modelReset, this, [this] {
            for (size_t c = 0; c < look_.sections.size() && int(c) < header()->count(); ++c)
                header()->resizeSection(int(c), look_.sections[c]);
        });
    }

private:
    ListLook look_;
};

// Runs the program's events until each of the widgets has painted since
// the wait was made (at most a second); made after the step it waits for.
class PaintWait : public QObject {
public:
    explicit PaintWait(std::vector<QWidget*> widgets) : widgets_(std::move(widgets)), painted_(widgets_.size(), false) {
        for (QWidget* w : widgets_) w->installEventFilter(this);
    }
    ~PaintWait() override {
        for (QWidget* w : widgets_) w->removeEventFilter(this);
    }
    void wait() {
        QElapsedTimer t;
        t.start();
        while (std::find(painted_.begin(), painted_.end(), false) != painted_.end() && t.elapsed() < 1000)
            QApplication::processEvents(QEventLoop::AllEvents);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            for (size_t i = 0; i < widgets_.size(); ++i)
                if (widgets_[i] == o) painted_[i] = true;
        return false;
    }

private:
    std::vector<QWidget*> widgets_;
    std::vector<bool> painted_;
};

// The milliseconds from the start of `step` until the widgets it names
// have painted.
template <class Step>
double msUntilPainted(const Step& step) {
    QElapsedTimer clock;
    clock.start();
    const std::vector<QWidget*> widgets = step();
    {
        PaintWait painted(widgets);
        painted.wait();
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

// The median of a run's rounds.
inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One line per case: the project's time, the model view's, their ratio.
inline void printCase(const char* name, double project, double reference) {
    std::printf("%s: project %.1f ms, model view %.1f ms, ratio %.2f\n", name, project, reference,
                reference > 0 ? project / reference : 0.0);
}
