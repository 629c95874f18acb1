#pragma once
// The program's own icon, drawn in code: a pennant-green tile with five
// tally strokes, the fifth across the four.
#include <QIcon>
#include <QPixmap>

QPixmap programPixmap(int size);
QIcon programIcon();
