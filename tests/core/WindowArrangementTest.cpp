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

TEST(WindowArrangement, CascadeKeepsEachWindowsSizeWithinTheArea) {
    const QSize area(1000, 600);
    const QSize step(20, 20);
    // a small window keeps its size; windows larger than the room left at
    // their place reach to the area's edges
    const QList<QRect> r = cascade({QSize(300, 200), QSize(990, 590), QSize(1200, 900)}, area, step);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0], QRect(0, 0, 300, 200));
    EXPECT_EQ(r[1], QRect(20, 20, 980, 580));
    EXPECT_EQ(r[2], QRect(40, 40, 960, 560));
    // once the place left would cut a window below half the area, the
    // stack begins again at the corner: 300 / 20 = 15 places fit
    QList<QSize> many(17, QSize(900, 500));
    const QList<QRect> m = cascade(many, area, step);
    EXPECT_EQ(m[15].topLeft(), QPoint(300, 300));
    EXPECT_EQ(m[15].size(), QSize(700, 300));
    EXPECT_EQ(m[16], QRect(0, 0, 900, 500));
    // a narrow window keeps its size while the area holds it from its place
    const QList<QRect> s = cascade(QList<QSize>(3, QSize(100, 560)), area, step);
    EXPECT_EQ(s[1], QRect(20, 20, 100, 560));
    EXPECT_EQ(s[2], QRect(40, 40, 100, 560));
    EXPECT_TRUE(cascade({}, area, step).isEmpty());
}
