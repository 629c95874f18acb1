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
