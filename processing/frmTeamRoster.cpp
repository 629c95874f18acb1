#include "processing/frmTeamRoster.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/Model.h"
#include "core/gui/WindowHelpers.h"
#include "processing/PlayerList.h"
#include "processing/TeamRoster.h"
#include "processing/gui/DialogParts.h"
#include "processing/gui/PlayerFileList.h"

namespace {
QComboBox* dropDownList(QWidget* parent, const char* name, double left, double top, double width, double height) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(false);
    placeTwips(c, left, top, width, height);
    return c;
}

// The designed list is narrower than a picker line in the fixed-pitch face
// at its usual size; the face is made smaller until a whole line fits, so
// the position column is never cut off.
void fitPickerLineFont(QWidget* w, int roomPx) {
    QFont f = w->font();
    qreal size = f.pointSizeF() > 0 ? f.pointSizeF() : 9;
    const QString line(kPlayerListLineWidth + 1, QLatin1Char('M'));
    while (size > 6 && QFontMetricsF(f).horizontalAdvance(line) > roomPx) {
        size -= 0.5;
        f.setPointSizeF(size);
    }
    w->setFont(f);
}
}  // namespace

frmTeamRoster::frmTeamRoster(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTeamRoster"));
    setWindowTitle(QStringLiteral("Team Roster"));
    setFixedDialogBorder(this);

    captionLabel(this, QStringLiteral("Team"), 120, 120, 1935, 255)->setObjectName(QStringLiteral("Label1"));
    Combo1 = dropDownList(this, "Combo1", 120, 360, 2175, 315);
    captionLabel(this, QStringLiteral("Week"), 2400, 120, 1095, 255)->setObjectName(QStringLiteral("Label3"));
    Combo2 = dropDownList(this, "Combo2", 2400, 360, 1095, 315);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    preparePickerList(List1);
    placeTwips(List1, 120, 1080, 3375, 3180);
    const int room = List1->width() - 2 * List1->frameWidth() - List1->verticalScrollBar()->sizeHint().width();
    fitPickerLineFont(List1, room);

    captionLabel(this, QStringLiteral("Selected Player"), 120, 4440, 2415, 255)->setObjectName(QStringLiteral("Label4"));
    lblSelectedPlayer = valueLabel(this, QStringLiteral("lblSelectedPlayer"), 120, 4680, 3375, 255);
    lblSelectedPlayer->setFrameShape(QFrame::Box);
    lblSelectedPlayer->setAutoFillBackground(true);
    QPalette white = lblSelectedPlayer->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    lblSelectedPlayer->setPalette(white);
    lblSelectedPlayer->setFont(List1->font());

    const char* captions[2] = {"OK", "Cancel"};
    const double lefts[2] = {600, 2040};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        Command1[i]->setAutoDefault(false);
        placeTwips(Command1[i], lefts[i], 5160, 975, 375);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    showChosenLine(List1, lblSelectedPlayer);

    setFixedSize(twipsToPixelsX(3660), twipsToPixelsY(5685));
    Form_Load();
}

void frmTeamRoster::Form_Load() {
    Combo1->addItems(rosterPickerTeams());
    Combo2->addItems(rosterPickerWeeks());
    // adding the first entry selects it and lists the first team already;
    // an empty list stays without a selection
    Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
    Combo2->setCurrentIndex(Combo2->count() > 0 ? 0 : -1);
}

void frmTeamRoster::Combo1_Click() {
    List1->clear();
    List1->addItems(teamRosterLines(Combo1->currentIndex()));
    lblSelectedPlayer->clear();
}

// The list does not depend on the week: the same team is listed again.
void frmTeamRoster::Combo2_Click() { Combo1_Click(); }

void frmTeamRoster::Command1_Click(int index) {
    if (index == 0) {
        if (auto picked = rosterPickerHandOver(lblSelectedPlayer->text())) SelectedPlayer = *picked;
        accept();
    } else {
        SelectedPlayer = PlayerIdentity{};
        QDialog::reject();
    }
}
