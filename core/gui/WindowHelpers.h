#pragma once
// Small window helpers every window uses: twips, centring, child-window
// sizing inside the main window.
#include <cstdint>

#include <QColor>
#include <QWidget>

class QLabel;
class QMdiArea;
class QMdiSubWindow;

// 1440 twips an inch, by the screen's logical DPI.
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(int pixels);
double pixelsToTwipsY(int pixels);
// Places a control at left, top with width and height, all in twips.
void placeTwips(QWidget* w, double left, double top, double width, double height);
// A fixed tool window: no minimise or maximise button, no task-bar entry.
void setFixedToolWindow(QWidget* window);
// A bold font of that family in that size (points), as the designed
// captions give it.
QFont boldFont(const QString& family, double points);
// Shows the program picture "kvr.ico" from the working directory in the
// label; without the file the place stays empty.
void showProgramPicture(QLabel* picture);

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

// Makes a window a child window of the main window (once) and shows it
// there; the window is deleted when its child window closes. Gives back
// the child window, or nullptr when no main window is registered.
QMdiSubWindow* ShowChildWindow(QWidget* window);

// The active child window's content (the report window itself), or nullptr
// when no child window is open.
QWidget* ActiveReportWindow();

// Colour numbers as the settings and style slots keep them: 0x00BBGGRR, or
// 0x80000000 | n for system colour n (0x8000000F the button face, which
// maps to the palette's button colour).
QColor colorFromNumber(int32_t number);
int32_t numberFromColor(const QColor& color);
