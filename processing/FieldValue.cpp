/*
 * Out-of-line fallback for fields that quickFieldValue cannot settle inline.
 */
#include "processing/FieldValue.h"

#include "core/Numbers.h"

double fieldValue(const char* data, int size) { return leadingValue(data, size); }
