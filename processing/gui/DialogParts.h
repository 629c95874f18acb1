#pragma once
// Pieces that the weekly processing dialogs build alike: the fixed dialog
// border, caption and value labels at their twips places, and the program
// picture in the top left corner.
#include <QString>

class QDialog;
class QLabel;
class QWidget;

// A fixed dialog border without minimize and maximize buttons.
void setFixedDialogBorder(QDialog* dialog);

// A label with a fixed caption.
QLabel* captionLabel(QWidget* parent, const QString& text, double left, double top, double width, double height);

// An empty label named `name`, for a value the window fills in.
QLabel* valueLabel(QWidget* parent, const QString& name, double left, double top, double width, double height);

// The label "Image1" that shows the program picture scaled into 480 x 480
// twips at (120, 120); the window loads the picture itself.
QLabel* programPicture(QWidget* parent);
