#include "processing/gui/PlayerFileList.h"

#include <utility>

#include <QAbstractListModel>
#include <QFontDatabase>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>

#include "core/Paths.h"
#include "core/Screen.h"
#include "processing/PlayerFiles.h"

// A file's listed players as the rows of a list: a row's line is made from
// its record when the list asks for it.
class PlayerLinesModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    void setLines(PlayerLines lines) {
        beginResetModel();
        lines_ = std::move(lines);
        endResetModel();
    }
    int size() const { return lines_.size(); }
    QString line(int row) const { return row >= 0 && row < lines_.size() ? lines_.line(row) : QString(); }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : lines_.size(); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        return line(index.row());
    }

private:
    PlayerLines lines_;
};

PlayerLineList::PlayerLineList(QWidget* parent) : QListView(parent), lines_(new PlayerLinesModel(this)) {
    setModel(lines_);
}

PlayerLineList::~PlayerLineList() = default;

void PlayerLineList::setLines(PlayerLines lines) { lines_->setLines(std::move(lines)); }

void PlayerLineList::clear() { lines_->setLines(PlayerLines()); }

int PlayerLineList::count() const { return lines_->size(); }

QString PlayerLineList::lineText(int row) const { return lines_->line(row); }

int PlayerLineList::currentRow() const { return currentIndex().row(); }

void PlayerLineList::setCurrentRow(int row) {
    selectionModel()->setCurrentIndex(lines_->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

QString playerFilesFolder() { return appPath(QStringLiteral("\\Leagues\\Player Files")); }

void fillPlayerFileList(QListWidget* files, const QString& folder) {
    const QSignalBlocker quiet(files);
    files->clear();
    files->addItems(playerFileNames(folder));
}

void listChosenPlayerFile(QListWidget* files, const QString& folder, PlayerLineList* players) {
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
    players->setLines(std::move(*listed));
}

void usePickerLineFont(QWidget* w) { w->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont)); }

void preparePickerList(QListView* list) {
    usePickerLineFont(list);
    // every line has the same height, so the list need not lay out tens of
    // thousands of lines to size itself
    list->setUniformItemSizes(true);
}

void showChosenLine(QListView* list, QLabel* label) {
    const auto show = [list, label] {
        const QModelIndex line = list->currentIndex();
        if (line.isValid() && list->selectionModel()->isSelected(line)) label->setText(line.data().toString());
    };
    QItemSelectionModel* choice = list->selectionModel();
    QObject::connect(choice, &QItemSelectionModel::currentChanged, label, show);
    QObject::connect(choice, &QItemSelectionModel::selectionChanged, label, show);
}
