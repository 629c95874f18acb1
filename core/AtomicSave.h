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

// A whole file written piece by piece, for bytes that come in parts (an
// answer from a server, a copy of a large file): each part goes straight to
// a new temporary beside the target, and only commit() moves it over the
// target. A writer that is destroyed, or abandoned, before its commit
// removes its temporary, so the old file stays byte for byte what it was.
// Temporaries that earlier saves of the target left behind are removed
// when the writer is made.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // False when the temporary could not be made (error() says why).
    bool isOpen() const { return fd_ >= 0; }
    // Every byte or a failure; after a failure the writer takes nothing more.
    bool write(const char* data, qint64 size);
    qint64 size() const { return size_; }
    // Syncs and closes the temporary and gives its path; the caller owns it
    // from then on (to replace the target, or to remove it).
    std::optional<QString> finish();
    // finish(), then the temporary replaces the target.
    bool commit();
    // Removes the temporary now.
    void abandon();
    const QString& error() const { return error_; }

private:
    QString path_;
    QString temporary_;
    int fd_ = -1;
    qint64 size_ = 0;
    QString error_;
};

// Makes the entries of a folder (a file just made or moved there) last
// through a power failure.
void syncFolder(const QString& folder);

// True when `fileName` is the name of a temporary written beside the file
// named `targetName` (both plain names in the same folder).
bool isTemporaryOf(const QString& fileName, const QString& targetName);

// Removes the temporaries left beside `path` by saves that never finished.
void removeStaleTemporaries(const QString& path);

// The system's text for an error number.
QString systemError(int code);

// Reads a whole file. Nothing when it cannot be opened or read to its end;
// `error` (when given) then says why.
std::optional<QByteArray> readWholeFile(const QString& path, QString* error = nullptr);
