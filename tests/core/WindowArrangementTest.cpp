/*
 * Checks the window arrangement functions on bare sizes, so exact pixels can be compared without
 * opening a window.
 */
#include <gtest/gtest.h>

#include "core/WindowArrangement.h"

TEST(WindowArrangement, TilesCoverTheAreaInOrder) {
    // 100 pixels over three bands: 0..33, 33..66, 66..100
    const QList<QRect> h = tileHorizontally(3, QSize(300, 100));
    ASSERT_EQ(h.size(), 3);
    EXPECT_EQ(h[0], QRect(0, 0, 300, 33));
    EXPECT_EQ(h[1], QRect(0, 33, 300, 33));
    EXPECT_EQ(h[2], QRect(0, 66, 300, 34));

    // An odd width shows where the spare pixel goes: 301 / 2 is 150, and the last column runs on
    // to 301, so it is 151 wide.
    const QList<QRect> v = tileVertically(2, QSize(301, 80));
    ASSERT_EQ(v.size(), 2);
    EXPECT_EQ(v[0], QRect(0, 0, 150, 80));
    EXPECT_EQ(v[1], QRect(150, 0, 151, 80));

    EXPECT_TRUE(tileHorizontally(0, QSize(300, 100)).isEmpty());
    EXPECT_EQ(tileVertically(1, QSize(300, 100)).value(0), QRect(0, 0, 300, 100));
}

TEST(WindowArrangement, IconsLineUpAlongTheBottom) {
    // three icons of 160 by 30 in an area 400 wide: two fit in the bottom row
    const QList<QPoint> p = arrangeIcons({QSize(160, 30), QSize(160, 30), QSize(160, 30)}, QSize(400, 300));
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0], QPoint(0, 270));
    EXPECT_EQ(p[1], QPoint(160, 270));
    // A third icon in the bottom row would end at 480, past 400, so it starts a new row at 300 - 2
    // * 30.
    EXPECT_EQ(p[2], QPoint(0, 240));
    EXPECT_TRUE(arrangeIcons({}, QSize(400, 300)).isEmpty());
}
