#include <gtest/gtest.h>

#include "reports/NumberPatterns.h"
#include "reports/ReportFrame.h"

namespace {
std::vector<QStringList> rowsOf(std::initializer_list<QStringList> rows) { return rows; }
QStringList column(const std::vector<QStringList>& rows, int c) {
    QStringList out;
    for (const auto& r : rows) out << (c < r.size() ? r[c] : QString());
    return out;
}
const PatternForKey twoDecimals = [](int) { return QStringLiteral("###0.00"); };
}  // namespace

TEST(ReportSort, NumericColumnSortsDescendingByValueAndShowsThePattern) {
    auto rows = rowsOf({{"a", "9.5"}, {"b", "100"}, {"c", "10"}});
    const SortResult r = sortReportRows(rows, 2, 0, 1, twoDecimals);
    EXPECT_EQ(r.key, 1);
    EXPECT_FALSE(r.ascending);
    EXPECT_EQ(column(rows, 0), (QStringList{"b", "c", "a"}));
    EXPECT_EQ(column(rows, 1), (QStringList{"100.00", "10.00", "9.50"}));
    // A second click gives the same order, not the reverse.
    sortReportRows(rows, 2, 0, 1, twoDecimals);
    EXPECT_EQ(column(rows, 0), (QStringList{"b", "c", "a"}));
}

TEST(ReportSort, EmptyAndMissingCellsCountAsZero) {
    auto rows = rowsOf({{"a", ""}, {"b", "3"}, {"c"}});
    sortReportRows(rows, 2, 0, 1, twoDecimals);
    EXPECT_EQ(column(rows, 0), (QStringList{"b", "a", "c"}));
    EXPECT_EQ(column(rows, 1), (QStringList{"3.00", "0.00", "0.00"}));
}

TEST(ReportSort, SixDigitValuesSortByTheirText) {
    auto rows = rowsOf({{"big", "123456"}, {"small", "99999"}});
    sortReportRows(rows, 2, 0, 1, twoDecimals);
    EXPECT_EQ(column(rows, 0), (QStringList{"small", "big"}));
    EXPECT_EQ(column(rows, 1), (QStringList{"99999.00", "123456.00"}));
}

namespace {
// The order of the rows after a header click on column 2, as the rows'
// letters: row a holds the first cell, row b the second, and so on.
QString orderAfterClick(const QStringList& cells, int numericLimit, int ascendingLimit) {
    std::vector<QStringList> rows;
    for (int i = 0; i < cells.size(); ++i) rows.push_back({QString(QChar('a' + i)), cells[i]});
    sortReportRows(rows, 2, numericLimit, ascendingLimit, twoDecimals);
    QString order;
    for (const auto& r : rows) order += r[0];
    return order;
}
}  // namespace

