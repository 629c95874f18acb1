#include "core/gui/ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>

QPixmap programPixmap(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QPainterPath tile;
    tile.addRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.18, s * 0.18);
    p.fillPath(tile, QColor(0x1f, 0x6b, 0x3a));
    p.setPen(QPen(QColor(0xf2, 0xc1, 0x4e), s * 0.08, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const qreal x = s * (0.28 + 0.14 * i);
        p.drawLine(QPointF(x, s * 0.24), QPointF(x, s * 0.76));
    }
    p.setPen(QPen(QColor(0xff, 0xff, 0xff), s * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.18, s * 0.70), QPointF(s * 0.82, s * 0.30));
    return pm;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(programPixmap(size));
    return icon;
}
