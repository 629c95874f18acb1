#include "reports/frmHistoryReport.h"

#include "core/LeagueFiles.h"
#include "core/gui/WindowHelpers.h"
#include "reports/HistoryReport.h"
#include "reports/gui/ReportControls.h"
#include "reports/gui/ReportList.h"

namespace {
const double kListLeft = 120, kListTop = 240;
const double kTeamWidth = 1650, kWeekWidth = 500;

void fill(ReportList* list, const QStringList& headers, ReportRows rows) {
    list->addColumn(headers.value(0), kTeamWidth);
    for (int c = 1; c < headers.size(); ++c) list->addColumn(headers[c], kWeekWidth, ReportList::Align::Center);
    list->addRows(std::move(rows));
}
}  // namespace

frmHistoryReport::frmHistoryReport(QWidget* parent)
    : ReportWindow(QStringLiteral("frmHistoryReport"), QStringLiteral("League History Report"), 7440, 4665, parent) {
    ListView1 = reportList(this, "ListView1", kListLeft, kListTop, 6975, 1935);
    ListView2 = reportList(this, "ListView2", kListLeft, 2400, 6975, 1335);
    connect(ListView1, &ReportList::columnClicked, this, &frmHistoryReport::ListView1_ColumnClick);
    connect(ListView2, &ReportList::columnClicked, this, &frmHistoryReport::ListView2_ColumnClick);
}

void frmHistoryReport::Form_Load() {
    SizeChildWindow(this, 0.98);
    LoadLeagueHistory();
    HistoryReport r = BuildHistoryReport();
    fill(ListView1, r.headers1, std::move(r.rows1));
    fill(ListView2, r.headers2, std::move(r.rows2));
    ApplyReportStyle(this, kStyleSlot, {ListView1, ListView2}, 2);
}

void frmHistoryReport::ListView1_ColumnClick(int column) {
    SortReportColumn(ListView1, column, 0, 1, historySortPattern);
}

void frmHistoryReport::ListView2_ColumnClick(int column) {
    SortReportColumn(ListView2, column, 0, 1, historySortPattern);
}

void frmHistoryReport::Form_Resize() {
    // Two equal lists, the first at its designed place, the second one top
    // margin below it; a size the list refuses is passed over.
    const double innerW = pixelsToTwipsX(width()), innerH = pixelsToTwipsY(height());
    const double left = pixelsToTwipsX(ListView1->x()), top = pixelsToTwipsY(ListView1->y());
    const double w = innerW - 2 * left, h = (innerH - 3 * top) / 2;
    if (w >= 0) ListView1->resize(twipsToPixelsX(w), ListView1->height());
    if (h >= 0) ListView1->resize(ListView1->width(), twipsToPixelsY(h));
    ListView2->resize(ListView1->size());
    ListView2->move(ListView2->x(), ListView1->height() + 2 * ListView1->y());
}

void frmHistoryReport::Form_Unload() { StoreReportStyle(this, kStyleSlot); }

void OpenHistoryReport() {
    OpenReportWindow(QStringLiteral("frmHistoryReport"), [] { return new frmHistoryReport; });
}
