#pragma once
// The scoring editor's contents apart from its window: what its controls
// hold, filled from the scoring rules, loaded from and saved to a scoring
// file, and put back into the scoring rules.
#include <optional>

#include <QString>

#include "core/LeagueFileTexts.h"

struct ScoringForm {
    QString scoringFile;   // the name box, as typed
    ScoringTexts texts;    // units, plays, rule and bench factors as the controls show them
};

// The controls as the dialog opens on `rules`: names and codes with their
// blanks, a Value of 0 as an empty cell, the bench factors always as numbers.
ScoringForm scoringFormFromRules(const ScoringRecord& rules);

// Load Scoring File with the file list's selected name (nothing when none is
// selected): the name box takes it, then the file fills the form. False, the
// form's other values untouched, when the file is missing or damaged (a
// message says so).
bool loadScoringForm(const std::optional<QString>& selected, ScoringForm& form);

// Save Scoring File: the form into the scoring file the name box names.
// False, with nothing written, when the name is empty or no plain file name,
// a number lies beyond the single-precision range, or the write failed (a
// message says so).
bool saveScoringForm(const ScoringForm& form);

// OK: the form into `rules` (texts untrimmed, names and codes cut to their
// widths, numbers by their leading number). False, `rules` untouched, when a
// number lies beyond the single-precision range (a message names it).
bool applyScoringForm(const ScoringForm& form, ScoringRecord& rules);
