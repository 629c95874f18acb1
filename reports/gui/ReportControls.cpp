#include "reports/gui/ReportControls.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QSignalBlocker>

#include "core/Model.h"
#include "core/gui/WindowHelpers.h"
#include "reports/StatisticsReports.h"
#include "reports/WeeklyTeamReport.h"
#include "reports/gui/ReportList.h"

QLabel* reportLabel(QWidget* parent, const char* name, const char* text, double left, double top) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    placeTwips(l, left, top, 1500, 240);
    return l;
}

void whiteBase(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    w->setPalette(p);
}

QComboBox* reportSelector(QWidget* parent, const char* name, double left, double top, double width) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    whiteBase(c);
    // A choose-only list draws its closed face in the button colour.
    QPalette p = c->palette();
    p.setColor(QPalette::Button, Qt::white);
    c->setPalette(p);
    placeTwips(c, left, top, width, 315);
    return c;
}

QLabel* reportLabel(QWidget* parent, const char* name, const char* text, double left, double top, double width,
                    double height) {
    QLabel* l = reportLabel(parent, name, text, left, top);
    placeTwips(l, left, top, width, height);
    return l;
}

QComboBox* reportSelector(QWidget* parent, const char* name, double left, double top, double width,
                          double height) {
    QComboBox* c = reportSelector(parent, name, left, top, width);
    placeTwips(c, left, top, width, height);
    return c;
}

void fitLabelBefore(QLabel* label, const QWidget* beside) {
    const int room = beside->x() - label->x() - label->contentsRect().left();
    QFont f = label->font();
    const auto width = [&label](const QFont& font) { return QFontMetrics(font).horizontalAdvance(label->text()); };
    if (room <= 0 || width(f) <= room) return;
    // A size in points where the font has one, else in pixels; never below
    // a size that can still be read.
    if (f.pointSizeF() > 0) {
        while (width(f) > room && f.pointSizeF() > 6.5) f.setPointSizeF(f.pointSizeF() - 0.5);
    } else if (f.pixelSize() > 0) {
        while (width(f) > room && f.pixelSize() > 9) f.setPixelSize(f.pixelSize() - 1);
    }
    label->setFont(f);
}

ReportList* reportList(QWidget* parent, const char* name, double left, double top, double width, double height) {
    auto* l = new ReportList(parent);
    l->setObjectName(QString::fromLatin1(name));
    placeTwips(l, left, top, width, height);
    return l;
}

ReportList* weeklyPlayerList(QWidget* parent, const char* name, double left, double top, double nameWidth,
                             double teamWidth) {
    ReportList* l = reportList(parent, name, left, top, 8775, 2295);
    l->addColumn(QStringLiteral("Name"), nameWidth);
    l->addColumn(QStringLiteral("Team"), teamWidth, ReportList::Align::Center);
    l->addColumn(QStringLiteral("Pos"), 500, ReportList::Align::Center);
    l->addColumn(QString(), 500, ReportList::Align::Right);
    l->addColumn(QStringLiteral("FP"), 500, ReportList::Align::Right);
    l->addColumn(QStringLiteral("FP/"), 500, ReportList::Align::Right);
    l->addColumn(QStringLiteral("Status"), 500, ReportList::Align::Right);
    return l;
}

void addWeeklyUnitColumns(ReportList* offense, ReportList* defense) {
    const WeeklyTeamColumns off = weeklyTeamColumns(true);
    const WeeklyTeamColumns def = weeklyTeamColumns(false);
    offense->setColumnCaption(4, off.captions[3]);
    offense->setColumnCaption(6, off.captions[5]);
    defense->setColumnCaption(4, def.captions[3]);
    defense->setColumnCaption(6, def.captions[5]);
    for (int i = 7; i < off.captions.size(); ++i) offense->addColumn(off.captions[i], 350, ReportList::Align::Right);
    for (int i = 7; i < def.captions.size(); ++i) defense->addColumn(def.captions[i], 350, ReportList::Align::Right);
}

ReportList* statisticsList(QWidget* parent, const char* name, double left, double top, double width, double height,
                           const char* firstCaption, double firstWidth) {
    ReportList* l = reportList(parent, name, left, top, width, height);
    l->addColumn(QString::fromLatin1(firstCaption), firstWidth);
    l->addColumn(QStringLiteral("FP"), 450, ReportList::Align::Center);
    return l;
}

void addStatisticsColumns(ReportList* offense, ReportList* defense) {
    const StatisticsColumns off = statisticsColumns(true), def = statisticsColumns(false);
    offense->addColumn(off.captions[0], 450, ReportList::Align::Center);
    defense->addColumn(def.captions[0], 450, ReportList::Align::Center);
    offense->addColumn(off.captions[1], 450, ReportList::Align::Center);
    defense->addColumn(def.captions[1], 450, ReportList::Align::Center);
    for (int i = 2; i < off.captions.size(); ++i) offense->addColumn(off.captions[i], 450, ReportList::Align::Center);
    for (int i = 2; i < def.captions.size(); ++i) defense->addColumn(def.captions[i], 450, ReportList::Align::Center);
}

void fillSelector(QComboBox* box, const QStringList& entries) {
    const QSignalBlocker block(box);
    box->addItems(entries);
    box->setCurrentIndex(-1);
}

void fillWeekSelector(QComboBox* box) {
    QStringList weeks;
    for (int w = 1; w <= League.NumWeeks; ++w) weeks << QStringLiteral("Week %1").arg(w);
    fillSelector(box, weeks);
}

void fillTeamSelector(QComboBox* box) {
    QStringList teams;
    for (int t = 0; t < NumTeams && t < int(League.Teams.size()); ++t) teams << League.Teams[size_t(t)].TeamName;
    fillSelector(box, teams);
}
