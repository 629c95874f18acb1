#include "core/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Powers of ten that a double holds exactly.
constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr uint64_t kTens[] = {1ull,
                              10ull,
                              100ull,
                              1000ull,
                              10000ull,
                              100000ull,
                              1000000ull,
                              10000000ull,
                              100000000ull,
                              1000000000ull,
                              10000000000ull,
                              100000000000ull,
                              1000000000000ull,
                              10000000000000ull,
                              100000000000000ull,
                              1000000000000000ull};

// One number as it stands in a text from s[i]: an optional sign, digits
// with an optional point, an optional complete exponent.
struct Scanned {
    int end = -1;             // past the number; -1 when it has no digit
    int from = 0;             // its first byte without a plus sign
    bool negative = false;
    uint64_t mantissa = 0;    // up to 19 significant digits from the first that is not 0
    int significant = 0;
    int scale = 0;            // the decimal exponent the mantissa carries
    int magnitude = 0;        // digits before the point, or minus the zeros after it
    int exponent = 0;
};

Scanned scanNumber(const char* s, int size, int i) {
    Scanned n;
    n.negative = i < size && s[i] == '-';
    n.from = i < size && s[i] == '+' ? i + 1 : i;
    if (i < size && (s[i] == '+' || s[i] == '-')) ++i;
    int digits = 0;
    while (i < size && s[i] == '0') ++i, ++digits;
    while (i < size && isDigit(s[i])) {
        if (n.significant < 19) n.mantissa = n.mantissa * 10 + static_cast<uint64_t>(s[i] - '0'), ++n.significant;
        else ++n.scale;
        ++i, ++digits, ++n.magnitude;
    }
    if (i < size && s[i] == '.') {
        ++i;
        if (n.significant == 0)
            while (i < size && s[i] == '0') ++i, ++digits, --n.scale, --n.magnitude;
        while (i < size && isDigit(s[i])) {
            if (n.significant < 19)
                n.mantissa = n.mantissa * 10 + static_cast<uint64_t>(s[i] - '0'), ++n.significant, --n.scale;
            ++i, ++digits;
        }
    }
    if (digits == 0) return n;
    // An exponent counts only when it has a digit.
    if (i < size && (s[i] == 'E' || s[i] == 'e')) {
        int j = i + 1;
        bool expNegative = false;
        if (j < size && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j < size && isDigit(s[j])) {
            while (j < size && isDigit(s[j])) {
                if (n.exponent < 100000) n.exponent = n.exponent * 10 + (s[j] - '0');
                ++j;
            }
            if (expNegative) n.exponent = -n.exponent;
            i = j;
        }
    }
    n.end = i;
    return n;
}

// The double nearest to a scanned number; never a negative zero.
double valueOf(const Scanned& n, const char* s) {
    if (n.significant == 0) return 0.0;
    // Exact and correctly rounded in one step: the digits fit 53 bits and
    // the power of ten is exact.
    const int power = n.scale + n.exponent;
    if (n.significant <= 15 && power >= -22 && power <= 22) {
        const double m = static_cast<double>(n.mantissa);
        const double v = power >= 0 ? m * kExact[power] : m / kExact[-power];
        return n.negative ? -v : v;
    }
    // Everything else the standard library rounds.
    double v = 0;
    const auto res = std::from_chars(s + n.from, s + n.end, v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // too large for a double is an infinity; too small is 0
        if (n.magnitude + n.exponent > 0) return n.negative ? -HUGE_VAL : HUGE_VAL;
        return 0.0;
    }
    return v == 0.0 ? 0.0 : v;
}


}  // namespace

double leadingValue(const char* s, int size) {
    int i = 0;
    while (i < size && (s[i] == ' ' || s[i] == '\t')) ++i;
    const Scanned n = scanNumber(s, size, i);
    return n.end < 0 ? 0.0 : valueOf(n, s);
}

double leadingValue(QStringView text) {
    const QByteArray b = text.toLatin1();
    return leadingValue(b.constData(), b.size());
}

