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
    const auto add = [](ReportList* list, const WeeklyTeamColumns& columns) {
        list->setColumnCaption(4, columns.captions[3]);
        list->setColumnCaption(6, columns.captions[5]);
        for (int i = 7; i < columns.captions.size(); ++i)
            list->addColumn(columns.captions[i], 350, ReportList::Align::Right);
    };
    add(offense, weeklyTeamColumns(true));
    add(defense, weeklyTeamColumns(false));
}

ReportList* statisticsList(QWidget* parent, const char* name, double left, double top, double width, double height,
                           const char* firstCaption, double firstWidth) {
    ReportList* l = reportList(parent, name, left, top, width, height);
    l->addColumn(QString::fromLatin1(firstCaption), firstWidth);
    l->addColumn(QStringLiteral("FP"), 450, ReportList::Align::Center);
    return l;
}

void addStatisticsColumns(ReportList* offense, ReportList* defense) {
    const auto add = [](ReportList* list, const StatisticsColumns& columns) {
        for (const QString& caption : columns.captions) list->addColumn(caption, 450, ReportList::Align::Center);
    };
    add(offense, statisticsColumns(true));
    add(defense, statisticsColumns(false));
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
