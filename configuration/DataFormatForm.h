#pragma once
// The data format editor's contents apart from its window: the cell texts of
// its nine grids and its General tab, filled from the model's data format,
// loaded from and saved to a data format file, and put back into the model.
#include <array>
#include <optional>

#include <QString>

#include "core/LeagueFileTexts.h"

struct DataFormatForm {
    QString fileFormat;   // the name box, as typed
    // Columns 1 to 3 (Start, Length, Play) of rows 1 to 25 of the eight layout
    // grids, in file order.
    std::array<std::array<std::array<QString, 3>, kLayoutRows>, kLayouts> layouts{};
    // Columns 1 to 4 (Start, Length, Position, O/D) of rows 1 to 43.
    std::array<std::array<QString, 4>, kEligibilityRows> eligibility{};
    int positionMethod = 0;   // the selected option, -1 when none is
    QString headerLines;
    std::array<QString, 4> fixedPositions{};
};

// The first eligibility row that is a position (rows 1 to 3 are the name, ID
// and pro team), counted from 0.
constexpr int kFirstPositionRow = 3;

// The dialog as it opens on `d`.
DataFormatForm dataFormatFormFromModel(const DataFormatRecord& d);

// Load File Format with the file list's selected name (nothing when none is
// selected): the name box takes it, then the file's 735 values fill the form.
// False, the rest of the form untouched, when the file is missing or damaged
// (a message says so).
bool loadDataFormatForm(const std::optional<QString>& selected, DataFormatForm& form);

// Save File Format: the form into the file the name box names. The position
// cells of the rows marked "D" come back holding their number. False, with
// nothing written and the form unchanged, when the name is empty or no plain
// file name, a value would be written that loading the file refuses (one
// outside the 16-bit range, a "D" row's position counted with its 100), or
// the write failed (a message says so).
bool saveDataFormatForm(DataFormatForm& form);

// The file's texts of the form as Save writes them (the "D" rows with 100
// added), and the position cells as Save leaves them.
DataFormatTexts dataFormatTextsFromForm(DataFormatForm& form);

// OK: the form into `d`. False, `d` untouched, when a number does not fit
// the 16-bit fields (a message names it).
bool applyDataFormatForm(const DataFormatForm& form, DataFormatRecord& d);

// The captions of the eight layout grids' tabs, in file order.
QString layoutCaption(int layout);
