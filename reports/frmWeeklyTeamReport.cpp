#include "reports/frmWeeklyTeamReport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "core/gui/WindowHelpers.h"
#include "reports/WeeklyTeamReport.h"
#include "reports/gui/ReportControls.h"
#include "reports/gui/ReportList.h"

namespace {
const double kListTop = 840, kListLeft = 120, kMargin = 120;

QLineEdit* scoreBox(QWidget* parent, int index, double left) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(QStringLiteral("txtScore(%1)").arg(index));
    t->setAlignment(Qt::AlignRight);
    whiteBase(t);
    placeTwips(t, left, 360, 975, 285);
    return t;
}
}  // namespace

frmWeeklyTeamReport::frmWeeklyTeamReport(QWidget* parent)
    : ReportWindow(QStringLiteral("frmWeeklyTeamReport"), QStringLiteral("Weekly Team Report"), 11580, 7860, parent) {
    Label1 = reportLabel(this, "Label1", "Select Team:", 120, 120);
    cboTeam = reportSelector(this, "cboTeam", 120, 360, 2295);
    Label2 = reportLabel(this, "Label2", "Select Week:", 2760, 120);
    cboWeek = reportSelector(this, "cboWeek", 2760, 360, 1575);
    Label3 = reportLabel(this, "Label3", "Offense:", 4680, 120);
    txtScore[0] = scoreBox(this, 0, 4680);
    Label4 = reportLabel(this, "Label4", "Defense", 5880, 120);
    txtScore[1] = scoreBox(this, 1, 5880);
    Label5 = reportLabel(this, "Label5", "Total:", 7080, 120);
    txtScore[2] = scoreBox(this, 2, 7080);
    // Every column but the name takes the slot's width when the style applies.
    ListView1 = weeklyPlayerList(this, "ListView1", kListLeft, kListTop, 1500, 500);
    ListView2 = weeklyPlayerList(this, "ListView2", kListLeft, 3360, 1500, 500);
    connect(ListView1, &ReportList::columnClicked, this, &frmWeeklyTeamReport::ListView1_ColumnClick);
    connect(ListView2, &ReportList::columnClicked, this, &frmWeeklyTeamReport::ListView2_ColumnClick);
}

void frmWeeklyTeamReport::Form_Load() {
    SizeChildWindow(this, 0.98);
    fillTeamSelector(cboTeam);
    fillWeekSelector(cboWeek);
    LoadRosterAndHistory();

    addWeeklyUnitColumns(ListView1, ListView2);

    connect(cboTeam, &QComboBox::currentIndexChanged, this, [this] { cboTeam_Click(); });
    connect(cboWeek, &QComboBox::currentIndexChanged, this, [this] { cboWeek_Click(); });
    if (cboTeam->count() > 0) cboTeam->setCurrentIndex(0);
    if (cboWeek->count() > 0) cboWeek->setCurrentIndex(0);

    ApplyReportStyle(this, kStyleSlot, {ListView1, ListView2}, 2);
}

void frmWeeklyTeamReport::cboTeam_Click() {
    if (cboWeek->currentIndex() >= 0) LoadReport();
}

void frmWeeklyTeamReport::cboWeek_Click() {
    if (cboTeam->currentIndex() >= 0) LoadReport();
}

void frmWeeklyTeamReport::LoadReport() {
    const int w = cboWeek->currentIndex();
    const int t = cboTeam->currentIndex();
    if (w < 0 || t < 0) return;
    // The boxes show the chosen week and the lists are empty before the
    // player file is read, so a missing file's message never stands over
    // another week's figures or players.
    const WeeklyTeamScores scores = weeklyTeamScores(t, w);
    txtScore[0]->setText(scores.offense);
    txtScore[1]->setText(scores.defense);
    txtScore[2]->setText(scores.total);
    ListView1->clearRows();
    ListView2->clearRows();
    WeeklyTeamReport r = LoadWeeklyTeamReport(t, w);
    ListView1->addRows(std::move(r.offRows));
    ListView2->addRows(std::move(r.defRows));
}

void frmWeeklyTeamReport::ListView1_ColumnClick(int column) {
    SortReportColumn(ListView1, column, 2, 3, weeklyTeamSortPattern);
}

void frmWeeklyTeamReport::ListView2_ColumnClick(int column) {
    SortReportColumn(ListView2, column, 2, 3, weeklyTeamSortPattern);
}

void frmWeeklyTeamReport::Form_Resize() {
    LayoutTwoLists(this, ListView1, ListView2, kMargin, kListTop, kListLeft);
}

void frmWeeklyTeamReport::Form_Unload() { StoreReportStyle(this, kStyleSlot); }

void OpenWeeklyTeamReport() {
    OpenReportWindow(QStringLiteral("frmWeeklyTeamReport"), [] { return new frmWeeklyTeamReport; });
}
