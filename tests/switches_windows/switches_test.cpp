// The pilot's switches seen through the panel host: what each shows for the
// simulator's switch state, and the key events its clicks send.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "host_fixture.h"

namespace orrin::test {
namespace {

using host::MouseButton;

std::vector<uint32_t> ids(const std::vector<host::KeyEvent>& events) {
    std::vector<uint32_t> out;
    for (const host::KeyEvent& e : events) {
        EXPECT_EQ(e.value, 0u) << "switches send their events with value 0";
        out.push_back(e.id);
    }
    return out;
}

constexpr uint32_t kBatteryToken = 364;
constexpr uint32_t kAlternatorToken = 363;
constexpr uint32_t kToggleBattery = 0x102c1;
constexpr uint32_t kToggleAlternator = 0x102c2;

// Alternator half at x 10, battery half at x 100.
constexpr int kAlternatorHalfX = 10;
constexpr int kBatteryHalfX = 100;

struct MasterCase {
    double battery;
    double alternator;
    int rocker_image;
    std::vector<uint32_t> alternator_half_sends;
    std::vector<uint32_t> battery_half_sends;
};

void PrintTo(const MasterCase& c, std::ostream* os) {
    *os << "battery " << c.battery << ", alternator " << c.alternator;
}

class MasterSwitch : public HostTest, public ::testing::WithParamInterface<MasterCase> {};

TEST_P(MasterSwitch, RockerShowsBothHalvesAndClicksKeepThemCoupled) {
    const MasterCase& c = GetParam();
    token(kBatteryToken, c.battery);
    token(kAlternatorToken, c.alternator);
    EXPECT_EQ(update_and_show("Master Switch")[1].icon, c.rocker_image);

    EXPECT_EQ(click("Master Switch", kAlternatorHalfX, 100).handler_result, 1);
    EXPECT_EQ(ids(events()), c.alternator_half_sends);
    EXPECT_EQ(click("Master Switch", kBatteryHalfX, 100).handler_result, 1);
    EXPECT_EQ(ids(events()), c.battery_half_sends);
}

INSTANTIATE_TEST_SUITE_P(
    StartingStates, MasterSwitch,
    ::testing::Values(
        // Both off: the alternator brings the battery on with it.
        MasterCase{0, 0, 0, {kToggleBattery, kToggleAlternator}, {kToggleBattery}},
        // Battery only: the alternator comes on alone; the battery goes off alone.
        MasterCase{1, 0, 1, {kToggleAlternator}, {kToggleBattery}},
        // Alternator only: each half toggles itself.
        MasterCase{0, 1, 2, {kToggleAlternator}, {kToggleBattery}},
        // Both on: the battery takes the alternator off with it.
        MasterCase{1, 1, 3, {kToggleAlternator}, {kToggleAlternator, kToggleBattery}},
        // Values that are neither exactly on nor off show both halves off and
        // count as off.
        MasterCase{0.5, 1, 0, {kToggleAlternator}, {kToggleBattery}},
        MasterCase{1, 2, 0, {kToggleAlternator}, {kToggleBattery}},
        MasterCase{0.999, 0.999, 0, {kToggleBattery, kToggleAlternator}, {kToggleBattery}}));

struct BusCase {
    double main_bus_volts;
    double avionics_bus_volts;
    bool powered;
};

void PrintTo(const BusCase& c, std::ostream* os) {
    *os << "main " << c.main_bus_volts << " V, avionics " << c.avionics_bus_volts << " V";
}

class Nav1GpsSwitch : public HostTest, public ::testing::WithParamInterface<BusCase> {};

TEST_P(Nav1GpsSwitch, LampAndButtonNeedBothBuses) {
    const BusCase& c = GetParam();
    token(753, c.main_bus_volts);
    token(755, c.avionics_bus_volts);
    token(848, 1);
    const auto legend = update_and_show("NAV1-GPS Switch")[1];
    EXPECT_EQ(legend.hidden, !c.powered);
    EXPECT_EQ(legend.icon, 1) << "GPS legend";

    EXPECT_EQ(click("NAV1-GPS Switch", 300, 100).handler_result, 1);
    EXPECT_EQ(ids(events()), c.powered ? std::vector<uint32_t>{0x10347} : std::vector<uint32_t>{});
}

INSTANTIATE_TEST_SUITE_P(Buses, Nav1GpsSwitch,
                         ::testing::Values(BusCase{24.0, 24.0, true}, BusCase{6.0, 6.0, true},
                                           BusCase{5.9, 24.0, false},  // main bus low
                                           BusCase{24.0, 5.9, false},  // avionics truncates to 5
                                           BusCase{5.99, 6.5, false},  // main compared unrounded
                                           BusCase{0.0, 0.0, false}));

using SwitchGauges = HostTest;

TEST_F(SwitchGauges, Nav1GpsLegendReturnsWhenPowerComes) {
    token(753, 0.0);
    token(755, 0.0);
    EXPECT_TRUE(update_and_show("NAV1-GPS Switch")[1].hidden);
    token(753, 28.0);
    token(755, 28.0);
    token(848, 0);
    const auto legend = update_and_show("NAV1-GPS Switch")[1];
    EXPECT_FALSE(legend.hidden);
    EXPECT_EQ(legend.icon, 0) << "NAV legend";
    // Outside the button nothing happens.
    EXPECT_EQ(click("NAV1-GPS Switch", 100, 100).kind, host::ClickResult::Kind::no_area);
}

TEST_F(SwitchGauges, AvionicsRockerShowsImageZeroWhenOn) {
    token(740, 1);
    EXPECT_EQ(update_and_show("Avionics Switch")[1].icon, 0);
    token(740, 0);
    EXPECT_EQ(update_and_show("Avionics Switch")[1].icon, 1);
    EXPECT_EQ(click("Avionics Switch", 70, 120).event_id, 0x102f5u);
}

TEST_F(SwitchGauges, KeyFollowsTheIntegerTokenAndTurnsBothWays) {
    for (int32_t position = 0; position <= 4; ++position) {
        token_int(132, position);
        EXPECT_EQ(update_and_show("Starter")[1].icon, position);
    }
    EXPECT_EQ(click("Starter", 40, 80).event_id, 0x10062u) << "left half: counter-clockwise";
    EXPECT_EQ(click("Starter", 120, 80).event_id, 0x10063u) << "right half: clockwise";
}

struct ToggleCase {
    const char* gauge;
    uint32_t switch_token;
    uint32_t lever_bitmap;
    uint32_t event;
};

TEST_F(SwitchGauges, ToggleLeversShowTheirTokenAndSendTheirEvent) {
    const ToggleCase cases[] = {
        {"Fuel Pump Switch", 367, 0x4070, 0x10323},    {"Beacon Switch", 368, 0x4070, 0x102bf},
        {"Landing Light Switch", 14, 0x4033, 0x100d7}, {"Taxi Light Switch", 369, 0x4033, 0x102c0},
        {"Strobe Switch", 11, 0x4070, 0x10018},        {"Pitot Heat Switch", 13, 0x4070, 0x10142},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.gauge);
        token(c.switch_token, 1);
        auto lever = update_and_show(c.gauge)[1];
        EXPECT_EQ(lever.element->bitmap, c.lever_bitmap);
        EXPECT_EQ(lever.icon, 1) << "lever up";
        token(c.switch_token, 0);
        EXPECT_EQ(update_and_show(c.gauge)[1].icon, 0) << "lever down";
        EXPECT_EQ(click(c.gauge, 300, 300).event_id, c.event);
        EXPECT_EQ(ids(events()), std::vector<uint32_t>{c.event});
    }
}

TEST_F(SwitchGauges, NavigationLightSwitchSendsItsThreeEventsInOrder) {
    token(619, 1);
    EXPECT_EQ(update_and_show("Nav Switch")[1].icon, 1);
    EXPECT_EQ(click("Nav Switch", 150, 150).handler_result, 1);
    EXPECT_EQ(ids(events()), (std::vector<uint32_t>{0x1034b, 0x10413, 0x100d6}));
}

}  // namespace
}  // namespace orrin::test
