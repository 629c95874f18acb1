#pragma once
// The one printer object of the program: the printer setup of the main
// window chooses it, and every printout prints on it.
class QPrinter;

QPrinter& Printer();

// Makes the program's printer ready for the document about to begin. Where
// no printer is installed the printer writes a PDF file: unless the printer
// setup named one, the user names it in a save dialog that opens in "Send
// Files". False when that dialog was cancelled: nothing is to be printed.
bool PrepareSharedPrintout();
// After the document: a PDF name asked for serves that one printout only.
void FinishSharedPrintout();
