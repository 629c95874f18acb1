#pragma once
// Replaces several files together so that, whatever moment a crash comes,
// either every one of them holds its old contents or every one its new:
// each new file is written whole beside its target, a small journal naming
// them is saved atomically, the new files are moved into place one by one,
// and the journal goes. A journal found later (the process died while
// moving) is completed before anything reads the files.
#include <functional>
#include <vector>

#include <QByteArray>
#include <QString>

struct NewFile {
    QString path;        // the target
    QByteArray data;     // its new contents
};

// The moments of a replacement, for tests that stop a process there.
enum class JournalStep {
    TemporaryWritten,   // after each new file was written beside its target (index = that file)
    JournalSaved,       // the journal is in place: from here on the files count as new
    FileMoved,          // after each move into place (index = that file)
    JournalRemoved,     // done
};
using JournalStopPoint = std::function<void(JournalStep, int index)>;

struct ReplaceResult {
    bool ok = false;
    // How many of the files (in their order) hold their new contents.
    int replaced = 0;
    // A journal is left whose completion (at the next load) makes every
    // file new; the files not yet replaced are then named in it.
    bool pending = false;
    QString failedPath;  // the file (or journal) that could not be written
    QString why;
};

// Writes `files` together, the journal at `journalPath` (in the folder that
// holds the files, or the folder right above theirs). A journal already
// there is completed first; when that fails nothing is written and the
// result names the file that could not be moved.
ReplaceResult replaceFilesTogether(const QString& journalPath, const std::vector<NewFile>& files,
                                   const JournalStopPoint& stop = {});

// Completes the replacement the journal at `journalPath` names and removes
// the journal. True when there was none or it is completed; false (with the
// file that could not be moved and why) when it stays for another attempt;
// `movedSome` then tells whether some of its files were moved into place
// before the one that could not be.
bool completeJournal(const QString& journalPath, QString* failedPath = nullptr, QString* why = nullptr,
                     bool* movedSome = nullptr);
