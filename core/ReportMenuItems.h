#pragma once
// What the main window's report commands offer for the active child window,
// told by its caption alone: which items of the Options and View menus are
// enabled, and the width the column-width command gives a column.
#include <optional>

#include <QString>

struct ReportMenuItems {
    // Options menu: mnuPrint, mnuSaveReport(0), mnuPrintToFile, mnuHTML.
    bool print = false, excelFile = false, textFile = false, html = false;
    // View menu: mnuColWidth, mnuFonts and mnuColor alike.
    bool appearance = false;
};

// `activeCaption` is the active child window's caption, or nothing when no
// child window is open or the active one is minimised. Captions compare
// exactly, letter case included.
ReportMenuItems reportMenuItemsFor(const std::optional<QString>& activeCaption);

// The width in twips that the width command gives column `column` (from 2;
// the first column keeps its own) of a list in the window with that caption.
double widthCommandColumnWidth(const QString& caption, int column, double chosenWidth);
