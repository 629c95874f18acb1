#include "core/gui/WindowHelpers.h"

#include <algorithm>
#include <cmath>

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QScreen>

namespace {
QPointer<QMdiArea> g_area;

double dpiX() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}
double dpiY() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}

// A size no widget can take (a hand-edited column width of 1e12 twips) is
// held at the largest one, rather than overflowing the whole number.
int pixelsOf(double twips, double dpi) {
    constexpr double kLargest = 16777215;   // the widgets' own size limit
    const double pixels = twips * dpi / 1440.0;
    if (std::isnan(pixels)) return 0;
    return qRound(std::clamp(pixels, -kLargest, kLargest));
}
}  // namespace

int twipsToPixelsX(double twips) { return pixelsOf(twips, dpiX()); }
int twipsToPixelsY(double twips) { return pixelsOf(twips, dpiY()); }
double pixelsToTwipsX(int pixels) { return pixels * 1440.0 / dpiX(); }
double pixelsToTwipsY(int pixels) { return pixels * 1440.0 / dpiY(); }

void placeTwips(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height));
}

void setFixedToolWindow(QWidget* window) {
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
}

QFont boldFont(const QString& family, double points) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

void showProgramPicture(QLabel* picture) {
    const QPixmap icon(QStringLiteral("kvr.ico"));
    if (!icon.isNull()) picture->setPixmap(icon);
}

void setMainChildArea(QMdiArea* area) { g_area = area; }
QMdiArea* mainChildArea() { return g_area.data(); }

void CenterForm(QWidget* window) {
    const QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect avail = s->geometry();
    const QSize size = window->frameGeometry().size().isValid() ? window->frameGeometry().size() : window->size();
    window->move(avail.left() + (avail.width() - size.width()) / 2, avail.top() + (avail.height() - size.height()) / 2);
}

namespace {
// Ends a local event loop when the watched window is hidden or gone.
class HideWatch : public QObject {
public:
    HideWatch(QWidget* w, QEventLoop* loop) : w_(w), loop_(loop) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == w_ && e->type() == QEvent::Hide && !w_->isVisible()) loop_->quit();
        return false;
    }

private:
    QWidget* w_;
    QEventLoop* loop_;
};
}  // namespace

void ShowFormCentered(QWidget* window, int modal) {
    window->ensurePolished();
    // a window laid out by its own size keeps it; one sized by its layout
    // takes its natural size
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    CenterForm(window);
    if (modal == 1) {
        if (auto* d = qobject_cast<QDialog*>(window)) {
            d->exec();
            return;
        }
        // any other window: modal all the same, and back only when closed
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        QEventLoop loop;
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        HideWatch watch(window, &loop);
        if (window->isVisible()) loop.exec();
        return;
    }
    window->show();
}

ChildGeometry childGeometry(double innerWidth, double innerHeight, double fraction) {
    return {fraction * innerWidth, fraction * innerHeight, (1.0 - fraction) * innerWidth / 2.0,
            (1.0 - fraction) * innerHeight / 2.0};
}

void SizeChildWindow(QWidget* window, double fraction) {
    QMdiArea* area = mainChildArea();
    if (!area || !window) return;
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(window);
    if (!sub) sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!sub || sub->mdiArea() != area) return;
    const QSize inner = area->viewport()->size();
    const ChildGeometry g = childGeometry(inner.width(), inner.height(), fraction);
    sub->resize(qRound(g.width), qRound(g.height));
    sub->move(qRound(g.left), qRound(g.top));
}

QMdiSubWindow* ShowChildWindow(QWidget* window) {
    QMdiArea* area = mainChildArea();
    if (!area || !window) return nullptr;
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!sub || sub->mdiArea() != area) {
        sub = area->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
    }
    sub->show();
    return sub;
}

QWidget* ActiveReportWindow() {
    QMdiArea* area = mainChildArea();
    if (!area) return nullptr;
    // currentSubWindow, not activeSubWindow: an open menu of the main window
    // must still see the child that was active
    QMdiSubWindow* sub = area->currentSubWindow();
    if (!sub || !sub->isVisible()) return nullptr;
    return sub->widget();
}

QColor colorFromNumber(int32_t number) {
    const auto n = static_cast<uint32_t>(number);
    if (n & 0x80000000U) {
        const QPalette pal = QGuiApplication::palette();
        switch (n & 0xFFU) {
        case 0x05: return pal.color(QPalette::Base);        // window background
        case 0x08: return pal.color(QPalette::Text);        // window text
        case 0x0C: return pal.color(QPalette::Dark);        // application workspace
        case 0x0F: return pal.color(QPalette::Button);      // button face
        case 0x12: return pal.color(QPalette::ButtonText);
        default: return pal.color(QPalette::Button);
        }
    }
    return QColor(static_cast<int>(n & 0xFFU), static_cast<int>((n >> 8) & 0xFFU), static_cast<int>((n >> 16) & 0xFFU));
}

int32_t numberFromColor(const QColor& color) {
    const QColor c = color.toRgb();
    return static_cast<int32_t>(static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
                                (static_cast<uint32_t>(c.blue()) << 16));
}
