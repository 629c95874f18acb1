#include "core/gui/FrozenColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

FrozenColumns::FrozenColumns(QTableView* grid, int columns) : QObject(grid), grid_(grid), view_(new QTableView(grid)) {
    view_->setObjectName(QStringLiteral("fixedColumn"));
    view_->setModel(grid->model());
    view_->setSelectionModel(grid->selectionModel());
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setContextMenuPolicy(grid->contextMenuPolicy());
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(grid->selectionMode());
    view_->setSelectionBehavior(grid->selectionBehavior());
    view_->setWordWrap(grid->wordWrap());
    view_->setVerticalScrollMode(grid->verticalScrollMode());
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setSectionsClickable(grid->horizontalHeader()->sectionsClickable());
    view_->horizontalHeader()->setHighlightSections(grid->horizontalHeader()->highlightSections());
    view_->horizontalHeader()->setDefaultAlignment(grid->horizontalHeader()->defaultAlignment());
    view_->verticalHeader()->setMinimumSectionSize(1);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setStyleSheet(QStringLiteral("QTableView { border-right: 1px solid palette(dark); }"));
    grid->viewport()->stackUnder(view_);
    grid->viewport()->installEventFilter(this);
    connect(view_->verticalScrollBar(), &QAbstractSlider::valueChanged, grid->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(grid->verticalScrollBar(), &QAbstractSlider::valueChanged, view_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { update(); });
    connect(grid->verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int height) { view_->setRowHeight(row, height); });
    connect(grid->model(), &QAbstractItemModel::columnsInserted, this, [this] { update(); });
    connect(grid->model(), &QAbstractItemModel::columnsRemoved, this, [this] { update(); });
    setColumns(columns);
}

void FrozenColumns::setColumns(int columns) {
    columns_ = qMax(0, columns);
    update();
}

void FrozenColumns::setMostCovered(double share) {
    mostCovered_ = qBound(0.0, share, 1.0);
    update();
}

int FrozenColumns::coveredWidth() const {
    int w = 0;
    for (int c = 0; c < columns_ && c < grid_->model()->columnCount(); ++c) w += grid_->columnWidth(c);
    if (mostCovered_ < 1) w = qMin(w, int(grid_->viewport()->width() * mostCovered_));
    return w;
}

void FrozenColumns::update() {
    const int cols = grid_->model()->columnCount();
    const bool shown = columns_ > 0 && cols > 0;
    view_->setVisible(shown);
    if (!shown) return;
    for (int c = 0; c < cols; ++c) {
        view_->setColumnHidden(c, c >= columns_);
        if (c < columns_) view_->setColumnWidth(c, grid_->columnWidth(c));
    }
    view_->verticalHeader()->setDefaultSectionSize(grid_->verticalHeader()->defaultSectionSize());
    // The grid's heading, when it shows one, lies between its frame and its viewport.
    const QRect cells = grid_->viewport()->geometry();
    const int top = grid_->frameWidth();
    const int headingHeight = grid_->horizontalHeader()->isHidden() ? 0 : qMax(0, cells.top() - top);
    view_->horizontalHeader()->setVisible(headingHeight > 0);
    if (headingHeight > 0) view_->horizontalHeader()->setFixedHeight(headingHeight);
    view_->verticalScrollBar()->setValue(grid_->verticalScrollBar()->value());
    view_->setGeometry(cells.left(), top, coveredWidth(), headingHeight + cells.height());
}

bool FrozenColumns::eventFilter(QObject* watched, QEvent* event) {
    // the viewport moves and resizes when the heading or a scroll bar comes or goes
    if (watched == grid_->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) update();
    return QObject::eventFilter(watched, event);
}
