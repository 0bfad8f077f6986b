#include "text_format.h"

#include <cmath>
#include <cstdio>

namespace orrin {

double round_half_away(double value) {
    if (!std::isfinite(value)) return value;
    return std::round(value);
}

int format_whole(char* text, std::size_t size, const char* format, double value) {
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif
    return std::snprintf(text, size, format, round_half_away(value));
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
}

}  // namespace orrin
