#pragma once
#include <optional>

#include <QByteArray>
#include <QString>

// Writes a whole file: the bytes go to a temporary file beside it, which
// replaces the old file only when everything was written. On failure the
// old file is untouched and `error` (when given) says why.
bool saveWholeFile(const QString& path, const QByteArray& data, QString* error = nullptr);

// Reads a whole file. Nothing when it cannot be opened or read to its end;
// `error` (when given) then says why.
std::optional<QByteArray> readWholeFile(const QString& path, QString* error = nullptr);
