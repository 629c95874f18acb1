#pragma once
// The arithmetic of arranging the main window's child windows, in pixels
// of the child-window area.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Tiling `count` windows over an inner area: horizontally = bands one
// above the other, each the full width; vertically = columns side by side,
// each the full height. The pieces cover the area exactly, in order.
QList<QRect> tileHorizontally(int count, const QSize& inner);
QList<QRect> tileVertically(int count, const QSize& inner);

// Cascading windows of the given sizes over an inner area, in order (the
// last one in front): each is moved `step` further right and down than the
// one before, from the top-left corner, and keeps its size as far as the
// area holds it from there. When the place left would cut a window below
// half the area (or below its own size, when smaller), the stack begins
// again at the top-left corner.
QList<QRect> cascade(const QList<QSize>& sizes, const QSize& inner, const QSize& step);

// Where the icons of minimised windows go: a row along the bottom edge,
// left to right, a new row above when the width is used up.
QList<QPoint> arrangeIcons(const QList<QSize>& iconSizes, const QSize& inner);
