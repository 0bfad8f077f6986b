// "Fuel Selector": the handle and the shutoff knob share the simulator's one
// selector, so the gauge keeps the handle's position and the knob's state
// itself. Each test starts with a freshly loaded module, that is with the
// selector not yet read.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "host_fixture.h"

namespace orrin::test {
namespace {

// Click points: handle areas and the shutoff knob.
constexpr int kBothX = 400, kBothY = 100;
constexpr int kLeftX = 200, kLeftY = 600;
constexpr int kRightX = 900, kRightY = 600;
constexpr int kKnobX = 850, kKnobY = 80;

constexpr int kHandle = 2;
constexpr int kKnob = 3;

std::vector<uint32_t> ids(const std::vector<host::KeyEvent>& events) {
    std::vector<uint32_t> out;
    for (const host::KeyEvent& e : events) out.push_back(e.id);
    return out;
}

struct FirstRead {
    int32_t selector;
    double handle_value;  // 0 left, 1 up (both), 2 right
    int knob_image;       // 1 pulled out
    std::vector<uint32_t> first_knob_click;
    std::vector<uint32_t> second_knob_click;
};

void PrintTo(const FirstRead& c, std::ostream* os) { *os << "selector " << c.selector; }

class FuelSelectorFirstRead : public HostTest, public ::testing::WithParamInterface<FirstRead> {};

TEST_P(FuelSelectorFirstRead, HandleAndKnobStartFromTheSimulatorsSelector) {
    const FirstRead& c = GetParam();
    token_int(ORRIN_TOKEN_FUEL_SELECTOR, c.selector);
    const auto shown = update_and_show("Fuel Selector");
    EXPECT_EQ(shown[kHandle - 1].value, c.handle_value);
    EXPECT_EQ(shown[kKnob - 1].icon, c.knob_image);

    EXPECT_EQ(click("Fuel Selector", kKnobX, kKnobY).handler_result, 0);
    EXPECT_EQ(ids(events()), c.first_knob_click);
    click("Fuel Selector", kKnobX, kKnobY);
    EXPECT_EQ(ids(events()), c.second_knob_click);
}

INSTANTIATE_TEST_SUITE_P(
    SelectorValues, FuelSelectorFirstRead,
    ::testing::Values(
        // Off: the knob is out and the handle rests at the left stop; pushing
        // the knob in has no selection to restore, pulling it sends off.
        FirstRead{0, 0.0, 1, {}, {ORRIN_EVENT_FUEL_SELECT_OFF}},
        FirstRead{1, 1.0, 0, {ORRIN_EVENT_FUEL_SELECT_OFF}, {ORRIN_EVENT_FUEL_SELECT_BOTH}},
        FirstRead{2, 0.0, 0, {ORRIN_EVENT_FUEL_SELECT_OFF}, {ORRIN_EVENT_FUEL_SELECT_LEFT}},
        FirstRead{3, 2.0, 0, {ORRIN_EVENT_FUEL_SELECT_OFF}, {ORRIN_EVENT_FUEL_SELECT_RIGHT}},
        FirstRead{16,
                  1.0,
                  0,
                  {ORRIN_EVENT_FUEL_SELECT_OFF},
                  {ORRIN_EVENT_FUEL_SELECT_BOTH}},  // the other "both"
        // A value the selector never takes is shown as it is and restores nothing.
        FirstRead{5, 5.0, 0, {ORRIN_EVENT_FUEL_SELECT_OFF}, {}}));

using FuelSelector = HostTest;

TEST_F(FuelSelector, SelectorIsReadOnceThenTheHandleFollowsClicks) {
    token_int(ORRIN_TOKEN_FUEL_SELECTOR, 1);
    update_and_show("Fuel Selector");
    EXPECT_EQ(click("Fuel Selector", kRightX, kRightY).handler_result, 0);
    EXPECT_EQ(ids(events()), std::vector<uint32_t>{ORRIN_EVENT_FUEL_SELECT_RIGHT});
    // The simulator's answer does not move the handle; only clicks do.
    token_int(ORRIN_TOKEN_FUEL_SELECTOR, 2);
    EXPECT_EQ(update_and_show("Fuel Selector")[kHandle - 1].value, 2.0);
    click("Fuel Selector", kBothX, kBothY);
    EXPECT_EQ(ids(events()), std::vector<uint32_t>{ORRIN_EVENT_FUEL_SELECT_BOTH});
    EXPECT_EQ(update_and_show("Fuel Selector")[kHandle - 1].value, 1.0);
}

TEST_F(FuelSelector, OffAtFirstReadThenPushedInWaitsForTheHandle) {
    token_int(ORRIN_TOKEN_FUEL_SELECTOR, 0);
    update_and_show("Fuel Selector");
    click("Fuel Selector", kKnobX, kKnobY);
    EXPECT_TRUE(events().empty()) << "no selection to restore";
    click("Fuel Selector", kLeftX, kLeftY);
    EXPECT_EQ(ids(events()), std::vector<uint32_t>{ORRIN_EVENT_FUEL_SELECT_LEFT});
}

TEST_F(FuelSelector, KnobPulledBeforeTheFirstUpdateClosesTheSupply) {
    click("Fuel Selector", kKnobX, kKnobY);
    EXPECT_EQ(ids(events()), std::vector<uint32_t>{ORRIN_EVENT_FUEL_SELECT_OFF});
}

// A handle moved before the gauge was first drawn tells the simulator
// nothing; once the gauge has read the selector, the handle works again.
TEST_F(FuelSelector, HandleMovedBeforeTheFirstUpdateWorksAfterIt) {
    click("Fuel Selector", kRightX, kRightY);
    EXPECT_TRUE(events().empty());
    token_int(ORRIN_TOKEN_FUEL_SELECTOR, 1);
    const auto shown = update_and_show("Fuel Selector");
    EXPECT_EQ(shown[kHandle - 1].value, 2.0) << "the handle stays where it was moved";
    EXPECT_EQ(shown[kKnob - 1].icon, 0);
    click("Fuel Selector", kRightX, kRightY);
    EXPECT_EQ(ids(events()), std::vector<uint32_t>{ORRIN_EVENT_FUEL_SELECT_RIGHT});
}

TEST_F(FuelSelector, KnobHasItsOwnHelpInsideTheGaugesHelp) {
    const host::MouseLayout& layout = host().mouse_layout(gauge("Fuel Selector"));
    const host::HelpGroup* knob = host::help_at(layout, kKnobX, kKnobY);
    const host::HelpGroup* handle = host::help_at(layout, kLeftX, kLeftY);
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(knob->help_id, 0xab27u);
    EXPECT_EQ(handle->help_id, 0xab2du);
}

}  // namespace
}  // namespace orrin::test
