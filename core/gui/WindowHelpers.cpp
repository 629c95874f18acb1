#include "core/gui/WindowHelpers.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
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
}  // namespace

int twipsToPixelsX(double twips) { return qRound(twips * dpiX() / 1440.0); }
int twipsToPixelsY(double twips) { return qRound(twips * dpiY() / 1440.0); }
double pixelsToTwipsX(int pixels) { return pixels * 1440.0 / dpiX(); }
double pixelsToTwipsY(int pixels) { return pixels * 1440.0 / dpiY(); }

void placeTwips(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height));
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

void ShowFormCentered(QWidget* window, int modal) {
    window->ensurePolished();
    window->adjustSize();
    CenterForm(window);
    if (modal == 1) {
        if (auto* d = qobject_cast<QDialog*>(window)) {
            d->exec();
            return;
        }
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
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
