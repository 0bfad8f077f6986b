// Throttle, mixture, flap lever and trim wheel seen through the panel host:
// the images their callbacks pick, how far their sliders move, and the key
// events their areas send.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host_fixture.h"

namespace orrin::test {
namespace {

using Levers = HostTest;

TEST_F(Levers, FlapLeverImageAtEachDetentBoundary) {
    const struct {
        double lever;
        int image;
    } cases[] = {
        {0.0, 0},     {1.0, 1},     {-1.0, 1},
        {5999.99, 1}, {6000.0, 2},  {11999.99, 2},
        {12000.0, 3}, {16383.0, 3}, {std::numeric_limits<double>::quiet_NaN(), 3},
    };
    for (const auto& c : cases) {
        token(ORRIN_TOKEN_FLAP_LEVER, c.lever);
        EXPECT_EQ(update_and_show("Flaps Control")[2].icon, c.image) << "lever " << c.lever;
    }
}

TEST_F(Levers, TrimWheelTurnsOneImagePerThousandthWhicheverWay) {
    const struct {
        double trim;
        int image;
    } cases[] = {
        {0.0, 0},
        {0.0009, 0},
        {0.0015, 1},
        {0.0025, 2},
        {0.0031, 0},
        {-0.0012, 1},
        {-0.0025, 2},
        {-0.0031, 0},
        // Beyond the integer range the step count is held at its end, and
        // INT32_MIN % 3 is -2: the wheel still shows an image of its own.
        {-1e300, 2},
        {1e300, 1},
        {-std::numeric_limits<double>::infinity(), 2},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        token(ORRIN_TOKEN_ELEVATOR_TRIM, c.trim);
        EXPECT_EQ(update_and_show("Pitch Trim")[1].icon, c.image) << "trim " << c.trim;
    }
}

// How far, in gauge pixels, the host moves a slider down the panel.
double slider_offset_px(const host::ElementView& view) {
    const auto& slider = *reinterpret_cast<const SliderElement*>(view.element);
    return view.y.value_or(0.0) * slider.y.axis.scale;
}

TEST_F(Levers, SlidersMoveWithTheirTokens) {
    const struct {
        const char* gauge;
        uint32_t source;
        double value;
        int index;
        double offset_px;  // positive: down the panel
    } cases[] = {
        {"Throttle Control", ORRIN_TOKEN_THROTTLE_LEVER, 10000.0, 2, -100.0},  // the knob rises
        {"Mixture Control", ORRIN_TOKEN_MIXTURE_LEVER, 16384.0, 2, -163.84},
        {"Flaps Control", ORRIN_TOKEN_FLAP_POSITION, 2500.0, 2,
         30.0},  // the pointer goes down the scale
        {"Pitch Trim", ORRIN_TOKEN_ELEVATOR_TRIM, -0.25, 3, -100.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gauge);
        token(c.source, c.value);
        const auto view = update_and_show(c.gauge)[c.index - 1];
        ASSERT_EQ(view.element->kind, ORRIN_ELEMENT_SLIDER);
        EXPECT_NEAR(slider_offset_px(view), c.offset_px, 1e-9);
        EXPECT_EQ(view.value, 0.0) << "no sideways movement";
    }
}

TEST_F(Levers, AreasSendTheirEventsAndRepeatWhereHeld) {
    const struct {
        const char* gauge;
        int x, y;
        uint32_t event;
        bool repeats;
    } cases[] = {
        {"Throttle Control", 100, 100, ORRIN_EVENT_THROTTLE_UP, true},
        {"Throttle Control", 100, 500, ORRIN_EVENT_THROTTLE_DOWN, true},
        {"Mixture Control", 200, 100, ORRIN_EVENT_MIXTURE_RICHER, true},
        {"Mixture Control", 200, 400, ORRIN_EVENT_MIXTURE_LEANER, true},
        {"Flaps Control", 100, 99, ORRIN_EVENT_FLAPS_UP,
         false},  // the top band wins where two overlap
        {"Flaps Control", 100, 101, ORRIN_EVENT_FLAPS_NOTCH_UP, false},
        {"Flaps Control", 100, 300, ORRIN_EVENT_FLAPS_NOTCH_DOWN, false},
        {"Flaps Control", 100, 400, ORRIN_EVENT_FLAPS_DOWN, false},
        {"Pitch Trim", 100, 537, ORRIN_EVENT_TRIM_NOSE_DOWN, true},  // upper wheel: nose down
        {"Pitch Trim", 100, 538, ORRIN_EVENT_TRIM_NOSE_UP, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gauge << " at " << c.x << ", " << c.y);
        EXPECT_EQ(click(c.gauge, c.x, c.y).event_id, c.event);
        const host::ClickArea* area =
            host::area_at(host().mouse_layout(gauge(c.gauge)), c.x, c.y, ORRIN_MOUSE_LEFT);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ((area->mouse_flags & ORRIN_MOUSE_REPEAT) != 0, c.repeats);
    }
    EXPECT_EQ(click("Mixture Control", 10, 10).kind, host::ClickResult::Kind::no_area);
}

}  // namespace
}  // namespace orrin::test
