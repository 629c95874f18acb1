#include "core/gui/ProgramIcon.h"

#include <algorithm>

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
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

namespace {
// Draws the icon at the size asked for when it is asked for, so that no
// picture is made before something shows one.
class ProgramIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int side = std::min(rect.width(), rect.height());
        painter->drawPixmap(rect.topLeft(), pixmap(QSize(side, side), QIcon::Normal, QIcon::Off));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::max(1, std::min(size.width(), size.height()));
        const QString key = QStringLiteral("kvr-program-icon-%1").arg(side);
        QPixmap pm;
        if (!QPixmapCache::find(key, &pm)) {
            pm = programPixmap(side);
            QPixmapCache::insert(key, pm);
        }
        return pm;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128)};
    }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }
};
}  // namespace

QIcon programIcon() { return QIcon(new ProgramIconEngine); }
