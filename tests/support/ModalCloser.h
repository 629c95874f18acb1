#pragma once
// Closes the next modal dialog that opens while a call runs and remembers
// its objectName, so a test can see which window a command opened.
#include <QApplication>
#include <QDialog>
#include <QTimer>

class ModalCloser {
public:
    ModalCloser() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (++ticks_ > 500) timer_.stop();  // five seconds without a dialog
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            timer_.stop();
            name = d->objectName();
            title = d->windowTitle();
            d->reject();
        });
        timer_.start();
    }
    QString name;   // objectName of the dialog that opened, empty when none did
    QString title;

private:
    QTimer timer_;
    int ticks_ = 0;
};
