// The heading indicator, magnetic compass and compass toggle, driven through
// the panel host.
#include <cmath>

#include "instrument_fixture.h"

namespace orrin::test {
namespace {

// Element indexes in drawing order.
constexpr int kBugKnob = 2;
constexpr int kCompassCard = 3;
constexpr int kHeadingBug = 4;
// The compass begins here with its own count, which is why 2 and 3 appear again.
constexpr int kCompassBody = 2;
constexpr int kCardStrip = 3;

constexpr GaugePoint kHeadingBugPivot{300, 300};

// The compass and the compass toggle are separate gauges that act on this same window, so both
// must agree on the number.
constexpr uint32_t kCompassWindow = 200;

// Points on the right knob's decrease and increase halves.
constexpr GaugePoint kBugDecrease{500, 540};
constexpr GaugePoint kBugIncrease{590, 540};

using HeadingInstrumentsTest = InstrumentTest;

// The bug is drawn one degree clockwise of its difference from the card.
TEST_F(HeadingInstrumentsTest, HeadingBugIsPlacedRelativeToTheCard) {
    const struct {
        double bug_deg, card_deg, on_card_deg;
    } cases[] = {
        {90, 90, 1}, {10, 350, 21}, {0, 0.5, 0.5}, {359, 0, 360},
        {0, 359, 2}, {180, 0, 181}, {360, 0, 361}, {0, 1, 0},
    };
    for (const auto& c : cases) {
        token(ORRIN_TOKEN_HEADING_BUG_DEG, c.bug_deg);
        token(ORRIN_TOKEN_HEADING_INDICATOR_DEG, c.card_deg);
        update_and_show("Heading Indicator");
        EXPECT_DOUBLE_EQ(value_of("Heading Indicator", kHeadingBug), c.on_card_deg)
            << "bug " << c.bug_deg << ", card " << c.card_deg;
    }
}

// The card is at 0, so the one-degree offset turns 89, 269 and 359 into 90, 270 and 360: due
// right, due left and straight up from the pivot.
TEST_F(HeadingInstrumentsTest, HeadingBugAimsAcrossTheCard) {
    token(ORRIN_TOKEN_HEADING_INDICATOR_DEG, 0);
    token(ORRIN_TOKEN_HEADING_BUG_DEG, 89);
    expect_aims_at("Heading Indicator", kHeadingBug, kHeadingBugPivot, {600, 300});
    token(ORRIN_TOKEN_HEADING_BUG_DEG, 269);
    expect_aims_at("Heading Indicator", kHeadingBug, kHeadingBugPivot, {0, 300});
    token(ORRIN_TOKEN_HEADING_BUG_DEG, 359);
    expect_aims_at("Heading Indicator", kHeadingBug, kHeadingBugPivot, {300, 0});
}

TEST_F(HeadingInstrumentsTest, CardAndBugKnobFollowTheirTokens) {
    token(ORRIN_TOKEN_HEADING_INDICATOR_DEG, 123);
    // The knob turns by the plain bug setting, without the card's heading or the one-degree offset
    // that the bug itself gets.
    token(ORRIN_TOKEN_HEADING_BUG_DEG, 45);
    settle("Heading Indicator");
    EXPECT_EQ(element("Heading Indicator", kCompassCard).rotation, 123.0);
    EXPECT_NEAR(*element("Heading Indicator", kBugKnob).angle_deg, 45.0, 1e-9);
}

// The right knob steps the bug by whole degrees within 0 to 360, both ends
// included; a fractional bug is truncated first and a bug the simulator
// cannot express (NaN) steps from 0.
TEST_F(HeadingInstrumentsTest, RightKnobStepsTheBugThroughNorth) {
    // North can be either 360 or 0: 359 steps up to 360 and 1 steps down to 0. From either of them
    // the next step up is 1 and the next step down is 359. Truncation goes toward 0, so 45.7 gives
    // 46 and 44, and -0.5 counts as 0.
    const struct {
        double bug_deg;
        uint32_t up_deg, down_deg;
    } cases[] = {
        {359, 360, 358}, {360, 1, 359},  {1, 2, 0},       {0, 1, 359},
        {45.7, 46, 44},  {-0.5, 1, 359}, {180, 181, 179}, {std::nan(""), 1, 359},
    };
    for (const auto& c : cases) {
        token(ORRIN_TOKEN_HEADING_BUG_DEG, c.bug_deg);
        // The token is not changed between the two clicks, so both step from the same setting: the
        // second does not start from the result of the first.
        const host::ClickResult up = click("Heading Indicator", kBugIncrease.x, kBugIncrease.y);
        const host::ClickResult down = click("Heading Indicator", kBugDecrease.x, kBugDecrease.y);
        EXPECT_EQ(up.kind, host::ClickResult::Kind::handler);
        EXPECT_EQ(up.handler_result, 1);
        EXPECT_EQ(down.handler_result, 1);
        // Taking the events in each round also clears them; otherwise the count of 2 would fail
        // from the second row on.
        const auto sent = events();
        ASSERT_EQ(sent.size(), 2u) << c.bug_deg;
        EXPECT_EQ(sent[0].id, ORRIN_EVENT_HEADING_BUG_SET);
        EXPECT_EQ(sent[0].value, c.up_deg) << "up from " << c.bug_deg;
        EXPECT_EQ(sent[1].id, ORRIN_EVENT_HEADING_BUG_SET);
        EXPECT_EQ(sent[1].value, c.down_deg) << "down from " << c.bug_deg;
    }
}

// Held down, the knob steps once per repeat: 358, 359, 360, 1, 2.
TEST_F(HeadingInstrumentsTest, HoldingTheKnobWalksTheBugPastNorth) {
    const double start_deg = 357;
    token(ORRIN_TOKEN_HEADING_BUG_DEG, start_deg);
    const uint32_t expected[] = {358, 359, 360, 1, 2};
    for (uint32_t next : expected) {
        click("Heading Indicator", kBugIncrease.x, kBugIncrease.y);
        const auto sent = events();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].value, next);
        // The simulator's part is played here: the click only sends an event, and the token moves
        // only when the test writes the value back. Without this line each click would send 358
        // again.
        token(ORRIN_TOKEN_HEADING_BUG_DEG, sent[0].value);
    }
}

