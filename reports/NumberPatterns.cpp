#include "reports/NumberPatterns.h"

#include <charconv>
#include <cmath>

#include "core/Numbers.h"

NumberShape numberShape(QStringView pattern) {
    return numberShapeOf(std::u16string_view(pattern.utf16(), size_t(pattern.size())));
}

QString formatShape(double value, NumberShape shape) {
    if (!std::isfinite(value)) value = 0;
    // to_chars gives the correctly rounded decimal form of the exact binary
    // value, ties to even, in no locale.
    char digits[400];
    const auto res = std::to_chars(digits, digits + sizeof digits, std::fabs(value), std::chars_format::fixed,
                                   int(shape.decimals));
    int length = res.ec == std::errc() ? int(res.ptr - digits) : 0;
    if (length == 0) {
        digits[0] = '0';
        length = 1;
    }
    int intLength = 0;
    while (intLength < length && digits[intLength] != '.') ++intLength;
    const int zeros = intLength < shape.minDigits ? shape.minDigits - intLength : 0;

    // A negative value keeps its sign even when it rounds to zero ("-0",
    // "-0.00"); zero itself, negative zero included, has none.
    const bool sign = value < 0;
    QString out(qsizetype(sign) + zeros + length, Qt::Uninitialized);
    QChar* at = out.data();
    if (sign) *at++ = QLatin1Char('-');
    for (int i = 0; i < zeros; ++i) *at++ = QLatin1Char('0');
    for (int i = 0; i < length; ++i) *at++ = QLatin1Char(digits[i]);
    return out;
}

QString formatPattern(double value, QStringView pattern) { return formatShape(value, numberShape(pattern)); }

QString sortPaddedText(QStringView cellText, QStringView padPattern) {
    return sortPaddedText(cellText, numberShape(padPattern));
}

QString sortPaddedText(QStringView cellText, NumberShape pad) { return formatShape(leadingValue(cellText), pad); }
