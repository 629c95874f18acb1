#pragma once
// The window-free steps of start-up: the program directory, the working
// directories, the program's version, and the default league.
#include <QString>
#include <QStringList>

// The program's version, 3.10.1007, as the build's project line gives it.
constexpr int kVersionMajor = KVR_VERSION_MAJOR;
constexpr int kVersionMinor = KVR_VERSION_MINOR;
constexpr int kVersionRevision = KVR_VERSION_REVISION;
// "3.10.1007"
QString programVersion();

// The ten working directories under AppDir, parents first.
QStringList workingDirectories();

// AppDir := the process's current working directory.
void setAppDirFromWorkingDirectory();

// Creates the ten working directories that are missing, in order; an
// existing or uncreatable one is passed over quietly.
void CreateWorkingDirectories();

// Loads the league named by DefaultLeague; the last step before the main
// window shows. Does nothing until the league loader is in place.
void loadDefaultLeague();
