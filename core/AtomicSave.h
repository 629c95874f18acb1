#pragma once
#include <QByteArray>
#include <QString>

// Writes a whole file: the bytes go to a temporary file beside it, which
// replaces the old file only when everything was written. On failure the
// old file is untouched and `error` (when given) says why.
bool saveWholeFile(const QString& path, const QByteArray& data, QString* error = nullptr);
