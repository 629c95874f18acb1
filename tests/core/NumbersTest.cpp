#include <cmath>

#include <gtest/gtest.h>

#include "core/Numbers.h"

TEST(Numbers, LeadingValue) {
    struct Case { const char* text; double want; } cases[] = {
        {"  12abc", 12}, {".5", 0.5}, {"1,5", 1}, {"abc", 0}, {"", 0}, {"-2.5E1x", -25},
        {"  2.5 pts", 2.5}, {"+7", 7}, {"1E", 1}, {"1e+", 1}, {"3D2", 3}, {"-.25", -0.25},
        {"00042", 42}, {" - 5", 0}, {"\t9", 9}, {"12 34", 12},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingValue(QString::fromLatin1(c.text)), c.want) << c.text;
}

TEST(Numbers, NumberValueIsStrict) {
    struct Case { const char* text; bool ok; double want; } cases[] = {
        {"12", true, 12}, {"  -3.25 ", true, -3.25}, {".5", true, 0.5}, {"1E3", true, 1000},
        {"+2", true, 2}, {"2.5e-1", true, 0.25}, {"", false, 0}, {"   ", false, 0}, {"abc", false, 0},
        {"12abc", false, 0}, {"1,5", false, 0}, {"inf", false, 0}, {"nan", false, 0}, {"1e", false, 0},
        {".", false, 0}, {"-", false, 0},
    };
    for (const auto& c : cases) {
        auto v = numberValue(QString::fromLatin1(c.text));
        EXPECT_EQ(v.has_value(), c.ok) << c.text;
        if (v && c.ok) {
            EXPECT_DOUBLE_EQ(*v, c.want) << c.text;
        }
    }
}

// A number too small for a double is 0; only one too large is an infinity
// (which the strict reading refuses).
TEST(Numbers, UnderflowIsZeroOverflowIsInfinite) {
    struct Case { const char* text; double leading; bool strictOk; } cases[] = {
        {"1E-400", 0, true},       {"-1e-400", 0, true},        {"0.0001e-320", 0, true},
        {"123456e-420", 0, true},  {"0e-99999", 0, true},       {"1E400", HUGE_VAL, false},
        {"-1e400", -HUGE_VAL, false}, {"0.001e312", HUGE_VAL, false}, {"99999e-100000000000", 0, true},
        {"1e99999999999999", HUGE_VAL, false},
    };
    for (const auto& c : cases) {
        const double v = leadingValue(QString::fromLatin1(c.text));
        EXPECT_EQ(v, c.leading) << c.text;
        EXPECT_FALSE(std::signbit(v) && v == 0) << c.text << ": negative zero";
        const auto strict = numberValue(QString::fromLatin1(c.text));
        EXPECT_EQ(strict.has_value(), c.strictOk) << c.text;
        if (strict && c.strictOk) {
            EXPECT_EQ(*strict, 0) << c.text;
        }
    }
    EXPECT_EQ(leadingValue(QByteArray("  1E-400 runs")), 0);
}

TEST(Numbers, RoundingIsHalfToEven) {
    struct Case { double v; double want; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.v), c.want) << c.v;
}

TEST(Numbers, Int16Range) {
    EXPECT_EQ(toInt16(32767.4), std::optional<int16_t>(32767));
    EXPECT_EQ(toInt16(-32768.5), std::optional<int16_t>(-32768));  // half to even stays in range
    EXPECT_FALSE(toInt16(32767.5).has_value());                     // rounds to 32768
    EXPECT_FALSE(toInt16(-32769).has_value());
    EXPECT_FALSE(toInt16(NAN).has_value());
    EXPECT_EQ(toInt16(6.5), std::optional<int16_t>(6));
}

TEST(Numbers, FormatPlainDecimal) {
    struct Case { double v; int sig; const char* want; } cases[] = {
        {0, 7, "0"}, {0.5, 7, "0.5"}, {-3, 7, "-3"}, {13.5, 7, "13.5"}, {1e7, 7, "10000000"},
        {1.5e-8, 7, "0.000000015"}, {double(0.1f), 7, "0.1"}, {double(1234567.8f), 7, "1234568"},
        {double(2.675f), 7, "2.675"}, {-0.0625, 7, "-0.0625"}, {123456789.0, 15, "123456789"},
        {double(1.0f / 3.0f), 7, "0.3333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.v, c.sig), QString::fromLatin1(c.want)) << c.v;
}

// A float of at most seven significant digits survives the trip through the text.
TEST(Numbers, ShortFloatsReadBackExactly) {
    for (float f : {0.1f, 6.35f, -1234.567f, 3.0e-5f, 9999999.0f, 0.3333333f}) {
        auto v = numberValue(formatSingle(f));
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(static_cast<float>(*v), f) << formatSingle(f).toStdString();
    }
}
