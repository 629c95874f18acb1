#pragma once
// The number display patterns of the report cells and score boxes:
// "##0", "###0.0", "####0.0", "###0.00", "####0.00" and "00000.00".
// A pattern writes at least one digit before the point, as many digits
// before it as it has zeros there (padded with zeros), the decimals it
// shows (rounded to nearest, exact halves to even), no grouping, a point
// as separator and a minus sign before a negative value, also one that
// rounds to zero.
#include <cstdint>
#include <string_view>

#include <QString>
#include <QStringView>

// What a pattern fixes: the least number of digits before the point and
// the number of decimals. "#" adds no digit of its own, so "###0.00" and
// "####0.00" have one shape.
struct NumberShape {
    uint8_t minDigits = 1;
    uint8_t decimals = 0;
    bool operator==(const NumberShape& o) const { return minDigits == o.minDigits && decimals == o.decimals; }
    bool operator!=(const NumberShape& o) const { return !(*this == o); }
};

// The shape of a pattern: its zeros before the point (at least one), and
// every character after the point a decimal (at most 255 of each).
template <class Char>
constexpr NumberShape numberShapeOf(std::basic_string_view<Char> pattern) {
    size_t point = pattern.size();
    for (size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == Char('.')) {
            point = i;
            break;
        }
    size_t zeros = 0;
    for (size_t i = 0; i < point; ++i)
        if (pattern[i] == Char('0')) ++zeros;
    const size_t decimals = point < pattern.size() ? pattern.size() - point - 1 : 0;
    NumberShape s;
    s.minDigits = uint8_t(zeros < 1 ? 1 : zeros > 255 ? 255 : zeros);
    s.decimals = uint8_t(decimals > 255 ? 255 : decimals);
    return s;
}
constexpr NumberShape numberShape(const char* pattern) { return numberShapeOf(std::string_view(pattern)); }
NumberShape numberShape(QStringView pattern);

QString formatPattern(double value, QStringView pattern);
QString formatShape(double value, NumberShape shape);

// The patterns by name, so callers need not spell them.
namespace Pattern {
inline constexpr const char* Whole = "##0";
inline constexpr const char* OneDecimal = "###0.0";
inline constexpr const char* OneDecimalWide = "####0.0";
inline constexpr const char* TwoDecimals = "###0.00";
inline constexpr const char* TwoDecimalsWide = "####0.00";
inline constexpr const char* SortPadded = "00000.00";
}  // namespace Pattern

// The padded form a numeric sort compares: "00000.00" (or the given
// pattern) of the text's leading number (0 when it has none, so an empty
// cell counts as 0).
QString sortPaddedText(QStringView cellText, QStringView padPattern = u"00000.00");
QString sortPaddedText(QStringView cellText, NumberShape pad);
