// text_format.h - display texts, formatted by the module itself so that every
// build shows the same digits.
//
// The module formats its own texts rather than calling a C library's printf:
// the Windows DLL carries no C runtime, and C libraries differ in how they
// round. format_text takes printf's notation for the few conversions gauges
// use and gives, for every value, exactly the characters glibc's snprintf
// gives:
//
//   %%                 a percent sign
//   %d %u %x           int, unsigned, unsigned in lower-case hex; with ll,
//                      long long / unsigned long long
//   %s                 a string; %.Ns and %.*s (an int argument) take at most
//                      N characters of it
//   %f                 a double in fixed notation, default 6 decimals
//
// Each may carry the flag 0 (pad with zeros after the sign instead of spaces
// in front) and a field width written as digits. Anything else after a % is
// copied to the text as it stands and takes no argument.
//
// %f prints the exact binary value of the double rounded to the decimals
// asked for, a value exactly halfway rounded to the even digit, as glibc
// does: 12.25 with "%3.1f" is "12.2", 12.35 (really 12.3499...) is "12.3",
// 0.15 (really 0.1499...) is "0.1". This holds for every finite double, the
// largest included (309 digits before the point). Precisions above 24 are
// treated as 24. A negative value, -0.0 included, and a negative value that
// rounds to zero keep their sign ("-0.0"). NaN prints "nan" or "-nan" after
// its sign bit, the infinities "inf" and "-inf", padded with spaces even
// with the flag 0.
#pragma once

#include <cstddef>

// Every call's format is checked against its arguments as printf's: GCC
// names the glibc checks gnu_printf (its printf means Microsoft's on a Windows
// target); clang knows only printf.
#if defined(__clang__)
#define ORRIN_PRINTF_CHECKED(format_index, first_argument) \
    [[gnu::format(printf, format_index, first_argument)]]
#else
#define ORRIN_PRINTF_CHECKED(format_index, first_argument) \
    [[gnu::format(gnu_printf, format_index, first_argument)]]
#endif

namespace orrin {

// Writes format with its arguments into text: at most size - 1 characters
// and a terminating NUL, never a byte past text[size - 1] (nothing at all when
// size is 0 or text is null: a string element whose buffer the host has not
// handed out yet). Returns the length of the whole formatted text, which is
// greater than size - 1 when the text was cut, as snprintf does.
ORRIN_PRINTF_CHECKED(3, 4) int format_text(char* text, std::size_t size, const char* format, ...);

// A conversion with no decimals rounds a value lying exactly halfway away
// from zero (912.5 shows 913, 344.5 shows 345), where printf rounds such
// halves to even: gauges that show whole numbers format through here.

// value rounded to a whole number, halves away from zero. NaN and the
// infinities are returned as they are.
double round_half_away(double value);

// Writes value with format, a format holding one floating conversion
// without decimals ("%5.0f", "%04.0f"), after round_half_away, into text as
// format_text does. Returns what format_text returns.
int format_whole(char* text, std::size_t size, const char* format, double value);

}  // namespace orrin
