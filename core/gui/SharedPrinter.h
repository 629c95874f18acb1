#pragma once
// The one printer object of the program: the printer setup of the main
// window chooses it, and every printout prints on it.
class QPrinter;

QPrinter& Printer();
