// engine_needles.h - pieces the engine and system instruments share: the
// rows of their needle tables and their failure lists.
#pragma once

#include <cstdint>

#include "gauge_model.h"
#include "simulator_numbers.h"

namespace orrin {

// The gauge point (x, y) the needle tip is aimed at when it shows value.
constexpr NeedlePoint needle_point(int32_t x, int32_t y, double value) {
    return NeedlePoint{x, y, value, 0.0};
}

// One failure that acts on an element: the simulator's key and action.
constexpr FailureRecord failure(uint32_t key, uint32_t action) {
    return FailureRecord{key, action, 0};
}

// The record that ends every failure list.
inline constexpr FailureRecord kEndOfFailures{0, 0, 0};

}  // namespace orrin
