#pragma once
// The league setup editor's contents apart from its window: what its boxes,
// grids and check boxes hold, filled from the league model, loaded from and
// saved to a league setup file, and put back into the model.
#include <array>
#include <optional>
#include <utility>

#include <QString>

#include "core/LeagueFileTexts.h"

struct SetupForm {
    QString leagueName, leagueId;
    QString numPlayers, numActivePlayers, numWeeks, numIR;   // the number boxes as typed
    std::array<std::pair<QString, QString>, kMaxTeams> teams{};   // team rows 1 to 99: name, manager
    std::array<SetupPositionTexts, kUsedPositions> offense{}, defense{};   // codes in the alias notation
    QString scoringFile, dataDirectory, fileFormat;
    bool headToHead = false, teamCodeConversion = false;
    std::array<std::pair<QString, QString>, kUsedTeamCodes> teamCodes{};
};

// The alias notation of a position's code cell: the 4-character code, with a
// "*" after it when it counts as another code.
QString aliasCodeCell(const PositionRecord& p);
// The code cells of one position grid, rows 1 to 20, into Code and MapCode:
// a starred row below row 1 maps to the nearest unstarred row above it.
void positionsFromCells(const std::array<SetupPositionTexts, kUsedPositions>& rows,
                        std::array<PositionRecord, kPositions>& table);

// The dialog as it opens on the league model.
SetupForm setupFormFromModel();

// The team rows up to the first one whose name is blank.
int enteredTeams(const SetupForm& form);

// Load Setup with the file list's selected name (nothing when none is
// selected): the League ID box takes it, then the file fills the form.
// False, the rest of the form untouched, when the file is missing or damaged
// (a message says so).
bool loadSetupForm(const std::optional<QString>& selected, SetupForm& form);

// Save Setup: the form into the setup file its League ID names, and, when
// `makeDefault`, that league becomes the default league. False, with nothing
// written, when a name or a number cannot be used or the write failed (a
// message says so).
bool saveSetupForm(const SetupForm& form, bool makeDefault);

// OK: checks the form, then puts it into the league model. False, the model
// untouched, when a number is refused (a message says so).
bool applySetupForm(const SetupForm& form);
