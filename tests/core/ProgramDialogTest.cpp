#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "core/gui/QtScreen.h"

namespace {
QStringList listed(QFileDialog* d) {
    QStringList names;
    auto* view = d->findChild<QListView*>(QStringLiteral("listView"));
    if (!view || !view->model()) return names;
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < view->model()->rowCount(root); ++r) names << view->model()->index(r, 0, root).data().toString();
    names.sort();
    return names;
}
}  // namespace

// Programs carry no extension here: the dialog's first filter shows the
// folder's executable files, the second every file.
TEST(QtScreen, ProgramDialogShowsExecutableFilesFirst) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    for (const char* name : {"edit", "notes.txt"}) {
        QFile f(dir.path() + QLatin1Char('/') + QLatin1String(name));
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n");
        f.close();
        if (QLatin1String(name) == QLatin1String("edit")) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    const QString workingDir = QDir::currentPath();
    QStringList first, second;
    QString title;
    int step = 0, ticks = 0;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (++ticks > 250) {  // five seconds: give up
            timer.stop();
            if (d) d->reject();
            return;
        }
        if (!d) return;
        title = d->windowTitle();
        if (step == 0 && listed(d).size() >= 2) {
            first = listed(d);
            auto* combo = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            if (combo) QApplication::sendEvent(combo, &down);  // the user picks "All Files"
            step = 1;
        } else if (step == 1 && listed(d).size() >= 3) {
            second = listed(d);
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("edit"));
            d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open)->click();
            timer.stop();
            if (d->isVisible()) d->reject();
        }
    });
    timer.start();
    QtScreen qt;
    const std::optional<QString> chosen = qt.openProgramName(QStringLiteral("Select Text Editor"), dir.path());
    EXPECT_EQ(title, "Select Text Editor");
    EXPECT_EQ(first, (QStringList{"edit", "sub"}));
    EXPECT_EQ(second, (QStringList{"edit", "notes.txt", "sub"}));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, dir.path() + QStringLiteral("/edit"));
    EXPECT_EQ(QDir::currentPath(), workingDir);
}
