#pragma once
// The program's one place for turning text into numbers and back.
#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringView>

// The numeric value of the text's leading number: blanks before it are
// skipped, a point is the decimal separator, an exponent (E, sign,
// digits) is taken when complete, and a text that starts with no number is 0.
double leadingValue(QStringView text);
double leadingValue(const char* data, int size);
inline double leadingValue(const QByteArray& b) { return leadingValue(b.constData(), b.size()); }

// The number the whole text holds (blanks around it allowed), or nothing when
// the text is no number. Optional sign, digits with an optional point,
// optional exponent.
std::optional<double> numberValue(QStringView text);

// To the nearest integer, halves to even.
double roundHalfEven(double v);

// Rounded half to even; nothing when the result lies outside -32768..32767.
std::optional<int16_t> toInt16(double v);

// Plain decimal notation for the league files: no exponent, no grouping,
// a point as separator, at most `significant` significant digits,
// "0.5" with its leading zero, "-3" for whole numbers.
QString formatNumber(double v, int significant = 7);
inline QString formatSingle(float v) { return formatNumber(v, 7); }
