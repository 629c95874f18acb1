#pragma once
// A dialog that runs long commands: while one runs (running_ set), the
// window can be neither closed nor dismissed with Escape, and the handlers
// start nothing.
#include <QCloseEvent>
#include <QDialog>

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
        if (!running_) QDialog::reject();
    }

    bool running_ = false;
};
