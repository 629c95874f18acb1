#pragma once
// The league setup, scoring and data format files as the texts they hold,
// value by value in file order. The editors load these into their controls
// and save their controls through them; the league loader reads the scoring
// and the data format file through the same parsers. A file parsed and
// formatted again without a change gives the same bytes.
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

#include "core/Model.h"

class LeagueTextReader;

// ---- league setup file ----------------------------------------------------------

struct SetupPositionTexts {
    QString description, code, maximum;   // the code with its "*" when an alias
};

struct SetupTexts {
    QString leagueName, leagueId;
    // Written as bare numbers: the numeric value of these texts.
    QString rosterSize, activePlayers, weeks, maxInjuredReserve;
    std::vector<std::pair<QString, QString>> teams;   // name, manager; the team count is its size
    std::array<SetupPositionTexts, kUsedPositions> offense{}, defense{};
    QString scoringFile, dataDirectory, dataFormatFile;
    // The optional tail; a file without it (or with a damaged one) reads as
    // both flags false and all pairs empty.
    bool headToHead = false, teamCodeConversion = false;
    std::array<std::pair<QString, QString>, kUsedTeamCodes> teamCodes{};
};

// A league holds at most this many teams (the setup editor's team rows).
constexpr int kMaxTeams = 99;

// Nothing, with the reason, when the required part breaks off or the team
// count is no whole number from 0 to 99.
std::optional<SetupTexts> parseSetupTexts(LeagueTextReader& r, QString* why = nullptr);
std::optional<SetupTexts> parseSetupTexts(const QByteArray& bytes, QString* why = nullptr);
QByteArray formatSetupTexts(const SetupTexts& s);

// ---- scoring file -----------------------------------------------------------------

struct PlayTexts {
    QString name, code, value;
};

struct ScoringTexts {
    QString offUnitName, offUnitCode, defUnitName, defUnitCode;
    std::array<PlayTexts, kUsedPlays> offPlays{}, defPlays{};
    bool inningsPitchedRule = false;
    // The optional bench factors: both, or neither ("0" each).
    bool hasBenchFactors = false;
    QString offBench = QStringLiteral("0"), defBench = QStringLiteral("0");
};

// Nothing, with the reason, when the file breaks off before its bench
// factors or its innings-pitched value is no truth value.
std::optional<ScoringTexts> parseScoringTexts(LeagueTextReader& r, QString* why = nullptr);
std::optional<ScoringTexts> parseScoringTexts(const QByteArray& bytes, QString* why = nullptr);
QByteArray formatScoringTexts(const ScoringTexts& s);
// Into the scoring rules (LoadedScoringFile untouched): names and codes cut
// to their widths, values by their leading number, bench factors 0 when the
// file has none.
void scoringFromTexts(const ScoringTexts& s, ScoringRecord& out);

// ---- data format file ----------------------------------------------------------------

struct SpecTexts {
    QString start, length, play;
};
constexpr int kLayoutRows = 25;        // name, ID, position, pro team, units, plays 1 to 20
constexpr int kEligibilityRows = 43;   // name, ID, pro team, positions 1 to 40
constexpr int kLayouts = 8;

struct DataFormatTexts {
    // In file order: WeeklyOff1, WeeklyDef1, STDOff1, STDDef1, WeeklyOff2,
    // WeeklyDef2, STDOff2, STDDef2.
    std::array<std::array<SpecTexts, kLayoutRows>, kLayouts> layouts{};
    // The third value of a row is the position number, plus 100 for defense.
    std::array<SpecTexts, kEligibilityRows> eligibility{};
    QString positionMethod;   // written as a bare number
    QString headerLines;
    std::array<QString, 4> fixedPositions{};
};

// Nothing, with the reason, when the file ends before its 735th value.
std::optional<DataFormatTexts> parseDataFormatTexts(LeagueTextReader& r, QString* why = nullptr);
std::optional<DataFormatTexts> parseDataFormatTexts(const QByteArray& bytes, QString* why = nullptr);
QByteArray formatDataFormatTexts(const DataFormatTexts& d);

// Into the data format (LoadedDataFormat untouched): every value of the
// layouts, the eligibility rows, the position method and the header lines by
// its leading number rounded half to even; false, with `out` unchanged, when
// one lies outside the 16-bit range. `refusedValue` then tells which, counted
// from 0 in file order (line 1 of the file is value 0).
bool dataFormatFromTexts(const DataFormatTexts& d, DataFormatRecord& out, int* refusedValue = nullptr);


// The model's layouts in file order, for walking them alongside the texts.
std::array<FileLayout*, kLayouts> layoutsInFileOrder(DataFormatRecord& d);
// The fields of a layout and of the eligibility layout in file order.
std::array<FieldSpec*, kLayoutRows> layoutRows(FileLayout& l);
std::array<FieldSpec*, kEligibilityRows> eligibilityRows(EligibilityLayout& e);
