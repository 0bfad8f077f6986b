// text_format.h - display texts with whole-number rounding that is the same
// on every C library.
//
// A conversion with no decimals rounds a value lying exactly halfway away
// from zero (912.5 shows 913, 344.5 shows 345). glibc's printf rounds such
// halves to even, so gauges never hand printf a half: they format through here.
#pragma once

#include <cstddef>

namespace orrin {

// value rounded to a whole number, halves away from zero. NaN and the
// infinities are returned as they are.
double round_half_away(double value);

// Writes value with format, a printf format holding one floating conversion
// without decimals ("%5.0f", "%04.0f"), into text (size bytes, always
// NUL-terminated, never written past). Returns what snprintf returns.
int format_whole(char* text, std::size_t size, const char* format, double value);

}  // namespace orrin
