#pragma once
// The main window's toolbar button of a Tag, or nullptr.
#include <QAction>
#include <QToolBar>

#include "core/frmKVR.h"

inline QAction* toolbarButton(const frmKVR& w, const char* tag) {
    for (QAction* a : w.Toolbar1->actions())
        if (a->property("Tag").toString() == QLatin1String(tag)) return a;
    return nullptr;
}
