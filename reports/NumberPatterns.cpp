#include "reports/NumberPatterns.h"

#include <charconv>
#include <cmath>

#include "core/Numbers.h"

QString formatPattern(double value, QStringView pattern) {
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? pattern : pattern.left(point);
    const int decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
    int minDigits = int(whole.count(QLatin1Char('0')));
    if (minDigits < 1) minDigits = 1;

    if (!std::isfinite(value)) value = 0;
    // to_chars gives the correctly rounded decimal form of the exact binary
    // value, ties to even, in no locale.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, decimals);
    QString digits = QString::fromLatin1(buf, res.ec == std::errc() ? int(res.ptr - buf) : 0);
    if (digits.isEmpty()) digits = QStringLiteral("0");

    const qsizetype dot = digits.indexOf(QLatin1Char('.'));
    const qsizetype intLen = dot < 0 ? digits.size() : dot;
    if (intLen < minDigits) digits.prepend(QString(minDigits - intLen, QLatin1Char('0')));

    // A negative value keeps its sign even when it rounds to zero ("-0",
    // "-0.00"); zero itself, negative zero included, has none.
    if (value < 0) digits.prepend(QLatin1Char('-'));
    return digits;
}

QString sortPaddedText(QStringView cellText, QStringView padPattern) {
    return formatPattern(leadingValue(cellText), padPattern);
}
