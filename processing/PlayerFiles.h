#pragma once
// Player files and the eligibility file in "Leagues/Player Files": their
// names, and reading and writing them whole or by record number. The
// records themselves are laid out in core/PlayerRecord.h.
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/PlayerRecord.h"

// The period texts of the file names.
QString weekPeriodText(int week);                 // "Week 3"
inline QString seasonToDatePeriodText() { return QStringLiteral("Season To Date"); }
inline QString eligibilityPeriodText() { return QStringLiteral("Eligibility"); }

// AppDir/Leagues/Player Files/<LeagueID> <period>, resolved without regard
// to letter case.
QString playerFilePath(const QString& periodText);
QString eligibilityFilePath();

// The player files of `folder`, by name without regard to letter case: every
// file but the eligibility files ("<LeagueID> Eligibility" of the league
// loaded or of a league with a setup file), whose records are no player
// records.
QStringList playerFileNames(const QString& folder);

// Reading: nothing when the file cannot be opened.
std::optional<std::vector<PlayerRecord>> readPlayerFile(const QString& path);
// The same for a file that must hold whole records: nothing also when its
// length is not a whole number of records (a cut-off or damaged file).
std::optional<std::vector<PlayerRecord>> readUndamagedPlayerFile(const QString& path);
std::optional<std::vector<EligibilityRecord>> readEligibilityFile(const QString& path);
// Record n (from 1); nothing when the file cannot be opened or n is past its end.
std::optional<PlayerRecord> readPlayerRecord(const QString& path, qint64 n);

// Writing: a whole new file from record 1, through the atomic save.
bool writePlayerFile(const QString& path, const std::vector<PlayerRecord>& records, QString* error = nullptr);
bool writeEligibilityFile(const QString& path, const std::vector<EligibilityRecord>& records,
                          QString* error = nullptr);
