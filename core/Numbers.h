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
// Out of the double range: infinity with the number's sign for an overflow,
// 0 for an underflow. The bytes are read in place, without a copy.
double leadingValue(QStringView text);
double leadingValue(const char* data, int size);
inline double leadingValue(const QByteArray& b) { return leadingValue(b.constData(), b.size()); }

// The number the whole text holds (blanks around it allowed), or nothing when
// the text is no number. Optional sign, digits with an optional point,
// optional exponent.
std::optional<double> numberValue(QStringView text);
std::optional<double> numberValue(const char* data, int size);
// What QString::trimmed takes off a text of single-byte characters: blanks,
// tab to carriage return, 0x85 and the no-break space.
bool isTrimmedSpace(char c);

// To the nearest integer, halves to even.
double roundHalfEven(double v);

// Rounded half to even; nothing when the result lies outside -32768..32767.
std::optional<int16_t> toInt16(double v);

// In single precision, rounded to nearest; nothing when it lies beyond that
// range (it would become infinite), so that no infinity is ever stored.
std::optional<float> toSingle(double v);

// Plain decimal notation for the league files: no exponent, no grouping,
// a point as separator, at most `significant` significant digits,
// "0.5" with its leading zero, "-3" for whole numbers.
QString formatNumber(double v, int significant = 7);
inline QString formatSingle(float v) { return formatNumber(v, 7); }

// The same text written into `out`, which has room for kMaxNumberText
// bytes (kMaxSingleText for a single-precision value with 7 digits); gives
// the number of bytes written, no terminator.
constexpr int kMaxNumberText = 352;   // a double's smallest value: "-0.", 323 zeros, 17 digits
constexpr int kMaxSingleText = 56;    // a single's smallest value: "-0.", 44 zeros, 7 digits
int writeNumber(char* out, double v, int significant = 7);
