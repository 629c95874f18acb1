#include "processing/frmDataImport.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "core/Model.h"
#include "core/Screen.h"
#include "core/Paths.h"
#include "core/gui/WindowHelpers.h"
#include "processing/gui/DialogParts.h"
#include "processing/DataImport.h"

frmDataImport::frmDataImport(QWidget* parent) : RunningDialog(parent) {
    setObjectName(QStringLiteral("frmDataImport"));
    setWindowTitle(QStringLiteral("Import Data Files"));
    setFixedDialogBorder(this);

    Image1 = programPicture(this);

    captionLabel(this, QStringLiteral("League Name:"), 720, 150, 1560, 255);
    lblLeagueName = valueLabel(this, QStringLiteral("lblLeagueName"), 2340, 150, 5000, 255);
    captionLabel(this, QStringLiteral("Data Directory:"), 720, 450, 1560, 255);
    lblDataDirectory = valueLabel(this, QStringLiteral("lblDataDirectory"), 2340, 450, 5000, 255);

    captionLabel(this, QStringLiteral("Available Data Files:"), 120, 840, 2800, 255);
    flbDataFiles = new QListWidget(this);
    flbDataFiles->setObjectName(QStringLiteral("flbDataFiles"));
    flbDataFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    placeTwips(flbDataFiles, 120, 1100, 2800, 2400);

    cmdAdd = new QPushButton(QStringLiteral("Add To List >>"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setAutoDefault(false);  // Enter in the name box must not add files again
    placeTwips(cmdAdd, 3020, 2100, 1320, 375);

    captionLabel(this, QStringLiteral("Files to Import:"), 4440, 840, 2800, 255);
    lstImportFiles = new QListWidget(this);
    lstImportFiles->setObjectName(QStringLiteral("lstImportFiles"));
    placeTwips(lstImportFiles, 4440, 1100, 3020, 2400);

    auto* frameType = new QGroupBox(QStringLiteral("Select Type of Player File"), this);
    placeTwips(frameType, 120, 3620, 3700, 2000);
    optImport[0] = new QRadioButton(QStringLiteral("Regular League Player File"), frameType);
    placeTwips(optImport[0], 120, 300, 3400, 255);
    captionLabel(frameType, QStringLiteral("Select Week:"), 360, 620, 1200, 255);
    cboWeek = new QComboBox(frameType);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    placeTwips(cboWeek, 1680, 580, 1800, 315);
    optImport[1] = new QRadioButton(QStringLiteral("Special League Player File"), frameType);
    placeTwips(optImport[1], 120, 1020, 3400, 255);
    captionLabel(frameType, QStringLiteral("Enter Special File Name:"), 360, 1340, 3000, 255);
    txtSpecialFile = new QLineEdit(frameType);
    txtSpecialFile->setObjectName(QStringLiteral("txtSpecialFile"));
    placeTwips(txtSpecialFile, 360, 1600, 3120, 300);

    auto* frameFormat = new QGroupBox(QStringLiteral("Select Type of File Format"), this);
    placeTwips(frameFormat, 3940, 3620, 2440, 1300);
    const char* formats[3] = {"Weekly", "STD", "Eligibility"};
    for (int i = 0; i < 3; ++i) {
        optFileType[i] = new QRadioButton(QString::fromLatin1(formats[i]), frameFormat);
        optFileType[i]->setObjectName(QStringLiteral("optFileType(%1)").arg(i));
        placeTwips(optFileType[i], 120, 300 + 300 * i, 1900, 255);
        connect(optFileType[i], &QRadioButton::clicked, this, [this, i] { optFileType_Click(i); });
    }
    for (int i = 0; i < 2; ++i) optImport[i]->setObjectName(QStringLiteral("optImport(%1)").arg(i));

    const char* buttons[2] = {"Import", "Exit"};
    for (int i = 0; i < 2; ++i) {
        cmdImport[i] = new QPushButton(QString::fromLatin1(buttons[i]), this);
        cmdImport[i]->setObjectName(QStringLiteral("cmdImport(%1)").arg(i));
        cmdImport[i]->setAutoDefault(false);
        placeTwips(cmdImport[i], 6500, 3720 + 500 * i, 1200, 375);
        connect(cmdImport[i], &QPushButton::clicked, this, [this, i] { cmdImport_Click(i); });
    }

    connect(flbDataFiles, &QListWidget::itemDoubleClicked, this, &frmDataImport::flbDataFiles_DblClick);
    connect(lstImportFiles, &QListWidget::itemDoubleClicked, this, &frmDataImport::lstImportFiles_DblClick);
    connect(cmdAdd, &QPushButton::clicked, this, &frmDataImport::cmdAdd_Click);

    setFixedSize(twipsToPixelsX(7820), twipsToPixelsY(5780));
    Form_Load();
}

void frmDataImport::Form_Load() {
    Image1->setPixmap(QPixmap(QStringLiteral("kvr.ico")));
    optImport[0]->setChecked(true);
    optFileType[1]->setChecked(true);
    optFileType_Click(1);
    cboWeek->clear();
    for (int n = 1; n <= League.NumWeeks; ++n) cboWeek->addItem(QStringLiteral("Week ") + QString::number(n));
    cboWeek->addItem(QStringLiteral("Season to Date"));
    cboWeek->setCurrentIndex(0);
    lblLeagueName->setText(League.LeagueName);
    lblDataDirectory->setText(League.DataDirectory);
    const QString folder = dataFilesFolder();
    const QDir dir(folder);
    if (!folder.isEmpty() && dir.exists()) {
        folder_ = folder;
        flbDataFiles->clear();
        flbDataFiles->addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    }
}

void frmDataImport::flbDataFiles_DblClick(QListWidgetItem* item) {
    if (running_ || !item) return;
    lstImportFiles->addItem(item->text());
}

void frmDataImport::cmdAdd_Click() {
    if (running_) return;
    for (int i = 0; i < flbDataFiles->count(); ++i)
        if (flbDataFiles->item(i)->isSelected()) lstImportFiles->addItem(flbDataFiles->item(i)->text());
}

void frmDataImport::lstImportFiles_DblClick(QListWidgetItem* item) {
    if (running_ || !item) return;
    delete lstImportFiles->takeItem(lstImportFiles->row(item));
}

void frmDataImport::optFileType_Click(int index) {
    if (index == 2) {
        optImport[1]->setChecked(true);
        txtSpecialFile->setText(QStringLiteral("Eligibility"));
        optImport[0]->setEnabled(false);
        txtSpecialFile->setEnabled(false);
    } else {
        optImport[0]->setEnabled(true);
        txtSpecialFile->setEnabled(true);
        txtSpecialFile->clear();
    }
}

void frmDataImport::cmdImport_Click(int index) {
    if (running_) return;
    if (index == 1) {
        ::screen().status(League.LeagueName);
        done(QDialog::Rejected);
        return;
    }
    ImportRequest req;
    req.type = optFileType[0]->isChecked()   ? ImportFileType::Weekly
               : optFileType[2]->isChecked() ? ImportFileType::Eligibility
                                             : ImportFileType::STD;
    req.special = optImport[1]->isChecked();
    req.weekItem = cboWeek->currentIndex();
    req.specialName = txtSpecialFile->text();
    for (int i = 0; i < lstImportFiles->count(); ++i)
        req.files << folder_ + QLatin1Char('/') + lstImportFiles->item(i)->text();
    running_ = true;
    RunDataImport(req);
    running_ = false;
}

