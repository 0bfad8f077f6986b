// numeric.h - float to integer conversions that are defined for every input.
//
// A plain cast of NaN, an infinity or a value outside the integer's range is
// undefined behaviour; the simulator can hand a gauge any of these.
#pragma once

#include <cstdint>

namespace orrin {

// value truncated toward zero. NaN gives 0; values at or beyond the ends of
// the int32 range (infinities included) give INT32_MIN or INT32_MAX.
constexpr int32_t truncate_to_int32(double value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(value);
}

// value truncated toward zero, as truncate_to_int32 but to 64 bits.
constexpr int64_t truncate_to_int64(double value) {
    if (!(value == value)) return 0;
    if (value >= 9223372036854775807.0) return INT64_MAX;
    if (value <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(value);
}

}  // namespace orrin
