#include "processing/gui/DialogParts.h"

#include <QDialog>
#include <QLabel>

#include "core/gui/WindowHelpers.h"

void setFixedDialogBorder(QDialog* dialog) {
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
}

QLabel* captionLabel(QWidget* parent, const QString& text, double left, double top, double width, double height) {
    auto* c = new QLabel(text, parent);
    placeTwips(c, left, top, width, height);
    return c;
}

QLabel* valueLabel(QWidget* parent, const QString& name, double left, double top, double width, double height) {
    auto* v = new QLabel(parent);
    v->setObjectName(name);
    placeTwips(v, left, top, width, height);
    return v;
}

QLabel* programPicture(QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setScaledContents(true);
    placeTwips(picture, 120, 120, 480, 480);
    return picture;
}
