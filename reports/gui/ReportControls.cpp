#include "reports/gui/ReportControls.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>

#include "core/gui/WindowHelpers.h"
#include "reports/gui/ReportList.h"

QLabel* reportLabel(QWidget* parent, const char* name, const QString& text, double left, double top, double width,
                    double height) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    placeTwips(l, left, top, width, height);
    return l;
}

void whiteBase(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    w->setPalette(p);
}

QComboBox* reportSelector(QWidget* parent, const char* name, double left, double top, double width, double height) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    whiteBase(c);
    // A choose-only list draws its closed face in the button colour.
    QPalette p = c->palette();
    p.setColor(QPalette::Button, Qt::white);
    c->setPalette(p);
    placeTwips(c, left, top, width, height);
    return c;
}

ReportList* weeklyPlayerList(QWidget* parent, const char* name, double left, double top, double nameWidth,
                             double teamWidth) {
    auto* l = new ReportList(parent);
    l->setObjectName(QString::fromLatin1(name));
    placeTwips(l, left, top, 8775, 2295);
    l->addColumn(QStringLiteral("Name"), nameWidth);
    l->addColumn(QStringLiteral("Team"), teamWidth, ReportList::Align::Center);
    l->addColumn(QStringLiteral("Pos"), 500, ReportList::Align::Center);
    l->addColumn(QString(), 500, ReportList::Align::Right);
    l->addColumn(QStringLiteral("FP"), 500, ReportList::Align::Right);
    l->addColumn(QStringLiteral("FP/"), 500, ReportList::Align::Right);
    l->addColumn(QStringLiteral("Status"), 500, ReportList::Align::Right);
    return l;
}
