#include "processing/gui/PlayerFileList.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>

#include "core/Paths.h"
#include "core/Screen.h"
#include "processing/PlayerFiles.h"
#include "processing/PlayerList.h"

QString playerFilesFolder() { return appPath(QStringLiteral("\\Leagues\\Player Files")); }

void fillPlayerFileList(QListWidget* files, const QString& folder) {
    const QSignalBlocker quiet(files);
    files->clear();
    files->addItems(playerFileNames(folder));
}

void listChosenPlayerFile(QListWidget* files, const QString& folder, QListWidget* players) {
    BusyScope busy;
    players->clear();
    const QListWidgetItem* chosen = files->currentItem();
    if (!chosen) return;
    const QString path = folder + QLatin1Char('/') + chosen->text();
    const auto lines = listPlayerFile(path);
    if (!lines) {
        reportUnlistedPlayerFile(path);
        return;
    }
    players->addItems(*lines);
}

void usePickerLineFont(QWidget* w) { w->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont)); }

void preparePickerList(QListWidget* list) {
    usePickerLineFont(list);
    // every line has the same height, so the list need not lay out tens of
    // thousands of lines to size itself
    list->setUniformItemSizes(true);
}

void showChosenLine(QListWidget* list, QLabel* label) {
    const auto show = [list, label] {
        const QListWidgetItem* line = list->currentItem();
        if (line && line->isSelected()) label->setText(line->text());
    };
    QObject::connect(list, &QListWidget::currentRowChanged, label, show);
    QObject::connect(list, &QListWidget::itemSelectionChanged, label, show);
}
