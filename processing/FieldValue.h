#pragma once
// Numbers read in place from the bytes of a statistics line: the value of
// the field's leading number (blanks before it skipped, a point as decimal
// separator, an exponent taken when complete, 0 when the field starts with
// no number), the same value as leadingValue in core/Numbers gives, without
// a copy of the text. Out of the double range: infinity with the number's
// sign for an overflow, 0 for an underflow.
double fieldValue(const char* data, int size);
