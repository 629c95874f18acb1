#pragma once
// Points the per-user settings store at a fresh temporary folder for one
// test, so that no test ever reads or writes a real user's settings.
#include <initializer_list>
#include <utility>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/ProgramSettings.h"

class TempSettings {
public:
    TempSettings() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path()); }
    ~TempSettings() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    // The store's file: <folder>/<organization>/<application>.ini
    QString file() const {
        return dir_.path() + QLatin1Char('/') + settingsOrganization() + QLatin1Char('/') + settingsApplication() +
               QStringLiteral(".ini");
    }
    bool exists() const { return QFile::exists(file()); }
    QByteArray bytes() const {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Puts values into the store as a user or an earlier run left them.
    void put(std::initializer_list<std::pair<const char*, QString>> values) const {
        QSettings s(file(), QSettings::IniFormat);
        for (const auto& [key, value] : values) s.setValue(QLatin1String(key), value);
    }
    // A store opened on the same file, for checking what was written.
    QSettings* open() const { return new QSettings(file(), QSettings::IniFormat); }

private:
    QTemporaryDir dir_;
};
