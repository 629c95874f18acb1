#pragma once
// Reading a zip archive back, to know that a file just written (a workbook)
// is whole before anyone is handed it.
#include <QString>

// True when the archive at `path` reads back: its end record stands at the
// end of the file, its central directory fills the space before it, and
// every member it lists lies inside the file and inflates to the size and
// CRC the directory gives. Members named *.xml or *.rels must also be
// well-formed XML (a part cut short inside the archive is caught too).
// False, with `why`, otherwise.
bool zipReadsBack(const QString& path, QString* why = nullptr);
