#pragma once
#include <optional>

#include <QByteArray>
#include <QString>

// Writes a whole file: the bytes go to a temporary file beside it, which is
// flushed to the disk and then replaces the old file. Every failed or short
// write, and a failed sync or close, is a failure: the old file is then
// byte-for-byte what it was, the temporary is gone, and `error` (when given)
// says why. Temporaries that an earlier save of the same file left behind
// (a killed process) are removed first.
bool saveWholeFile(const QString& path, const QByteArray& data, QString* error = nullptr);

// The two halves of saveWholeFile, for callers that must replace several
// files together. writeTemporaryBeside writes the bytes whole to a new
// temporary file in the folder of `path` and syncs it; it gives the
// temporary's path, or nothing (with `error`) and no temporary.
// replaceWithTemporary moves such a temporary over `path`.
std::optional<QString> writeTemporaryBeside(const QString& path, const QByteArray& data, QString* error = nullptr);
bool replaceWithTemporary(const QString& temporary, const QString& path, QString* error = nullptr);

// Makes the entries of a folder (a file just made or moved there) last
// through a power failure.
void syncFolder(const QString& folder);

// True when `fileName` is the name of a temporary written beside the file
// named `targetName` (both plain names in the same folder).
bool isTemporaryOf(const QString& fileName, const QString& targetName);

// Removes the temporaries left beside `path` by saves that never finished.
void removeStaleTemporaries(const QString& path);

// Reads a whole file. Nothing when it cannot be opened or read to its end;
// `error` (when given) then says why.
std::optional<QByteArray> readWholeFile(const QString& path, QString* error = nullptr);
