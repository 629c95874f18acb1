/*
 * Builds paths under the program directory and finds existing entries whose letter case differs
 * from the wanted name. leaguePath sends the folder through appPath and the final name through
 * resolvePath, so components are matched against the disk one level at a time. Only
 * EnsureDirectory changes anything on disk.
 */
#include "core/Paths.h"

#include <QDir>
#include <QFileInfo>

#include "core/Model.h"

QString appPath(const QString& subPath) {
    QString sub = subPath;
    sub.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Folder names compare without regard to letter case too: a program
    // directory copied from elsewhere may spell "Leagues" as "leagues".
    QString path = AppDir;
    // Empty parts are skipped, so the leading separator in "\Leagues\Setup" adds nothing and the
    // result still starts at AppDir.
    for (const QString& part : sub.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (path.isEmpty()) path = part;
        else path = resolvePath(path, part);
    }
    // The split dropped a closing separator; callers that append a file name directly need it
    // back.
    if (sub.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}

QString joinPath(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString resolvePath(const QString& folder, const QString& name) {
    const QString joined = joinPath(folder, name);
    if (name.isEmpty()) return joined;
    // The exact spelling wins, so where two entries differ only in case the scan below cannot pick
    // the other one.
    if (QFileInfo::exists(joined)) return joined;
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    }
    return joined;
}

QString leaguePath(const QString& subFolder, const QString& name) {
    return resolvePath(appPath(subFolder), name);
}

QString dataFilesFolder() {
    if (!isPlainName(League.DataDirectory)) return QString();
    return leaguePath(QStringLiteral("\\Data Files"), League.DataDirectory);
}

bool isPlainName(const QString& name) {
    // Trimming serves this test only: a name such as " a" passes and keeps its blank.
    const QString t = name.trimmed();
    if (t.isEmpty() || t == QLatin1String(".") || t == QLatin1String("..")) return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) return false;
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    }
    return true;
}

bool FileExists(const QString& path) {
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))) return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

void EnsureDirectory(const QString& path) {
    QDir().mkdir(path);  // one level; a failure is no error here
}
