#pragma once
// The points of one line of the player history graph: the picked player's
// fantasy points in each week of the season, read from the week files.
#include <vector>

#include <QString>
#include <QStringList>

#include "core/Model.h"

// A picked identity adds a line unless its ID is blank.
bool addsGraphLine(const PlayerIdentity& player);

struct PlayerHistoryPoints {
    std::vector<float> points;   // week i at index i - 1
    QStringList unreadable;      // week files that are there but could not be read
};

// For weeks 1 .. weeks: the points of the first record of "<LeagueID> Week i"
// whose ID has the numeric value of the player's ID (leading numbers, 0 when
// none), under the loaded scoring rules. A week without a file, or whose
// file does not hold the player, or whose file cannot be read or does not
// hold whole records, gives 0.
PlayerHistoryPoints playerHistoryPoints(const PlayerIdentity& player, int weeks);

// One "File Error" message naming each week file that could not be read.
void reportUnreadableWeekFiles(const QStringList& paths);
