#include "click_repeater.h"

#include <algorithm>

namespace orrin::workbench {

void ClickRepeater::press(int64_t now_ms, bool repeats) {
    held_ = true;
    repeats_ = repeats;
    next_ms_ = now_ms + kFirstDelayMs;
}

int ClickRepeater::due(int64_t now_ms) {
    if (!held_ || !repeats_ || now_ms < next_ms_) return 0;
    const int64_t count = (now_ms - next_ms_) / kIntervalMs + 1;
    next_ms_ += count * kIntervalMs;
    // A stalled front end sends a few repeats, not a burst of hundreds.
    return static_cast<int>(std::min<int64_t>(count, 5));
}

}  // namespace orrin::workbench
