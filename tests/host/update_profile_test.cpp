// The per-gauge update cost: the median of the updates within the last
// window of time, slowest gauge first; older updates forgotten.
#include "update_profile.h"

#include <gtest/gtest.h>

namespace orrin::test {
namespace {

using host::UpdateProfile;
using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(UpdateProfile, MedianOfTheLastSecondSlowestFirst) {
    GAUGEHDR fast{}, slow{}, gone{};
    fast.name = "Fast";
    slow.name = "Slow";
    gone.name = "Gone";
    UpdateProfile profile;  // one second
    const auto t0 = UpdateProfile::Clock::time_point{} + std::chrono::hours(1);
    profile.record(&gone, t0, microseconds(900));
    // Fast: 1, 2, 100 (one interrupted update) -> 2; Slow: 10, 20, 30, 40 -> 25.
    for (int us : {1, 100, 2}) profile.record(&fast, t0 + milliseconds(600), microseconds(us));
    for (int us : {40, 10, 30, 20}) profile.record(&slow, t0 + milliseconds(700), microseconds(us));

    const auto costs = profile.costs(t0 + milliseconds(1500));
    ASSERT_EQ(costs.size(), 2u) << "the update of 1.5 s ago is out of the window";
    EXPECT_EQ(costs[0].gauge, &slow);
    EXPECT_DOUBLE_EQ(costs[0].median_us, 25.0);
    EXPECT_EQ(costs[0].updates, 4u);
    EXPECT_EQ(costs[1].gauge, &fast);
    EXPECT_DOUBLE_EQ(costs[1].median_us, 2.0);

    EXPECT_TRUE(profile.costs(t0 + milliseconds(3000)).empty());
}

}  // namespace
}  // namespace orrin::test
