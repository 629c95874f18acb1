#include <gtest/gtest.h>

#include <QImage>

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
