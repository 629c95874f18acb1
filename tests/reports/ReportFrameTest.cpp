#include <gtest/gtest.h>

#include <cmath>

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

namespace {
// One list to sort two ways: as the texts the list shows (cell 0 a label,
// cell 1 the value in its display pattern) and as the values themselves.
struct Sorted {
    QString labels;          // the labels from the top
    QStringList cells;       // the sorted column's texts afterwards
};
Sorted sortTexts(const std::vector<std::pair<char, double>>& values, const char* shown, bool ascending,
                 const char* pad = "00000.00") {
    std::vector<QStringList> rows;
    for (const auto& [label, v] : values)
        rows.push_back({QString(QLatin1Char(label)), formatPattern(v, QString::fromLatin1(shown))});
    sortReportRows(rows, 2, 0, ascending ? 3 : 1, twoDecimals, QString::fromLatin1(pad));
    Sorted out;
    for (const QStringList& r : rows) {
        out.labels += r[0];
        out.cells << r[1];
    }
    return out;
}
Sorted sortValues(const std::vector<std::pair<char, double>>& values, const char* shown, bool ascending,
                  const char* pad = "00000.00") {
    ReportRows rows(2);
    for (const auto& [label, v] : values)
        rows.addRow().text(QString(QLatin1Char(label))).number(v, numberShape(shown));
    std::vector<int> order(values.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    sortReportRows(rows, order, 2, 0, ascending ? 3 : 1, twoDecimals, QString::fromLatin1(pad));
    Sorted out;
    for (int i : order) {
        out.labels += rows.text(size_t(i), 0);
        out.cells << rows.text(size_t(i), 1);
    }
    return out;
}
}  // namespace

TEST(ReportSort, NumericOrderByValueNegativesInTheirPlaceTiesKept) {
    struct Case {
        const char* what;
        std::vector<std::pair<char, double>> values;
        const char* shown;
        bool ascending;
        const char* want;
    } cases[] = {
        {"descending, negatives below zero by value",
         {{'a', 0.3}, {'b', -2.3}, {'c', -1}, {'d', 0}, {'e', -0.3}, {'f', 5}, {'g', -1.8}}, "###0.0", false,
         "fadecgb"},
        {"ascending, the reverse",
         {{'a', 0.3}, {'b', -2.3}, {'c', -1}, {'d', 0}, {'e', -0.3}, {'f', 5}, {'g', -1.8}}, "###0.0", true,
         "bgcedaf"},
        {"ties keep their order descending", {{'a', 2}, {'b', 1}, {'c', 2}, {'d', 1}, {'e', 2}}, "##0", false, "acebd"},
        {"ties keep their order ascending", {{'a', 2}, {'b', 1}, {'c', 2}, {'d', 1}, {'e', 2}}, "##0", true, "bdace"},
        // -0.004 shows "-0.00": its padded text is zero's, so it ties with 0.
        {"a negative shown as zero is zero", {{'a', -0.004}, {'b', 0}, {'c', 0.004}, {'d', -0.01}}, "###0.00", false,
         "abcd"},
        {"a negative shown as zero ascending", {{'a', -0.004}, {'b', 0}, {'c', 0.004}, {'d', -0.01}}, "###0.00", true,
         "dabc"},
        // The shown text counts: 2.5, 2.4 and 1.6 all show "2" (halves to even).
        {"values as shown", {{'a', 2.5}, {'b', 2.4}, {'c', 1.6}, {'d', 3.5}}, "##0", false, "dabc"},
        {"six integer digits sort by their text", {{'a', 123456}, {'b', 99999}, {'c', 100}}, "###0.00", false, "bac"},
        {"large negatives by value", {{'a', -123456}, {'b', -99999}, {'c', -5}, {'d', 7}}, "###0.00", false, "dcba"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sortTexts(c.values, c.shown, c.ascending).labels.toStdString(), c.want) << c.what;
        EXPECT_EQ(sortValues(c.values, c.shown, c.ascending).labels.toStdString(), c.want) << c.what << " (values)";
    }
    // The cells then show the key's pattern.
    EXPECT_EQ(sortValues({{'a', 2.5}, {'b', 3.5}}, "##0", false).cells, (QStringList{"4.00", "2.00"}));
}

TEST(ReportSort, TextColumnsIgnoreLetterCaseAndKeepTies) {
    auto rows = rowsOf({{"b"}, {"A"}, {"a"}, {"C"}});
    sortReportRows(rows, 1, 0, 1, twoDecimals);
    EXPECT_EQ(column(rows, 0), (QStringList{"A", "a", "b", "C"}));
    sortReportRows(rows, 1, 0, 0, twoDecimals);   // descending
    EXPECT_EQ(column(rows, 0), (QStringList{"C", "b", "A", "a"}));
}

// Texts sort as QString::compare without letter case orders them (the
// rule the lists have always sorted by), for folds that change a letter's
// code (Kelvin sign, long s, final sigma), letters outside the first plane
// (as surrogate pairs, and a lone surrogate), and every byte of the league
// files' code page.
TEST(ReportSort, TextsInTheOrderOfTheCaseInsensitiveCompare) {
    QStringList texts{"b", "B", "a", "\u00e4", "\u00c4", "\u00df", "ss", "SS", "\u00b5", "\u03bc", "\u039c",
                      "\u212a", "k", "K", "\u01c5", "\u01c6", "\u01c4", "\u03c2", "\u03c3", "\u03a3", "\u017f", "s",
                      "\u0130", "i", "I", "\u0131", "", "abc", "ab", "Abd", "\ufb00",
                      QString::fromUtf16(u"\U00010400"), QString::fromUtf16(u"\U00010428"), QString(QChar(0xD801)),
                      QString::fromUtf16(u"x\U00010400"), QString::fromUtf16(u"x\U00010428")};
    const auto rule = [](QStringList list, bool ascending) {
        std::stable_sort(list.begin(), list.end(), [ascending](const QString& a, const QString& b) {
            const int c = QString::compare(a, b, Qt::CaseInsensitive);
            return ascending ? c < 0 : c > 0;
        });
        return list;
    };
    for (bool ascending : {true, false}) {
        std::vector<QStringList> rows;
        for (const QString& t : texts) rows.push_back({t});
        sortReportRows(rows, 1, 0, ascending ? 1 : 0, twoDecimals);
        EXPECT_EQ(column(rows, 0), rule(texts, ascending)) << ascending;
    }
    // Code-page bytes as the player files hold them, and their texts.
    ReportRows bytes(1);
    QStringList shown;
    for (int b = 255; b >= 0; --b)
        for (const char second : {'\0', 'A', 'a'}) {
            const char pair[2] = {char(b), second};
            const int size = second ? 2 : 1;
            bytes.addRow().ansi(pair, size);
            shown << bytes.text(bytes.size() - 1, 0);
        }
    std::vector<int> order(bytes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    sortReportRows(bytes, order, 1, 0, 1, twoDecimals);
    QStringList sorted;
    for (int i : order) sorted << bytes.text(size_t(i), 0);
    EXPECT_EQ(sorted, rule(shown, true));
}

// Number cells keyed straight from their values give what their shown
// texts give, on values where rounding is close (halves, values stored
// just below a half, the edge of five integer digits, values that are no
// numbers), in every pattern, pad and direction.
TEST(ReportSort, ValuesSortAsTheirShownTexts) {
    const std::vector<double> awkward{0.125, 0.145, 1.005, 2.675, -0.005, -0.015, 99999.994, 99999.995,
                                      123456.5, -123456.5, 0.1 + 0.2, 1e-320, -1e-320, std::nan(""),
                                      HUGE_VAL, -HUGE_VAL, 1e15, 33.333333, 7, -7, 0.5, 1.5, 2.5, -2.5, 0};
    std::vector<std::pair<char, double>> values;
    for (size_t i = 0; i < awkward.size(); ++i) values.emplace_back(char('A' + i), awkward[i]);
    for (const char* shown : {"##0", "###0.0", "####0.00"})
        for (const char* pad : {"00000.00", "00000"})
            for (bool ascending : {false, true}) {
                const Sorted texts = sortTexts(values, shown, ascending, pad);
                const Sorted fromValues = sortValues(values, shown, ascending, pad);
                EXPECT_EQ(fromValues.labels, texts.labels) << shown << " " << pad << " " << ascending;
                EXPECT_EQ(fromValues.cells, texts.cells) << shown << " " << pad << " " << ascending;
            }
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
