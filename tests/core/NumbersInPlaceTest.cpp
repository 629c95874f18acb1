// The league files' numbers are written and read in place on bytes. The
// conversion they had through texts stays here as the reference: the bytes
// written and the values read must be the same as through it, on the
// awkward values (signs, halves, the ends of the single range, subnormals)
// and on a sweep of single-precision values.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/LeagueFiles.h"
#include "core/LeagueText.h"
#include "core/Numbers.h"
#include "support/Lcg.h"

namespace {

// ---- the conversion through texts, as it was ------------------------------------

namespace reference {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int scanNumber(const char* s, int size, int i, std::string& clean) {
    clean.clear();
    if (i < size && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') clean.push_back('-');
        ++i;
    }
    int digits = 0;
    while (i < size && isDigit(s[i])) { clean.push_back(s[i++]); ++digits; }
    if (i < size && s[i] == '.') {
        clean.push_back('.');
        ++i;
        while (i < size && isDigit(s[i])) { clean.push_back(s[i++]); ++digits; }
    }
    if (digits == 0) { clean.clear(); return -1; }
    if (i < size && (s[i] == 'E' || s[i] == 'e')) {
        int j = i + 1;
        std::string exp = "e";
        if (j < size && (s[j] == '+' || s[j] == '-')) {
            if (s[j] == '-') exp.push_back('-');
            ++j;
        }
        int expDigits = 0;
        while (j < size && isDigit(s[j])) { exp.push_back(s[j++]); ++expDigits; }
        if (expDigits > 0) { clean += exp; i = j; }
    }
    return i;
}

bool belowOne(const std::string& clean) {
    const size_t start = clean[0] == '-' ? 1 : 0;
    const size_t e = std::min(clean.find('e'), clean.size());
    const size_t point = std::min(clean.find('.'), e);
    long long power = 0;
    bool found = false;
    for (size_t k = start; k < e && !found; ++k) {
        if (k == point || clean[k] == '0') continue;
        found = true;
        power = k < point ? static_cast<long long>(point - k) - 1 : -static_cast<long long>(k - point);
    }
    if (!found) return true;
    long long exponent = 0;
    if (e < clean.size()) {
        size_t j = e + 1;
        const bool negative = j < clean.size() && clean[j] == '-';
        if (negative) ++j;
        for (; j < clean.size(); ++j)
            if (exponent < 1000000000) exponent = exponent * 10 + (clean[j] - '0');
        if (negative) exponent = -exponent;
    }
    return power + exponent < 0;
}

double parseClean(const std::string& clean) {
    double v = 0;
    const char* first = clean.data();
    auto res = std::from_chars(first, first + clean.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        if (belowOne(clean)) return 0.0;
        return clean[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    return v;
}

double leadingValue(const QByteArray& b) {
    const char* s = b.constData();
    const int size = static_cast<int>(b.size());
    int i = 0;
    while (i < size && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::string clean;
    if (scanNumber(s, size, i, clean) < 0) return 0.0;
    const double v = parseClean(clean);
    return v == 0.0 ? 0.0 : v;
}

std::optional<double> numberValue(QStringView text) {
    const QByteArray b = text.trimmed().toLatin1();
    if (b.isEmpty()) return std::nullopt;
    std::string clean;
    const int end = scanNumber(b.constData(), static_cast<int>(b.size()), 0, clean);
    if (end != b.size()) return std::nullopt;
    const double v = parseClean(clean);
    if (!std::isfinite(v)) return std::nullopt;
    return v == 0.0 ? 0.0 : v;
}

// What a reader's number value gave: a plain integer, an empty value as 0,
// or the number the value's text holds.
std::optional<double> readNumber(const QByteArray& value) {
    const QString s = QString::fromLatin1(value);
    if (s.trimmed().isEmpty()) return 0.0;
    return reference::numberValue(s);
}

QString formatNumber(double v, int significant) {
    if (!std::isfinite(v) || v == 0.0) return QStringLiteral("0");
    if (significant < 1) significant = 1;
    if (significant > 17) significant = 17;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1);
    std::string sci(buf, res.ptr);
    bool negative = false;
    size_t pos = 0;
    if (sci[0] == '-') { negative = true; pos = 1; }
    const size_t e = sci.find('e');
    std::string digits;
    for (size_t k = pos; k < e; ++k) if (sci[k] != '.') digits.push_back(sci[k]);
    int exponent = std::stoi(sci.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out;
    if (negative) out.push_back('-');
    const int intDigits = exponent + 1;
    if (intDigits <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-intDigits), '0');
        out += digits;
    } else if (static_cast<size_t>(intDigits) >= digits.size()) {
        out += digits;
        out.append(static_cast<size_t>(intDigits) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<size_t>(intDigits));
        out.push_back('.');
        out += digits.substr(static_cast<size_t>(intDigits));
    }
    return QString::fromLatin1(out.data(), static_cast<int>(out.size()));
}

}  // namespace reference

// ---- helpers -------------------------------------------------------------------

bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The one value a writer's line holds, read back by the reader.
std::optional<double> readBack(const QByteArray& line) {
    LeagueTextReader r(line);
    double v = 0;
    if (!r.number(v)) return std::nullopt;
    return v;
}

QByteArray singleLine(float f) {
    LeagueTextWriter w;
    w.single(f);
    return w.bytes();
}

const float kSubnormal = std::numeric_limits<float>::denorm_min();

// The awkward singles: zeros of both signs, halves, the largest and
// smallest values of the range, subnormals, ties at the seventh digit,
// values that need all seven digits and values that need more.
const float kAwkwardSingles[] = {
    0.0f, -0.0f, 0.5f, -0.5f, 1.5f, -1.5f, 2.5f, 12.5f, -12.5f, 0.25f, 0.125f, -0.0625f, 0.1f, -0.1f, 0.3f,
    1.0f / 3.0f, -2.0f / 3.0f, 2.675f, 6.35f, 1234.567f, -1234.567f, 9999999.0f, 10000000.0f, 12345678.0f,
    16777216.0f, 16777218.0f, 123456.25f, 123456.75f, 1234567.5f, 0.00001f, 3.0e-5f, 1.5e-8f, 1e-10f,
    32767.0f, -32768.0f, 32767.5f, 65504.0f, 1e20f, -1e30f, FLT_MAX, -FLT_MAX, FLT_MIN, -FLT_MIN, kSubnormal,
    -kSubnormal, 2 * kSubnormal, 1e-40f, -3e-39f, FLT_MIN / 2, FLT_MIN - kSubnormal, FLT_EPSILON, 1.0f + FLT_EPSILON,
};

}  // namespace

// Every awkward single is written as the text conversion wrote it, one value
// on its line, and reads back to the value the text conversion read.
TEST(NumbersInPlace, SinglesAreWrittenAndReadAsThroughTexts) {
    for (float f : kAwkwardSingles) {
        const QByteArray want = reference::formatNumber(f, 7).toLatin1();
        EXPECT_EQ(singleLine(f), want + "\r\n") << f;
        EXPECT_EQ(formatSingle(f).toLatin1(), want) << f;
        const auto back = readBack(want);
        const auto old = reference::readNumber(want);
        ASSERT_TRUE(back && old) << want.constData();
        EXPECT_TRUE(same(*back, *old)) << want.constData() << ": " << *back << " against " << *old;
    }
}

// Doubles at other precisions, as the setup and scoring files write their
// numbers: the ends of the double range, its subnormals, and values whose
// rounding to fewer digits carries into a new digit.
TEST(NumbersInPlace, DoublesAtEveryPrecisionAreWrittenAsThroughTexts) {
    const double values[] = {
        0.0, -0.0, 0.5, -2.5, 0.1, 1.0 / 3.0, 2.675, 9.95, 99.5, 999999.5, 0.00049999, 123456789.0, 1e15, 1e16,
        1e22, 1e23, -1e-22, 1.5e-8, DBL_MAX, -DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(), 4.9406564584124654e-320, 0.30000000000000004, 9007199254740993.0,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
    };
    for (double v : values)
        for (int significant : {0, 1, 2, 6, 7, 8, 15, 16, 17, 18}) {
            char out[kMaxNumberText];
            const int n = writeNumber(out, v, significant);
            ASSERT_LE(n, kMaxNumberText);
            EXPECT_EQ(QByteArray(out, n), reference::formatNumber(v, significant).toLatin1()) << v << " at " << significant;
        }
}

// A sweep over the singles: every exponent, random bits, and the decimals
// of few digits that points and units take (quarters, tenths, hundredths).
TEST(NumbersInPlace, ASweepOfSinglesMatchesTheTextConversion) {
    Lcg g(2024);
    std::vector<float> sweep;
    for (int i = 0; i < 60000; ++i) {
        const uint32_t bits = (g.next() << 1) ^ g.next();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f)) sweep.push_back(f);
    }
    for (int k = -4000; k <= 4000; ++k) {
        sweep.push_back(static_cast<float>(k) / 4);
        sweep.push_back(static_cast<float>(k) / 10);
        sweep.push_back(static_cast<float>(k) / 100);
        sweep.push_back(static_cast<float>(k) * 1250.5f);
    }
    int mismatches = 0;
    for (float f : sweep) {
        const QByteArray want = reference::formatNumber(f, 7).toLatin1();
        const QByteArray got = singleLine(f);
        const auto back = readBack(want);
        const auto old = reference::readNumber(want);
        const bool ok = got == want + "\r\n" && back && old && same(*back, *old);
        if (!ok && ++mismatches <= 5) {
            uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            ADD_FAILURE() << "bits " << std::hex << bits << ": wrote " << got.constData() << " for " << want.constData();
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Texts as files hold them, also ones no writer writes: each is read to the
// value the text conversion gave, by the reader and by the two conversions.
TEST(NumbersInPlace, TextsAreReadAsThroughTexts) {
    const char* texts[] = {
        "", " ", "\t", "0", "-0", "+0", "-0.0", "00", "7", " 42 ", "007", "+3", "-3", ".5", "-.5", "+.5", "5.", ".", "-",
        "1e3", "1E3", "1e+3", "1e-3", "1e", "1e+", "2.5E1x", "12abc", "abc", "1,5", "5 6", "1.2.3", "0x10", "inf", "nan",
        "0.5", "1.5", "2.5", "-2.5", "32767.5", "-32768.5", "0.1", "0.3", "0.3333333", "2.675", "123456789012345",
        "1234567890123456", "12345678901234567890123", "9007199254740993", "1e22", "1e23", "1e-22", "1e-23",
        "3.4028235E38", "3.4028236E38", "340282350000000000000000000000000000000", "1.175494E-38",
        "0.00000000000000000000000000000000000001175494", "1.401298E-45", "1E-45", "7E-46", "1.7976931348623157e308",
        "1e309", "-1e400", "1e99999999999", "4.9e-324", "2e-324", "1e-400", "2.2250738585072014e-308",
        "0.00000000000000000000000000000000001e30", "1.000000000000000000000000000001", "123.456e-2", "\x85" "5\xA0",
        "\xA0", "\x0b" "1\x0c",
    };
    for (const char* text : texts) {
        const QByteArray bytes(text);
        EXPECT_TRUE(same(leadingValue(bytes), reference::leadingValue(bytes))) << '"' << text << '"';
        const QString latin = QString::fromLatin1(bytes);
        const auto now = numberValue(latin);
        const auto then = reference::numberValue(latin);
        ASSERT_EQ(now.has_value(), then.has_value()) << '"' << text << '"';
        if (now) {
            EXPECT_TRUE(same(*now, *then)) << '"' << text << '"';
        }
        if (bytes.contains(',')) continue;   // a comma ends the reader's value
        const auto read = readBack(bytes + "\r\n");
        const auto old = reference::readNumber(bytes);
        ASSERT_EQ(read.has_value(), old.has_value()) << '"' << text << '"';
        if (read) {
            EXPECT_TRUE(same(*read, *old)) << '"' << text << '"';
        }
    }
}

// The history file of awkward values is the text of their old conversions,
// line by line, and reads back to the same singles.
TEST(NumbersInPlace, TheHistoryFileOfAwkwardValuesIsTheOldText) {
    std::vector<TeamHistory> teams(2);
    QByteArray want;
    size_t k = 0;
    const size_t count = std::size(kAwkwardSingles);
    for (TeamHistory& h : teams)
        for (int w = 0; w < 3; ++w) {
            const auto next = [&] { return kAwkwardSingles[k++ % count]; };
            for (int p = 0; p < kUsedPlays; ++p) {
                h.OffPlayFP[w][p] = next();
                h.DefPlayFP[w][p] = next();
                want += reference::formatNumber(h.OffPlayFP[w][p], 7).toLatin1() + "\r\n";
                want += reference::formatNumber(h.DefPlayFP[w][p], 7).toLatin1() + "\r\n";
            }
            h.OffUnits[w] = next();
            h.DefUnits[w] = next();
            want += reference::formatNumber(h.OffUnits[w], 7).toLatin1() + "\r\n";
            want += reference::formatNumber(h.DefUnits[w], 7).toLatin1() + "\r\n";
        }
    const QByteArray file = formatHistoryFile(teams, 3);
    EXPECT_EQ(file, want);
    const auto back = parseHistoryFile(file, 2, 3);
    ASSERT_TRUE(back);
    for (size_t t = 0; t < 2; ++t)
        for (int w = 0; w < 3; ++w) {
            // a value written with seven digits reads back as the nearest single to that text
            const auto expect = [](float f) {
                return static_cast<float>(*reference::numberValue(reference::formatNumber(f, 7)));
            };
            for (int p = 0; p < kUsedPlays; ++p) {
                EXPECT_EQ((*back)[t].OffPlayFP[w][p], expect(teams[t].OffPlayFP[w][p]));
                EXPECT_EQ((*back)[t].DefPlayFP[w][p], expect(teams[t].DefPlayFP[w][p]));
            }
            EXPECT_EQ((*back)[t].OffUnits[w], expect(teams[t].OffUnits[w]));
        }
}
