#include "reports/frmWeeklyTeamReport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "core/gui/WindowHelpers.h"
#include "reports/WeeklyTeamReport.h"
#include "reports/gui/ReportList.h"

namespace {
const double kListTop = 840, kListLeft = 120, kMargin = 120;

QLabel* label(QWidget* parent, const char* name, const char* text, double left, double top) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    placeTwips(l, left, top, 1500, 240);
    return l;
}

// The selectors and score boxes are white whatever the desktop's colours.
void whiteBase(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    w->setPalette(p);
}

QComboBox* selector(QWidget* parent, const char* name, double left, double width) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    whiteBase(c);
    // A choose-only list draws its closed face in the button colour.
    QPalette p = c->palette();
    p.setColor(QPalette::Button, Qt::white);
    c->setPalette(p);
    placeTwips(c, left, 360, width, 315);
    return c;
}

QLineEdit* scoreBox(QWidget* parent, int index, double left) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(QStringLiteral("txtScore(%1)").arg(index));
    t->setAlignment(Qt::AlignRight);
    whiteBase(t);
    placeTwips(t, left, 360, 975, 285);
    return t;
}

ReportList* playerList(QWidget* parent, const char* name, double top) {
    auto* l = new ReportList(parent);
    l->setObjectName(QString::fromLatin1(name));
    placeTwips(l, kListLeft, top, 8775, 2295);
    l->addColumn(QStringLiteral("Name"), 1500);
    l->addColumn(QStringLiteral("Team"), 500, ReportList::Align::Center);
    l->addColumn(QStringLiteral("Pos"), 500, ReportList::Align::Center);
    l->addColumn(QString(), 500, ReportList::Align::Right);
    l->addColumn(QStringLiteral("FP"), 500, ReportList::Align::Right);
    l->addColumn(QStringLiteral("FP/"), 500, ReportList::Align::Right);
    l->addColumn(QStringLiteral("Status"), 500, ReportList::Align::Right);
    return l;
}
}  // namespace

frmWeeklyTeamReport::frmWeeklyTeamReport(QWidget* parent)
    : ReportWindow(QStringLiteral("frmWeeklyTeamReport"), QStringLiteral("Weekly Team Report"), 11580, 7860, parent) {
    Label1 = label(this, "Label1", "Select Team:", 120, 120);
    cboTeam = selector(this, "cboTeam", 120, 2295);
    Label2 = label(this, "Label2", "Select Week:", 2760, 120);
    cboWeek = selector(this, "cboWeek", 2760, 1575);
    Label3 = label(this, "Label3", "Offense:", 4680, 120);
    txtScore[0] = scoreBox(this, 0, 4680);
    Label4 = label(this, "Label4", "Defense", 5880, 120);
    txtScore[1] = scoreBox(this, 1, 5880);
    Label5 = label(this, "Label5", "Total:", 7080, 120);
    txtScore[2] = scoreBox(this, 2, 7080);
    ListView1 = playerList(this, "ListView1", kListTop);
    ListView2 = playerList(this, "ListView2", 3360);
    connect(ListView1, &ReportList::columnClicked, this, &frmWeeklyTeamReport::ListView1_ColumnClick);
    connect(ListView2, &ReportList::columnClicked, this, &frmWeeklyTeamReport::ListView2_ColumnClick);
}

void frmWeeklyTeamReport::Form_Load() {
    SizeChildWindow(this, 0.98);
    {
        const QSignalBlocker b1(cboTeam), b2(cboWeek);
        for (int t = 0; t < NumTeams && t < int(League.Teams.size()); ++t) cboTeam->addItem(League.Teams[size_t(t)].TeamName);
        for (int w = 1; w <= League.NumWeeks; ++w) cboWeek->addItem(QStringLiteral("Week %1").arg(w));
        cboTeam->setCurrentIndex(-1);
        cboWeek->setCurrentIndex(-1);
    }
    LoadRosterFile();
    LoadLeagueHistory();

    const WeeklyTeamColumns off = weeklyTeamColumns(true);
    const WeeklyTeamColumns def = weeklyTeamColumns(false);
    ListView1->setColumnCaption(4, off.captions[3]);
    ListView1->setColumnCaption(6, off.captions[5]);
    ListView2->setColumnCaption(4, def.captions[3]);
    ListView2->setColumnCaption(6, def.captions[5]);
    for (int i = 7; i < off.captions.size(); ++i) ListView1->addColumn(off.captions[i], 350, ReportList::Align::Right);
    for (int i = 7; i < def.captions.size(); ++i) ListView2->addColumn(def.captions[i], 350, ReportList::Align::Right);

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
    const WeeklyTeamReport r = LoadWeeklyTeamReport(t, w);
    for (const QStringList& row : r.offRows) ListView1->addRow(row);
    for (const QStringList& row : r.defRows) ListView2->addRow(row);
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
