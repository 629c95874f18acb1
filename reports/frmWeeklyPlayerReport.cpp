#include "reports/frmWeeklyPlayerReport.h"

#include <QComboBox>
#include <QLabel>

#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "core/gui/WindowHelpers.h"
#include "reports/WeeklyPlayerReport.h"
#include "reports/WeeklyTeamReport.h"
#include "reports/gui/ReportControls.h"
#include "reports/gui/ReportList.h"

namespace {
const double kListTop = 840, kListLeft = 120, kMargin = 120;
}  // namespace

frmWeeklyPlayerReport::frmWeeklyPlayerReport(QWidget* parent)
    : ReportWindow(QStringLiteral("frmWeeklyPlayerReport"), QStringLiteral("Weekly Fantasy Player Report"), 11580,
                   7860, parent) {
    Label2 = reportLabel(this, "Label2", "Select Week:", 120, kMargin);
    cboWeek = reportSelector(this, "cboWeek", 120, 360, 1575);
    // Name and fantasy team keep 1500 twips; the style sizes the rest.
    ListView1 = weeklyPlayerList(this, "ListView1", kListLeft, kListTop, 1500, 1500);
    ListView2 = weeklyPlayerList(this, "ListView2", kListLeft, 3360, 1500, 1500);
    connect(ListView1, &ReportList::columnClicked, this, &frmWeeklyPlayerReport::ListView1_ColumnClick);
    connect(ListView2, &ReportList::columnClicked, this, &frmWeeklyPlayerReport::ListView2_ColumnClick);
}

void frmWeeklyPlayerReport::Form_Load() {
    SizeChildWindow(this, 0.98);
    fillWeekSelector(cboWeek);
    LoadRosterAndHistory();

    addWeeklyUnitColumns(ListView1, ListView2);

    connect(cboWeek, &QComboBox::currentIndexChanged, this, [this] { cboWeek_Click(); });
    // A league without weeks has nothing to select and shows empty lists.
    if (cboWeek->count() > 0) cboWeek->setCurrentIndex(0);

    ApplyReportStyle(this, kStyleSlot, {ListView1, ListView2}, 3);
}

void frmWeeklyPlayerReport::cboWeek_Click() { LoadReport(); }

void frmWeeklyPlayerReport::LoadReport() {
    const int w = cboWeek->currentIndex();
    if (w < 0) return;
    // The lists are empty before the player file is read, so a missing
    // file's message never stands beside another week's players.
    ListView1->clearRows();
    ListView2->clearRows();
    WeeklyPlayerReport r = LoadWeeklyPlayerReport(w);
    ListView1->addRows(std::move(r.offRows));
    ListView2->addRows(std::move(r.defRows));
}

void frmWeeklyPlayerReport::ListView1_ColumnClick(int column) {
    SortReportColumn(ListView1, column, 2, 3, weeklyTeamSortPattern);
}

void frmWeeklyPlayerReport::ListView2_ColumnClick(int column) {
    SortReportColumn(ListView2, column, 2, 3, weeklyTeamSortPattern);
}

void frmWeeklyPlayerReport::Form_Resize() {
    LayoutTwoLists(this, ListView1, ListView2, kMargin, kListTop, kListLeft);
}

void frmWeeklyPlayerReport::Form_Unload() { StoreReportStyle(this, kStyleSlot); }

void OpenWeeklyPlayerReport() {
    OpenReportWindow(QStringLiteral("frmWeeklyPlayerReport"), [] { return new frmWeeklyPlayerReport; });
}
