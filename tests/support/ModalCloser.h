#pragma once
// Closes the next modal dialog that opens while a call runs and remembers
// its objectName, so a test can see which window a command opened.
#include <QDialog>

#include "support/NextModal.h"

class ModalCloser {
public:
    QString name;   // objectName of the dialog that opened, empty when none did
    QString title;

private:
    NextModal<QDialog> watch_{[this](QDialog* d) {
        name = d->objectName();
        title = d->windowTitle();
        d->reject();
    }};
};