std::optional<double> numberValue(const char* s, int size) {
    int begin = 0, end = size;
    while (begin < end && isTrimmedSpace(s[begin])) ++begin;
    while (end > begin && isTrimmedSpace(s[end - 1])) --end;
    if (begin == end) return std::nullopt;
    const Scanned n = scanNumber(s, end, begin);
    if (n.end != end) return std::nullopt;
    const double v = valueOf(n, s);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> numberValue(QStringView text) {
    const QByteArray b = text.toLatin1();
    return numberValue(b.constData(), b.size());
}

double roundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    return std::nearbyint(v);  // the default rounding mode is to nearest, ties to even
}

std::optional<int16_t> toInt16(double v) {
    const double r = roundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<float> toSingle(double v) {
    // the largest single plus half its last place: from there on a value
    // rounds to infinity
    constexpr double kSingleOverflow = 0x1.ffffffp127;
    if (!(std::fabs(v) < kSingleOverflow)) return std::nullopt;
    return static_cast<float>(v);
}

int writeNumber(char* out, double v, int significant) {
    if (!std::isfinite(v) || v == 0.0) {
        out[0] = '0';
        return 1;
    }
    if (significant < 1) significant = 1;
    if (significant > 17) significant = 17;
    char* p = out;
    if (v < 0) *p++ = '-';
    const double a = std::fabs(v);

    // A value that is a decimal of at most `significant` digits is written
    // as those digits: rounding to that many digits keeps it as it is.
    // (Where the scaling rounds, the value lies so close to that decimal
    // that the rounding gives the decimal all the same.)
    if (significant <= 15) {
        const double limit = kExact[significant];
        for (int d = 0; d <= 15; ++d) {
            const double scaled = a * kExact[d];
            if (scaled >= limit) break;
            if (scaled != std::floor(scaled)) continue;
            auto n = static_cast<uint64_t>(scaled);
            // a scaling that rounded can land on a multiple of ten
            while (d > 0 && n % 10 == 0) n /= 10, --d;
            p = std::to_chars(p, p + 20, n / kTens[d]).ptr;
            if (d > 0) {
                *p++ = '.';
                uint64_t fraction = n % kTens[d];
                for (int k = d - 1; k >= 0; --k) {
                    p[k] = static_cast<char>('0' + fraction % 10);
                    fraction /= 10;
                }
                p += d;
            }
            return static_cast<int>(p - out);
        }
    }

    // Otherwise the digits rounded by the standard library, laid out plainly.
    char sci[40];   // like "1.234500e+03"
    const auto res = std::to_chars(sci, sci + sizeof sci, a, std::chars_format::scientific, significant - 1);
    const char* e = static_cast<const char*>(std::memchr(sci, 'e', static_cast<size_t>(res.ptr - sci)));
    char digits[20];
    int count = 0;
    for (const char* q = sci; q < e; ++q)
        if (*q != '.') digits[count++] = *q;
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), res.ptr, exponent);
    while (count > 1 && digits[count - 1] == '0') --count;
    const int intDigits = exponent + 1;   // digits before the point
    if (intDigits <= 0) {
        *p++ = '0';
        *p++ = '.';
        std::memset(p, '0', static_cast<size_t>(-intDigits));
        p += -intDigits;
        std::memcpy(p, digits, static_cast<size_t>(count));
        p += count;
    } else if (intDigits >= count) {
        std::memcpy(p, digits, static_cast<size_t>(count));
        p += count;
        std::memset(p, '0', static_cast<size_t>(intDigits - count));
        p += intDigits - count;
    } else {
        std::memcpy(p, digits, static_cast<size_t>(intDigits));
        p += intDigits;
        *p++ = '.';
        std::memcpy(p, digits + intDigits, static_cast<size_t>(count - intDigits));
        p += count - intDigits;
    }
    return static_cast<int>(p - out);
}

QString formatNumber(double v, int significant) {
    char buf[kMaxNumberText];
    return QString::fromLatin1(buf, writeNumber(buf, v, significant));
}

bool isTrimmedSpace(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u == ' ' || (u >= '\t' && u <= '\r') || u == 0x85 || u == 0xA0;
}
