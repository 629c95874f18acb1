#pragma once
// Paths under the program directory, case-insensitive name lookup, and the
// two small file helpers every reader uses.
#include <QString>

// AppDir followed by a sub-path written with '\' or '/' ("\Leagues\Setup").
QString appPath(const QString& subPath);

// folder + "/" + name, with no second '/' after a folder that ends in one.
QString joinPath(const QString& folder, const QString& name);

// The entry of `folder` whose name equals `name` without regard to letter
// case; when none does, joinPath(folder, name) as spelled (for a new file).
QString resolvePath(const QString& folder, const QString& name);

// resolvePath(appPath(subFolder), name).
QString leaguePath(const QString& subFolder, const QString& name);

// The folder the statistics files are taken from: Data Files/<DataDirectory>.
// Empty when the league's data directory is no plain name.
QString dataFilesFolder();

// One plain path component: not empty after trimming, not "." or "..",
// no '/', '\', ':' and no control characters. Every name that comes from a
// file, a peer or a text box and becomes part of a path must pass this.
bool isPlainName(const QString& name);

// True when a plain file (not a folder, not hidden) exists at the path.
bool FileExists(const QString& path);

// Creates one directory level; every failure is ignored.
void EnsureDirectory(const QString& path);
