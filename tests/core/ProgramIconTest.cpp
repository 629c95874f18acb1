#include <gtest/gtest.h>

#include <QImage>

#include <thread>

#include "core/gui/ProgramIcon.h"

// The icon is drawn at the size a window asks for, when it asks.
TEST(ProgramIcon, DrawsEachSizeWhenAsked) {
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(128, 128)));
    for (int side : {16, 48, 128}) {
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        ASSERT_EQ(image.size(), QSize(side, side)) << side;
        // the same picture as the splash window's, pixel for pixel
        EXPECT_EQ(image, programPixmap(side).toImage()) << side;
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << side;   // the tile's rounded corner
    }
}

// Start-up draws the sizes the icon offers in a helper thread; the windows'
// thread then shows that very drawing rather than drawing again.
TEST(ProgramIcon, SizesDrawnInAHelperThreadShowInTheWindowsThread) {
    const int side = 64;
    QImage drawn;
    std::thread([&drawn, side] { drawn = programImage(side); }).join();
    ASSERT_EQ(drawn.size(), QSize(side, side));
    EXPECT_EQ(programImage(side).cacheKey(), drawn.cacheKey());
    const QImage image = programIcon().pixmap(QSize(side, side)).toImage();
    ASSERT_EQ(image.size(), QSize(side, side));
    EXPECT_EQ(image, drawn);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);                                       // the rounded corner
    EXPECT_EQ(image.pixelColor(side / 10, side / 2), QColor(0x1f, 0x6b, 0x3a));       // the tile
    EXPECT_EQ(image.pixelColor(side * 28 / 100, side / 2), QColor(0xf2, 0xc1, 0x4e));  // the first stroke
}
