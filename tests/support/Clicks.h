#pragma once
// The user's mouse clicks on the rows of lists, as events the view's
// viewport receives; free of the test framework so the benchmarks use them
// too.
#include <QAbstractItemView>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

// A click at a point of a view's viewport: press and release, and with
// `twice` the second press as a double-click.
inline void clickAt(QAbstractItemView* view, const QPointF& at, bool twice) {
    QWidget* vp = view->viewport();
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, vp->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (!twice) return;
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

// The double-click on an entry of an icon list: press and release select
// it, then the second press arrives as a double-click.
inline void doubleClickEntry(QListWidget* list, QListWidgetItem* item) {
    clickAt(list, list->visualItemRect(item).center(), true);
}
