#pragma once
// The two fixed-length records of the league's binary files: a player
// record (119 bytes) and an eligibility record (193 bytes), little-endian,
// code-page texts, with their byte layout.
#include <array>
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QtGlobal>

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
