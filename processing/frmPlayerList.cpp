#include "processing/frmPlayerList.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/Model.h"
#include "core/gui/WindowHelpers.h"
#include "processing/PlayerList.h"
#include "processing/gui/DialogParts.h"
#include "processing/gui/PlayerFileList.h"

frmPlayerList::frmPlayerList(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPlayerList"));
    setWindowTitle(QStringLiteral("Player List"));
    setFixedDialogBorder(this);

    captionLabel(this, QStringLiteral("Available Player Files:"), 120, 120, 5160, 255);
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    placeTwips(File1, 120, 375, 5160, 1215);

    captionLabel(this, QStringLiteral("Player List:"), 120, 1710, 5160, 255);
    List1 = new PlayerLineList(this);
    List1->setObjectName(QStringLiteral("List1"));
    preparePickerList(List1);
    placeTwips(List1, 120, 1965, 5160, 2640);

    captionLabel(this, QStringLiteral("Selected Player:"), 120, 4725, 5160, 255);
    lblSelectedPlayer = valueLabel(this, QStringLiteral("lblSelectedPlayer"), 120, 4980, 5160, 315);
    lblSelectedPlayer->setFrameShape(QFrame::Panel);
    lblSelectedPlayer->setFrameShadow(QFrame::Sunken);
    usePickerLineFont(lblSelectedPlayer);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    placeTwips(Command1, 2700, 5490, 1215, 375);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    placeTwips(cmdCancel, 4065, 5490, 1215, 375);

    connect(File1, &QListWidget::currentRowChanged, this, [this] { File1_Click(); });
    showChosenLine(List1, lblSelectedPlayer);
    connect(List1, &QAbstractItemView::doubleClicked, this, [this] { Command1_Click(); });
    connect(Command1, &QPushButton::clicked, this, &frmPlayerList::Command1_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPlayerList::cmdCancel_Click);

    setFixedSize(twipsToPixelsX(5400), twipsToPixelsY(6000));
    Form_Load();
}

void frmPlayerList::Form_Load() {
    folder_ = playerFilesFolder();
    fillPlayerFileList(File1, folder_);
    // a position past the end of the list chooses nothing and lists nobody
    if (LastPlayerFileIndex >= 0 && LastPlayerFileIndex < File1->count())
        File1->setCurrentRow(LastPlayerFileIndex);
}

void frmPlayerList::File1_Click() { listChosenPlayerFile(File1, folder_, List1); }

void frmPlayerList::Command1_Click() {
    if (const auto picked = pickedPlayer(lblSelectedPlayer->text())) SelectedPlayer = *picked;
    LastPlayerFileIndex = static_cast<int16_t>(File1->currentRow());
    accept();
}

void frmPlayerList::cmdCancel_Click() {
    lblSelectedPlayer->clear();
    SelectedPlayer = PlayerIdentity{};
    QDialog::reject();
}

void frmPlayerList::reject() { cmdCancel_Click(); }
