#include "reports/frmTeamHistoryReport.h"

#include <QComboBox>
#include <QLabel>

#include "core/Model.h"
#include "core/gui/WindowHelpers.h"
#include "reports/StatisticsReports.h"
#include "reports/gui/ReportControls.h"
#include "reports/gui/ReportList.h"

namespace {
const double kListTop = 600, kListLeft = 120, kMargin = 120;

ReportList* sideList(QWidget* parent, const char* name, double top) {
    return statisticsList(parent, name, kListLeft, top, 6735, 1215, "Period", 1200);
}
}  // namespace

frmTeamHistoryReport::frmTeamHistoryReport(QWidget* parent)
    : ReportWindow(QStringLiteral("frmTeamHistoryReport"), QStringLiteral("Team Statistics Report"), 8250, 5205,
                   parent) {
    Label1 = reportLabel(this, "Label1", "Select Team:", 120, 120, 1815, 255);
    cboTeam = reportSelector(this, "cboTeam", 1200, 120, 2175);
    fitLabelBefore(Label1, cboTeam);
    ListView1 = sideList(this, "ListView1", kListTop);
    ListView2 = sideList(this, "ListView2", 1920);
    // These lists have no sort: a header click does nothing.
}

void frmTeamHistoryReport::Form_Load() {
    SizeChildWindow(this, 0.98);
    fillTeamSelector(cboTeam);
    addStatisticsColumns(ListView1, ListView2);

    connect(cboTeam, &QComboBox::currentIndexChanged, this, [this] { cboTeam_Click(); });
    if (cboTeam->count() > 0) cboTeam->setCurrentIndex(0);
    ApplyReportStyle(this, kStyleSlot, {ListView1, ListView2}, 2);
}

void frmTeamHistoryReport::cboTeam_Click() {
    ListView1->clearRows();
    ListView2->clearRows();
    const int t = cboTeam->currentIndex();
    if (t < 0) return;
    StatisticsRows rows = LoadTeamStatistics(t);
    ListView1->addRows(std::move(rows.offRows));
    ListView2->addRows(std::move(rows.defRows));
}

void frmTeamHistoryReport::Form_Resize() {
    LayoutTwoLists(this, ListView1, ListView2, kMargin, kListTop, kListLeft);
}

void frmTeamHistoryReport::Form_Unload() { StoreReportStyle(this, kStyleSlot); }

void OpenTeamHistoryReport() {
    OpenReportWindow(QStringLiteral("frmTeamHistoryReport"), [] { return new frmTeamHistoryReport; });
}
