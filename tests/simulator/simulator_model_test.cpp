// The simulator model: its table of key events, what the events do to the
// tokens, and that it answers every event the module sends.
#include "simulator_model.h"

#include <gtest/gtest.h>

#include <set>

#include "host_fixture.h"
#include "simulator_variables.h"

namespace orrin::host {
namespace {

// Sends one event and requires the model to know it. The ASSERT leaves just this helper, so a test
// goes on after an unknown id, which is printed in hex.
void send(TokenStore& tokens, uint32_t id, uint32_t value = 0) {
    ASSERT_TRUE(apply_key_event(tokens, {.id = id, .value = value})) << std::hex << id;
}

TEST(SimulatorTable, EachEventStandsOnceWithANameAndAnEffect) {
    std::set<uint32_t> ids;
    for (const SimulatorEvent& e : simulator_events()) {
        // The second member of insert's result is false when the id is already in the set, which
        // is how a duplicate row shows up.
        EXPECT_TRUE(ids.insert(e.id).second) << std::hex << "twice: 0x" << e.id;
        EXPECT_FALSE(e.name.empty()) << std::hex << e.id;
        EXPECT_FALSE(e.effect.empty()) << std::hex << e.id;
        EXPECT_NE(e.apply, nullptr) << std::hex << e.id;
    }
}

// The model writes each token as the table says the simulator holds it: an
// integer token stays an integer and a float64 a float64, whatever the events.
TEST(SimulatorModel, WritesEveryTokenInTheTablesEncoding) {
    // Gives each token of the table its proper encoding first, so a mismatch at the end means that
    // the start state or an event wrote the wrong type.
    TokenStore tokens;
    for (const OrrinTokenVariable& row : kTokenVariables) {
        if (row.type == ORRIN_VAR_INT32)
            tokens.set_int32(row.number, 0);
        else
            tokens.set_float64(row.number, 0.0);
    }
    set_start_state(tokens);
    // The second pass sends each event again after all the others have had their effect, so
    // toggles are also sent from the state the first pass left. The value 1200 goes to every
    // event, whether it uses one or not.
    for (int pass = 0; pass < 2; ++pass)
        for (const OrrinKeyEvent& event : kKeyEvents) send(tokens, event.id, 1200);
    for (const OrrinTokenVariable& row : kTokenVariables)
        EXPECT_EQ(tokens.is_int32(row.number), row.type == ORRIN_VAR_INT32) << row.label;
}

TEST(SimulatorModel, AnUnknownEventChangesNothing) {
    TokenStore tokens;
    tokens.set_float64(ORRIN_TOKEN_MAIN_BUS_VOLTS, 28.0);
    // The id stands for an event the model does not know: the call must return false, and the
    // token set above must keep its value.
    EXPECT_FALSE(apply_key_event(tokens, {.id = 0x1ffff, .value = 0}));
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_MAIN_BUS_VOLTS), 28.0);
}

TEST(SimulatorModel, SwapsKeepTheBcdIntegers) {
    TokenStore tokens;
    tokens.set_int32(ORRIN_TOKEN_NAV1_ACTIVE_BCD, 0x1090);
    tokens.set_int32(ORRIN_TOKEN_NAV1_STANDBY_BCD, 0x1450);
    // The swap has to carry the integers across as they are. In BCD each hex digit is a decimal
    // digit, so a detour through float64 would change the encoding that the gauges read.
    send(tokens, ORRIN_EVENT_NAV1_SWAP);
    EXPECT_TRUE(tokens.is_int32(ORRIN_TOKEN_NAV1_ACTIVE_BCD));
    EXPECT_EQ(tokens.value(ORRIN_TOKEN_NAV1_ACTIVE_BCD).as_int32, 0x1450);
    EXPECT_EQ(tokens.value(ORRIN_TOKEN_NAV1_STANDBY_BCD).as_int32, 0x1090);
}

TEST(SimulatorModel, ElectricalSystemFollowsTheMastersAndTheEngine) {
    TokenStore tokens;
    // The store starts empty and the masters are toggles, so the first event switches the battery
    // on. The steps below build on one another, and their order matters.
    send(tokens, ORRIN_EVENT_TOGGLE_BATTERY_MASTER);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_MAIN_BUS_VOLTS), 24.0);
    // The avionics bus stays dead until its own master is on, although the main bus already has 24
    // volts.
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AVIONICS_BUS_VOLTS), 0.0);
    EXPECT_LT(tokens.number(ORRIN_TOKEN_BATTERY_AMPS), 0.0);  // the battery alone feeds the panel
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_TURN_COORDINATOR_POWERED), 1.0);

    send(tokens, ORRIN_EVENT_TOGGLE_AVIONICS_MASTER);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AVIONICS_BUS_VOLTS), 24.0);

    // The alternator with the engine stopped: nothing to charge with.
    send(tokens, ORRIN_EVENT_TOGGLE_ALTERNATOR_MASTER);
    // Still the battery's 24 volts, not the 28 seen once the engine turns.
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_MAIN_BUS_VOLTS), 24.0);
    tokens.set_float64(ORRIN_TOKEN_ENGINE_RPM, 1000.0);
    // Writing the engine speed straight into the store triggers no event, so the bus values have
    // to be recomputed by hand.
    refresh_electrical(tokens);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_MAIN_BUS_VOLTS), 28.0);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AVIONICS_BUS_VOLTS), 28.0);
    // The sign tells the direction: negative while the battery feeds the panel, positive while it
    // is being charged.
    EXPECT_GT(tokens.number(ORRIN_TOKEN_BATTERY_AMPS), 0.0);

    // Battery off: the alternator cannot keep the bus alive alone.
    send(tokens, ORRIN_EVENT_TOGGLE_BATTERY_MASTER);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_MAIN_BUS_VOLTS), 0.0);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AVIONICS_BUS_VOLTS), 0.0);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_TURN_COORDINATOR_POWERED), 0.0);
}

TEST(SimulatorModel, AutopilotModes) {
    TokenStore tokens;
    // One store runs through the whole test, so each check also depends on the modes left by the
    // events before it.
    send(tokens, ORRIN_EVENT_AP_ON);  // engages in roll
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AP_ENGAGED), 1.0);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AP_ROLL_MODE), 1.0);

    send(tokens, ORRIN_EVENT_AP_HEADING_FROM_ROLL);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AP_ROLL_MODE), 0.0);
    // Heading replaces roll: the two tokens change together in one event.
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AP_HEADING_MODE), 1.0);

    send(tokens, ORRIN_EVENT_AP_NAV_SELECT);  // armed while HDG flies
    // Armed and flying look alike in the tokens: NAV and HDG both read 1 here.
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AP_NAV_MODE), 1.0);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AP_HEADING_MODE), 1.0);

    // APR, then the follow-up: approach with glide slope, NAV dropped.
    send(tokens, ORRIN_EVENT_AP_APPROACH_SELECT);
    send(tokens, ORRIN_EVENT_AP_GLIDE_SLOPE_FOLLOWS_APPROACH);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AP_APPROACH_MODE), 1.0);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AP_GLIDE_SLOPE_MODE), 1.0);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AP_NAV_MODE), 0.0);

    send(tokens, ORRIN_EVENT_AP_BACK_COURSE_SELECT);  // back course, no glide slope
    // The same follow-up event as after the approach, but now it must leave the glide slope off,
    // because back course was selected last.
    send(tokens, ORRIN_EVENT_AP_GLIDE_SLOPE_FOLLOWS_APPROACH);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AP_BACK_COURSE_MODE), 1.0);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AP_GLIDE_SLOPE_MODE), 0.0);

    send(tokens, ORRIN_EVENT_AP_TOGGLE_ALTITUDE_HOLD);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AP_ALTITUDE_HOLD), 1.0);
    // The event value is unsigned, so -50 travels as 4294967246 and the model has to read it as
    // signed to store -50 again.
    send(tokens, ORRIN_EVENT_AP_ALTITUDE_SET,
         static_cast<uint32_t>(-50));  // the knob sends what it computes
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AP_SELECTED_ALTITUDE_FT), -50.0);
    // More presses than needed, so the result is the upper limit of 2000 and not a count of steps.
    for (int i = 0; i < 25; ++i) send(tokens, ORRIN_EVENT_AP_VERTICAL_SPEED_UP);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AP_SELECTED_VERTICAL_SPEED_FPM), 2000.0);

    send(tokens, ORRIN_EVENT_AP_OFF);  // drops every mode
    // Checks the mode tokens that the steps above switched on as well as those already dropped,
    // such as roll.
    for (uint32_t mode : {ORRIN_TOKEN_AP_ENGAGED, ORRIN_TOKEN_AP_ROLL_MODE, ORRIN_TOKEN_AP_NAV_MODE,
                          ORRIN_TOKEN_AP_HEADING_MODE, ORRIN_TOKEN_AP_ALTITUDE_HOLD,
                          ORRIN_TOKEN_AP_GLIDE_SLOPE_MODE, ORRIN_TOKEN_AP_APPROACH_MODE,
                          ORRIN_TOKEN_AP_BACK_COURSE_MODE})
        EXPECT_EQ(tokens.number(mode), 0.0) << mode;
}

