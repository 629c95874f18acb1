#pragma once
// The small controls of the report windows' selector rows.
class QComboBox;
class QLabel;
class QString;
class QWidget;

// A transparent caption at left, top (twips).
QLabel* reportLabel(QWidget* parent, const char* name, const QString& text, double left, double top,
                    double width = 1500, double height = 240);
// A choose-only drop-down list, white whatever the desktop's colours.
QComboBox* reportSelector(QWidget* parent, const char* name, double left, double top, double width,
                          double height = 315);
// A box drawn white whatever the desktop's colours.
void whiteBase(QWidget* w);

class ReportList;
// A weekly player list at left, top (twips): "Name", "Team", "Pos", the unit
// code, "FP", "FP/" and the unit code, "Status"; the unit captions are set
// when the window loads. Columns 1 and 2 take the given widths.
ReportList* weeklyPlayerList(QWidget* parent, const char* name, double left, double top, double nameWidth,
                             double teamWidth);
