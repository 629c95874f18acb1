#include "communications/FileExchange.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/AtomicSave.h"
#include "core/Model.h"
#include "core/Paths.h"
#include "core/Screen.h"
#include "core/StartUp.h"

namespace {
// The part of a file a copy reads at a time.
constexpr size_t kCopyPart = 64 * 1024;

const QString kCrLf = QStringLiteral("\r\n");
const QString kLoadError = QStringLiteral("File Load Error");
const QString kLoadMessage = QStringLiteral("File Load Message");
const QString kSendMessage = QStringLiteral("File Send Message");
const QString kProgramMessage = QStringLiteral("Tallyforge Message");

// The files of a folder that a clear deletes: what its file list shows.
// A link is deleted as a link; nothing behind it is touched, and a link to
// a folder counts as a folder and stays.
void deleteFilesOf(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot)) QFile::remove(dir.filePath(name));
}

void reportCopyFailure(const QString& source, const QString& target, const QString& reason, const QString& title) {
    showMessage(QStringLiteral("Could not copy ") + source + QStringLiteral(" to ") + target + QStringLiteral(".") +
                    kCrLf + reason,
                title, Icon::Exclamation, Buttons::Ok);
}

void reportSameFile(const QString& source, const QString& target, const QString& title) {
    showMessage(source + QStringLiteral(" and ") + target + QStringLiteral(" are the same file; it was not copied."),
                title, Icon::Exclamation, Buttons::Ok);
}

// A file that a copy would replace, hidden ones included: none is replaced
// without the question.
bool fileStandsAt(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

// Canonical form of an existing folder, or empty text.
QString canonicalFolder(const QString& path) {
    if (path.isEmpty()) return QString();
    const QFileInfo info(path);
    if (!info.isDir()) return QString();
    return info.canonicalFilePath();
}
}  // namespace

QStringList folderFiles(const QString& folder) {
    if (folder.isEmpty()) return {};  // an empty path would list the working directory
    const QDir dir(folder);
    if (!dir.exists()) return {};
    // every file, with or without an extension: "*.*" as the user knows it
    return dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QString ReceivedFileDestination(const QString& name) {
    const QString n = name.toLower();
    const auto has = [&n](const char* word) { return n.contains(QLatin1String(word)); };
    if (n == QLatin1String("settings")) return QStringLiteral("\\");
    if (!League.LeagueID.isEmpty() && n == League.LeagueID.toLower()) return QStringLiteral("\\Leagues\\Setup\\");
    if (has("history")) return QStringLiteral("\\Leagues\\History Files\\");
    if (has("format")) return QStringLiteral("\\Data Format\\");
    if (has("roster")) return QStringLiteral("\\Leagues\\Rosters\\");
    if (has("scoring")) return QStringLiteral("\\Scoring\\");
    if (has("week") || has("season to date") || has("eligibility") || has("player file"))
        return QStringLiteral("\\Leagues\\Player Files\\");
    return QString();
}

bool isSameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    const QFileInfo fa(a), fb(b);
    if (!fa.exists() || !fb.exists()) return false;
    return fa.canonicalFilePath() == fb.canonicalFilePath();
}

QStringList receivableFiles(const QString& folder) {
    QStringList files;
    for (const QString& name : folderFiles(folder)) {
        struct stat st {};
        if (::lstat(QFile::encodeName(joinPath(folder, name)).constData(), &st) == 0 && S_ISREG(st.st_mode))
            files << name;
    }
    return files;
}

