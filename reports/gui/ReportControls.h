#pragma once
// Controls the report windows build alike: a selector row's label and its
// choose-only drop-down list.
#include <QStringList>

class QComboBox;
class QLabel;
class QWidget;

// A transparent label at left, top (twips).
QLabel* reportLabel(QWidget* parent, const char* name, const char* text, double left, double top);

// A choose-only drop-down list at left, top (twips), white whatever the
// desktop's colours.
QComboBox* reportSelector(QWidget* parent, const char* name, double left, double top, double width);

// Gives a box a white face.
void whiteBase(QWidget* w);

// The same label and list in a designed size of their own (twips).
QLabel* reportLabel(QWidget* parent, const char* name, const char* text, double left, double top, double width,
                    double height);
QComboBox* reportSelector(QWidget* parent, const char* name, double left, double top, double width,
                          double height);

// A label whose designed room runs on under the control placed beside it
// (as the statistics windows' "Select Team:" and "Select Period:" do): the
// places were drawn for a narrower font than many desktops give, so the
// text takes a smaller size of its font, as far as it needs, to end before
// that control; the control would otherwise hide its end.
void fitLabelBefore(QLabel* label, const QWidget* beside);

class ReportList;
// A report list at left, top (twips) in the given size, without columns.
ReportList* reportList(QWidget* parent, const char* name, double left, double top, double width, double height);

// A weekly player list at left, top (twips): "Name", "Team", "Pos", the unit
// code, "FP", "FP/" and the unit code, "Status"; the unit captions are set
// when the window loads. Columns 1 and 2 take the given widths.
ReportList* weeklyPlayerList(QWidget* parent, const char* name, double left, double top, double nameWidth,
                             double teamWidth);

// The offense and defense weekly lists' unit captions and play columns.
void addWeeklyUnitColumns(ReportList* offense, ReportList* defense);

// A statistics list at left, top (twips) in the given size: the first
// column's caption and width, then "FP"; the play columns come with
// addStatisticsColumns.
ReportList* statisticsList(QWidget* parent, const char* name, double left, double top, double width, double height,
                           const char* firstCaption, double firstWidth);
// Each list's unit columns, then its play columns.
void addStatisticsColumns(ReportList* offense, ReportList* defense);

// Fills a selector with the given entries; it sends no change and ends with
// nothing chosen, so the window connects it and chooses an entry itself.
void fillSelector(QComboBox* box, const QStringList& entries);
// The same with "Week 1" .. the league's last week, or with the league's
// team names in team order.
void fillWeekSelector(QComboBox* box);
void fillTeamSelector(QComboBox* box);