TEST(ReportSort, NegativeValuesSortInTheirNumericPlace) {
    // numeric limit 0: column 2 is a number; ascending limit 1 sorts it
    // descending, 2 ascending; numeric limit 1 leaves it a text.
    struct Case {
        QStringList cells;
        int numericLimit, ascendingLimit;
        const char* want;
    } cases[] = {
        {{"0.3", "-2.3", "-1.8", "-1.0", "-0.3", "5"}, 0, 1, "faedcb"},
        {{"0.3", "-2.3", "-1.8", "-1.0", "-0.3", "5"}, 0, 2, "bcdeaf"},
        {{"-10", "-9.5", "-100", "9.5", "10"}, 0, 1, "edbac"},
        {{"-10", "-9.5", "-100", "9.5", "10"}, 0, 2, "cabde"},
        // an empty cell is 0, between the positive and the negative values
        {{"-1", "", "1", "x"}, 0, 1, "cbda"},
        // equal values keep their order, negative or not, in both directions
        {{"-1", "-1.000", "2", "-0.999", "2.0"}, 0, 1, "ceabd"},
        {{"-1", "-1.000", "2", "-0.999", "2.0"}, 0, 2, "abdce"},
        // a text column compares texts, minus signs and all, letter case aside
        {{"-1", "-2", "3", "B", "b", "a"}, 1, 0, "defcba"},
        {{"-1", "-2", "3", "B", "b", "a"}, 1, 2, "abcfde"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orderAfterClick(c.cells, c.numericLimit, c.ascendingLimit), QLatin1String(c.want))
            << c.cells.join(' ').toStdString() << " limits " << c.numericLimit << "/" << c.ascendingLimit;
}

TEST(ReportSort, TextColumnsAtOrBelowTheNumericLimitKeepTheirTexts) {
    auto rows = rowsOf({{"b", "x", "2"}, {"A", "y", "1"}, {"c", "z", "3"}});
    const SortResult r = sortReportRows(rows, 1, 2, 3, twoDecimals);
    EXPECT_TRUE(r.ascending);
    EXPECT_EQ(column(rows, 0), (QStringList{"A", "b", "c"}));
    EXPECT_EQ(column(rows, 2), (QStringList{"1", "2", "3"}));
    // Key 2 is still text (at the numeric limit) and ascending: "10" before "9".
    auto nums = rowsOf({{"p", "", "9"}, {"q", "", "10"}});
    sortReportRows(nums, 3, 2, 3, twoDecimals);
    EXPECT_EQ(column(nums, 2), (QStringList{"10", "9"}));
}

TEST(ReportSort, PatternDependsOnTheKey) {
    auto rows = rowsOf({{"a", "", "", "", "", "", "1"}, {"b", "", "", "", "", "", "2"}});
    sortReportRows(rows, 7, 2, 3, [](int key) { return QString::fromLatin1(key >= 6 ? "####0.0" : "####0.00"); });
    EXPECT_EQ(column(rows, 6), (QStringList{"2.0", "1.0"}));
}

TEST(WidthMark, ItemForASlotWidth) {
    struct Case { double width; int want; } cases[] = {
        {500, 5}, {275, 0}, {325, 2}, {250, 0}, {700, 9}, {200, -1}, {750, -1}, {300, 1},
    };
    for (const auto& c : cases) {
        const auto k = widthMenuIndexFor(c.width);
        EXPECT_EQ(k ? *k : -1, c.want) << c.width;
    }
    EXPECT_EQ(widthOfMenuCaption(QStringLiteral("6&00")), 600);
    EXPECT_EQ(widthMenuCaption(3), QStringLiteral("400"));
}

TEST(StyleSlots, ValuesAsTheSettingsStoreGivesThemOrAsStored) {
    EXPECT_EQ(slotColor(QVariant(QStringLiteral("16777215"))), 0xFFFFFFu);
    EXPECT_EQ(slotColor(QVariant(255u)), 255u);
    EXPECT_FALSE(slotColor(QVariant(QStringLiteral("-2147483633"))));
    EXPECT_EQ(slotNumber(QVariant(QStringLiteral("8.25"))), 8.25);
    EXPECT_FALSE(slotNumber(QVariant(QStringLiteral("big"))));
    EXPECT_FALSE(slotNumber(QVariant()));
    EXPECT_EQ(slotBool(QVariant(QStringLiteral("False"))), false);
    EXPECT_EQ(slotBool(QVariant(QStringLiteral("True"))), true);
    EXPECT_EQ(slotBool(QVariant(true)), true);
    EXPECT_FALSE(slotBool(QVariant(QStringLiteral("maybe"))));
    EXPECT_EQ(slotText(QVariant(QStringLiteral("Arial"))), QStringLiteral("Arial"));
}

TEST(TwoListLayout, EqualHeightsWithMarginsAndRefusedValuesSkipped) {
    const TwoListLayout l = twoListLayout(9000, 6000, 120, 840, 120, 2295);
    ASSERT_TRUE(l.height1 && l.height2 && l.top2 && l.width1 && l.width2);
    EXPECT_DOUBLE_EQ(*l.height1, 2460);   // (6000 - 840 - 240) / 2
    EXPECT_DOUBLE_EQ(*l.height2, 2460);
    EXPECT_DOUBLE_EQ(*l.top2, 3420);      // 840 + 2460 + 120
    EXPECT_DOUBLE_EQ(*l.width1, 8760);    // 9000 - 240
    const TwoListLayout small = twoListLayout(200, 1000, 120, 840, 120, 2295);
    EXPECT_FALSE(small.height1);
    EXPECT_FALSE(small.width1);
    ASSERT_TRUE(small.top2);
    EXPECT_DOUBLE_EQ(*small.top2, 840 + 2295 + 120);
}
