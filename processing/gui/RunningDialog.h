#pragma once
// A dialog that runs long commands: while one runs (running_ set), the
// window can be neither closed nor dismissed with Escape, and the handlers
// start nothing. Otherwise Escape and the window's close do what its Exit
// button does: the league's name back in the status bar, and the dialog
// closes.
#include <QCloseEvent>
#include <QDialog>

#include "core/Model.h"
#include "core/Screen.h"

class RunningDialog : public QDialog {
public:
    using QDialog::QDialog;
    bool isRunning() const { return running_; }

protected:
    void closeEvent(QCloseEvent* event) override {
        if (running_) {
            event->ignore();
            return;
        }
        QDialog::closeEvent(event);
    }
    void reject() override {
        if (running_) return;
        ::screen().status(League.LeagueName);
        QDialog::reject();
    }

    bool running_ = false;
};
