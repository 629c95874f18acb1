#include "communications/frmReceiveFiles.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "communications/FileExchange.h"
#include "core/Model.h"
#include "core/gui/WindowHelpers.h"
#include "processing/gui/DialogParts.h"

frmReceiveFiles::frmReceiveFiles(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmReceiveFiles"));
    setWindowTitle(QStringLiteral("Receive Files"));
    setFixedToolWindow(this);

    Image1 = programPicture(this);

    captionLabel(this, QStringLiteral("Download Directory:"), 720, 240, 2900, 255);
    flbDownloadDirectory = new QListWidget(this);
    flbDownloadDirectory->setObjectName(QStringLiteral("flbDownloadDirectory"));
    flbDownloadDirectory->setSelectionMode(QAbstractItemView::ExtendedSelection);
    placeTwips(flbDownloadDirectory, 720, 520, 2900, 3120);

    captionLabel(this, QStringLiteral("Files to Load:"), 6300, 240, 2900, 255);
    lstFilesToLoad = new QListWidget(this);
    lstFilesToLoad->setObjectName(QStringLiteral("lstFilesToLoad"));
    placeTwips(lstFilesToLoad, 6300, 520, 2900, 3120);

    struct Button { const char* caption; double top; } buttons[5] = {
        {"Select File(s) to Load", 520}, {"Load Selected File(s)", 1000}, {"Cancel", 1480},
        {"Exit", 3260},                  {"Clear Download Directory", 2260},
    };
    for (int i = 0; i < 5; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(buttons[i].caption), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        Command1[i]->setAutoDefault(false);
        placeTwips(Command1[i], 3760, buttons[i].top, 2400, 375);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    connect(flbDownloadDirectory, &QListWidget::itemDoubleClicked, this,
            &frmReceiveFiles::flbDownloadDirectory_DblClick);
    connect(lstFilesToLoad, &QListWidget::itemDoubleClicked, this, &frmReceiveFiles::lstFilesToLoad_DblClick);

    setFixedSize(twipsToPixelsX(9320), twipsToPixelsY(3780));
    Form_Load();
}

void frmReceiveFiles::Form_Load() {
    refreshDownloadList();
    showProgramPicture(Image1);
}

void frmReceiveFiles::refreshDownloadList() {
    flbDownloadDirectory->clear();
    flbDownloadDirectory->addItems(receivableFiles(DownloadDirectory));
}

void frmReceiveFiles::flbDownloadDirectory_DblClick(QListWidgetItem* item) {
    if (item) lstFilesToLoad->addItem(item->text());
}

void frmReceiveFiles::lstFilesToLoad_DblClick(QListWidgetItem* item) {
    if (item) delete lstFilesToLoad->takeItem(lstFilesToLoad->row(item));
}

void frmReceiveFiles::Command1_Click(int index) {
    switch (index) {
    case 0:
        for (int i = 0; i < flbDownloadDirectory->count(); ++i)
            if (flbDownloadDirectory->item(i)->isSelected()) lstFilesToLoad->addItem(flbDownloadDirectory->item(i)->text());
        break;
    case 1: {
        QStringList entries;
        for (int i = 0; i < lstFilesToLoad->count(); ++i) entries << lstFilesToLoad->item(i)->text();
        LoadReceivedFiles(entries);
        break;
    }
    case 2: lstFilesToLoad->clear(); break;
    case 3: accept(); break;
    case 4:
        if (ClearDownloadDirectory()) refreshDownloadList();
        break;
    default: break;
    }
}
