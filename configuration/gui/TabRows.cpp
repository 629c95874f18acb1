/*
 * Spreads the tabs of a QTabBar over several rows and narrows those of a row that is too wide.
 * fittedWidth settles the width of a tab, and rowTabRect builds its place from that. Painting, hit
 * testing and the size hint all use rowTabRect, so a tab is clicked where it is drawn. With a
 * single row the places and the mouse handling are left to QTabBar, while the painting is still
 * done here.
 */
#include "configuration/gui/TabRows.h"

#include <algorithm>

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace {
// What a tab keeps beside its caption when its row is narrowed.
constexpr int kCaptionMargin = 5;
}  // namespace

TabRows::TabRows(int tabsPerRow, QWidget* parent) : QTabBar(parent), tabsPerRow_(tabsPerRow) {
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
    setDrawBase(false);
}

// At least 1 even for a bar without tabs, because rowCount divides by it.
int TabRows::perRow() const { return tabsPerRow_ > 0 ? tabsPerRow_ : std::max(count(), 1); }

// Rounds up: 7 tabs at 3 a row give 6 / 3 + 1 = 3 rows.
int TabRows::rowCount() const { return count() == 0 ? 0 : (count() - 1) / perRow() + 1; }

// Asks the parent because the bar's own width follows from the size hints that are worked out from
// this value.
int TabRows::availableWidth() const { return parentWidget() ? parentWidget()->width() : width(); }

// The tabs of a row share what is lacking: natural widths of 100, 80 and 60 in 210 pixels lack 30,
// so each gives up 10 and they become 90, 70 and 50. A row that fits keeps its natural widths.
int TabRows::fittedWidth(int index) const {
    const int first = rowOf(index) * perRow();
    const int last = std::min(count(), first + perRow()) - 1;
    int natural = 0;
    for (int i = first; i <= last; ++i) natural += QTabBar::tabSizeHint(i).width();
    const int own = QTabBar::tabSizeHint(index).width();
    const int lacking = natural - availableWidth();
    if (lacking <= 0) return own;
    // Rounded up, so that the shares together cover the whole lack.
    const int share = (lacking + (last - first)) / (last - first + 1);
    const int caption = fontMetrics().horizontalAdvance(tabText(index)) + 2 * kCaptionMargin;
    // A tab does not shrink below its caption and margins, or below its natural width if that is
    // less. A row of long captions can therefore stay wider than the space.
    return std::max(own - share, std::min(own, caption));
}

QSize TabRows::tabSizeHint(int index) const {
    QSize s = QTabBar::tabSizeHint(index);
    s.setWidth(fittedWidth(index));
    return s;
}

int TabRows::rowHeight() const {
    int h = 0;
    // The tallest tab sets the height of each row, so the rows can be placed by plain
    // multiplication.
    for (int i = 0; i < count(); ++i) h = std::max(h, QTabBar::tabSizeHint(i).height());
    return h;
}

QRect TabRows::rowTabRect(int index) const {
    if (index < 0 || index >= count()) return {};
    if (rowCount() == 1) return tabRect(index);
    // the current tab's row stands next to the pages, the others above it
    const int row = rowOf(index);
    // Without a current tab the last row counts as the front one, which leaves the rows in their
    // order.
    const int front = currentIndex() < 0 ? rowCount() - 1 : rowOf(currentIndex());
    // With three rows and the current tab in row 0, row 0 goes to place 2 and rows 1 and 2 move up
    // to places 0 and 1. Choosing a tab in another row thus rearranges the rows.
    const int place = row == front ? rowCount() - 1 : (row < front ? row : row - 1);
    int x = 0;
    for (int i = row * perRow(); i < index; ++i) x += fittedWidth(i);
    return QRect(x, place * rowHeight(), fittedWidth(index), rowHeight());
}

int TabRows::rowTabAt(const QPoint& pos) const {
    for (int i = 0; i < count(); ++i)
        if (rowTabRect(i).contains(pos)) return i;
    // Reached for a point beside a short row, where no tab lies.
    return -1;
}

QSize TabRows::sizeHint() const {
    if (rowCount() <= 1) return QTabBar::sizeHint();
    int width = 0;
    // QRect::right() is the last pixel inside the rectangle, hence the 1 added.
    for (int i = 0; i < count(); ++i) width = std::max(width, rowTabRect(i).right() + 1);
    return QSize(width, rowCount() * rowHeight());
}

QSize TabRows::minimumSizeHint() const { return rowCount() <= 1 ? QTabBar::minimumSizeHint() : sizeHint(); }

void TabRows::paintEvent(QPaintEvent*) {
    // The style's shape of each tab, and its caption drawn across the whole
    // tab: the style's own label keeps margins that a narrowed tab lacks.
    QStylePainter p(this);
    const int current = currentIndex();
    const bool rows = rowCount() > 1;
    for (int pass = 0; pass < 2; ++pass) {   // the current tab last, over its neighbours
        for (int i = 0; i < count(); ++i) {
            if ((i == current) != (pass == 1)) continue;
            QStyleOptionTab opt;
            initStyleOption(&opt, i);
            if (rows) {
                // initStyleOption fills in the place from QTabBar's own single row, so it has to
                // be replaced before drawing.
                opt.rect = rowTabRect(i);
                const int inRow = i % perRow();
                // The last row may be short, so the very last tab also ends a row. With 7 tabs at
                // 3 a row, tab 6 is both first and last in its row and is drawn as an only tab.
                const bool lastInRow = inRow == perRow() - 1 || i == count() - 1;
                opt.position = inRow == 0 ? (lastInRow ? QStyleOptionTab::OnlyOneTab : QStyleOptionTab::Beginning)
                                          : (lastInRow ? QStyleOptionTab::End : QStyleOptionTab::Middle);
                opt.selectedPosition = QStyleOptionTab::NotAdjacent;
                // QTabBar works out hovering from its one-row places, which would light up the
                // wrong tab here.
                opt.state &= ~QStyle::State_MouseOver;
            }
            p.drawControl(QStyle::CE_TabBarTabShape, opt);
            QRect text = opt.rect;
            if (i != current) text.translate(0, style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, &opt, this));
            p.drawItemText(text, Qt::AlignCenter | Qt::TextShowMnemonic, opt.palette, isTabEnabled(i), opt.text,
                           QPalette::WindowText);
        }
    }
}

void TabRows::mousePressEvent(QMouseEvent* event) {
    // In several rows QTabBar would look for the tab at its own one-row places, so the tab is
    // found with rowTabAt. Other buttons and disabled tabs change nothing, but the event is still
    // accepted.
    if (rowCount() <= 1) {
        QTabBar::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        const int i = rowTabAt(event->position().toPoint());
        if (i >= 0 && isTabEnabled(i)) setCurrentIndex(i);
    }
    event->accept();
}

void TabRows::mouseMoveEvent(QMouseEvent* event) {
    // QTabBar saw no press in this case, so moves and releases are kept from it as well.
    if (rowCount() <= 1) QTabBar::mouseMoveEvent(event);
    else event->accept();
}

void TabRows::mouseReleaseEvent(QMouseEvent* event) {
    if (rowCount() <= 1) QTabBar::mouseReleaseEvent(event);
    else event->accept();
}
