#include "core/frmLoadLeague.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/LeagueFiles.h"
#include "core/Paths.h"
#include "core/Screen.h"
#include "core/gui/WindowHelpers.h"

frmLoadLeague::frmLoadLeague(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLoadLeague"));
    setWindowTitle(QStringLiteral("Load Fantasy League"));
    setFixedToolWindow(this);
    setFixedSize(twipsToPixelsX(4125), twipsToPixelsY(2670));

    Label22 = new QLabel(QStringLiteral("Select ID of League To Load:"), this);
    Label22->setObjectName(QStringLiteral("Label22"));
    placeTwips(Label22, 120, 120, 2295, 255);
    // the caption must show whole in this system's font, which may be wider
    if (Label22->sizeHint().width() > Label22->width()) Label22->resize(Label22->sizeHint().width(), Label22->height());

    flbSetupFiles = new QListWidget(this);
    flbSetupFiles->setObjectName(QStringLiteral("flbSetupFiles"));
    placeTwips(flbSetupFiles, 120, 480, 2175, 1845);

    const char* captions[2] = {"Load League", "Cancel"};
    const double tops[2] = {720, 1440};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        Command1[i]->setAutoDefault(false);
        placeTwips(Command1[i], 2520, tops[i], 1455, 375);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    placeTwips(Image1, 3480, 2160, 375, 375);

    connect(flbSetupFiles, &QListWidget::itemDoubleClicked, this, [this] { flbSetupFiles_DblClick(); });
    Form_Load();
}

void frmLoadLeague::Form_Load() {
    flbSetupFiles->clear();
    const QDir dir(appPath(QStringLiteral("\\Leagues\\Setup")));
    flbSetupFiles->addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    showProgramPicture(Image1);
}

void frmLoadLeague::Command1_Click(int index) {
    if (index == 1) {
        reject();
        return;
    }
    QListWidgetItem* item = flbSetupFiles->currentItem();
    if (!item || !item->isSelected()) {
        showMessage(QStringLiteral("Please Select a League to Load"), QString(), Icon::None, Buttons::Ok);
        return;
    }
    LoadLeagueSetup(item->text().trimmed());
    accept();
}

void frmLoadLeague::flbSetupFiles_DblClick() { Command1_Click(0); }
