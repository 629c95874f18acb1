#pragma once
// The View menu's commands on the active report window's lists, which they
// reach by name: ListView1 and ListView2, and the player statistics
// window's File1 and lstPositions. A control the window lacks is skipped;
// a cancelled dialog changes nothing.
class QWidget;

// The font dialog, preset from ListView1's font and text colour; the choice
// goes to ListView1, then ListView2. A window without ListView1 opens no
// dialog.
void ChangeReportFonts(QWidget* window);

// The colour dialog, preset with ListView1's background; the choice becomes
// the background of ListView1, ListView2, File1 and lstPositions. A window
// without ListView1 opens no dialog.
void ChangeReportColor(QWidget* window);

// Every column of ListView1 and ListView2 from the second on takes the width
// in twips (the weekly fantasy player report keeps 1500 in column 2).
void SetReportColumnWidths(QWidget* window, double widthTwips);
