#pragma once
// The rules every report window shares, without widgets: the column sort,
// the width check mark, the conversion of style-slot values and the
// two-list layout arithmetic. The windows' frame applies them to the lists.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "core/FixedText.h"
#include "reports/ReportRows.h"

// The display pattern a numeric sort rewrites the cells with, by the
// 0-based sort key (the clicked column's position minus 1).
using PatternForKey = std::function<QString(int key)>;

struct SortResult {
    int key = 0;
    bool ascending = false;
};

// Sorts report rows (cell 0 the main text, cell n the sub-item of column
// n+1; a missing cell counts as empty) by the clicked column (from 1).
// Above the numeric limit the column is numeric: each cell counts as the
// padded text "00000.00" of its leading number (so an empty cell counts as
// 0), rows are ordered by that padded value, and the cells are then
// rewritten in the key's display pattern. Negative values stand in their
// numeric place, below zero; a positive value of six or more integer digits
// keeps the place its padded text gives among the others (123456 below
// 99999).
// At or below the limit rows are ordered by the cells' texts, letter case
// not counting. The order is ascending when the key lies below the
// ascending limit, else descending; rows with equal keys keep their order.
// A window may compare its numbers in another padded form (the eligibility
// report's whole "00000").
SortResult sortReportRows(std::vector<QStringList>& rows, int clickedColumn, int numericLimit, int ascendingLimit,
                          const PatternForKey& pattern, const QString& padPattern = QStringLiteral("00000.00"));

// The same on rows held as values: `order` holds the rows' places in
// `rows` as they stand from the top, and is reordered; each key is made
// once per sort, and only the cells of a numeric key's column change.
SortResult sortReportRows(ReportRows& rows, std::vector<int>& order, int clickedColumn, int numericLimit,
                          int ascendingLimit, const PatternForKey& pattern,
                          const QString& padPattern = QStringLiteral("00000.00"));

// The width menu item (0..9, captions 250 to 700 by 50) that carries the
// check mark for a slot width: (width - 250) / 50 rounded half to even;
// nothing when that lies outside the menu.
std::optional<int> widthMenuIndexFor(double width);
// The width an item's caption gives (its leading number).
double widthOfMenuCaption(const QString& caption);
QString widthMenuCaption(int index);   // "250" .. "700"

// Style-slot values as the lists need them. A slot holds the settings
// store's text or the value a window stored; a value that cannot be taken
// gives nothing, and the property it was meant for is left as it is.
std::optional<double> slotNumber(const QVariant& v);
std::optional<bool> slotBool(const QVariant& v);
std::optional<QString> slotText(const QVariant& v);
// A colour as the slots keep it: 0xBBGGRR (red in the low byte).
std::optional<uint32_t> slotColor(const QVariant& v);

// Two stacked lists under a selector row, in twips: margin m (the top of the
// first selector label), designed top T1 and left L1 of the first list. A
// value the list would refuse (a negative size) is nothing and is skipped.
struct TwoListLayout {
    std::optional<double> height1, height2, top2, width1, width2;
};
// The lower list's top follows the upper list's height as it stands after
// the first assignment (its old height when that one was refused).
TwoListLayout twoListLayout(double innerWidth, double innerHeight, double margin, double top1, double left1,
                            double currentHeight1);

// What a report makes of a stored 4-character position code, found once
// for each code as stored: the rows of a large list share a few codes.
template <class T>
class ByPositionCode {
public:
    template <class Find>
    const T& get(const FixedText<4>& code, const Find& find) {
        for (const auto& [bytes, value] : known_)
            if (std::equal(bytes.begin(), bytes.end(), code.data())) return value;
        std::array<char, 4> bytes{};
        std::copy_n(code.data(), 4, bytes.begin());
        known_.emplace_back(bytes, find(code));
        return known_.back().second;
    }

private:
    std::vector<std::pair<std::array<char, 4>, T>> known_;
};

// How many of team t's roster slots are in use: slots past the count may
// still hold players of a longer roster read earlier.
int rosterSlotsInUse(int t);

// The "File Error" box of a report whose file is missing or cannot be read:
// the opening sentence, then the path, each followed by an empty line.
void showReportFileError(const QString& opening, const QString& path);

// The offense's or defense's unit code, trimmed, as the column captions
// show it.
QString unitCaption(bool offense);
// One column per offensive or defensive play with a code: its trimmed code
// onto the captions and its play index onto the plays, in play order.
void appendPlayColumns(bool offense, QStringList& captions, std::vector<int>& plays);
