// compass_window.h - the panel window that holds the "Compass" gauge, which
// both the compass itself and "Compass Toggle" show or hide.
#pragma once

#include <cstdint>

namespace orrin {

inline constexpr uint32_t kCompassWindow = 200;

}  // namespace orrin
