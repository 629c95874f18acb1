#include "core/StartUp.h"

#include <QDir>

#include "core/Model.h"
#include "core/Paths.h"

QString programVersion() {
    return QString::number(kVersionMajor) + QLatin1Char('.') + QString::number(kVersionMinor) + QLatin1Char('.') +
           QString::number(kVersionRevision);
}

QStringList workingDirectories() {
    return {QStringLiteral("\\Send Files"),           QStringLiteral("\\Receive Files"),
            QStringLiteral("\\Data Files"),           QStringLiteral("\\Data Format"),
            QStringLiteral("\\Leagues"),              QStringLiteral("\\Scoring"),
            QStringLiteral("\\Leagues\\History Files"), QStringLiteral("\\Leagues\\Player Files"),
            QStringLiteral("\\Leagues\\Rosters"),     QStringLiteral("\\Leagues\\Setup")};
}

void setAppDirFromWorkingDirectory() { AppDir = QDir::currentPath(); }

void CreateWorkingDirectories() {
    for (const QString& sub : workingDirectories()) EnsureDirectory(appPath(sub));
}

void loadDefaultLeague() {
    // LoadLeagueSetup(DefaultLeague) goes here.
}
