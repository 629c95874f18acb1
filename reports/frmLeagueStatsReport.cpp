#include "reports/frmLeagueStatsReport.h"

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
    return statisticsList(parent, name, kListLeft, top, 6732, 1212, "Team", 1650);
}
}  // namespace

frmLeagueStatsReport::frmLeagueStatsReport(QWidget* parent)
    : ReportWindow(QStringLiteral("frmLeagueStatsReport"), QStringLiteral("League Statistics Report"), 7935, 4440,
                   parent) {
    Label1 = reportLabel(this, "Label1", "Select Period:", 120, 120, 1812, 252);
    cboWeek = reportSelector(this, "cboWeek", 1200, 120, 2172, 288);
    fitLabelBefore(Label1, cboWeek);
    ListView1 = sideList(this, "ListView1", kListTop);
    ListView2 = sideList(this, "ListView2", 1920);
    connect(ListView1, &ReportList::columnClicked, this, &frmLeagueStatsReport::ListView1_ColumnClick);
    connect(ListView2, &ReportList::columnClicked, this, &frmLeagueStatsReport::ListView2_ColumnClick);
}

void frmLeagueStatsReport::Form_Load() {
    SizeChildWindow(this, 0.98);
    fillSelector(cboWeek, leagueStatisticsPeriods());
    addStatisticsColumns(ListView1, ListView2);

    connect(cboWeek, &QComboBox::currentIndexChanged, this, [this] { cboWeek_Click(); });
    cboWeek->setCurrentIndex(cboWeek->count() - 1);   // "Season To Date"
    ApplyReportStyle(this, kStyleSlot, {ListView1, ListView2}, 2);
}

void frmLeagueStatsReport::cboWeek_Click() {
    ListView1->clearRows();
    ListView2->clearRows();
    StatisticsRows rows = LoadLeagueStatistics(cboWeek->currentIndex());
    ListView1->addRows(std::move(rows.offRows));
    ListView2->addRows(std::move(rows.defRows));
}

void frmLeagueStatsReport::ListView1_ColumnClick(int column) {
    SortReportColumn(ListView1, column, 0, 1, leagueStatisticsSortPattern);
}

void frmLeagueStatsReport::ListView2_ColumnClick(int column) {
    SortReportColumn(ListView2, column, 0, 1, leagueStatisticsSortPattern);
}

void frmLeagueStatsReport::Form_Resize() {
    LayoutTwoLists(this, ListView1, ListView2, kMargin, kListTop, kListLeft);
}

void frmLeagueStatsReport::Form_Unload() { StoreReportStyle(this, kStyleSlot); }

void OpenLeagueStatsReport() {
    OpenReportWindow(QStringLiteral("frmLeagueStatsReport"), [] { return new frmLeagueStatsReport; });
}
