#pragma once
// The Sample league that ships in sample/ (laid out as a program directory),
// copied into a test's fresh program directory.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "core/LeagueFiles.h"
#include "support/TempAppDir.h"

// The Sample league's folder in the source tree.
inline QString sampleDir() { return QStringLiteral(KVR_SOURCE_DIR) + QStringLiteral("/sample"); }

// Copies every file of the Sample league into the program directory.
inline void copySampleLeague(const TempAppDir& app) {
    const QString from = sampleDir();
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = app.path() + src.mid(from.size());
        QDir().mkpath(QFileInfo(dst).path());
        QFile::copy(src, dst);
    }
}

// Copies the Sample league in and loads it as the league `name`.
inline void loadSampleLeague(const TempAppDir& app, const QString& name = QStringLiteral("Sample")) {
    copySampleLeague(app);
    LoadLeagueSetup(name);
}

#include "processing/DataImport.h"
#include "processing/HistoryUpdate.h"

// The Sample league loaded, its week 1 statistics imported and its history
// updated, as the commissioner does it after week 1. True when both ran.
inline bool loadSampleLeagueAfterWeekOne(const TempAppDir& app) {
    loadSampleLeague(app);
    ImportRequest req;
    req.type = ImportFileType::Weekly;
    req.weekItem = 0;
    req.files = {dataFilesFolder() + "/wk1off.txt", dataFilesFolder() + "/wk1def.txt"};
    return NumTeams == 8 && RunDataImport(req).completed && RunHistoryUpdate(1);
}
