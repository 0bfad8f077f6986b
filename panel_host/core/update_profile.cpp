/*
 * Keeps a queue of timed updates per gauge and works out medians from it on request. record drops
 * old samples only from the gauge it is recording, so costs filters by age again for gauges that
 * have stopped updating.
 */
#include "update_profile.h"

#include <algorithm>
#include <cstring>

#include "emulated_module.h"

namespace orrin::host {

void UpdateProfile::record(const GAUGEHDR* gauge, Clock::time_point ended, Clock::duration took) {
    std::deque<Sample>& samples = samples_[gauge];
    samples.push_back({ended, took});
    while (samples.size() > kMaxSamples || ended - samples.front().ended > window_)
        samples.pop_front();
}

std::vector<UpdateProfile::GaugeCost> UpdateProfile::costs(Clock::time_point now) const {
    std::vector<GaugeCost> out;
    for (const auto& [gauge, samples] : samples_) {
        std::vector<Clock::duration> recent;
        for (const Sample& s : samples)
            if (now - s.ended <= window_) recent.push_back(s.took);
        if (recent.empty()) continue;
        // For an even count this is the upper of the two central values, and nth_element leaves no
        // larger ones before it: 10, 20, 30, 40 gives 30, then the largest before it, 20, and so a
        // median of 25.
        const auto middle = recent.begin() + static_cast<std::ptrdiff_t>(recent.size() / 2);
        std::nth_element(recent.begin(), middle, recent.end());
        double median_ns = static_cast<double>(std::chrono::nanoseconds(*middle).count());
        if (recent.size() % 2 == 0) {
            const auto lower = *std::max_element(recent.begin(), middle);
            median_ns =
                (median_ns + static_cast<double>(std::chrono::nanoseconds(lower).count())) / 2;
        }
        out.push_back({gauge, median_ns / 1000.0, recent.size()});
    }
    const auto name = [](const GAUGEHDR* g) { return g->name != nullptr ? g->name : ""; };
    // The map has no fixed order, so equal costs fall back to the name; a null name counts as
    // empty.
    std::sort(out.begin(), out.end(), [&](const GaugeCost& a, const GaugeCost& b) {
        if (a.median_us != b.median_us) return a.median_us > b.median_us;
        return std::strcmp(name(a.gauge), name(b.gauge)) < 0;
    });
    return out;
}

std::string loader_name(const GaugeModule& module) {
    return dynamic_cast<const EmulatedModule*>(&module) != nullptr ? "emulated" : "native";
}

}  // namespace orrin::host
