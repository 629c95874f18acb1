#pragma once
// The exchange of league files with the league's members: received files
// go from the download directory into the folder where each kind of league
// file belongs; files to send are collected in "Send Files". The two
// dialogs only gather names and call these steps.
#include <QString>
#include <QStringList>

// What a file list shows of a folder: its files (no sub-folders, no hidden
// files), every name whether it has an extension or not, sorted without
// regard to letter case. Empty when the text is empty or names no folder.
QStringList folderFiles(const QString& folder);

// The sub-path under AppDir where a received file of this name belongs
// ("\\" for the program directory itself), decided on the name in lower
// case by the first rule that holds; empty text when the name is no league
// file.
QString ReceivedFileDestination(const QString& name);

// True when both paths name one existing file, through links and whatever
// the spelling of the path.
bool isSameFile(const QString& a, const QString& b);

// What the receive dialog offers of the download directory: its plain
// files as folderFiles gives them, without links, FIFOs, devices and
// sockets, which stand there under any name (a link named like a roster
// file would bring in whatever it points at).
QStringList receivableFiles(const QString& folder);

// The largest a league file can be: a roster file of 99 teams of 101
// players over 25 weeks, every number at its longest, is under 18 MB (the
// eligibility file of 32,767 records is 6.3 MB): a received file of more
// than 32 MiB is no league file and is not copied.
constexpr qint64 kLargestLeagueFile = qint64(32) << 20;

// How a copy takes its source. Received files come from outside: a link is
// not followed (the copy is refused) and a source above `ceiling` bytes is
// refused; a negative ceiling sets no bound.
struct CopySource {
    bool followLinks = true;
    qint64 ceiling = -1;
};

// Copies source over target: only a file is copied, read a part at a time
// into a temporary file beside the target, which replaces it only once
// everything is written. On failure an old target is untouched and `error`
// says why.
bool copyFileReplacing(const QString& source, const QString& target, QString* error = nullptr,
                       const CopySource& rule = {});

// Copies each received file (by name, in order) from DownloadDirectory into
// its folder, asking before it replaces a file there; a link is refused and
// so is a file larger than kLargestLeagueFile. Every entry that cannot be
// copied is reported ("File Load Error") and the next is still processed.
void LoadReceivedFiles(const QStringList& entries);

// Why this folder may not be emptied as a download directory, or empty text
// when it may: not set, no folder, the program directory, a working
// directory that holds league files, the home folder or the root.
QString downloadClearRefusal(const QString& folder);

// Asks, then deletes the files (never sub-folders) of DownloadDirectory.
// A folder that may not be emptied is refused with a message before the
// question. True when files were deleted (the list should be refreshed).
bool ClearDownloadDirectory();

// AppDir + "\Send Files".
QString sendFilesFolder();

// Copies folder/name into "Send Files", asking before it replaces a file of
// that name; a refusal, a Cancel or a failure leaves everything as it was.
void AddFileToSend(const QString& folder, const QString& name);

// Deletes the named file of "Send Files" at once; a failure is reported.
void RemoveFileToSend(const QString& name);

// Deletes every file of "Send Files" (sub-folders stay), without a
// question; what cannot be deleted stays and shows in the refreshed list.
void ClearSendFiles();
