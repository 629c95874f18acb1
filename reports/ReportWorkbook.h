#pragma once
// The active report window written into a new spreadsheet workbook: the
// title in A1, the header cells of its kind in A2 and A3, list 1 from row 5
// and list 2 below it after one empty row, then the workbook shown.
#include <cstdint>

#include "output/Spreadsheet.h"
#include "reports/ReportText.h"

// The cells and formats of the workbook. False when the window has a list
// or control too few (the head-to-head or graph window): what is written
// so far stays in the sheet.
bool fillReportWorkbook(ReportSource& source, Spreadsheet& sheet, int16_t recordLimit, const QString& leagueName);

// "Write Active Report to Excel File...": the status texts, the records
// prompt of the player statistics window, the workbook filled and shown.
// Without a window only the status text comes back; a window whose lists
// cannot be written, or a workbook no program opens, is reported as
// "Tallyforge cannot locate Excel"; a workbook that cannot be written on
// this machine as a file error.
void WriteReportWorkbook(ReportSource* source);
