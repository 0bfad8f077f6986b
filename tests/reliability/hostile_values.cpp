/*
 * Holds each test value as 64 bits with a kind that says how to store and print it. The factories
 * fill in both, apply() writes the value into a token store, and describe() turns it into text.
 * The fixed lists are built on first use and shared by reference, while the mixed list is a new
 * copy on each call.
 */
#include "hostile_values.h"

#include <bit>
#include <cstdio>
#include <limits>

namespace orrin::test {

HostileValue HostileValue::float64(double value) {
    HostileValue v;
    v.kind_ = Kind::float64;
    // Copies the bit pattern, so the sign of a NaN and of -0.0 survives.
    v.bits_ = std::bit_cast<uint64_t>(value);
    return v;
}

HostileValue HostileValue::int32_bits(uint32_t bits) {
    HostileValue v;
    v.kind_ = Kind::int32;
    // The upper 32 bits stay zero.
    v.bits_ = bits;
    return v;
}

HostileValue HostileValue::raw_bits(uint64_t bits) {
    HostileValue v;
    v.kind_ = Kind::raw;
    v.bits_ = bits;
    return v;
}

void HostileValue::apply(host::TokenStore& tokens, uint32_t id) const {
    // Raw patterns take the float64 branch, which carries all 64 bits. For an int32, 0xffffffff
    // becomes -1.
    if (kind_ == Kind::int32)
        tokens.set_int32(id, static_cast<int32_t>(static_cast<uint32_t>(bits_)));
    else
        tokens.set_float64(id, std::bit_cast<double>(bits_));
}

std::string HostileValue::describe() const {
    char text[64];
    switch (kind_) {
        case Kind::float64:
            // Seventeen significant digits are enough to tell any two doubles apart.
            std::snprintf(text, sizeof text, "float %.17g", std::bit_cast<double>(bits_));
            break;
        case Kind::int32:
            std::snprintf(text, sizeof text, "int 0x%08x", static_cast<unsigned>(bits_));
            break;
        case Kind::raw:
            std::snprintf(text, sizeof text, "bits 0x%016llx",
                          static_cast<unsigned long long>(bits_));
            break;
    }
    return text;
}

const std::vector<HostileValue>& hostile_token_values() {
    using limits = std::numeric_limits<double>;
    // 4294967301 is 2^32 + 5, so cut to 32 bits it looks like a harmless 5. 1e19 exceeds even
    // int64. The raw 0x7ff0000080000000 is a NaN as a double, while its low half is the smallest
    // int32.
    static const std::vector<HostileValue> values = {
        HostileValue::float64(limits::quiet_NaN()),
        HostileValue::float64(-limits::quiet_NaN()),
        HostileValue::float64(limits::infinity()),
        HostileValue::float64(-limits::infinity()),
        HostileValue::float64(1e308),
        HostileValue::float64(-1e308),
        HostileValue::float64(limits::max()),
        HostileValue::float64(limits::denorm_min()),
        HostileValue::float64(-limits::denorm_min()),
        HostileValue::float64(-0.0),
        HostileValue::float64(2147483648.0),
        HostileValue::float64(-2147483649.0),
        HostileValue::float64(4294967301.0),
        HostileValue::float64(1e19),
        HostileValue::float64(-1e19),
        HostileValue::int32_bits(0),
        HostileValue::int32_bits(0xffffffffu),
        HostileValue::int32_bits(0x80000000u),
        HostileValue::int32_bits(0x7fffffffu),
        HostileValue::int32_bits(0x99999999u),
        HostileValue::int32_bits(0x0000ffffu),
        HostileValue::int32_bits(0x7fff7fffu),
        HostileValue::int32_bits(0xdeadbeefu),
        HostileValue::int32_bits(0xabcdef01u),
        HostileValue::int32_bits(0x0001fafau),
        HostileValue::raw_bits(0xffffffffffffffffull),
        HostileValue::raw_bits(0x7ff0000080000000ull),
        HostileValue::raw_bits(0x000000007fffffffull),
    };
    return values;
}

std::vector<HostileValue> hostile_and_ordinary_values() {
    // A copy, so the additions below do not reach the shared list.
    std::vector<HostileValue> values = hostile_token_values();
    for (double v : {0.0, 1.0, 6.0, 12.0, 28.0, 0.5, -0.5, 359.5, 120.0, 2500.0, 3.5, -90.0})
        values.push_back(HostileValue::float64(v));
    for (uint32_t bits : {0x1180u, 0x2700u, 0x0122u, 0x7777u, 0x0350u, 1u, 2u, 3u, 4u})
        values.push_back(HostileValue::int32_bits(bits));
    return values;
}

const std::vector<int64_t>& hostile_clock_seconds() {
    // 2^53 + 1 is the first whole number a double cannot hold, which shows up any detour through
    // floating point.
    static const std::vector<int64_t> seconds = {
        0,
        2147483647,
        2147483648,
        4294967301,
        -1,
        (int64_t{1} << 53) + 1,
        253402300799,  // the last second of the year 9999
        std::numeric_limits<int64_t>::max(),
        std::numeric_limits<int64_t>::min(),
    };
    return seconds;
}

}  // namespace orrin::test
