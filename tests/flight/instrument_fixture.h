// instrument_fixture.h - a panel host for the flight instruments, with the
// checks their needles and clicks need.
#pragma once

#include <cmath>
#include <numbers>
#include <string_view>

#include "host_fixture.h"

namespace orrin::test {

struct GaugePoint {
    int x = 0;
    int y = 0;
};

// Degrees clockwise from the +x axis at which a needle turning about pivot
// points at target, in [0, 360).
inline double aim_deg(GaugePoint pivot, GaugePoint target) {
    const double deg =
        std::atan2(target.y - pivot.y, target.x - pivot.x) * 180.0 / std::numbers::pi;
    return deg < 0 ? deg + 360.0 : deg;
}

// The difference between two angles the short way round, in [0, 180].
inline double angle_gap_deg(double a_deg, double b_deg) {
    const double gap = std::fmod(std::fabs(a_deg - b_deg), 360.0);
    return gap > 180.0 ? 360.0 - gap : gap;
}

class InstrumentTest : public HostTest {
   protected:
    // Enough updates for every needle to turn all the way to its value,
    // whatever its limit per update.
    void settle(std::string_view gauge_name) {
        GAUGEHDR* g = gauge(gauge_name);
        for (int i = 0; i < 400; ++i) host().update(g);
    }

    // The needle at index of the gauge, after settling, turns about pivot
    // and aims at target.
    void expect_aims_at(std::string_view gauge_name, int index, GaugePoint pivot,
                        GaugePoint target) {
        settle(gauge_name);
        const host::ElementView needle = element(gauge_name, index);
        ASSERT_TRUE(needle.angle_deg.has_value());
        EXPECT_EQ(needle.element->position_x, pivot.x);
        EXPECT_EQ(needle.element->position_y, pivot.y);
        EXPECT_LT(angle_gap_deg(*needle.angle_deg, aim_deg(pivot, target)), 1e-6)
            << gauge_name << " element " << index << " should aim at (" << target.x << ", "
            << target.y << ")";
    }

    double value_of(std::string_view gauge_name, int index) {
        return element(gauge_name, index).value.value_or(std::nan(""));
    }

    // One left or right click that must send event_id through the gauge's list.
    void expect_click_sends(std::string_view gauge_name, int x, int y, uint32_t event_id) {
        const host::ClickResult result = click(gauge_name, x, y);
        EXPECT_EQ(result.kind, host::ClickResult::Kind::event)
            << gauge_name << " at " << x << ", " << y;
        EXPECT_EQ(result.event_id, event_id) << gauge_name << " at " << x << ", " << y;
    }
};

}  // namespace orrin::test
