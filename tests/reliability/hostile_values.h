// hostile_values.h - the token values and clock readings a simulator can
// hand a gauge at its worst, for the tests that drive every gauge with them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "token_store.h"

namespace orrin::test {

// One value a token can hold: a float64, a 32-bit integer, or any 64-bit
// pattern (read by a float gauge as a double, by an integer gauge as its low
// 32 bits).
class HostileValue {
   public:
    static HostileValue float64(double value);
    static HostileValue int32_bits(uint32_t bits);
    static HostileValue raw_bits(uint64_t bits);

    void apply(host::TokenStore& tokens, uint32_t id) const;
    std::string describe() const;

   private:
    enum class Kind { float64, int32, raw } kind_ = Kind::float64;
    uint64_t bits_ = 0;
};

// NaN, infinities, the ends of the double range, denormals, values just past
// the integer ranges; 32-bit integers at their ends and in BCD-looking
// garbage; 64-bit patterns that are NaN as doubles and extreme as integers.
const std::vector<HostileValue>& hostile_token_values();

// The hostile values with ordinary ones mixed in (bus volts, frequencies in
// BCD, headings, small counts), for random mixes that keep gauges powered.
std::vector<HostileValue> hostile_and_ordinary_values();

// Calendar clock readings: 0, the ends of 32-bit time, and far beyond.
const std::vector<int64_t>& hostile_clock_seconds();

}  // namespace orrin::test
