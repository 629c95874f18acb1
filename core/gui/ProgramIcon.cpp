#include "core/gui/ProgramIcon.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QPainterPath>

namespace {
// the sizes the icon offers a window, its title bar and task bar
const QList<QSize> kProgramIconSizes = {QSize(16, 16), QSize(24, 24), QSize(32, 32),
                                        QSize(48, 48), QSize(64, 64), QSize(128, 128)};

QImage drawProgramImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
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
    return image;
}
}  // namespace

QImage programImage(int size) {
    // A size the icon offers is drawn once for the process, by whichever
    // thread asks first; the others wait for that drawing rather than repeat
    // it. Any other size is drawn each time.
    if (!kProgramIconSizes.contains(QSize(size, size))) return drawProgramImage(size);
    static std::mutex lock;
    static std::map<int, QImage> drawn;
    const std::lock_guard<std::mutex> guard(lock);
    auto it = drawn.find(size);
    if (it == drawn.end()) it = drawn.emplace(size, drawProgramImage(size)).first;
    return it->second;
}

QPixmap programPixmap(int size) { return QPixmap::fromImage(programImage(size)); }

void prepareProgramIcon() {
    for (const QSize& size : kProgramIconSizes) programImage(size.width());
}

namespace {
// The icon at the size asked for: a size it offers as drawn once (start-up
// has them drawn ahead), any other kept in the pixmap cache.
class ProgramIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int side = std::min(rect.width(), rect.height());
        painter->drawPixmap(rect.topLeft(), pixmap(QSize(side, side), QIcon::Normal, QIcon::Off));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::max(1, std::min(size.width(), size.height()));
        if (kProgramIconSizes.contains(QSize(side, side))) return programPixmap(side);
        const QString key = QStringLiteral("kvr-program-icon-%1").arg(side);
        QPixmap pm;
        if (!QPixmapCache::find(key, &pm)) {
            pm = programPixmap(side);
            QPixmapCache::insert(key, pm);
        }
        return pm;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return kProgramIconSizes; }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }
};
}  // namespace

QIcon programIcon() { return QIcon(new ProgramIconEngine); }
