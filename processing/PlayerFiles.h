#pragma once
// Player files (fixed 119-byte records) and the eligibility file (193-byte
// records) in "Leagues/Player Files": little-endian, code-page texts.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "core/FixedText.h"

constexpr int kPlayerRecordSize = 119;
constexpr int kEligibilityRecordSize = 193;

struct PlayerRecord {
    FixedText<20> Name;
    FixedText<5> ID;
    FixedText<4> ProTeam;
    FixedText<4> Position;
    std::array<float, 21> Stats{};
    int16_t Units = 0;

    // The ID compared by its numeric value (leading number, 0 when none).
    double idValue() const;
};

struct EligibilityRecord {
    FixedText<20> Name;
    FixedText<5> ID;
    FixedText<4> ProTeam;
    std::array<float, 41> Values{};

    double idValue() const;
};

void encodePlayerRecord(const PlayerRecord& r, char* out);          // writes 119 bytes
PlayerRecord decodePlayerRecord(const char* in);                     // reads 119 bytes
void encodeEligibilityRecord(const EligibilityRecord& r, char* out); // 193 bytes
EligibilityRecord decodeEligibilityRecord(const char* in);

QByteArray encodePlayerRecords(const std::vector<PlayerRecord>& records);
QByteArray encodeEligibilityRecords(const std::vector<EligibilityRecord>& records);

// Whole records a file of this length holds; trailing bytes are no record.
inline qint64 recordCount(qint64 length, int recordSize) { return length < 0 ? 0 : length / recordSize; }

// The period texts of the file names.
QString weekPeriodText(int week);                 // "Week 3"
inline QString seasonToDatePeriodText() { return QStringLiteral("Season To Date"); }
inline QString eligibilityPeriodText() { return QStringLiteral("Eligibility"); }

// AppDir/Leagues/Player Files/<LeagueID> <period>, resolved without regard
// to letter case.
QString playerFilePath(const QString& periodText);
QString eligibilityFilePath();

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
