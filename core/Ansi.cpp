/*
 * Converts between text and Windows-1252 one UTF-16 unit to one byte, with one table serving both
 * directions, so lengths stay equal and every byte survives decoding and encoding again.
 */
#include "core/Ansi.h"

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes,
// which map to the C1 control of the same value.
const char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char encodeOne(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    // U+20AC is found at index 0 and becomes 0x80, while U+0080 matches no entry and ends as '?'.
    for (int i = 0; i < 32; ++i) {
        const char16_t mapped = kHigh[i] ? kHigh[i] : char16_t(0x80 + i);
        if (mapped == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}
}  // namespace

QByteArray toAnsi(const QString& text) {
    QByteArray out;
    out.resize(text.size());
    for (int i = 0; i < text.size(); ++i) out[i] = encodeOne(text.at(i).unicode());
    return out;
}

QString fromAnsi(const char* data, int size) {
    QString out;
    out.resize(size);
    for (int i = 0; i < size; ++i) {
        // Plain char may be signed, and a negative value would miss the range test below.
        const unsigned char b = static_cast<unsigned char>(data[i]);
        char16_t c = b;
        if (b >= 0x80 && b < 0xA0) c = kHigh[b - 0x80] ? kHigh[b - 0x80] : char16_t(b);
        out[i] = QChar(c);
    }
    return out;
}

QString fromAnsi(const QByteArray& bytes) { return fromAnsi(bytes.constData(), bytes.size()); }
