#include "reports/frmPlayerReports.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/Model.h"
#include "core/Paths.h"
#include "core/Screen.h"
#include "core/gui/WindowHelpers.h"
#include "reports/PlayerReports.h"
#include "reports/gui/ReportControls.h"
#include "reports/gui/ReportList.h"

namespace {
const double kListTop = 1680, kListLeft = 120, kSelectorTop = 120;
}

frmPlayerReports::frmPlayerReports(QWidget* parent)
    : ReportWindow(QStringLiteral("frmPlayerReports"), QStringLiteral("Player Statistics Reports"), 11000, 6500,
                   parent) {
    Frame1 = new QGroupBox(QStringLiteral("Report Type"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(Frame1, 120, kSelectorTop, 1500, 1200);
    const char* sides[] = {"Offense", "Defense"};
    for (int i = 0; i < 2; ++i) {
        optOffDef[size_t(i)] = new QRadioButton(QString::fromLatin1(sides[i]), Frame1);
        optOffDef[size_t(i)]->setObjectName(QStringLiteral("optOffDef(%1)").arg(i));
        placeTwips(optOffDef[size_t(i)], 150, 360 + 360 * i, 1200, 300);
        connect(optOffDef[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optOffDef_Click(i);
        });
    }
    Label1 = reportLabel(this, "Label1", "Select Player FIle:", 1800, kSelectorTop, 3000, 240);
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    placeTwips(File1, 1800, 360, 3000, 1200);
    Label2 = reportLabel(this, "Label2", "Select Player Position(s):", 4920, kSelectorTop, 3000, 240);
    lstPositions = new QListWidget(this);
    lstPositions->setObjectName(QStringLiteral("lstPositions"));
    lstPositions->setSelectionMode(QAbstractItemView::ExtendedSelection);
    placeTwips(lstPositions, 4920, 360, 3000, 1200);
    cmdLoad = new QPushButton(QStringLiteral("Load"), this);
    cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    placeTwips(cmdLoad, 8040, 360, 1100, 375);
    connect(cmdLoad, &QPushButton::clicked, this, &frmPlayerReports::cmdLoad_Click);

    ListView1 = reportList(this, "ListView1", kListLeft, kListTop, 10760, 4700);
    ListView1->addColumn(QStringLiteral("Name"), 1600);
    ListView1->addColumn(QStringLiteral("Team"), 300, ReportList::Align::Center);
    ListView1->addColumn(QStringLiteral("Pos"), 300, ReportList::Align::Center);
    ListView1->addColumn(QString(), 300, ReportList::Align::Right);
    ListView1->addColumn(QStringLiteral("FP"), 350, ReportList::Align::Right);
    ListView1->addColumn(QStringLiteral("FP/"), 350, ReportList::Align::Right);
    connect(ListView1, &ReportList::columnClicked, this, &frmPlayerReports::ListView1_ColumnClick);
}

QString frmPlayerReports::folder() const { return appPath(QStringLiteral("\\Leagues\\Player Files")); }

void frmPlayerReports::Form_Load() {
    // Every file of the player file folder, by name.
    const QStringList names = QDir(folder()).entryList(QDir::Files, QDir::Name);
    File1->addItems(names);
    File1->setCurrentRow(-1);
    optOffDef[0]->setChecked(true);
    SizeChildWindow(this, 0.98);
    ApplyReportStyle(this, kStyleSlot, {ListView1}, 2);
    const QColor back = ListView1->palette().color(QPalette::Base);
    for (QWidget* w : {static_cast<QWidget*>(File1), static_cast<QWidget*>(lstPositions)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, back);
        w->setPalette(p);
    }
}

void frmPlayerReports::optOffDef_Click(int Index) {
    side_ = Index;
    const bool offense = Index == 0;
    lstPositions->clear();
    ListView1->clearRows();
    lstPositions->addItems(playerPositionEntries(offense));
    const PlayerReportColumns columns = playerReportColumns(offense);
    ListView1->setColumnCaption(4, columns.captions[3]);
    ListView1->setColumnCaption(6, columns.captions[5]);
    ListView1->removeColumnsAfter(6);
    for (int i = 6; i < columns.captions.size(); ++i)
        ListView1->addColumn(columns.captions[i], 350, ReportList::Align::Right);
}

void frmPlayerReports::cmdLoad_Click() {
    const QListWidgetItem* file = File1->currentItem();
    if (!file || !file->isSelected()) {
        showMessage(QStringLiteral("You need to select a player file!"), appTitle(), Icon::Exclamation, Buttons::Ok);
        return;
    }
    std::vector<std::pair<QString, bool>> entries;
    for (int i = 0; i < lstPositions->count(); ++i)
        entries.emplace_back(lstPositions->item(i)->text(), lstPositions->item(i)->isSelected());
    ::screen().status(QStringLiteral("Loading Report, Please Wait..."));
    ProcessEvents(1);
    ListView1->clearSortedFlag();
    {
        BusyScope busy;
        ListView1->clearRows();
        PlayerReport r = LoadPlayerReport(folder() + QLatin1Char('/') + file->text(), side_ == 0, entries);
        ListView1->addRows(std::move(r.rows));
    }
    ::screen().status(League.LeagueName);
}

void frmPlayerReports::ListView1_ColumnClick(int column) {
    SortReportColumn(ListView1, column, 2, 3, playerReportSortPattern);
}

void frmPlayerReports::Form_Resize() {
    LayoutOneList(this, ListView1, kListLeft, kListTop + kSelectorTop);
}

void frmPlayerReports::Form_Unload() { StoreReportStyle(this, kStyleSlot); }

void OpenPlayerReports() {
    OpenReportWindow(QStringLiteral("frmPlayerReports"), [] { return new frmPlayerReports; });
}
