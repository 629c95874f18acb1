#pragma once
// Small window helpers every window uses: twips, centring, child-window
// sizing inside the main window.
#include <QWidget>

class QMdiArea;

// 1440 twips an inch, by the screen's logical DPI.
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(int pixels);
double pixelsToTwipsY(int pixels);
// Places a control at left, top with width and height, all in twips.
void placeTwips(QWidget* w, double left, double top, double width, double height);

// The main window's child-window area; registered by the main window.
void setMainChildArea(QMdiArea* area);
QMdiArea* mainChildArea();

// Centres a window on the screen.
void CenterForm(QWidget* window);
// Centres and shows a window: modal 1 returns after it closed, 0 at once.
void ShowFormCentered(QWidget* window, int modal);

// The plain arithmetic of SizeChildWindow, in twips: width, height, left,
// top for a fraction of an inner area.
struct ChildGeometry { double width, height, left, top; };
ChildGeometry childGeometry(double innerWidth, double innerHeight, double fraction);

// Gives a child window of the main window a fraction of the main window's
// inner area, centred there. A window that is no child window is left as is.
void SizeChildWindow(QWidget* window, double fraction);