// These halves send their events straight from the mouse list. The right knob needs a handler
// instead, because it has to work out the new setting.
TEST_F(HeadingInstrumentsTest, LeftKnobSendsTheGyroSettingEvents) {
    expect_click_sends("Heading Indicator", 10, 540, ORRIN_EVENT_GYRO_HEADING_DOWN);
    expect_click_sends("Heading Indicator", 100, 590, ORRIN_EVENT_GYRO_HEADING_UP);
    EXPECT_EQ(click("Heading Indicator", 300, 300).kind, host::ClickResult::Kind::no_area);
}

TEST_F(HeadingInstrumentsTest, CompassCardPansWithMagneticHeading) {
    token(ORRIN_TOKEN_MAGNETIC_COMPASS_DEG, 275.5);
    update_and_show("Compass");
    EXPECT_EQ(element("Compass", kCardStrip).value, 275.5);
    EXPECT_EQ(element("Compass", kCompassBody).icon, 0);
}

// A left click on the compass shows or hides its window; a right click
// leaves it; both report the click handled.
TEST_F(HeadingInstrumentsTest, CompassClicksToggleItsWindowOnTheLeftButtonOnly) {
    // The window starts visible, so a single toggle must leave it hidden. Setting it this way is
    // not recorded as a change, as the empty list after the right click shows.
    host().set_window_visible(kCompassWindow, true);

    const host::ClickResult right = click("Compass", 300, 300, host::MouseButton::right);
    EXPECT_EQ(right.kind, host::ClickResult::Kind::handler);
    EXPECT_EQ(right.handler_result, 1);
    // Checked before the left click, so that a change made by the right one could not be mistaken
    // for the expected toggle.
    EXPECT_TRUE(host().take_window_changes().empty());
    EXPECT_TRUE(host().window_visible(kCompassWindow));

    const host::ClickResult left = click("Compass", 300, 300);
    EXPECT_EQ(left.handler_result, 1);
    const auto changes = host().take_window_changes();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].ident, kCompassWindow);
    EXPECT_EQ(changes[0].op, host::WindowOp::toggle);
    EXPECT_FALSE(host().window_visible(kCompassWindow));
    EXPECT_TRUE(events().empty());
}

TEST_F(HeadingInstrumentsTest, CompassToggleShowsAndHidesTheCompassWindow) {
    host().set_window_visible(kCompassWindow, false);
    const host::ClickResult first = click("Compass Toggle", 50, 50);
    EXPECT_EQ(first.kind, host::ClickResult::Kind::handler);
    // This handler returns 0 although it toggles the window, unlike the compass's own handler,
    // which returns 1.
    EXPECT_EQ(first.handler_result, 0);
    EXPECT_TRUE(host().window_visible(kCompassWindow));
    click("Compass Toggle", 99, 99);
    EXPECT_FALSE(host().window_visible(kCompassWindow));
    // Both toggles are still in the list because nothing has taken the changes since the test
    // began.
    EXPECT_EQ(host().take_window_changes().size(), 2u);

    // The right button does not reach a handler here at all, whereas on the compass it reaches one
    // that leaves the window alone.
    EXPECT_EQ(click("Compass Toggle", 50, 50, host::MouseButton::right).kind,
              host::ClickResult::Kind::no_area);

    const host::HelpGroup* help =
        host::help_at(host().mouse_layout(gauge("Compass Toggle")), 50, 50);
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->tooltip, nullptr);
    EXPECT_STREQ(help->tooltip, "Display Compass");
}

}  // namespace
}  // namespace orrin::test
