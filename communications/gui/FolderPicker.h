#pragma once
// The program's side of the folder picker library: binds its GetFolder by
// name at the first use, from the program's own folder, and asks it for a
// folder with a 260-byte buffer.
#include <QString>

class QWidget;

struct FolderChoice {
    enum Kind {
        Chosen,       // `path` holds the chosen folder
        Cancelled,    // the chooser was closed without a choice
        TooLong,      // a folder was chosen whose path (in `path`) does not fit the buffer
        Unavailable,  // the library or its function cannot be found
    };
    Kind kind = Cancelled;
    QString path;
};

// Shows the library's folder chooser modal to `owner` with `title`. The
// working directory is the same afterwards.
FolderChoice pickFolder(QWidget* owner, const QString& title);

// The file the library is loaded from: the program's folder + the library name.
QString pathpickLibraryPath();
