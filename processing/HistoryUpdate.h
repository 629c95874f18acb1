#pragma once
// The history update: scores one week for every roster from that week's
// player file, rewrites the roster file and the history file whole, and
// reloads the history totals. Initialize resets the history file to zeros.
#include <functional>

#include <QString>

#include "core/JournalSave.h"

// What the dialog shows while an update runs.
struct UpdateProgress {
    std::function<void(int maximum)> start;             // the bar's maximum, value 0
    std::function<void(int value, int maximum)> step;   // after each roster slot, and once after writing
    std::function<void()> finish;                       // bar back to 0, percentage emptied
};

// Updates week `week` (1..NumWeeks). Both league files are read whole into
// copies first; the files and the model change only when both read cleanly
// and both were written. The two files are replaced together through the
// league's update journal, so a crash never leaves a new roster beside an
// old history. False when anything was reported instead.
bool RunHistoryUpdate(int week, const UpdateProgress& progress = {});

// For tests: called at each moment of the replacement of the two files, so
// that a test can stop (or kill) the process there.
void setHistoryUpdateStopPoint(JournalStopPoint stop);

// Asks first; on OK writes the history file with a zero for every value of
// every team and week. False on Cancel or when the file could not be written.
bool InitializeHistory();

// The percentage text under the bar: value / maximum x 100 as a whole
// number followed by "%", at most 100.
QString progressPercentText(int value, int maximum);
