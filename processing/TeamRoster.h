#pragma once
// The lines of the team roster picker: one picker line per roster slot in
// use, laid out like a player file's line so that one hand-over rule cuts
// both.
#include <optional>

#include <QString>
#include <QStringList>

#include "core/Model.h"

// " " name(20) " " ID(5) " " pro team(4) " " position(4): the ID as decimal
// text, blank-padded on the right. An ID of more than five characters
// (-10000 and below) is written in full, so the line never shows a
// different ID than the slot holds.
QString rosterSlotLine(const RosterSlot& slot);

// The team names the picker offers: teams 0 .. NumTeams - 1.
QStringList rosterPickerTeams();
// "Week 1" .. "Week NumWeeks".
QStringList rosterPickerWeeks();

// The lines of team t's slots in use (0 .. PlayerCount(t) - 1), in slot
// order; none for a team that is not there.
QStringList teamRosterLines(int team);

// What OK hands over for the picked line: nothing when the line is blank
// (the earlier pick stays); the identity cut from the line's columns; a
// blank identity (no player) for a line whose ID is too wide for the five
// characters of a player ID, since cutting it would name another player.
std::optional<PlayerIdentity> rosterPickerHandOver(const QString& pickedLine);
