#include "reports/frmEligibilityReport.h"

#include "core/Model.h"
#include "core/Screen.h"
#include "core/gui/WindowHelpers.h"
#include "reports/EligibilityReport.h"
#include "reports/gui/ReportControls.h"
#include "reports/gui/ReportList.h"

namespace {
const double kListTop = 120, kListLeft = 120;
}

frmEligibilityReport::frmEligibilityReport(QWidget* parent)
    : ReportWindow(QStringLiteral("frmEligibilityReport"), QStringLiteral("Eligibility Report"), 9000, 5000, parent) {
    ListView1 = reportList(this, "ListView1", kListLeft, kListTop, 8760, 4760);
    ListView1->addColumn(QStringLiteral("Name"), 1440);
    ListView1->addColumn(QStringLiteral("ID"), 1440);
    ListView1->addColumn(QStringLiteral("Team"), 1440);
    connect(ListView1, &ReportList::columnClicked, this, &frmEligibilityReport::ListView1_ColumnClick);
}

void frmEligibilityReport::Form_Load() {
    // A league without an eligibility file: the message, and the window
    // stays as designed, without rows.
    if (!EligibilityFileFound()) return;
    BusyScope busy;
    ::screen().status(QStringLiteral("Loading Report, Please Wait..."));
    ProcessEvents(1);
    const EligibilityColumns columns = eligibilityColumns();
    for (const QString& caption : columns.captions) ListView1->addColumn(caption, 350, ReportList::Align::Right);
    EligibilityReport r = LoadEligibilityReport();
    ListView1->addRows(std::move(r.rows));
    SizeChildWindow(this, 0.98);
    ApplyReportStyle(this, kStyleSlot, {ListView1}, 2);
    ::screen().status(League.LeagueName);
}

void frmEligibilityReport::ListView1_ColumnClick(int column) {
    BusyScope busy;
    ::screen().status(QStringLiteral("Sorting Report, Please Wait..."));
    ProcessEvents(1);
    SortReportColumn(ListView1, column, 2, 1, eligibilitySortPattern, eligibilitySortPadding());
    ::screen().status(League.LeagueName);
}

void frmEligibilityReport::Form_Resize() { LayoutOneList(this, ListView1, kListLeft, 2 * kListTop); }

void frmEligibilityReport::Form_Unload() { StoreReportStyle(this, kStyleSlot); }

void OpenEligibilityReport() {
    OpenReportWindow(QStringLiteral("frmEligibilityReport"), [] { return new frmEligibilityReport; });
}
