#pragma once
// The one printer object of the program: the printer setup of the main
// window chooses it, and every printout prints on it.
class QPrinter;

QPrinter& Printer();

// Makes the program's printer ready for the document about to begin. Where
// the printer writes a PDF file (no printer is installed, or the printer
// setup chose a file), the user names the file for each printout in a save
// dialog that opens in "Send Files", so that no printout overwrites another
// unasked; a name without an extension gets ".pdf". False when that dialog
// was cancelled: nothing is to be printed.
bool PrepareSharedPrintout();
// After the document: the name asked for served that one printout only.
// A printout that wrote its file says where in the status text.
void FinishSharedPrintout(bool written);
