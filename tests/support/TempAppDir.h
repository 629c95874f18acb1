#pragma once
// A fresh program directory for one test: AppDir points at an empty
// temporary folder (optionally with the ten working folders), the model is
// reset, and everything is removed afterwards.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/Model.h"

class TempAppDir {
public:
    // `under` names the folder to make it in (the temporary folder when empty).
    explicit TempAppDir(bool withFolders = true, const QString& under = QString())
        : dir_((under.isEmpty() ? QDir::tempPath() : under) + QStringLiteral("/kvr_tests-XXXXXX")) {
        resetModel();
        AppDir = dir_.path();
        if (withFolders) {
            for (const char* sub : {"Send Files", "Receive Files", "Data Files", "Data Format", "Leagues", "Scoring",
                                    "Leagues/History Files", "Leagues/Player Files", "Leagues/Rosters",
                                    "Leagues/Setup"})
                QDir(dir_.path()).mkpath(QString::fromLatin1(sub));
        }
    }
    ~TempAppDir() { resetModel(); }

    QString path() const { return dir_.path(); }
    QString file(const QString& sub) const { return dir_.path() + QLatin1Char('/') + sub; }

    // Writes bytes to a file under the program directory, folders included.
    void write(const QString& sub, const QByteArray& bytes) const {
        const QString p = file(sub);
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
    QByteArray read(const QString& sub) const {
        QFile f(file(sub));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
};

// The program directory as the working directory, as the program runs,
// for the life of the object.
class InAppDir {
public:
    explicit InAppDir(const TempAppDir& app) : before_(QDir::currentPath()) { QDir::setCurrent(app.path()); }
    ~InAppDir() { QDir::setCurrent(before_); }

private:
    QString before_;
};
