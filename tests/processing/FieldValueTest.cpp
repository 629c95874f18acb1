#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "core/Numbers.h"
#include "processing/FieldValue.h"

namespace {

// Same double, bit for bit (so 0 and -0 differ, and infinities compare).
bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// The import reads its numbers in place on the line's bytes; it must give
// what the text conversion of the league files gives for every field, and
// the rounding to 16 bits (halves to even) must see the same values.
TEST(FieldValue, AgreesWithTheTextConversion) {
    const char* inputs[] = {
        "", " ", "   ", "\t7", "0", "00", "-0", "+0", "-0.0", "7", "  42", "42  ", "007", "12abc", "abc", "-", "+", ".",
        "-.", "+.5", "-.5", ".5", "5.", "0.05", "10.05", "-3", "+3", "--3", "+-3", "-+3", " - 3", "1,5", "2,5e3",
        "1e3", "1E3", "1e+3", "1e-3", "1e", "1e+", "1E-", "1ex", "2.5E1x", "-2.5e-1", ".e5", "0e5", "1e0",
        "0.5", "1.5", "2.5", "3.5", "-0.5", "-1.5", "-2.5", "32767", "32767.5", "32766.5", "-32768", "-32768.5",
        "-32767.5", "6.1", "6.2", "0.1", "0.3", "123456789012345", "1234567890123456", "12345678901234567890123",
        "0.000000000000000000000000123", "9007199254740993", "1e22", "1e23", "1e-22", "1e-23", "3.4028234E38",
        "3.4028236E38", "1E39", "-1E39", "1.7976931348623157e308", "1e308", "1e309", "-1e400", "1e99999999999",
        "4.9e-324", "2.2250738585072014e-308", "00000000000000000000001", "0.00000000000000000000000000000000001e30",
        "1.000000000000000000000000000001", "99999999999999999999999999999999999999", "123.456e-2", "5 6", "1.2.3",
        "1..2", "1e5e5", "0x10", "inf", "nan", "-inf", "Infinity",
    };
    for (const char* text : inputs) {
        const int n = static_cast<int>(std::strlen(text));
        const double want = leadingValue(text, n);
        const double got = fieldValue(text, n);
        EXPECT_TRUE(same(got, want)) << '"' << text << "\": " << got << " against " << want;
        EXPECT_TRUE(same(quickFieldValue(text, n), want)) << '"' << text << "\" (quick path)";
        EXPECT_EQ(toInt16(got), toInt16(want)) << text;
    }
}

// Only the field's bytes count: a field cut from a longer line ends where
// its length ends.
TEST(FieldValue, ReadsOnlyTheFieldsBytes) {
    const char line[] = "  12345e2";
    EXPECT_EQ(fieldValue(line, 4), 12);
    EXPECT_EQ(fieldValue(line, 7), 12345);
    EXPECT_EQ(fieldValue(line, 8), 12345);   // "12345e" has no complete exponent
    EXPECT_EQ(fieldValue(line, 9), 1234500);
    EXPECT_EQ(fieldValue(line, 0), 0);
}

// Out of the double range: an overflow keeps its sign and is infinite (the
// import then skips the line); an underflow is 0.
TEST(FieldValue, OverflowAndUnderflow) {
    struct Case { const char* text; double want; } cases[] = {
        {"1E400", HUGE_VAL}, {"-1E400", -HUGE_VAL}, {"1E-400", 0}, {"-1E-400", 0}, {"0.0000001E-399", 0},
        {"100000E-330", 0}, {"1E-320", 1e-320}, {"1000E306", HUGE_VAL}, {"1000E305", 1e308},
    };
    for (const auto& c : cases) {
        const double got = fieldValue(c.text, static_cast<int>(std::strlen(c.text)));
        EXPECT_TRUE(same(got, c.want)) << c.text << ": " << got;
    }
}
