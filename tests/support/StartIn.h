#pragma once
// Runs the program's start in a folder, as if the program were started
// there, and closes the main window afterwards.
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QString>

#include "core/frmKVR.h"
#include "core/gui/ProgramStart.h"

class StartIn {
public:
    explicit StartIn(const QString& dir) : saved_(QDir::currentPath()) {
        QDir::setCurrent(dir);
        window = Main();
    }
    ~StartIn() {
        closeMain();
        QDir::setCurrent(saved_);
    }
    void closeMain() {
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QPointer<frmKVR> window;

private:
    QString saved_;
};
