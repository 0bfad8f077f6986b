// update_profile.h - what each gauge's panel update costs: the time of every
// update recorded with when it ended, and the median per gauge over the last
// stretch of time (a second in the workbench), slowest gauge first. The
// median, not the mean, so that one update the machine interrupted does not
// mark a gauge slow. Records updates of either loader alike; loader_name()
// tells which one ran them.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "gauge_model.h"
#include "module_loader.h"

namespace orrin::host {

class UpdateProfile {
   public:
    using Clock = std::chrono::steady_clock;

    // At most this many updates are kept per gauge, whatever the window.
    static constexpr std::size_t kMaxSamples = 100000;

    explicit UpdateProfile(Clock::duration window = std::chrono::seconds(1)) : window_(window) {}

    // One update of the gauge that took took and ended at ended.
    void record(const GAUGEHDR* gauge, Clock::time_point ended, Clock::duration took);

    struct GaugeCost {
        const GAUGEHDR* gauge = nullptr;
        double median_us = 0.0;
        std::size_t updates = 0;  // within the window
    };
    // The gauges updated within the window before now, slowest first (by
    // name where two cost the same).
    std::vector<GaugeCost> costs(Clock::time_point now) const;

    void clear() { samples_.clear(); }

   private:
    struct Sample {
        Clock::time_point ended;
        Clock::duration took;
    };

    Clock::duration window_;
    std::unordered_map<const GAUGEHDR*, std::deque<Sample>> samples_;
};

// "native" or "emulated": how the module's code runs.
std::string loader_name(const GaugeModule& module);

}  // namespace orrin::host
