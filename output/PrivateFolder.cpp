#include "output/PrivateFolder.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "core/AtomicSave.h"

namespace {
// A folder only this user can enter: a folder itself (a link is not
// followed), owned by the user, with no rights for anyone else.
bool isPrivateFolder(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// "Tallyforge" in the runtime folder, made when missing.
QString inRuntimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QDir::isAbsolutePath(runtime) || !isPrivateFolder(runtime)) return QString();
    const QString folder = QDir::cleanPath(runtime) + QStringLiteral("/Tallyforge");
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) return QString();
    return isPrivateFolder(folder) ? folder : QString();
}

// A new folder with a random name in the temporary folder.
QString inTemporaryFolder(QString* error) {
    QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/Tallyforge-XXXXXX"));
    if (!::mkdtemp(pattern.data())) {
        if (error) *error = systemError(errno);
        return QString();
    }
    return QFile::decodeName(pattern);
}
}  // namespace

QString privateFolder(QString* error) {
    // the folder of this run, with the runtime folder it was made for
    static QString runtimeSeen, folder;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!folder.isEmpty() && runtime == runtimeSeen && isPrivateFolder(folder)) return folder;
    runtimeSeen = runtime;
    folder = inRuntimeFolder();
    if (folder.isEmpty()) folder = inTemporaryFolder(error);
    return folder;
}
