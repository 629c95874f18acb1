#pragma once
// A window's control by its objectName; a missing one fails the test.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

template <class T>
T* control(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// The control of a control array, named "name(index)".
template <class T>
T* control(QWidget& w, const char* name, int index) {
    return control<T>(w, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index).toLatin1().constData());
}

#include <QHeaderView>
#include <QTreeView>

#include "support/Clicks.h"

// A mouse click on the header of a list's column (from 1), as the user
// makes it.
inline void clickHeader(QTreeView* list, int column) {
    ASSERT_NE(list, nullptr);
    QHeaderView* h = list->header();
    const int x = h->sectionViewportPosition(column - 1) + h->sectionSize(column - 1) / 2;
    clickAt(h, QPointF(x, h->height() / 2), false);
}

// The text a list view shows on a row, read through its model (one list
// holds items, another makes its lines when it shows them).
inline QString lineText(const QAbstractItemView* list, int row) {
    return list->model()->index(row, 0, list->rootIndex()).data().toString();
}

// The rows of a list view.
inline int lineCount(const QAbstractItemView* list) { return list->model()->rowCount(list->rootIndex()); }

// The texts of a list's entries, top to bottom.
inline QStringList itemTexts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// The user's double-click on an entry of an icon list; a missing entry
// fails the test.
inline void doubleClickItem(QListWidget* list, QListWidgetItem* item) {
    ASSERT_NE(item, nullptr);
    doubleClickEntry(list, item);
}
