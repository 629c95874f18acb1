#pragma once
// A main window for window tests: its child area registered as the main
// window's, and the ten width items named as the main window names them.
#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include "core/gui/WindowHelpers.h"

// A main window with its child area and the ten width items.
struct MainWindowFixture {
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    QList<QAction*> items;
    MainWindowFixture() {
        main.setCentralWidget(area);
        QMenu* menu = main.menuBar()->addMenu("Width");
        auto* group = new QActionGroup(&main);   // as the main window keeps its width items
        for (int k = 0; k < 10; ++k) {
            QAction* a = menu->addAction(QString::number(250 + 50 * k));
            a->setObjectName(QStringLiteral("mnuWidth(%1)").arg(k));
            a->setCheckable(true);
            group->addAction(a);
            items << a;
        }
        main.resize(1000, 700);
        main.show();
        setMainChildArea(area);
    }
    ~MainWindowFixture() {
        area->closeAllSubWindows();
        setMainChildArea(nullptr);
    }
    int checked() const {
        int k = -1, marks = 0;
        for (int i = 0; i < 10; ++i)
            if (items[i]->isChecked()) { k = i; ++marks; }
        return marks > 1 ? -2 : k;
    }
};
