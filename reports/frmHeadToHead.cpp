#include "reports/frmHeadToHead.h"

#include <cmath>

#include <QComboBox>
#include <QLabel>

#include "core/Model.h"
#include "core/Schedule.h"
#include "core/gui/WindowHelpers.h"
#include "reports/HeadToHead.h"
#include "reports/gui/GridControl.h"
#include "reports/gui/ReportControls.h"

namespace {
// A grid column's width until the layout sets it.
const double kGridColumnWidth = 800, kScheduleColumnWidth = 720, kScheduleTeamWidth = 2000;

// A grid without a vertical scroll bar; the horizontal one as given.
GridControl* grid(QWidget* parent, const char* name, int rows, int columns, int fixedColumns, double left,
                  double top, double width, double height, Qt::ScrollBarPolicy horizontal, double columnWidth) {
    auto* g = new GridControl(rows, columns, 1, fixedColumns, parent);
    g->setObjectName(QString::fromLatin1(name));
    placeTwips(g, left, top, width, height);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(horizontal);
    g->setDefaultColumnWidthTwips(columnWidth);
    return g;
}

// The grids hold at least their designed rows, more in a larger league.
int rowsFor(int designed) { return std::max(designed, int(NumTeams) + 1); }
}  // namespace

frmHeadToHead::frmHeadToHead(QWidget* parent)
    : ReportWindow(QStringLiteral("frmHeadToHead"), QStringLiteral("Head-to-Head Competition"), 9885, 8445, parent) {
    cboWeek = reportSelector(this, "cboWeek", 240, 240, 1935);
    Grid2 = grid(this, "Grid2", kMatchupGridRows, 4, 0, 240, 600, 4335, 3975, Qt::ScrollBarAlwaysOff,
                 kGridColumnWidth);
    Label2 = reportLabel(this, "Label2", "Standings", 5040, 360);
    Grid3 = grid(this, "Grid3", kMatchupGridRows, 4, 0, 5040, 600, 4575, 3975, Qt::ScrollBarAlwaysOff,
                 kGridColumnWidth);
    Label1 = reportLabel(this, "Label1", "Schedule", 240, 4800);
    Grid1 = grid(this, "Grid1", kScheduleGridRows, kScheduleGridColumns, 1, 240, 5040, 8655, 3255,
                 Qt::ScrollBarAsNeeded, kScheduleColumnWidth);
    Grid1->setColumnWidthTwips(0, kScheduleTeamWidth);
}

void frmHeadToHead::Form_Load() {
    SizeChildWindow(this, 0.95);
    BuildHeadToHeadSchedule(NumTeams, League.NumWeeks);
    Grid1->setRowCount(rowsFor(kScheduleGridRows));
    Grid2->setRowCount(rowsFor(kMatchupGridRows));
    Grid3->setRowCount(rowsFor(kMatchupGridRows));
    Grid2->setRows(headToHeadMatchupRows(-1));   // the headings until a week is chosen

    fillWeekSelector(cboWeek);
    connect(cboWeek, &QComboBox::currentIndexChanged, this, [this] { cboWeek_Click(); });
    // A league without weeks has nothing to choose: the matchups keep their headings.
    if (cboWeek->count() > 0) cboWeek->setCurrentIndex(0);

    Grid1->setRows(headToHeadScheduleRows());
    Grid3->setRows(headToHeadStandingRows());
}

void frmHeadToHead::cboWeek_Click() {
    const int w = cboWeek->currentIndex();
    if (w < 0) return;
    Grid2->setRows(headToHeadMatchupRows(w));
}

void frmHeadToHead::Form_Resize() {
    // Each step on its own; a size the grid refuses is passed over.
    const double sw = pixelsToTwipsX(width()), sh = pixelsToTwipsY(height());
    const auto px = [](double twips) { return twipsToPixelsX(twips); };
    const auto py = [](double twips) { return twipsToPixelsY(twips); };

    Grid1->move(px(0.02 * sw), Grid1->y());
    Label1->move(Grid1->x(), Label1->y());
    const double g1w = 0.96 * sw;
    const double g1h = 0.95 * sh - pixelsToTwipsY(Grid2->height()) - pixelsToTwipsY(Grid2->y()) -
                       pixelsToTwipsY(Label1->height());
    if (g1w >= 0) Grid1->resize(px(g1w), Grid1->height());
    if (g1h >= 0) Grid1->resize(Grid1->width(), py(g1h));

    Grid3->move(px(0.61 * sw), Grid3->y());
    Label2->move(Grid3->x(), Label2->y());
    const double g3w = 0.37 * sw;
    if (g3w >= 0) Grid3->resize(px(g3w), Grid3->height());
    Grid3->setColumnWidthTwips(0, std::round(pixelsToTwipsX(Grid3->width()) - 3 * Grid3->columnWidthTwips(1) - 60));

    Grid2->setColumnWidthTwips(1, 800);
    Grid2->setColumnWidthTwips(3, Grid2->columnWidthTwips(1));
    Grid2->move(px(0.02 * sw), Grid2->y());
    const double g2w = 0.57 * sw;
    if (g2w >= 0) Grid2->resize(px(g2w), Grid2->height());
    const double c0 =
        std::round((pixelsToTwipsX(Grid2->width()) - 2 * Grid2->columnWidthTwips(1) - 80) / 2);
    Grid2->setColumnWidthTwips(0, c0);
    Grid2->setColumnWidthTwips(2, c0);
}

void OpenHeadToHead() {
    OpenReportWindow(QStringLiteral("frmHeadToHead"), [] { return new frmHeadToHead; });
}
