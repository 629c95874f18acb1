#pragma once
// The number display patterns of the report cells and score boxes:
// "##0", "###0.0", "####0.0", "###0.00", "####0.00" and "00000.00".
// A pattern writes at least one digit before the point, as many digits
// before it as it has zeros there (padded with zeros), the decimals it
// shows (rounded to nearest, exact halves to even), no grouping, a point
// as separator and a minus sign before a negative value, also one that
// rounds to zero.
#include <QString>
#include <QStringView>

QString formatPattern(double value, QStringView pattern);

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
