#include "communications/frmSendFiles.h"

#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>

#include "communications/FileExchange.h"
#include "core/gui/WindowHelpers.h"
#include "processing/gui/DialogParts.h"

namespace {
constexpr int kPathRole = Qt::UserRole;
constexpr int kFilledRole = Qt::UserRole + 1;
constexpr int32_t kLightGrey = 0x00C0C0C0;
}  // namespace

frmSendFiles::frmSendFiles(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSendFiles"));
    setWindowTitle(QStringLiteral("Send Files"));
    setFixedToolWindow(this);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, colorFromNumber(kLightGrey));
    setPalette(grey);
    setAutoFillBackground(true);

    Image1 = programPicture(this);

    auto* frame = new QGroupBox(QStringLiteral("Select File To Send"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    placeTwips(frame, 720, 120, 5640, 3600);
    Dir1 = new QTreeWidget(frame);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setHeaderHidden(true);
    Dir1->setColumnCount(1);
    // deep folders: a narrow indent, and a scroll bar rather than cut names
    Dir1->setIndentation(12);
    Dir1->header()->setStretchLastSection(false);
    Dir1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    placeTwips(Dir1, 120, 300, 2640, 3180);
    File1 = new QListWidget(frame);
    File1->setObjectName(QStringLiteral("File1"));
    placeTwips(File1, 2880, 300, 2640, 3180);

    captionLabel(this, QStringLiteral("List of Files To Send"), 6480, 240, 2640, 255);
    File2 = new QListWidget(this);
    File2->setObjectName(QStringLiteral("File2"));
    placeTwips(File2, 6480, 500, 2640, 3220);

    struct Button { const char* caption; double top; } buttons[4] = {
        {"Add File To List", 500}, {"Remove File From List", 980}, {"Clear List", 1460}, {"Exit", 3345}};
    for (int i = 0; i < 4; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(buttons[i].caption), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        Command1[i]->setAutoDefault(false);
        placeTwips(Command1[i], 9240, buttons[i].top, 2100, 375);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    connect(Dir1, &QTreeWidget::itemExpanded, this, &frmSendFiles::fillFolder);
    connect(Dir1, &QTreeWidget::currentItemChanged, this, [this] { Dir1_Change(); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { File1_DblClick(); });
    connect(File2, &QListWidget::itemDoubleClicked, this, [this] { File2_DblClick(); });

    setFixedSize(twipsToPixelsX(11460), twipsToPixelsY(3900));
    Form_Load();
}

void frmSendFiles::Form_Load() {
    showStartFolder();
    refreshSendList();
    showProgramPicture(Image1);
}

QTreeWidgetItem* frmSendFiles::folderItem(const QString& path, const QString& label) {
    auto* item = new QTreeWidgetItem(QStringList{label});
    item->setData(0, kPathRole, path);
    // whether it has sub-folders is learnt when it is opened
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void frmSendFiles::fillFolder(QTreeWidgetItem* item) {
    if (!item || item->data(0, kFilledRole).toBool()) return;
    item->setData(0, kFilledRole, true);
    const QDir dir(item->data(0, kPathRole).toString());
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        item->addChild(folderItem(dir.filePath(name), name));
    if (item->childCount() == 0) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

// The tree shows the way from the root down to the working directory, open
// at each step, with the working directory chosen.
void frmSendFiles::showStartFolder() {
    Dir1->clear();
    const QString start = QDir::currentPath();
    QTreeWidgetItem* item = folderItem(QDir::rootPath(), QDir::rootPath());
    Dir1->addTopLevelItem(item);
    QString path = QDir::rootPath();
    for (const QString& part : start.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        fillFolder(item);
        item->setExpanded(true);
        path = QDir(path).filePath(part);
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < item->childCount() && !next; ++i)
            if (item->child(i)->text(0) == part) next = item->child(i);
        if (!next) {  // a hidden folder on the way is not listed among its siblings
            next = folderItem(path, part);
            item->addChild(next);
            item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
        item = next;
    }
    fillFolder(item);
    item->setExpanded(true);
    Dir1->setCurrentItem(item);
    Dir1_Change();
}

void frmSendFiles::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // the working directory at the top, its sub-folders in view below it
    if (QTreeWidgetItem* item = Dir1->currentItem()) Dir1->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void frmSendFiles::Dir1_Change() {
    QTreeWidgetItem* item = Dir1->currentItem();
    file1Path_ = item ? item->data(0, kPathRole).toString() : QString();
    File1->clear();
    File1->addItems(folderFiles(file1Path_));
}

void frmSendFiles::refreshSendList() {
    File2->clear();
    File2->addItems(folderFiles(sendFilesFolder()));
    // File1 may be showing the send folder itself: it must not list files gone
    if (isSameFile(file1Path_, sendFilesFolder())) {
        File1->clear();
        File1->addItems(folderFiles(file1Path_));
    }
}

void frmSendFiles::File1_DblClick() { Command1_Click(0); }
void frmSendFiles::File2_DblClick() { Command1_Click(1); }

void frmSendFiles::Command1_Click(int index) {
    switch (index) {
    case 0: {
        QListWidgetItem* item = File1->currentItem();
        if (!item || !item->isSelected()) return;  // nothing chosen: nothing to do
        AddFileToSend(file1Path_, item->text());
        refreshSendList();
        break;
    }
    case 1: {
        QListWidgetItem* item = File2->currentItem();
        if (item && item->isSelected()) RemoveFileToSend(item->text());
        refreshSendList();
        break;
    }
    case 2:
        ClearSendFiles();
        refreshSendList();
        break;
    case 3: accept(); break;
    default: break;
    }
}
