#include "reports/frmTeamPlayerComparisons.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

#include "core/Model.h"
#include "core/gui/SharedPrinter.h"
#include "core/gui/WindowHelpers.h"
#include "output/gui/PrintTarget.h"
#include "reports/TeamPlayerComparisons.h"
#include "reports/gui/ReportControls.h"
#include "reports/gui/ReportList.h"

namespace {
const double kListTop = 840, kListLeft = 120, kLabelTop = 120;
const int kDesignedColumns = 5;   // Player, Position, Status, STD, Last 5
}

frmTeamPlayerComparisons::frmTeamPlayerComparisons(QWidget* parent)
    : ReportWindow(QStringLiteral("frmTeamPlayerComparisons"), kPlayerComparisonsCaption, 9000, 5500, parent) {
    Label1 = reportLabel(this, "Label1", "Select Team:", 120, kLabelTop);
    cboTeam = reportSelector(this, "cboTeam", 120, 360, 2295);
    Label2 = reportLabel(this, "Label2", "Show Status for:", 2760, kLabelTop);
    cboWeek = reportSelector(this, "cboWeek", 2760, 360, 1575);
    ListView1 = reportList(this, "ListView1", kListLeft, kListTop, 8760, 4500);
    ListView1->addColumn(QStringLiteral("Player"), 2000);
    ListView1->addColumn(QStringLiteral("Position"), 500, ReportList::Align::Center);
    ListView1->addColumn(QStringLiteral("Status"), 500, ReportList::Align::Center);
    connect(ListView1, &ReportList::columnClicked, this, &frmTeamPlayerComparisons::ListView1_ColumnClick);

    // The window's own menu bar: the main window shows these items in place
    // of its menus while this window is the active child.
    setProperty("OwnMenuBar", true);
    mnuClose = new QAction(QStringLiteral("Close"), this);
    mnuClose->setObjectName(QStringLiteral("mnuClose"));
    mnuPrint = new QAction(QStringLiteral("Print"), this);
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    addAction(mnuClose);
    addAction(mnuPrint);
    connect(mnuClose, &QAction::triggered, this, &frmTeamPlayerComparisons::mnuClose_Click);
    connect(mnuPrint, &QAction::triggered, this, &frmTeamPlayerComparisons::mnuPrint_Click);
}

void frmTeamPlayerComparisons::Form_Load() {
    SizeChildWindow(this, 0.98);
    fillTeamSelector(cboTeam);
    fillWeekSelector(cboWeek);
    ListView1->addColumn(QStringLiteral("STD"), 600, ReportList::Align::Center);
    ListView1->addColumn(QStringLiteral("Last 5"), 600, ReportList::Align::Center);
    connect(cboTeam, &QComboBox::currentIndexChanged, this, [this] { cboTeam_Click(); });
    connect(cboWeek, &QComboBox::currentIndexChanged, this, [this] { cboWeek_Click(); });
    if (cboWeek->count() > 0) cboWeek->setCurrentIndex(0);
    if (cboTeam->count() > 0) cboTeam->setCurrentIndex(0);
    ApplyReportStyle(this, kStyleSlot, {ListView1}, 2);
    // Font, colours and the width mark come from the slot; the columns from
    // the second on are 500 twips whatever width the slot holds.
    for (int c = 2; c <= ListView1->columnCount(); ++c) ListView1->setColumnWidthTwips(c, 500);
}

void frmTeamPlayerComparisons::cboWeek_Click() {
    ListView1->removeColumnsAfter(kDesignedColumns);
    for (int k : comparisonWeeks(cboWeek->currentIndex()))
        ListView1->addColumn(QStringLiteral("Wk %1").arg(k + 1), 600, ReportList::Align::Center);
    cboTeam_Click();
}

void frmTeamPlayerComparisons::cboTeam_Click() {
    ListView1->clearRows();
    const int t = cboTeam->currentIndex() < 0 ? 0 : cboTeam->currentIndex();
    ListView1->addRows(LoadTeamPlayerComparisons(t, cboWeek->currentIndex()));
}

void frmTeamPlayerComparisons::ListView1_ColumnClick(int column) {
    SortReportColumn(ListView1, column, 2, 1, comparisonsSortPattern);
}

void frmTeamPlayerComparisons::mnuClose_Click() { close(); }

void frmTeamPlayerComparisons::mnuPrint_Click() { printOn(Printer()); }

void frmTeamPlayerComparisons::printOn(QPrinter& printer) {
    PrintTarget page(printer);
    page.write(League.LeagueName + QStringLiteral(" - ") + windowTitle());
    page.endLine();
    page.endLine();
    page.setFontName(ListView1->font().family());
    page.setFontSize(ListView1->font().pointSizeF());
    page.write(comparisonsHeaderLine(cboTeam->currentText(), cboWeek->currentText()));
    page.endLine();
    page.endLine();
    page.endLine();
    page.PrintListView(ListView1->toTable(), 0);
    page.endDocument();
}

void frmTeamPlayerComparisons::Form_Resize() {
    LayoutOneList(this, ListView1, kListLeft, kListTop + kLabelTop);
}

void frmTeamPlayerComparisons::Form_Unload() { StoreReportStyle(this, kStyleSlot); }

void OpenTeamPlayerComparisons() {
    OpenReportWindow(QStringLiteral("frmTeamPlayerComparisons"), [] { return new frmTeamPlayerComparisons; });
}
