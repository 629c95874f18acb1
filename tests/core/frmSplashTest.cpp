/*
 * Feeds synthetic key and mouse events to a splash form and checks its labels, its size and when
 * it closes. The helpers use QApplication::sendEvent, which delivers before it returns, so
 * visibility can be read right after without an event loop. The form is shown first, because a
 * hidden one would pass the closing checks without closing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include "core/frmSplash.h"
#include "core/gui/WindowHelpers.h"

namespace {
void press(QWidget* target, Qt::Key key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
}
void click(QWidget* target) {
    const QPointF at(5, 5);
    // The buttons argument holds the state after the event: left still down for the press, none
    // for the release.
    QMouseEvent downEvent(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
    QMouseEvent upEvent(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &downEvent);
    QApplication::sendEvent(target, &upEvent);
}
}  // namespace

TEST(frmSplash, ShowsNameAndVersion) {
    frmSplash s;
    EXPECT_EQ(s.lblVersion->text(), QStringLiteral("Version 3.10.1007"));
    EXPECT_EQ(s.lblCompanyProduct->text(), QStringLiteral("Tallyforge"));
    EXPECT_TRUE(s.lblCompanyProduct->font().bold());
    EXPECT_DOUBLE_EQ(s.lblCompanyProduct->font().pointSizeF(), 20.25);
    EXPECT_DOUBLE_EQ(s.lblVersion->font().pointSizeF(), 12);
    EXPECT_FALSE(s.imgLogo->pixmap().isNull());
    // Sizes are given in twips, 1440 to the inch, so the pixel size depends on the screen: at 96
    // dpi it is 492 by 293.
    EXPECT_EQ(s.size(), QSize(twipsToPixelsX(7380), twipsToPixelsY(4395)));
    EXPECT_TRUE(s.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(s.lblVersion->parentWidget(), s.Frame1);
}

TEST(frmSplash, CharacterKeysAndClicksCloseIt) {
    // The closing keys are the ones whose event carries text, control characters included: Enter
    // sends \r and closes the form, an arrow sends nothing and does not.
    struct Case { const char* what; Qt::Key key; QString text; bool closes; } cases[] = {
        {"letter", Qt::Key_A, QStringLiteral("a"), true},
        {"digit", Qt::Key_7, QStringLiteral("7"), true},
        {"Enter", Qt::Key_Return, QStringLiteral("\r"), true},
        {"Esc", Qt::Key_Escape, QStringLiteral("\x1b"), true},
        {"arrow", Qt::Key_Left, QString(), false},
        {"Shift", Qt::Key_Shift, QString(), false},
        {"F1", Qt::Key_F1, QString(), false},
    };
    for (const auto& c : cases) {
        for (bool toChild : {false, true}) {  // the window sees keys before its controls
            QPointer<frmSplash> s = new frmSplash;
            ShowFormCentered(s, 0);
            press(toChild ? static_cast<QWidget*>(s->Frame1) : s.data(), c.key, c.text);
            EXPECT_EQ(!s->isVisible(), c.closes) << c.what << (toChild ? " at a control" : "");
            delete s.data();
        }
    }

    QPointer<frmSplash> s = new frmSplash;
    ShowFormCentered(s, 0);
    click(s->Frame1);
    EXPECT_FALSE(s->isVisible());
    delete s.data();
}
