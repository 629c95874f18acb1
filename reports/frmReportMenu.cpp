#include "reports/frmReportMenu.h"

#include <functional>
#include <map>

#include <QEvent>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>

#include "core/Model.h"
#include "core/gui/WindowHelpers.h"
#include "reports/frmHeadToHead.h"
#include "reports/frmHistoryReport.h"
#include "reports/frmWeeklyPlayerReport.h"
#include "reports/frmWeeklyTeamReport.h"
#include "reports/frmEligibilityReport.h"
#include "reports/frmGraph.h"
#include "reports/frmLeagueStatsReport.h"
#include "reports/frmPlayerReports.h"
#include "reports/frmTeamHistoryReport.h"
#include "reports/frmTeamPlayerComparisons.h"

namespace {
const double kListLeft = 60, kListTop = 60;

// Picture 1: a report page with lines of text.
QIcon reportPicture() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(Qt::white);
    p.drawRect(6, 2, 20, 27);
    p.setPen(QPen(QColor(128, 0, 0), 2));
    p.drawLine(9, 7, 23, 7);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    for (int y = 12; y <= 25; y += 3) p.drawLine(9, y, y % 2 ? 19 : 23, y);
    return QIcon(pm);
}

// Picture 2: a line graph over two axes.
QIcon graphPicture() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(4, 3, 4, 28);
    p.drawLine(4, 28, 29, 28);
    p.setPen(QPen(QColor(0, 0, 192), 2));
    const QPoint pts[] = {{6, 23}, {11, 17}, {16, 20}, {21, 10}, {27, 6}};
    p.drawPolyline(pts, 5);
    p.setPen(QPen(QColor(192, 0, 0), 2));
    const QPoint pts2[] = {{6, 26}, {11, 24}, {16, 14}, {21, 18}, {27, 13}};
    p.drawPolyline(pts2, 5);
    return QIcon(pm);
}

// The report windows by entry text; an entry whose window is not there yet
// opens nothing.
const std::map<QString, std::function<void()>>& openers() {
    static const std::map<QString, std::function<void()>> table = {
        {QStringLiteral("League History"), OpenHistoryReport},
        {QStringLiteral("Weekly Fantasy Player Results"), OpenWeeklyPlayerReport},
        {QStringLiteral("Head-To-Head Play"), OpenHeadToHead},
        {QStringLiteral("Weekly Team Results"), OpenWeeklyTeamReport},
        {QStringLiteral("League Statistics"), OpenLeagueStatsReport},
        {QStringLiteral("Team Statistics"), OpenTeamHistoryReport},
        {QStringLiteral("Team Player Comparisons"), OpenTeamPlayerComparisons},
        {QStringLiteral("Player Statistics"), OpenPlayerReports},
        {QStringLiteral("Position Eligibility"), OpenEligibilityReport},
        {QStringLiteral("Player History Graph"), OpenGraph},
    };
    return table;
}
}  // namespace

frmReportMenu::frmReportMenu(QWidget* parent)
    : ReportWindow(QStringLiteral("frmReportMenu"), QStringLiteral("Reports"), 6000, 4200, parent) {
    ListView1 = new QListWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setIconSize(QSize(32, 32));
    ListView1->setMovement(QListView::Static);
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setWordWrap(true);
    ListView1->setGridSize(QSize(twipsToPixelsX(1500), twipsToPixelsY(1100)));
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    placeTwips(ListView1, kListLeft, kListTop, 5800, 4000);
    ListView1->viewport()->installEventFilter(this);
}

QStringList frmReportMenu::entryTexts(bool headToHead) {
    QStringList t{"League History",          "League Statistics",   "Team Statistics",
                  "Weekly Team Results",     "Weekly Fantasy Player Results",
                  "Team Player Comparisons", "Player Statistics",   "Position Eligibility",
                  "Player History Graph"};
    if (headToHead) t << QStringLiteral("Head-To-Head Play");
    return t;
}

void frmReportMenu::Form_Load() {
    const QIcon report = reportPicture();
    const QIcon graph = graphPicture();
    for (const QString& text : entryTexts(League.HeadToHead)) {
        auto* item = new QListWidgetItem(text == QLatin1String("Player History Graph") ? graph : report, text);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        ListView1->addItem(item);
    }
    for (int i = 0; i < ListView1->count(); ++i) ListView1->item(i)->setData(Qt::UserRole, ListView1->item(i)->text());
}

void frmReportMenu::Form_Resize() {
    // A refused size (the window minimised or tiny) is passed over.
    const double h = pixelsToTwipsY(height()) - 2 * kListTop;
    const double w = pixelsToTwipsX(width()) - 2 * kListLeft;
    if (h >= 0) ListView1->resize(ListView1->width(), twipsToPixelsY(h));
    if (w >= 0) ListView1->resize(twipsToPixelsX(w), ListView1->height());
}

bool frmReportMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const bool handled = QWidget::eventFilter(watched, event);
        ListView1_DblClick();
        return handled;
    }
    return ReportWindow::eventFilter(watched, event);
}

void frmReportMenu::ListView1_DblClick() {
    QString tag;
    for (int i = 0; i < ListView1->count(); ++i) {
        if (ListView1->item(i)->isSelected()) {
            tag = ListView1->item(i)->data(Qt::UserRole).toString();
            break;
        }
    }
    if (tag.isEmpty()) return;
    if (!entryTexts(true).contains(tag)) return;
    OpenReportOfEntry(tag);
}

void OpenReportOfEntry(const QString& tag) {
    const auto& table = openers();
    auto it = table.find(tag);
    if (it != table.end() && it->second) it->second();
}

void ShowReportMenu() {
    QWidget* menu = OpenReportWindow(QStringLiteral("frmReportMenu"), [] { return new frmReportMenu; });
    SizeChildWindow(menu, 0.7);
}
