// click_repeater.h - when a click on an area whose flags ask for it is
// repeated while the button stays down: first after kFirstDelayMs, then
// every kIntervalMs.
#pragma once

#include <cstdint>

namespace orrin::workbench {

class ClickRepeater {
   public:
    static constexpr int64_t kFirstDelayMs = 400;
    static constexpr int64_t kIntervalMs = 100;

    void press(int64_t now_ms, bool repeats);
    void release() { held_ = false; }
    bool held() const { return held_; }

    // How many repeats are due by now_ms (and counts them as done).
    int due(int64_t now_ms);

   private:
    bool held_ = false;
    bool repeats_ = false;
    int64_t next_ms_ = 0;
};

}  // namespace orrin::workbench
