// numeric.h - float to integer conversions that are defined for every input,
// and the exact remainder of a division.
//
// A plain cast of NaN, an infinity or a value outside the integer's range is
// undefined behaviour; the simulator can hand a gauge any of these.
#pragma once

#include <bit>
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

// x minus the whole multiples of y that fit into it, with the sign of x: the
// C library's fmod, exact, in integer arithmetic on the two mantissas (so the
// same on every build, with no x87 or library call). NaN when x is NaN or
// infinite or y is NaN or zero; x when y is infinite.
constexpr double fmod_exact(double x, double y) {
    constexpr uint64_t kSignBit = uint64_t{1} << 63;
    constexpr uint64_t kImplicitBit = uint64_t{1} << 52;
    constexpr uint64_t kInfinityBits = uint64_t{0x7ff} << 52;
    const uint64_t x_bits = std::bit_cast<uint64_t>(x);
    const uint64_t sign = x_bits & kSignBit;
    const uint64_t x_magnitude = x_bits & ~kSignBit;
    const uint64_t y_magnitude = std::bit_cast<uint64_t>(y) & ~kSignBit;
    if (x_magnitude >= kInfinityBits || y_magnitude > kInfinityBits || y_magnitude == 0)
        return std::bit_cast<double>(kInfinityBits | (kImplicitBit >> 1));  // quiet NaN
    // Smaller than y (an infinite y included): x is its own remainder.
    if (x_magnitude < y_magnitude) return x;
    // magnitude = mantissa * 2^(exponent - 1075); a subnormal has exponent 1
    // without the implicit bit.
    int x_exponent = static_cast<int>(x_magnitude >> 52);
    int y_exponent = static_cast<int>(y_magnitude >> 52);
    uint64_t x_mantissa = x_magnitude & (kImplicitBit - 1);
    const uint64_t y_mantissa =
        (y_magnitude & (kImplicitBit - 1)) | (y_exponent != 0 ? kImplicitBit : 0);
    if (x_exponent != 0) x_mantissa |= kImplicitBit;
    if (x_exponent == 0) x_exponent = 1;
    if (y_exponent == 0) y_exponent = 1;
    // The remainder of x_mantissa * 2^(x_exponent - y_exponent) by y_mantissa,
    // one binary place at a time; it stays below 2^54.
    uint64_t remainder = x_mantissa % y_mantissa;
    for (; x_exponent > y_exponent; --x_exponent) {
        remainder <<= 1;
        if (remainder >= y_mantissa) remainder -= y_mantissa;
    }
    if (remainder == 0) return std::bit_cast<double>(sign);
    while (remainder < kImplicitBit && y_exponent > 1) {
        remainder <<= 1;
        --y_exponent;
    }
    const uint64_t exponent_bits =
        remainder < kImplicitBit ? 0 : static_cast<uint64_t>(y_exponent) << 52;
    return std::bit_cast<double>(sign | exponent_bits | (remainder & (kImplicitBit - 1)));
}

}  // namespace orrin
