#pragma once
// The folder for the files the program writes only to hand them to another
// program (the workbooks the desktop's spreadsheet program opens): only
// this user can enter it, and no name in it can be planted by another.
#include <QString>

// "Tallyforge" in the user's runtime folder ($XDG_RUNTIME_DIR, the user's
// own and emptied at logout) when that folder is usable, else a folder of
// its own with a random name in the temporary folder. Made when missing and
// checked once per run (again when it has gone since): a real folder, not a
// link, owned by this user, mode 0700. Empty text, with `error`, when none
// can be had.
QString privateFolder(QString* error = nullptr);
