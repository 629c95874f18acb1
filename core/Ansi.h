#pragma once
// Conversion between QString and the single-byte code page (Windows-1252)
// that league files, player files and statistics files are written in.
#include <QByteArray>
#include <QString>

// Characters the code page cannot hold become '?'.
QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);
QString fromAnsi(const char* data, int size);
