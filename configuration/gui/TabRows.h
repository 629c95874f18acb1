#pragma once
// The tab strip of the configuration editors: every tab as wide as its
// caption needs, narrowed from the style's own width as far as the caption
// allows when a row would not hold all of its tabs, so that no tab hides
// behind scroll arrows. With more tabs than one row takes, the tabs stand in
// rows of `tabsPerRow`, the row of the current tab next to the pages.
#include <QTabBar>

class TabRows : public QTabBar {
public:
    explicit TabRows(int tabsPerRow, QWidget* parent = nullptr);

    int rowCount() const;
    // Where tab `index` stands in the strip.
    QRect rowTabRect(int index) const;
    // The tab at `pos` in the strip, -1 for none.
    int rowTabAt(const QPoint& pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int perRow() const;
    int rowOf(int index) const { return index / perRow(); }
    // The width the strip has for one row: that of the tab control it heads.
    int availableWidth() const;
    // The tab's width in its row: its own, less its share of what the row
    // lacks, never less than its caption and a small margin.
    int fittedWidth(int index) const;
    int rowHeight() const;

    int tabsPerRow_;
};
