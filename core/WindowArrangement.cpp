#include "core/WindowArrangement.h"

#include <algorithm>

namespace {
int share(int total, int i, int count) { return static_cast<int>(static_cast<long long>(total) * i / count); }
}  // namespace

QList<QRect> tileHorizontally(int count, const QSize& inner) {
    QList<QRect> out;
    for (int i = 0; i < count; ++i) {
        const int top = share(inner.height(), i, count);
        const int bottom = share(inner.height(), i + 1, count);
        out << QRect(0, top, inner.width(), bottom - top);
    }
    return out;
}

QList<QRect> tileVertically(int count, const QSize& inner) {
    QList<QRect> out;
    for (int i = 0; i < count; ++i) {
        const int left = share(inner.width(), i, count);
        const int right = share(inner.width(), i + 1, count);
        out << QRect(left, 0, right - left, inner.height());
    }
    return out;
}

QList<QRect> cascade(const QList<QSize>& sizes, const QSize& inner, const QSize& step) {
    QList<QRect> out;
    int k = 0;   // the place in the stack
    for (const QSize& s : sizes) {
        const int w = std::min(s.width(), inner.width());
        const int h = std::min(s.height(), inner.height());
        // the least the window may keep at its place
        const int keepW = std::min(w, inner.width() / 2);
        const int keepH = std::min(h, inner.height() / 2);
        QPoint at(k * step.width(), k * step.height());
        if (k > 0 && (at.x() + keepW > inner.width() || at.y() + keepH > inner.height())) {
            k = 0;
            at = QPoint(0, 0);
        }
        out << QRect(at, QSize(std::min(w, inner.width() - at.x()), std::min(h, inner.height() - at.y())));
        ++k;
    }
    return out;
}

QList<QPoint> arrangeIcons(const QList<QSize>& iconSizes, const QSize& inner) {
    QList<QPoint> out;
    int x = 0;
    int rowBottom = inner.height();
    int rowHeight = 0;
    for (const QSize& s : iconSizes) {
        if (x > 0 && x + s.width() > inner.width()) {  // row full: start a new one above
            rowBottom -= rowHeight;
            x = 0;
            rowHeight = 0;
        }
        out << QPoint(x, rowBottom - s.height());
        x += s.width();
        rowHeight = std::max(rowHeight, s.height());
    }
    return out;
}
