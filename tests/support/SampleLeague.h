#pragma once
// The Sample league that ships in sample/ (laid out as a program directory),
// copied into a test's fresh program directory.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "core/LeagueFiles.h"
#include "core/Paths.h"
#include "processing/DataImport.h"
#include "processing/HistoryUpdate.h"
#include "support/TempAppDir.h"

// The Sample league's folder in the source tree.
inline QString sampleDir() { return QStringLiteral(KVR_SOURCE_DIR) + QStringLiteral("/sample"); }

// Copies every file of the Sample league into the folder `to`.
inline void copySampleLeague(const QString& to) {
    const QString from = sampleDir();
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + src.mid(from.size());
        QDir().mkpath(QFileInfo(dst).path());
        QFile::copy(src, dst);
    }
}

// Copies every file of the Sample league into the program directory.
inline void copySampleLeague(const TempAppDir& app) { copySampleLeague(app.path()); }

// Copies the Sample league in and loads it as the league `name`.
inline void loadSampleLeague(const TempAppDir& app, const QString& name = QStringLiteral("Sample")) {
    copySampleLeague(app);
    LoadLeagueSetup(name);
}

// The import of a week's sample files "wk<week>off.txt" and
// "wk<week>def.txt" from the league's data folder as that week (from 1).
inline ImportRequest sampleWeekImport(int week) {
    ImportRequest req;
    req.type = ImportFileType::Weekly;
    req.weekItem = week - 1;
    req.files = {dataFilesFolder() + QStringLiteral("/wk%1off.txt").arg(week),
                 dataFilesFolder() + QStringLiteral("/wk%1def.txt").arg(week)};
    return req;
}

// The Sample league loaded, its week 1 statistics imported and its history
// updated, as the commissioner does it after week 1. True when both ran.
inline bool loadSampleLeagueAfterWeekOne(const TempAppDir& app) {
    loadSampleLeague(app);
    return NumTeams == 8 && RunDataImport(sampleWeekImport(1)).completed && RunHistoryUpdate(1);
}
