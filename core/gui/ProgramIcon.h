#pragma once
// The program's own icon, drawn in code: a pennant-green tile with five
// tally strokes, the fifth across the four.
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The picture at one size; any thread may ask.
QImage programImage(int size);
QPixmap programPixmap(int size);
QIcon programIcon();

// Draws every size the icon offers ahead of the windows that show it.
void prepareProgramIcon();
