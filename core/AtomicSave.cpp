#include "core/AtomicSave.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

// A temporary's name: a dot (so that no file list shows it), a tilde, twelve
// hex digits from the target's name, a point and six random letters. The
// name has the same short length whatever the target's, so a target whose
// name is near the file system's limit still gets a temporary.
constexpr int kStemLength = 2 + 12 + 1;
constexpr int kRandomLength = 6;

QString temporaryStem(const QString& targetName) {
    const QByteArray digest = QCryptographicHash::hash(targetName.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral(".~") + QString::fromLatin1(digest.left(12)) + QLatin1Char('.');
}

QString randomSuffix() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString s;
    for (int i = 0; i < kRandomLength; ++i)
        s += QLatin1Char(letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof letters - 1))]);
    return s;
}

// Writes every byte, going on after a short write so that the reason of the
// failure that stopped it (a size limit, a full disk) is the one reported.
bool writeAll(int fd, const char* data, qint64 size, QString* error) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            setError(error, systemError(errno));
            return false;
        }
        if (n == 0) {
            setError(error, QStringLiteral("The disk took no more bytes."));
            return false;
        }
        done += n;
    }
    return true;
}

}  // namespace

void syncFolder(const QString& folder) {
    // Makes the entries of the folder (a rename, a new file) lasting. Some
    // file systems refuse to sync a folder; what is in it stands anyway.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool isTemporaryOf(const QString& fileName, const QString& targetName) {
    const QString stem = temporaryStem(targetName);
    if (fileName.size() != kStemLength + kRandomLength || !fileName.startsWith(stem)) return false;
    for (QChar c : fileName.mid(kStemLength))
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    return true;
}

void removeStaleTemporaries(const QString& path) {
    const QFileInfo target(path);
    const QDir folder = target.dir();
    const QString stem = temporaryStem(target.fileName());
    const QStringList entries =
        folder.entryList({stem + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& e : entries)
        if (isTemporaryOf(e, target.fileName())) QFile::remove(folder.filePath(e));
}

AtomicFileWriter::AtomicFileWriter(const QString& path) : path_(path) {
    removeStaleTemporaries(path);
    const QFileInfo target(path);
    const QString folder = target.path();
    // A file that exists keeps its permissions; a new one gets the usual ones.
    mode_t mode = 0666;
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) == 0) mode = old.st_mode & 07777;

    for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
        temporary_ = folder + QLatin1Char('/') + temporaryStem(target.fileName()) + randomSuffix();
        fd_ = ::open(QFile::encodeName(temporary_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        error_ = systemError(errno);
        temporary_.clear();
        return;
    }
    if (mode != 0666) ::fchmod(fd_, mode);
}

AtomicFileWriter::~AtomicFileWriter() { abandon(); }

bool AtomicFileWriter::write(const char* data, qint64 size) {
    if (fd_ < 0) return false;
    if (!writeAll(fd_, data, size, &error_)) {
        abandon();
        return false;
    }
    size_ += size;
    return true;
}

std::optional<QString> AtomicFileWriter::finish() {
    if (fd_ < 0) return std::nullopt;
    const bool synced = ::fsync(fd_) == 0;
    if (!synced) error_ = systemError(errno);
    const int closed = ::close(fd_);
    const int closeErrno = errno;
    fd_ = -1;
    if (!synced || closed != 0) {
        if (synced) error_ = systemError(closeErrno);
        abandon();
        return std::nullopt;
    }
    const QString temporary = temporary_;
    temporary_.clear();
    return temporary;
}

bool AtomicFileWriter::commit() {
    const auto temporary = finish();
    if (!temporary) return false;
    if (!replaceWithTemporary(*temporary, path_, &error_)) {
        QFile::remove(*temporary);
        return false;
    }
    return true;
}

void AtomicFileWriter::abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty()) ::unlink(QFile::encodeName(temporary_).constData());
    temporary_.clear();
}

std::optional<QString> writeTemporaryBeside(const QString& path, const QByteArray& data, QString* error) {
    AtomicFileWriter out(path);
    const auto temporary = out.write(data.constData(), data.size()) ? out.finish() : std::nullopt;
    if (!temporary) setError(error, out.error());
    return temporary;
}

bool replaceWithTemporary(const QString& temporary, const QString& path, QString* error) {
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        setError(error, systemError(errno));
        return false;
    }
    syncFolder(QFileInfo(path).path());
    return true;
}

bool saveWholeFile(const QString& path, const QByteArray& data, QString* error) {
    AtomicFileWriter out(path);
    if (out.write(data.constData(), data.size()) && out.commit()) return true;
    setError(error, out.error());
    return false;
}

std::optional<QByteArray> readWholeFile(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return std::nullopt;
    }
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error) *error = f.errorString();
        return std::nullopt;
    }
    return bytes;
}

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }
