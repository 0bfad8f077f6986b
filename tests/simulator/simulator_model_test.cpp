// The simulator model: its table of key events, what the events do to the
// tokens, and that it answers every event the module sends.
#include "simulator_model.h"

#include <gtest/gtest.h>

#include <set>

#include "host_fixture.h"
#include "simulator_tokens.h"

namespace orrin::host {
namespace {

using namespace sim_token;

void send(TokenStore& tokens, uint32_t id, uint32_t value = 0) {
    ASSERT_TRUE(apply_key_event(tokens, {.id = id, .value = value})) << std::hex << id;
}

TEST(SimulatorTable, EachEventStandsOnceWithANameAndAnEffect) {
    std::set<uint32_t> ids;
    for (const SimulatorEvent& e : simulator_events()) {
        EXPECT_TRUE(ids.insert(e.id).second) << std::hex << "twice: 0x" << e.id;
        EXPECT_FALSE(e.name.empty()) << std::hex << e.id;
        EXPECT_FALSE(e.effect.empty()) << std::hex << e.id;
        EXPECT_NE(e.apply, nullptr) << std::hex << e.id;
    }
}

TEST(SimulatorModel, AnUnknownEventChangesNothing) {
    TokenStore tokens;
    tokens.set_float64(kMainBusVolts, 28.0);
    EXPECT_FALSE(apply_key_event(tokens, {.id = 0x1ffff, .value = 0}));
    EXPECT_EQ(tokens.number(kMainBusVolts), 28.0);
}

TEST(SimulatorModel, SwapsKeepTheBcdIntegers) {
    TokenStore tokens;
    tokens.set_int32(kNav1Active, 0x1090);
    tokens.set_int32(kNav1Standby, 0x1450);
    send(tokens, 0x10390);
    EXPECT_TRUE(tokens.is_int32(kNav1Active));
    EXPECT_EQ(tokens.value(kNav1Active).as_int32, 0x1450);
    EXPECT_EQ(tokens.value(kNav1Standby).as_int32, 0x1090);
}

TEST(SimulatorModel, ElectricalSystemFollowsTheMastersAndTheEngine) {
    TokenStore tokens;
    send(tokens, 0x102c1);  // battery
    EXPECT_EQ(tokens.number(kMainBusVolts), 24.0);
    EXPECT_EQ(tokens.number(kAvionicsBusVolts), 0.0);
    EXPECT_LT(tokens.number(kBatteryAmps), 0.0);  // the battery alone feeds the panel
    EXPECT_EQ(tokens.number(kTurnCoordinatorWorking), 1.0);

    send(tokens, 0x102f5);  // avionics
    EXPECT_EQ(tokens.number(kAvionicsBusVolts), 24.0);

    send(tokens, 0x102c2);  // alternator, engine stopped: nothing to charge with
    EXPECT_EQ(tokens.number(kMainBusVolts), 24.0);
    tokens.set_float64(kEngineRpm, 1000.0);
    refresh_electrical(tokens);
    EXPECT_EQ(tokens.number(kMainBusVolts), 28.0);
    EXPECT_EQ(tokens.number(kAvionicsBusVolts), 28.0);
    EXPECT_GT(tokens.number(kBatteryAmps), 0.0);

    send(tokens, 0x102c1);  // battery off: the alternator cannot keep the bus alive alone
    EXPECT_EQ(tokens.number(kMainBusVolts), 0.0);
    EXPECT_EQ(tokens.number(kAvionicsBusVolts), 0.0);
    EXPECT_EQ(tokens.number(kTurnCoordinatorWorking), 0.0);
}

TEST(SimulatorModel, AutopilotModes) {
    TokenStore tokens;
    send(tokens, 0x10100);  // AP on: engages in roll
    EXPECT_EQ(tokens.number(kAutopilotEngaged), 1.0);
    EXPECT_EQ(tokens.number(kRollMode), 1.0);

    send(tokens, 0x10106);  // HDG while ROL
    EXPECT_EQ(tokens.number(kRollMode), 0.0);
    EXPECT_EQ(tokens.number(kHeadingMode), 1.0);

    send(tokens, 0x100c1);  // NAV: armed while HDG flies
    EXPECT_EQ(tokens.number(kNavMode), 1.0);
    EXPECT_EQ(tokens.number(kHeadingMode), 1.0);

    send(tokens, 0x100bc);  // APR, then the follow-up: approach with glide slope, NAV dropped
    send(tokens, 0x10119);
    EXPECT_EQ(tokens.number(kApproachMode), 1.0);
    EXPECT_EQ(tokens.number(kGlideSlopeMode), 1.0);
    EXPECT_EQ(tokens.number(kNavMode), 0.0);

    send(tokens, 0x100c0);  // REV: back course, no glide slope
    send(tokens, 0x10119);
    EXPECT_EQ(tokens.number(kBackCourseMode), 1.0);
    EXPECT_EQ(tokens.number(kGlideSlopeMode), 0.0);

    send(tokens, 0x10107);  // ALT
    EXPECT_EQ(tokens.number(kAltitudeHold), 1.0);
    send(tokens, 0x1024c, static_cast<uint32_t>(-50));  // the knob sends what it computes
    EXPECT_EQ(tokens.number(kSelectedAltitudeFt), -50.0);
    for (int i = 0; i < 25; ++i) send(tokens, 0x10166);
    EXPECT_EQ(tokens.number(kSelectedVerticalSpeedFpm), 2000.0);

    send(tokens, 0x100ff);  // AP off drops every mode
    for (uint32_t mode : {kAutopilotEngaged, kRollMode, kNavMode, kHeadingMode, kAltitudeHold,
                          kGlideSlopeMode, kApproachMode, kBackCourseMode})
        EXPECT_EQ(tokens.number(mode), 0.0) << mode;
}

TEST(SimulatorModel, KnobsDialsAndLevers) {
    TokenStore tokens;
    tokens.set_float64(kNav1Obs, 359.0);
    send(tokens, 0x1007f);
    EXPECT_EQ(tokens.number(kNav1Obs), 0.0);
    send(tokens, 0x1007e);
    EXPECT_EQ(tokens.number(kNav1Obs), 359.0);

    tokens.set_float64(kBarometricInHg, 29.92);
    send(tokens, 0x1015b);
    EXPECT_DOUBLE_EQ(tokens.number(kBarometricInHg), 29.93);
    EXPECT_NEAR(tokens.number(kBarometricMillibars), 1013.6, 0.1);
    tokens.set_float64(kBarometricInHg, 31.0);
    send(tokens, 0x1015b);
    EXPECT_DOUBLE_EQ(tokens.number(kBarometricInHg), 31.0);

    send(tokens, 0x100de);  // flaps one notch down, twice: 20 degrees
    send(tokens, 0x100de);
    EXPECT_EQ(tokens.number(kFlapsLever), 10922.0);
    EXPECT_EQ(tokens.number(kFlapsPosition), 10922.0);
    send(tokens, 0x100df);
    EXPECT_EQ(tokens.number(kFlapsLever), 5461.0);
    send(tokens, 0x10043);
    EXPECT_EQ(tokens.number(kFlapsLever), 16383.0);

    for (int i = 0; i < 3; ++i) send(tokens, 0x1004f);  // trim lands on exact thousandths
    EXPECT_EQ(static_cast<int>(tokens.number(kElevatorTrim) * 1000.0), 3);

    for (int i = 0; i < 40; ++i) send(tokens, 0x1003e);
    EXPECT_EQ(tokens.number(kThrottleLever), 16383.0);

    for (int i = 0; i < 6; ++i) send(tokens, 0x10063);  // key stops at START
    EXPECT_TRUE(tokens.is_int32(kIgnitionKey));
    EXPECT_EQ(tokens.value(kIgnitionKey).as_int32, 4);

    send(tokens, 0x101a5);
    EXPECT_EQ(tokens.value(kFuelSelector).as_int32, 2);

    send(tokens, 0x103a0);  // transmit on COM 2
    EXPECT_EQ(tokens.number(kAudioCom2), 1.0);
    EXPECT_EQ(tokens.number(kAudioCom1), 0.0);
}

// Every key event any gauge sends on a click is one the simulator knows:
// click every area of every gauge with the buses powered.
class SimulatorCoverage : public test::HostTest {};

TEST_F(SimulatorCoverage, AnswersEveryEventTheGaugesSend) {
    token(kMainBusVolts, 28.0);
    token(kAvionicsBusVolts, 28.0);
    std::set<uint32_t> unknown;
    for (GAUGEHDR* gauge : host().gauges()) {
        host().update(gauge);
        for (const ClickArea& area : host().mouse_layout(gauge).areas) {
            const auto button =
                (area.mouse_flags & ORRIN_MOUSE_LEFT) != 0 ? MouseButton::left : MouseButton::right;
            host().click(gauge, area.box.x + area.box.width / 2, area.box.y + area.box.height / 2,
                         button);
            if (area.event_id != 0 && find_simulator_event(area.event_id) == nullptr)
                unknown.insert(area.event_id);
        }
    }
    for (const KeyEvent& e : events())
        if (find_simulator_event(e.id) == nullptr) unknown.insert(e.id);
    for (uint32_t id : unknown) ADD_FAILURE() << std::hex << "not in the table: 0x" << id;
}

}  // namespace
}  // namespace orrin::host
