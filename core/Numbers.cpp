#include "core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Scans an optional sign, digits with an optional point and an optional
// complete exponent starting at s[i]. Returns the end of the number in the
// text and fills `clean` with a form std::from_chars reads (no '+', 'E').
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

// True when the number in `clean` lies below 1 in size: the power of ten of
// its first non-zero digit, with the exponent, is negative. Decides whether
// a number too far out for a double is an underflow or an overflow.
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
    if (!found) return true;   // all zeros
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
        // too small for a double is 0; too large is an infinity
        if (belowOne(clean)) return 0.0;
        return clean[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    return v;
}

QByteArray latin(QStringView text) { return text.toLatin1(); }

}  // namespace

double leadingValue(const char* s, int size) {
    int i = 0;
    while (i < size && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::string clean;
    if (scanNumber(s, size, i, clean) < 0) return 0.0;
    const double v = parseClean(clean);
    return v == 0.0 ? 0.0 : v;  // no negative zero
}

double leadingValue(QStringView text) {
    const QByteArray b = latin(text);
    return leadingValue(b.constData(), b.size());
}

std::optional<double> numberValue(QStringView text) {
    const QByteArray b = latin(text.trimmed());
    if (b.isEmpty()) return std::nullopt;
    std::string clean;
    const int end = scanNumber(b.constData(), b.size(), 0, clean);
    if (end != b.size()) return std::nullopt;
    const double v = parseClean(clean);
    if (!std::isfinite(v)) return std::nullopt;
    return v == 0.0 ? 0.0 : v;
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

QString formatNumber(double v, int significant) {
    if (!std::isfinite(v) || v == 0.0) return QStringLiteral("0");
    if (significant < 1) significant = 1;
    if (significant > 17) significant = 17;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1);
    std::string sci(buf, res.ptr);
    // sci is like "-1.234500e+03"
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
    const int intDigits = exponent + 1;  // digits before the point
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
