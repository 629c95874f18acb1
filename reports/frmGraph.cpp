#include "reports/frmGraph.h"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>

#include "core/Model.h"
#include "core/Screen.h"
#include "core/gui/WindowHelpers.h"
#include "processing/frmPlayerList.h"
#include "processing/frmTeamRoster.h"
#include "reports/PlayerGraph.h"

namespace {
const double kButtonTop = 120, kButtonHeight = 375, kButtonWidth = 1455, kButtonGap = 120;
const double kChartLeft = 120, kChartTop = kButtonTop + kButtonHeight + 120;

QPushButton* button(QWidget* parent, const QString& name, const char* caption, int place) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    placeTwips(b, kChartLeft + place * (kButtonWidth + kButtonGap), kButtonTop, kButtonWidth, kButtonHeight);
    return b;
}
}  // namespace

frmGraph::frmGraph(QWidget* parent)
    : ReportWindow(QStringLiteral("frmGraph"), QStringLiteral("Player History Graph"), 9600, 7200, parent) {
    Command1[0] = button(this, QStringLiteral("Command1(0)"), "Player List", 0);
    Command1[1] = button(this, QStringLiteral("Command1(1)"), "Team Roster", 1);
    Command2 = button(this, QStringLiteral("Command2"), "Clear Graph", 2);
    Command3 = button(this, QStringLiteral("Command3"), "Exit", 3);

    chart_ = new QChart;
    chart_->setTitle(QStringLiteral("Tallyforge Player History Graph"));
    QFont titleFont = chart_->titleFont();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    chart_->setTitleFont(titleFont);
    chart_->legend()->setAlignment(Qt::AlignRight);
    weekAxis_ = new QValueAxis;
    weekAxis_->setTitleText(QStringLiteral("Week"));
    weekAxis_->setLabelFormat(QStringLiteral("%d"));
    pointsAxis_ = new QValueAxis;
    pointsAxis_->setTitleText(QStringLiteral("Fantasy Points"));
    pointsAxis_->setLabelFormat(QStringLiteral("%g"));
    chart_->addAxis(weekAxis_, Qt::AlignBottom);
    chart_->addAxis(pointsAxis_, Qt::AlignLeft);

    Graph1 = new QChartView(chart_, this);
    Graph1->setObjectName(QStringLiteral("Graph1"));
    Graph1->setRenderHint(QPainter::Antialiasing);
    placeTwips(Graph1, kChartLeft, kChartTop, 9600 - 2 * kChartLeft, 7200 - kChartTop - kButtonTop);

    hint_ = new QLabel(QStringLiteral("Select Players to Graph from Player List or Team Roster"), Graph1);
    hint_->setObjectName(QStringLiteral("lblClearedText"));
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (int i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(Command2, &QPushButton::clicked, this, &frmGraph::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmGraph::Command3_Click);
}

void frmGraph::Form_Load() {
    clearChart();
    SizeChildWindow(this, 0.98);
    // the points of a line are the weeks of the season as it stands now
    pointsPerLine_ = std::max<int>(0, League.NumWeeks);
    if (pointsPerLine_ > 1) {
        weekAxis_->setRange(1, pointsPerLine_);
        weekAxis_->setTickCount(pointsPerLine_);
    } else {
        weekAxis_->setRange(0, 2);
        weekAxis_->setTickCount(3);
    }
    fitValueAxis();
}

void frmGraph::clearChart() {
    chart_->removeAllSeries();
    GraphSetCount = 0;
    weekAxis_->setVisible(false);
    pointsAxis_->setVisible(false);
    chart_->legend()->setVisible(false);
    hint_->setVisible(true);
    placeHint();
}

void frmGraph::fitValueAxis() {
    double low = 0, high = 0;
    for (QAbstractSeries* s : chart_->series()) {
        for (const QPointF& p : static_cast<QLineSeries*>(s)->points()) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    }
    if (high - low < 1) high = low + 1;
    pointsAxis_->setRange(low, high);
    pointsAxis_->applyNiceNumbers();
}

void frmGraph::placeHint() { hint_->setGeometry(Graph1->rect()); }

void frmGraph::Command1_Click(int index) {
    if (index == 0) {
        frmPlayerList picker(this);
        ShowFormCentered(&picker, 1);
    } else {
        frmTeamRoster picker(this);
        ShowFormCentered(&picker, 1);
    }
    if (!addsGraphLine(SelectedPlayer)) return;
    // a season without weeks has no points to draw: the chart stays clear
    if (pointsPerLine_ < 1) return;

    const PlayerIdentity player = SelectedPlayer;
    PlayerHistoryPoints history;
    {
        BusyScope busy;
        history = playerHistoryPoints(player, pointsPerLine_);
    }
    ++GraphSetCount;
    auto* line = new QLineSeries;
    line->setName(player.Name.str());
    line->setPointsVisible(true);
    for (int week = 1; week <= pointsPerLine_; ++week) line->append(week, history.points[static_cast<size_t>(week - 1)]);
    chart_->addSeries(line);
    line->attachAxis(weekAxis_);
    line->attachAxis(pointsAxis_);
    fitValueAxis();

    // drawing mode "draw"
    hint_->setVisible(false);
    weekAxis_->setVisible(true);
    pointsAxis_->setVisible(true);
    chart_->legend()->setVisible(true);
    Graph1->setVisible(true);
    reportUnreadableWeekFiles(history.unreadable);
}

void frmGraph::Command2_Click() { clearChart(); }

void frmGraph::Command3_Click() { close(); }

void frmGraph::Form_Resize() {
    // a refused size (the window minimised or tiny) is passed over
    const double w = pixelsToTwipsX(width()) - 2 * kChartLeft;
    const double h = pixelsToTwipsY(height()) - 3 * kButtonTop - kButtonHeight;
    if (w > 0) Graph1->resize(twipsToPixelsX(w), Graph1->height());
    if (h > 0) Graph1->resize(Graph1->width(), twipsToPixelsY(h));
    placeHint();
}

void OpenGraph() {
    OpenReportWindow(QStringLiteral("frmGraph"), [] { return new frmGraph; });
}
