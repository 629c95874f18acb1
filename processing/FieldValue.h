#pragma once
// Numbers read in place from the bytes of a statistics line: the value of
// the field's leading number (blanks before it skipped, a point as decimal
// separator, an exponent taken when complete, 0 when the field starts with
// no number), as leadingValue in core/Numbers reads it on the bytes, without
// a copy of the text. Out of the double range: infinity with the number's
// sign for an overflow, 0 for an underflow.
double fieldValue(const char* data, int size);

// The common field first, inline: blanks, then at most nine digits that
// nothing could continue (no point, exponent or further digit).
inline double quickFieldValue(const char* s, int size) {
    int i = 0;
    while (i < size && s[i] == ' ') ++i;
    const int from = i;
    unsigned whole = 0;
    while (i < size && i - from < 9 && s[i] >= '0' && s[i] <= '9') whole = whole * 10 + static_cast<unsigned>(s[i++] - '0');
    if (i > from && (i == size || (s[i] != '.' && s[i] != 'E' && s[i] != 'e' && !(s[i] >= '0' && s[i] <= '9'))))
        return static_cast<double>(whole);
    return fieldValue(s, size);
}
