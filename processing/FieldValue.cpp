#include "processing/FieldValue.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Powers of ten that a double holds exactly.
constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

double fieldValue(const char* s, int size) {
    int i = 0;
    while (i < size && (s[i] == ' ' || s[i] == '\t')) ++i;
    const bool negative = i < size && s[i] == '-';
    if (i < size && (s[i] == '+' || s[i] == '-')) ++i;
    const int from = i;   // the digits, without the sign

    // The common field: a few digits and nothing that could go on the number.
    {
        int j = i;
        uint32_t whole = 0;
        while (j < size && j - i < 9 && isDigit(s[j])) whole = whole * 10 + static_cast<uint32_t>(s[j++] - '0');
        if (j > i && (j == size || (s[j] != '.' && s[j] != 'E' && s[j] != 'e' && !isDigit(s[j])))) {
            if (whole == 0) return 0.0;
            return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
        }
    }

    // Mantissa digits from the first that is not 0: up to 19 significant
    // ones gathered as an integer; `scale` is the decimal exponent they
    // carry, `magnitude` the number's order (digits before the point, or
    // minus the zeros after it).
    uint64_t mantissa = 0;
    int significant = 0, scale = 0, magnitude = 0, digits = 0;
    while (i < size && s[i] == '0') ++i, ++digits;
    while (i < size && isDigit(s[i])) {
        if (significant < 19) mantissa = mantissa * 10 + static_cast<uint64_t>(s[i] - '0'), ++significant;
        else ++scale;
        ++i, ++digits, ++magnitude;
    }
    if (i < size && s[i] == '.') {
        ++i;
        if (significant == 0)
            while (i < size && s[i] == '0') ++i, ++digits, --scale, --magnitude;
        while (i < size && isDigit(s[i])) {
            if (significant < 19) mantissa = mantissa * 10 + static_cast<uint64_t>(s[i] - '0'), ++significant, --scale;
            ++i, ++digits;
        }
    }
    const bool seenNonZero = significant > 0;
    if (digits == 0) return 0.0;
    // An exponent counts only when it has a digit.
    int exponent = 0;
    if (i < size && (s[i] == 'E' || s[i] == 'e')) {
        int j = i + 1;
        bool expNegative = false;
        if (j < size && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j < size && isDigit(s[j])) {
            while (j < size && isDigit(s[j])) {
                if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
                ++j;
            }
            if (expNegative) exponent = -exponent;
            i = j;
        }
    }
    if (!seenNonZero) return 0.0;

    // Exact and correctly rounded in one step: the digits fit 53 bits and
    // the power of ten is exact.
    const int power = scale + exponent;
    if (significant <= 15 && power >= -22 && power <= 22) {
        const double m = static_cast<double>(mantissa);
        const double v = power >= 0 ? m * kExact[power] : m / kExact[-power];
        return negative ? -v : v;
    }
    // Everything else the standard library rounds.
    double v = 0;
    const char* first = negative ? s + from - 1 : s + from;
    const auto res = std::from_chars(first, s + i, v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        if (magnitude + exponent > 0) return negative ? -HUGE_VAL : HUGE_VAL;
        return 0.0;
    }
    return v == 0.0 ? 0.0 : v;
}