bool copyFileReplacing(const QString& source, const QString& target, QString* error, const CopySource& rule) {
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QString notAFile = QStringLiteral("It is not a file.");
    const QString aLink = QStringLiteral("It is a link, not a file; a link is not received.");
    // Opened without waiting (a FIFO would block) and, for a received file,
    // without following a link that took the file's place since it was listed.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (rule.followLinks ? 0 : O_NOFOLLOW);
    const int fd = ::open(QFile::encodeName(source).constData(), flags);
    if (fd < 0) {
        if (errno == ENOENT) return fail(QStringLiteral("The file no longer exists."));
        if (errno == ELOOP && !rule.followLinks) return fail(aLink);
        return fail(systemError(errno));
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(systemError(errno));
    if (!S_ISREG(st.st_mode)) return fail(notAFile);
    const auto tooLarge = [&](qint64 size) {
        return fail(QStringLiteral("It is %1 bytes long, more than any league file can be (%2 bytes).")
                        .arg(size)
                        .arg(rule.ceiling));
    };
    if (rule.ceiling >= 0 && st.st_size > rule.ceiling) return tooLarge(st.st_size);
    if (QFileInfo(target).isDir()) return fail(QStringLiteral("A folder of that name stands in the way."));

    AtomicFileWriter out(target);
    if (!out.isOpen()) return fail(out.error());
    std::vector<char> part(kCopyPart);
    for (;;) {
        const ssize_t n = ::read(fd, part.data(), part.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(systemError(errno));
        if (n == 0) break;
        // a file that grows while it is copied is bounded all the same
        if (rule.ceiling >= 0 && out.size() + n > rule.ceiling) return tooLarge(out.size() + n);
        if (!out.write(part.data(), n)) return fail(out.error());
    }
    if (!out.commit()) return fail(out.error());
    return true;
}

void LoadReceivedFiles(const QStringList& entries) {
    for (const QString& n : entries) {
        const QString destination = isPlainName(n) ? ReceivedFileDestination(n) : QString();
        if (destination.isEmpty()) {
            showMessage(n + QStringLiteral(" is not a recognized Tallyforge file"), kLoadError, Icon::Exclamation,
                        Buttons::Ok);
            continue;
        }
        // the file already there under another letter case is the one replaced
        const QString target = resolvePath(appPath(destination), n);
        if (DownloadDirectory.isEmpty()) {
            reportCopyFailure(n, target, QStringLiteral("No download directory is set."), kLoadError);
            continue;
        }
        const QString source = joinPath(DownloadDirectory, n);
        if (isSameFile(source, target)) {
            reportSameFile(source, target, kLoadError);
            continue;
        }
        if (fileStandsAt(target)) {
            const Answer a = showMessage(target + QStringLiteral(" already exists.") + kCrLf +
                                             QStringLiteral("Do you want to overwrite?"),
                                         kLoadMessage, Icon::Question, Buttons::OkCancel);
            if (a != Answer::Ok) continue;
        }
        if (!DownloadDirectory.endsWith(QLatin1Char('/'))) DownloadDirectory += QLatin1Char('/');
        QString why;
        if (!copyFileReplacing(source, target, &why, CopySource{false, kLargestLeagueFile}))
            reportCopyFailure(source, target, why, kLoadError);
    }
}

QString downloadClearRefusal(const QString& folder) {
    if (folder.trimmed().isEmpty()) return QStringLiteral("No download directory is set.");
    const QString canonical = canonicalFolder(folder);
    if (canonical.isEmpty()) return folder + QStringLiteral(" is not a folder.");
    const auto is = [&canonical](const QString& other) {
        const QString c = canonicalFolder(other);
        // letter case counts for nothing in the program's names, so neither here
        return !c.isEmpty() && c.compare(canonical, Qt::CaseInsensitive) == 0;
    };
    if (is(QDir::rootPath())) return folder + QStringLiteral(" is the root folder.");
    if (is(QDir::homePath())) return folder + QStringLiteral(" is your home folder.");
    if (is(AppDir)) return folder + QStringLiteral(" is the program directory.");
    // "Receive Files" is the download directory as first set up; the other
    // working directories hold the league's own files
    for (const QString& sub : workingDirectories()) {
        if (sub == QLatin1String("\\Receive Files")) continue;
        if (is(appPath(sub))) return folder + QStringLiteral(" holds the program's own files.");
    }
    return QString();
}

bool ClearDownloadDirectory() {
    const QString refusal = downloadClearRefusal(DownloadDirectory);
    if (!refusal.isEmpty()) {
        showMessage(refusal + kCrLf + QStringLiteral("Nothing was deleted."), kProgramMessage, Icon::Exclamation,
                    Buttons::Ok);
        return false;
    }
    const Answer a = showMessage(QStringLiteral("This will erase all files in the download directory.") + kCrLf +
                                     QStringLiteral("Are you sure you want to do this?"),
                                 kProgramMessage, Icon::Exclamation, Buttons::YesNo);
    if (a != Answer::Yes) return false;
    if (!DownloadDirectory.endsWith(QLatin1Char('/'))) DownloadDirectory += QLatin1Char('/');
    deleteFilesOf(DownloadDirectory);
    return true;
}

QString sendFilesFolder() { return appPath(QStringLiteral("\\Send Files")); }

void AddFileToSend(const QString& folder, const QString& name) {
    if (!isPlainName(name)) {
        showMessage(name + QStringLiteral(" is not a valid file name."), kSendMessage, Icon::Exclamation, Buttons::Ok);
        return;
    }
    const QString source = joinPath(folder, name);
    const QString target = resolvePath(sendFilesFolder(), name);
    if (isSameFile(source, target)) {
        reportSameFile(source, target, kSendMessage);
        return;
    }
    if (fileStandsAt(target)) {
        const Answer a = showMessage(target + QStringLiteral(" already exists.  Do you want to overwrite?"),
                                     kSendMessage, Icon::Question, Buttons::OkCancel);
        if (a != Answer::Ok) return;
    }
    QString why;
    if (!copyFileReplacing(source, target, &why)) reportCopyFailure(source, target, why, kSendMessage);
}

void RemoveFileToSend(const QString& name) {
    if (!isPlainName(name)) {
        showMessage(name + QStringLiteral(" is not a valid file name."), kSendMessage, Icon::Exclamation, Buttons::Ok);
        return;
    }
    const QString path = joinPath(sendFilesFolder(), name);
    QFile f(path);
    if (!f.remove()) {
        showMessage(QStringLiteral("Could not delete ") + path + QStringLiteral(".") + kCrLf + f.errorString(),
                    kSendMessage, Icon::Exclamation, Buttons::Ok);
    }
}

void ClearSendFiles() { deleteFilesOf(sendFilesFolder()); }
