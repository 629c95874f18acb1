#include "processing/frmPlayerFile.h"

#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include "core/Model.h"
#include "core/Numbers.h"
#include "core/Screen.h"
#include "core/gui/WindowHelpers.h"
#include "processing/gui/DialogParts.h"
#include "processing/HistoryUpdate.h"

frmPlayerFile::frmPlayerFile(QWidget* parent) : RunningDialog(parent) {
    setObjectName(QStringLiteral("frmPlayerFile"));
    setWindowTitle(QStringLiteral("Update League History Files"));
    setFixedDialogBorder(this);

    Image1 = programPicture(this);

    captionLabel(this, QStringLiteral("League Name:"), 720, 150, 1300, 255);
    lblLeagueName = valueLabel(this, QStringLiteral("lblLeagueName"), 2100, 150, 3600, 255);
    captionLabel(this, QStringLiteral("League ID:"), 720, 450, 1300, 255);
    lblLeagueID = valueLabel(this, QStringLiteral("lblLeagueID"), 2100, 450, 3600, 255);

    captionLabel(this, QStringLiteral("Select Week"), 240, 900, 2000, 255);
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setPageStep(1);
    placeTwips(Slider1, 240, 1160, 5400, 420);
    lblSelWeek = new QLabel(QStringLiteral("1"), this);
    lblSelWeek->setObjectName(QStringLiteral("lblSelWeek"));
    lblSelWeek->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placeTwips(lblSelWeek, 240, 1600, 5400, 255);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    placeTwips(ProgressBar1, 240, 2040, 4600, 300);
    lblPct = new QLabel(this);
    lblPct->setObjectName(QStringLiteral("lblPct"));
    lblPct->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(lblPct, 4900, 2040, 740, 300);

    cmdInitialize = new QPushButton(QStringLiteral("Initialize"), this);
    cmdInitialize->setObjectName(QStringLiteral("cmdInitialize"));
    cmdInitialize->setAutoDefault(false);
    placeTwips(cmdInitialize, 240, 2580, 1300, 375);
    const char* captions[2] = {"Update", "Exit"};
    for (int i = 0; i < 2; ++i) {
        cmdUpdate[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdUpdate[i]->setObjectName(QStringLiteral("cmdUpdate(%1)").arg(i));
        cmdUpdate[i]->setAutoDefault(false);
        placeTwips(cmdUpdate[i], 2940 + 1400 * i, 2580, 1300, 375);
        connect(cmdUpdate[i], &QPushButton::clicked, this, [this, i] { cmdUpdate_Click(i); });
    }
    connect(cmdInitialize, &QPushButton::clicked, this, &frmPlayerFile::cmdInitialize_Click);
    connect(Slider1, &QSlider::valueChanged, this, &frmPlayerFile::Slider1_Change);

    setFixedSize(twipsToPixelsX(5880), twipsToPixelsY(3180));
    Form_Load();
}

void frmPlayerFile::Form_Load() {
    lblLeagueName->setText(League.LeagueName);
    lblLeagueID->setText(League.LeagueID);
    Slider1->setMinimum(0);
    Slider1->setMaximum(League.NumWeeks > 0 ? League.NumWeeks - 1 : 0);
    if (League.NumWeeks > 0) {
        lblSelWeek->resize(qRound(static_cast<double>(Slider1->width()) / League.NumWeeks), lblSelWeek->height());
        lblSelWeek->move(Slider1->x(), lblSelWeek->y());
    }
    Image1->setPixmap(QPixmap(QStringLiteral("kvr.ico")));
}

void frmPlayerFile::Slider1_Change() {
    const int pos = Slider1->value();
    lblSelWeek->setText(QString::number(pos + 1));
    lblSelWeek->move(lblSelWeek->width() * pos + Slider1->x(), lblSelWeek->y());
}

void frmPlayerFile::cmdInitialize_Click() {
    if (running_) return;
    running_ = true;
    InitializeHistory();
    running_ = false;
}

void frmPlayerFile::cmdUpdate_Click(int index) {
    if (running_) return;
    if (index == 1) {
        ::screen().status(League.LeagueName);
        done(QDialog::Rejected);
        return;
    }
    const auto week = toInt16(leadingValue(lblSelWeek->text()));
    if (!week) return;
    UpdateProgress progress;
    progress.start = [this](int maximum) {
        ProgressBar1->setRange(0, maximum);
        ProgressBar1->setValue(0);
    };
    progress.step = [this](int value, int maximum) {
        ProgressBar1->setValue(std::min(value, maximum));
        lblPct->setText(progressPercentText(value, maximum));
    };
    progress.finish = [this] {
        ProgressBar1->setValue(0);
        lblPct->clear();
    };
    running_ = true;
    RunHistoryUpdate(*week, progress);
    running_ = false;
}

