#include "processing/gui/PlayerFileList.h"

#include <memory>
#include <utility>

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

namespace {
// One listed player: the list asks the item for its text, and the item
// makes the line from the player's record then.
class PlayerLineItem : public QListWidgetItem {
public:
    PlayerLineItem(std::shared_ptr<const PlayerLines> lines, int row)
        : QListWidgetItem(nullptr, QListWidgetItem::UserType), lines_(std::move(lines)), row_(row) {}
    QVariant data(int role) const override {
        if (role == Qt::DisplayRole || role == Qt::EditRole) return lines_->line(row_);
        return QListWidgetItem::data(role);
    }

private:
    std::shared_ptr<const PlayerLines> lines_;
    int row_;
};
}  // namespace

void listChosenPlayerFile(QListWidget* files, const QString& folder, QListWidget* players) {
    BusyScope busy;
    players->clear();
    const QListWidgetItem* chosen = files->currentItem();
    if (!chosen) return;
    const QString path = folder + QLatin1Char('/') + chosen->text();
    auto listed = readPlayerLines(path);
    if (!listed) {
        reportUnlistedPlayerFile(path);
        return;
    }
    const auto lines = std::make_shared<const PlayerLines>(std::move(*listed));
    for (int row = 0; row < lines->size(); ++row) players->addItem(new PlayerLineItem(lines, row));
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
