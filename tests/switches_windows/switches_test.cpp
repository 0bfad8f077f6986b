// The pilot's switches seen through the panel host: what each shows for the
// simulator's switch state, and the key events its clicks send.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "host_fixture.h"

namespace orrin::test::switches {
namespace {

using host::MouseButton;

// Keeps the order of sending, which the master and navigation light tests rely on. Callers pass
// events(), which also empties the host's queue, so each list holds only what was sent since the
// previous call.
std::vector<uint32_t> ids(const std::vector<host::KeyEvent>& events) {
    std::vector<uint32_t> out;
    for (const host::KeyEvent& e : events) {
        EXPECT_EQ(e.value, 0u) << "switches send their events with value 0";
        out.push_back(e.id);
    }
    return out;
}

// Alternator half at x 10, battery half at x 100.
constexpr int kAlternatorHalfX = 10;
constexpr int kBatteryHalfX = 100;

// With both switches at exactly 0 or 1 the image number is battery plus twice alternator: battery
// alone gives 1, alternator alone 2, both 3. The two lists are the events expected from one click
// on each half, in order.
struct MasterCase {
    double battery;
    double alternator;
    int rocker_image;
    std::vector<uint32_t> alternator_half_sends;
    std::vector<uint32_t> battery_half_sends;
};

// GoogleTest finds this overload through the argument's namespace and uses it to describe a
// failing case; without it the struct would be printed as raw bytes.
void PrintTo(const MasterCase& c, std::ostream* os) {
    *os << "battery " << c.battery << ", alternator " << c.alternator;
}

class MasterSwitch : public HostTest, public ::testing::WithParamInterface<MasterCase> {};

// Both clicks are judged against the same starting state, because sending an event does not change
// the tokens here. With both switches off, the alternator half asks for battery and alternator,
// and the battery half afterwards still finds both off and sends the battery event alone.
TEST_P(MasterSwitch, RockerShowsBothHalvesAndClicksKeepThemCoupled) {
    const MasterCase& c = GetParam();
    token(ORRIN_TOKEN_BATTERY_MASTER_SWITCH, c.battery);
    token(ORRIN_TOKEN_ALTERNATOR_MASTER_SWITCH, c.alternator);
    EXPECT_EQ(update_and_show("Master Switch")[1].icon, c.rocker_image);

    EXPECT_EQ(click("Master Switch", kAlternatorHalfX, 100).handler_result, 1);
    EXPECT_EQ(ids(events()), c.alternator_half_sends);
    EXPECT_EQ(click("Master Switch", kBatteryHalfX, 100).handler_result, 1);
    EXPECT_EQ(ids(events()), c.battery_half_sends);
}

// The events are toggles, so the partner's event may be sent only when the partner has to change;
// otherwise it would flip the wrong way. Where both change, the battery goes first on the way on
// and the alternator first on the way off, so the alternator is not left on without the battery in
// between. With battery 1 and alternator 2 the battery counts as on and the alternator as off, so
// each half sends only its own event.
INSTANTIATE_TEST_SUITE_P(
    StartingStates, MasterSwitch,
    ::testing::Values(
        // Both off: the alternator brings the battery on with it.
        MasterCase{0,
                   0,
                   0,
                   {ORRIN_EVENT_TOGGLE_BATTERY_MASTER, ORRIN_EVENT_TOGGLE_ALTERNATOR_MASTER},
                   {ORRIN_EVENT_TOGGLE_BATTERY_MASTER}},
        // Battery only: the alternator comes on alone; the battery goes off alone.
        MasterCase{
            1, 0, 1, {ORRIN_EVENT_TOGGLE_ALTERNATOR_MASTER}, {ORRIN_EVENT_TOGGLE_BATTERY_MASTER}},
        // Alternator only: each half toggles itself.
        MasterCase{
            0, 1, 2, {ORRIN_EVENT_TOGGLE_ALTERNATOR_MASTER}, {ORRIN_EVENT_TOGGLE_BATTERY_MASTER}},
        // Both on: the battery takes the alternator off with it.
        MasterCase{1,
                   1,
                   3,
                   {ORRIN_EVENT_TOGGLE_ALTERNATOR_MASTER},
                   {ORRIN_EVENT_TOGGLE_ALTERNATOR_MASTER, ORRIN_EVENT_TOGGLE_BATTERY_MASTER}},
        // Values that are neither exactly on nor off show both halves off and
        // count as off.
        MasterCase{
            0.5, 1, 0, {ORRIN_EVENT_TOGGLE_ALTERNATOR_MASTER}, {ORRIN_EVENT_TOGGLE_BATTERY_MASTER}},
        MasterCase{
            1, 2, 0, {ORRIN_EVENT_TOGGLE_ALTERNATOR_MASTER}, {ORRIN_EVENT_TOGGLE_BATTERY_MASTER}},
        MasterCase{0.999,
                   0.999,
                   0,
                   {ORRIN_EVENT_TOGGLE_BATTERY_MASTER, ORRIN_EVENT_TOGGLE_ALTERNATOR_MASTER},
                   {ORRIN_EVENT_TOGGLE_BATTERY_MASTER}}));

struct BusCase {
    double main_bus_volts;
    double avionics_bus_volts;
    bool powered;
};

void PrintTo(const BusCase& c, std::ostream* os) {
    *os << "main " << c.main_bus_volts << " V, avionics " << c.avionics_bus_volts << " V";
}

class Nav1GpsSwitch : public HostTest, public ::testing::WithParamInterface<BusCase> {};

// The button's handler returns 1 with or without power, so its result does not tell whether an
// event went out; only the event list does.
TEST_P(Nav1GpsSwitch, LampAndButtonNeedBothBuses) {
    const BusCase& c = GetParam();
    token(ORRIN_TOKEN_MAIN_BUS_VOLTS, c.main_bus_volts);
    token(ORRIN_TOKEN_AVIONICS_BUS_VOLTS, c.avionics_bus_volts);
    token(ORRIN_TOKEN_GPS_DRIVES_NAV1, 1);
    // The element is copied out of the returned vector, which is gone after this statement; a
    // reference to it would dangle.
    const auto legend = update_and_show("NAV1-GPS Switch")[1];
    EXPECT_EQ(legend.hidden, !c.powered);
    // Checked without power as well: the picture number follows the GPS token even while the
    // legend is hidden.
    EXPECT_EQ(legend.icon, 1) << "GPS legend";

    EXPECT_EQ(click("NAV1-GPS Switch", 300, 100).handler_result, 1);
    EXPECT_EQ(ids(events()), c.powered ? std::vector<uint32_t>{ORRIN_EVENT_TOGGLE_GPS_DRIVES_NAV1}
                                       : std::vector<uint32_t>{});
}

// Power begins at 6 V on both buses. The values just below it tell truncation from rounding: 5.9 V
// on the avionics bus would pass if it were rounded to 6, and so would 5.99 V on the main bus. In
// that last row the avionics bus has enough at 6.5 V, so the main bus alone decides.
INSTANTIATE_TEST_SUITE_P(Buses, Nav1GpsSwitch,
                         ::testing::Values(BusCase{24.0, 24.0, true}, BusCase{6.0, 6.0, true},
                                           BusCase{5.9, 24.0, false},  // main bus low
                                           BusCase{24.0, 5.9, false},  // avionics truncates to 5
                                           BusCase{5.99, 6.5, false},  // main compared unrounded
                                           BusCase{0.0, 0.0, false}));

using SwitchGauges = HostTest;

// Hiding must not stick: the same loaded gauge is drawn first without power and then with it. The
// token is 0 the second time, so this also covers the NAV picture, which the bus cases leave out.
TEST_F(SwitchGauges, Nav1GpsLegendReturnsWhenPowerComes) {
    token(ORRIN_TOKEN_MAIN_BUS_VOLTS, 0.0);
    token(ORRIN_TOKEN_AVIONICS_BUS_VOLTS, 0.0);
    EXPECT_TRUE(update_and_show("NAV1-GPS Switch")[1].hidden);
    token(ORRIN_TOKEN_MAIN_BUS_VOLTS, 28.0);
    token(ORRIN_TOKEN_AVIONICS_BUS_VOLTS, 28.0);
    token(ORRIN_TOKEN_GPS_DRIVES_NAV1, 0);
    const auto legend = update_and_show("NAV1-GPS Switch")[1];
    EXPECT_FALSE(legend.hidden);
    EXPECT_EQ(legend.icon, 0) << "NAV legend";
    // Outside the button nothing happens.
    EXPECT_EQ(click("NAV1-GPS Switch", 100, 100).kind, host::ClickResult::Kind::no_area);
}

// The numbering is reversed compared with the toggle levers below, where picture 1 stands for a
// token of 1.
TEST_F(SwitchGauges, AvionicsRockerShowsImageZeroWhenOn) {
    token(ORRIN_TOKEN_AVIONICS_MASTER_SWITCH, 1);
    EXPECT_EQ(update_and_show("Avionics Switch")[1].icon, 0);
    token(ORRIN_TOKEN_AVIONICS_MASTER_SWITCH, 0);
    EXPECT_EQ(update_and_show("Avionics Switch")[1].icon, 1);
    EXPECT_EQ(click("Avionics Switch", 70, 120).event_id, ORRIN_EVENT_TOGGLE_AVIONICS_MASTER);
}

// The key position is written as an integer, not as a double like the other switches, and serves
// directly as the picture number from 0 to 4. The loop leaves the key at 4, and the clockwise half
// still sends its event there.
TEST_F(SwitchGauges, KeyFollowsTheIntegerTokenAndTurnsBothWays) {
    for (int32_t position = 0; position <= 4; ++position) {
        token_int(ORRIN_TOKEN_IGNITION_KEY, position);
        EXPECT_EQ(update_and_show("Starter")[1].icon, position);
    }
    EXPECT_EQ(click("Starter", 40, 80).event_id, ORRIN_EVENT_KEY_COUNTER_CLOCKWISE)
        << "left half: counter-clockwise";
    EXPECT_EQ(click("Starter", 120, 80).event_id, ORRIN_EVENT_KEY_CLOCKWISE)
        << "right half: clockwise";
}

// The levers use two different bitmaps, so each row names the one its gauge must draw in addition
// to its token and event.
struct ToggleCase {
    const char* gauge;
    uint32_t switch_token;
    uint32_t lever_bitmap;
    uint32_t event;
};

// All rows share one host, so the trace names the gauge in a failure message, and each row has to
// collect its own events before the next begins.
TEST_F(SwitchGauges, ToggleLeversShowTheirTokenAndSendTheirEvent) {
    const ToggleCase cases[] = {
        {"Fuel Pump Switch", ORRIN_TOKEN_FUEL_PUMP_SWITCH, 0x4070, ORRIN_EVENT_TOGGLE_FUEL_PUMP},
        {"Beacon Switch", ORRIN_TOKEN_BEACON_SWITCH, 0x4070, ORRIN_EVENT_TOGGLE_BEACON},
        {"Landing Light Switch", ORRIN_TOKEN_LANDING_LIGHT_SWITCH, 0x4033,
         ORRIN_EVENT_TOGGLE_LANDING_LIGHT},
        {"Taxi Light Switch", ORRIN_TOKEN_TAXI_LIGHT_SWITCH, 0x4033, ORRIN_EVENT_TOGGLE_TAXI_LIGHT},
        {"Strobe Switch", ORRIN_TOKEN_STROBE_SWITCH, 0x4070, ORRIN_EVENT_TOGGLE_STROBE},
        {"Pitot Heat Switch", ORRIN_TOKEN_PITOT_HEAT_SWITCH, 0x4070, ORRIN_EVENT_TOGGLE_PITOT_HEAT},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.gauge);
        token(c.switch_token, 1);
        auto lever = update_and_show(c.gauge)[1];
        EXPECT_EQ(lever.element->bitmap, c.lever_bitmap);
        EXPECT_EQ(lever.icon, 1) << "lever up";
        token(c.switch_token, 0);
        EXPECT_EQ(update_and_show(c.gauge)[1].icon, 0) << "lever down";
        // The click result reports the event attached to the area; the next check confirms that
        // this event, and no other, reached the host's queue.
        EXPECT_EQ(click(c.gauge, 300, 300).event_id, c.event);
        EXPECT_EQ(ids(events()), std::vector<uint32_t>{c.event});
    }
}

// One click makes the handler send three toggles, so the logo and panel lights flip together with
// the navigation lights whatever their own state. The order is part of the expectation, since the
// vectors are compared element by element.
TEST_F(SwitchGauges, NavigationLightSwitchSendsItsThreeEventsInOrder) {
    token(ORRIN_TOKEN_NAVIGATION_LIGHTS_SWITCH, 1);
    EXPECT_EQ(update_and_show("Nav Switch")[1].icon, 1);
    EXPECT_EQ(click("Nav Switch", 150, 150).handler_result, 1);
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    EXPECT_EQ(ids(events()), (std::vector<uint32_t>{ORRIN_EVENT_TOGGLE_NAVIGATION_LIGHTS,
                                                    ORRIN_EVENT_TOGGLE_LOGO_LIGHTS,
                                                    ORRIN_EVENT_TOGGLE_PANEL_LIGHTS}));
}

}  // namespace
}  // namespace orrin::test::switches
