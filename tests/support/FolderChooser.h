#pragma once
// Answers the next folder chooser (Qt's own file dialog) that opens while a
// call runs: types the folder to choose and presses the accept button, or
// presses Cancel. Qt's non-native dialogs are used for the life of the object.
#include <optional>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

class FolderChooser {
public:
    // folder: the folder to choose; nothing: Cancel.
    explicit FolderChooser(std::optional<QString> folder) : folder_(std::move(folder)) {
        wasNative_ = !QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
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
    void poll() {
        if (++ticks_ > 500) {  // five seconds without a chooser: give up
            timer_.stop();
            return;
        }
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        timer_.stop();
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
    QTimer timer_;
    int ticks_ = 0;
    bool wasNative_ = false;
};
