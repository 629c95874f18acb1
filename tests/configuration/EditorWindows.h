#pragma once
// Driving the configuration editors in window tests: typing into a typed
// grid's cell, clicking a list entry, and acting on a modal dialog while it
// is up.
#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "configuration/gui/TypedGrid.h"
#include "support/Controls.h"
#include "support/SampleLeague.h"
#include "support/TempAppDir.h"

// A program directory holding the Sample league, loaded into the model, as
// most editor tests begin. Declared after the FakeScreen, so that loading
// talks to it.
struct SampleLeagueApp : TempAppDir {
    SampleLeagueApp() { loadSampleLeague(*this); }
};

// Clicks the cell and types the text into it, key by key.
inline void typeInto(TypedGrid* grid, int row, int col, const QString& text) {
    grid->scrollTo(grid->model()->index(row - (grid->fixedRows() > 0 ? 1 : 0), col));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, col).center());
    QTest::keyClicks(grid, text);
}

// Replaces a box's text as the user would: select all, type.
inline void typeBox(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
}

inline QListWidgetItem* entry(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

inline void clickEntry(QListWidget* list, const QString& text) {
    QListWidgetItem* item = entry(list, text);
    if (!item) return;
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

inline void doubleClickEntry(QListWidget* list, const QString& text) {
    QListWidgetItem* item = entry(list, text);
    if (!item) return;
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Runs `act` on the modal dialog that the next blocking call shows.
inline void whenModal(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
}