TEST(SimulatorModel, KnobsDialsAndLevers) {
    TokenStore tokens;
    // Starts one degree below the wrap: up must give 0 and not 360, and down from 0 must give 359
    // and not -1.
    tokens.set_float64(ORRIN_TOKEN_NAV1_OBS_DEG, 359.0);
    send(tokens, ORRIN_EVENT_NAV1_OBS_UP);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_NAV1_OBS_DEG), 0.0);
    send(tokens, ORRIN_EVENT_NAV1_OBS_DOWN);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_NAV1_OBS_DEG), 359.0);

    tokens.set_float64(ORRIN_TOKEN_BAROMETRIC_SETTING_INHG, 29.92);
    send(tokens, ORRIN_EVENT_BAROMETER_UP);
    EXPECT_DOUBLE_EQ(tokens.number(ORRIN_TOKEN_BAROMETRIC_SETTING_INHG), 29.93);
    // The same event keeps the millibar token in step: 29.93 inHg is about 1013.55 mbar, hence the
    // tolerance.
    EXPECT_NEAR(tokens.number(ORRIN_TOKEN_BAROMETRIC_SETTING_MBAR), 1013.6, 0.1);
    // At 31.0 the knob is at its upper stop, so another step up must change nothing.
    tokens.set_float64(ORRIN_TOKEN_BAROMETRIC_SETTING_INHG, 31.0);
    send(tokens, ORRIN_EVENT_BAROMETER_UP);
    EXPECT_DOUBLE_EQ(tokens.number(ORRIN_TOKEN_BAROMETRIC_SETTING_INHG), 31.0);

    send(tokens, ORRIN_EVENT_FLAPS_NOTCH_DOWN);  // twice: 20 degrees
    send(tokens, ORRIN_EVENT_FLAPS_NOTCH_DOWN);
    // Full travel is 16383 and one notch a third of it, 5461, so two notches make 10922. The lever
    // and the flaps themselves move together here.
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_FLAP_LEVER), 10922.0);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_FLAP_POSITION), 10922.0);
    send(tokens, ORRIN_EVENT_FLAPS_NOTCH_UP);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_FLAP_LEVER), 5461.0);
    // Goes from one notch straight to full travel, unlike the notch events.
    send(tokens, ORRIN_EVENT_FLAPS_DOWN);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_FLAP_LEVER), 16383.0);

    for (int i = 0; i < 3; ++i)
        send(tokens, ORRIN_EVENT_TRIM_NOSE_UP);  // trim lands on exact thousandths
    // The cast cuts off the fraction, so a trim just short of 0.003 would come out as 2; this is
    // why the steps must not gather rounding errors.
    EXPECT_EQ(static_cast<int>(tokens.number(ORRIN_TOKEN_ELEVATOR_TRIM) * 1000.0), 3);

    // Enough steps to run into the stop: the lever must end at exactly 16383 and not beyond.
    for (int i = 0; i < 40; ++i) send(tokens, ORRIN_EVENT_THROTTLE_UP);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_THROTTLE_LEVER), 16383.0);

    for (int i = 0; i < 6; ++i) send(tokens, ORRIN_EVENT_KEY_CLOCKWISE);  // key stops at START
    EXPECT_TRUE(tokens.is_int32(ORRIN_TOKEN_IGNITION_KEY));
    // Six turns end at 4, so the surplus ones neither go past the last position nor wrap round to
    // the first.
    EXPECT_EQ(tokens.value(ORRIN_TOKEN_IGNITION_KEY).as_int32, 4);

    send(tokens, ORRIN_EVENT_FUEL_SELECT_LEFT);
    EXPECT_EQ(tokens.value(ORRIN_TOKEN_FUEL_SELECTOR).as_int32, 2);

    send(tokens, ORRIN_EVENT_TRANSMIT_COM2);
    // Choosing COM2 for transmitting also makes it the one that is heard.
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AUDIO_COM2), 1.0);
    EXPECT_EQ(tokens.number(ORRIN_TOKEN_AUDIO_COM1), 0.0);
}

// Every key event any gauge sends on a click is one the simulator knows:
// click every area of every gauge with the buses powered.
class SimulatorCoverage : public test::HostTest {};

TEST_F(SimulatorCoverage, AnswersEveryEventTheGaugesSend) {
    token(ORRIN_TOKEN_MAIN_BUS_VOLTS, 28.0);
    token(ORRIN_TOKEN_AVIONICS_BUS_VOLTS, 28.0);
    // Unknown ids are gathered in a set and reported at the end, so one run lists them all and
    // names each once.
    std::set<uint32_t> unknown;
    for (GAUGEHDR* gauge : host().gauges()) {
        // Updated before its layout is read, so the areas match the tokens set above.
        host().update(gauge);
        for (const ClickArea& area : host().mouse_layout(gauge).areas) {
            // An area that takes the left button is clicked with it; the others get the right one.
            const auto button =
                (area.mouse_flags & ORRIN_MOUSE_LEFT) != 0 ? MouseButton::left : MouseButton::right;
            // Clicks the middle of the box.
            host().click(gauge, area.box.x + area.box.width / 2, area.box.y + area.box.height / 2,
                         button);
            // Checks the id the area declares, whether or not the click sent it; the loop over
            // events() below covers what was really sent.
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
