#pragma once
// Answers the next folder chooser (Qt's own file dialog) that opens while a
// call runs: types the folder to choose and presses the accept button, or
// presses Cancel. Qt's non-native dialogs are used for the life of the object.
#include <optional>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include "support/NextModal.h"

class FolderChooser {
public:
    // folder: the folder to choose; nothing: Cancel.
    explicit FolderChooser(std::optional<QString> folder) : folder_(std::move(folder)) {
        wasNative_ = !QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    }
    ~FolderChooser() {
        if (wasNative_) QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    }

    bool shown = false;      // a chooser opened
    bool accepted = false;   // and took the folder
    QString title;           // its title
    QString startFolder;     // the folder it opened in
    QWidget* parent = nullptr;
    bool modal = false;

private:
    void answer(QFileDialog* d) {
        shown = true;
        title = d->windowTitle();
        startFolder = d->directory().absolutePath();
        parent = d->parentWidget();
        modal = d->isModal();
        auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (folder_ && box) {
            if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) edit->setText(*folder_);
            if (QPushButton* open = box->button(QDialogButtonBox::Open)) open->click();
            accepted = !d->isVisible();
        } else if (box && box->button(QDialogButtonBox::Cancel)) {
            box->button(QDialogButtonBox::Cancel)->click();
        }
        if (d->isVisible()) d->reject();  // never leave a test waiting
    }

    std::optional<QString> folder_;
    bool wasNative_ = false;
    NextModal<QFileDialog> watch_{[this](QFileDialog* d) { answer(d); }};
};
