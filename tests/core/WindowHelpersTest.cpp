/*
 * Checks the helpers that size, place and show windows, and the conversions for colours and twips.
 * The arithmetic is tested on plain numbers first, then on a real child of a shown main window,
 * whose viewport gives the expected pixels. The modal cases rely on a timer queued before the
 * blocking call, and the conversion cases run from small tables that include values at the limits.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>

#include "core/frmKVR.h"
#include "core/gui/WindowHelpers.h"
#include "support/TempAppDir.h"

TEST(WindowHelpers, ChildGeometryArithmetic) {
    // 0.98 of an inner area of 10000 by 6000 twips
    const ChildGeometry g = childGeometry(10000, 6000, 0.98);
    EXPECT_NEAR(g.width, 9800, 1e-9);
    EXPECT_NEAR(g.height, 5880, 1e-9);
    // Each margin is half of what the child leaves free: (10000 - 9800) / 2 = 100 across and (6000
    // - 5880) / 2 = 60 down.
    EXPECT_NEAR(g.left, 100, 1e-9);
    EXPECT_NEAR(g.top, 60, 1e-9);
    const ChildGeometry m = childGeometry(8000, 4000, 0.7);
    EXPECT_NEAR(m.width, 5600, 1e-9);
    EXPECT_NEAR(m.height, 2800, 1e-9);
    EXPECT_NEAR(m.left, 1200, 1e-9);
    EXPECT_NEAR(m.top, 600, 1e-9);
}

TEST(WindowHelpers, SizeChildWindowPlacesAChildOnly) {
    TempAppDir app;
    frmKVR w;
    w.resize(900, 700);
    w.show();
    // Read after resize and show, because the layout gives the viewport its final size only then.
    const QSize inner = w.MDIArea->viewport()->size();

    auto* report = new QWidget;
    QMdiSubWindow* sub = ShowChildWindow(report);
    sub->setGeometry(5, 5, 50, 50);
    SizeChildWindow(report, 0.5);
    EXPECT_EQ(sub->size(), QSize(qRound(inner.width() * 0.5), qRound(inner.height() * 0.5)));
    // The position follows from the factor as (1 - factor) / 2: 0.5 leaves a quarter of the area
    // on each side, and 0.7 below leaves 0.15.
    EXPECT_EQ(sub->pos(), QPoint(qRound(inner.width() * 0.25), qRound(inner.height() * 0.25)));
    // again: the same one window, resized and centred again
    sub->setGeometry(5, 5, 50, 50);
    SizeChildWindow(report, 0.7);
    EXPECT_EQ(sub->size(), QSize(qRound(inner.width() * 0.7), qRound(inner.height() * 0.7)));
    EXPECT_EQ(sub->pos(), QPoint(qRound(inner.width() * 0.15), qRound(inner.height() * 0.15)));
    EXPECT_EQ(w.MDIArea->subWindowList().size(), 1);

    // a top-level window is no child window: left as it was
    QWidget loose;
    loose.setGeometry(30, 40, 120, 90);
    SizeChildWindow(&loose, 0.98);
    EXPECT_EQ(loose.geometry(), QRect(30, 40, 120, 90));
}

TEST(WindowHelpers, ShowFormCenteredKeepsAGivenSizeAndWaitsWhenModal) {
    QDialog d;
    d.resize(twipsToPixelsX(4000), twipsToPixelsY(2000));
    bool closedBeforeReturn = false;
    // Queued before the modal call, which blocks in its own event loop. The timer fires inside
    // that loop; without it the call would wait for a user and the test would hang.
    QTimer::singleShot(0, &d, [&d] { d.reject(); });
    ShowFormCentered(&d, 1);
    closedBeforeReturn = !d.isVisible();
    EXPECT_TRUE(closedBeforeReturn);
    EXPECT_EQ(d.size(), QSize(twipsToPixelsX(4000), twipsToPixelsY(2000)));

    // a modal window that is no dialog also returns only once it has closed
    QWidget plain;
    plain.resize(200, 100);
    QTimer::singleShot(0, &plain, [&plain] { plain.close(); });
    ShowFormCentered(&plain, 1);
    EXPECT_FALSE(plain.isVisible());

    QWidget modeless;
    modeless.resize(200, 100);
    ShowFormCentered(&modeless, 0);
    EXPECT_TRUE(modeless.isVisible());  // back at once, still open
}

TEST(WindowHelpers, ColourNumbers) {
    // Red sits in the lowest byte, then green, then blue: 0x00C08040 gives red 0x40, green 0x80
    // and blue 0xC0. Both directions are checked, so a pair of matching mistakes cannot hide.
    struct Case { int32_t number; QColor color; } cases[] = {
        {16777215, QColor(255, 255, 255)}, {0, QColor(0, 0, 0)}, {255, QColor(255, 0, 0)},
        {0xFF0000, QColor(0, 0, 255)},     {0x00C08040, QColor(0x40, 0x80, 0xC0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(colorFromNumber(c.number), c.color) << c.number;
        EXPECT_EQ(numberFromColor(c.color), c.number) << c.number;
    }
    // With the top bit set the number is no RGB value but picks a colour from the system palette,
    // here the button colour.
    EXPECT_EQ(colorFromNumber(static_cast<int32_t>(0x8000000FU)), QGuiApplication::palette().color(QPalette::Button));
}

TEST(WindowHelpers, TwipsBeyondAnyWidgetAreHeldAtTheLargestSize) {
    // A hand-edited stored width such as 1e12 twips must not overflow.
    struct Case { double twips; int pixels; } cases[] = {
        {1e12, 16777215}, {-1e12, -16777215}, {1e300, 16777215}, {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(twipsToPixelsX(c.twips), c.pixels) << c.twips;
        EXPECT_EQ(twipsToPixelsY(c.twips), c.pixels) << c.twips;
    }
    // An inch is 1440 twips, so this many must give the screen's logical dots per inch.
    EXPECT_EQ(twipsToPixelsX(1440), qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX()));
}
