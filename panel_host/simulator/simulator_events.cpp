// simulator_events.cpp - what the simulator does with every key event the
// gauge module sends. One row per event: the event, its effect on the tokens
// (token labels in brackets, read as their numbers) and the action; the
// event's name is its meaning in simulator_variables.h.
#include <algorithm>
#include <array>
#include <iterator>

#include "simulator_actions.h"
#include "simulator_effect_text.h"
#include "simulator_model.h"
#include "simulator_variables.h"

namespace orrin::host {
namespace {

using namespace sim_action;

// Builds one table row at compile time, because kEvents is constexpr. The name is not passed in
// but looked up by id, so the wording lives in one place and a row cannot carry the name of
// another event. The lookup result is dereferenced unchecked: an id that gave a null pointer here
// would not be a constant expression, so the build would stop rather than the program crash. apply
// is a plain function pointer, so an action can hold no state of its own; whatever a row fixes
// must sit in the template arguments of act<>.
constexpr SimulatorEvent row(OrrinEventId id, std::string_view effect_on_tokens,
                             void (*apply)(TokenStore&, int32_t)) {
    // The designated initializers must keep the order in which SimulatorEvent declares its fields;
    // C++ rejects them in any other order. Reordering that struct therefore means reordering this
    // line too.
    return {
        .id = id, .name = find_key_event(id)->meaning, .effect = effect_on_tokens, .apply = apply};
}

// How far one click moves each knob, dial and lever.
constexpr Travel kCompassDial{.step = 1.0, .low = 0.0, .high = 360.0, .wraps = true};
// Does not wrap, unlike the compass dial: at 30 a further click up leaves it at 30, and it takes
// 60 clicks to go from one end to the other. Like the other travels it is handed to act<> as a
// template argument, which works only while Travel is a constexpr value with public members of
// simple types; a private member or a std::string in Travel would break the rows that use it.
constexpr Travel kAirspeedRing{.step = 1.0, .low = -30.0, .high = 30.0, .wraps = false};
// The step is in the token's own units, not in pixels: by the effect text 4 units are one pixel.
// From the centre at 0 it is 20 clicks to either end, 20 * 4 = 80, so the bars move at most 20
// pixels each way. Since 80 is a multiple of 4, a dial that starts at 0 meets its ends in whole
// steps.
constexpr Travel kAttitudeBars{.step = 4.0, .low = -80.0, .high = 80.0, .wraps = false};
// In feet per minute, as the token is. Starting from level at 0, 20 clicks reach either limit, and
// a click beyond +2000 or -2000 changes nothing. The limits are also written out as plain words in
// the effect texts of the two vertical speed rows; only the bracketed labels there are checked by
// the compiler, so a new range or step has to be changed in both places.
constexpr Travel kVerticalSpeedSteps{.step = 100.0, .low = -2000.0, .high = 2000.0, .wraps = false};
// Shared by throttle and mixture. The range is not a whole number of steps: 31 clicks up from 0
// give 15872, and the 32nd would give 16384, so it is cut short at 16383. Coming back down from
// there the lever passes 15871, 15359 and so on to 511, then stops at 0. The positions on the way
// down are thus one less than those on the way up, and one click up followed by one down near the
// top need not return to the starting value.
constexpr Travel kEngineLever{.step = 512.0, .low = 0.0, .high = 16383.0, .wraps = false};
// 250 clicks from neutral to either end, 500 over the whole travel. The ends, 0.25 and -0.25, are
// exact as doubles but the step 0.001 is not, so a comparison for equality makes sense at the
// stops and not at positions between them.
constexpr Travel kTrimWheel{.step = 0.001, .low = -0.25, .high = 0.25, .wraps = false};

// The direction is that of the token's value, not of the control or of the event's name. The flap
// rows show the difference: notch down uses kUp, because the lever token grows as the flaps
// extend, for example from 5461 to 10922. In the same way clockwise on the ignition key and richer
// on the mixture are kUp.
constexpr int kUp = +1;
// The opposite sense, towards the lower value: flaps notch up, the key turned back, a leaner
// mixture, the nose trimmed down. The sign matters as well as the name, since the step actions
// take the direction as a plain int of +1 or -1.
constexpr int kDown = -1;

// The third argument is an action that already has the table's signature, such as autopilot_on, or
// an act<> that binds arguments. act<> passes the event's value only if the action still has room
// for it: act<set_from_value, token> lacks one argument and receives the value, while
// act<set_integer, token, 1> is complete and ignores it, so the fuel selector becomes 1 whatever
// the event carries. An action named here must not be overloaded, or act<> cannot deduce it.
// Lookup goes by id, so the order of rows serves only the reader and those who list the table.
constexpr auto kEvents = std::to_array<SimulatorEvent>({
    // ---- COM radios: standby tuned, then swapped into use ----------------
    row(ORRIN_EVENT_COM1_SWAP,
        effect<"COM 1 active [COM1_ACTIVE_BCD] and standby [COM1_STANDBY_BCD] change places">,
        act<swap, ORRIN_TOKEN_COM1_ACTIVE_BCD, ORRIN_TOKEN_COM1_STANDBY_BCD>),
    row(ORRIN_EVENT_COM1_MHZ_UP,
        effect<"COM 1 standby [COM1_STANDBY_BCD] up 1 MHz, 136 wraps to 118">,
        act<tune, ORRIN_TOKEN_COM1_STANDBY_BCD, kComBand, Knob::whole_mhz, kUp>),
    row(ORRIN_EVENT_COM1_MHZ_DOWN,
        effect<"COM 1 standby [COM1_STANDBY_BCD] down 1 MHz, 118 wraps to 136">,
        act<tune, ORRIN_TOKEN_COM1_STANDBY_BCD, kComBand, Knob::whole_mhz, kDown>),
    row(ORRIN_EVENT_COM1_CHANNEL_UP,
        effect<"COM 1 standby [COM1_STANDBY_BCD] up 25 kHz, .975 wraps to .000">,
        act<tune, ORRIN_TOKEN_COM1_STANDBY_BCD, kComBand, Knob::channel, kUp>),
    row(ORRIN_EVENT_COM1_CHANNEL_DOWN,
        effect<"COM 1 standby [COM1_STANDBY_BCD] down 25 kHz, .000 wraps to .975">,
        act<tune, ORRIN_TOKEN_COM1_STANDBY_BCD, kComBand, Knob::channel, kDown>),
    row(ORRIN_EVENT_COM2_SWAP,
        effect<"COM 2 active [COM2_ACTIVE_BCD] and standby [COM2_STANDBY_BCD] change places">,
        act<swap, ORRIN_TOKEN_COM2_ACTIVE_BCD, ORRIN_TOKEN_COM2_STANDBY_BCD>),
    row(ORRIN_EVENT_COM2_MHZ_UP,
        effect<"COM 2 standby [COM2_STANDBY_BCD] up 1 MHz, 136 wraps to 118">,
        act<tune, ORRIN_TOKEN_COM2_STANDBY_BCD, kComBand, Knob::whole_mhz, kUp>),
    row(ORRIN_EVENT_COM2_MHZ_DOWN,
        effect<"COM 2 standby [COM2_STANDBY_BCD] down 1 MHz, 118 wraps to 136">,
        act<tune, ORRIN_TOKEN_COM2_STANDBY_BCD, kComBand, Knob::whole_mhz, kDown>),
    row(ORRIN_EVENT_COM2_CHANNEL_UP,
        effect<"COM 2 standby [COM2_STANDBY_BCD] up 25 kHz, .975 wraps to .000">,
        act<tune, ORRIN_TOKEN_COM2_STANDBY_BCD, kComBand, Knob::channel, kUp>),
    row(ORRIN_EVENT_COM2_CHANNEL_DOWN,
        effect<"COM 2 standby [COM2_STANDBY_BCD] down 25 kHz, .000 wraps to .975">,
        act<tune, ORRIN_TOKEN_COM2_STANDBY_BCD, kComBand, Knob::channel, kDown>),

    // ---- NAV radios --------------------------------------------------------
    row(ORRIN_EVENT_NAV1_SWAP,
        effect<"NAV 1 active [NAV1_ACTIVE_BCD] and standby [NAV1_STANDBY_BCD] change places">,
        act<swap, ORRIN_TOKEN_NAV1_ACTIVE_BCD, ORRIN_TOKEN_NAV1_STANDBY_BCD>),
    row(ORRIN_EVENT_NAV1_MHZ_UP,
        effect<"NAV 1 standby [NAV1_STANDBY_BCD] up 1 MHz, 117 wraps to 108">,
        act<tune, ORRIN_TOKEN_NAV1_STANDBY_BCD, kNavBand, Knob::whole_mhz, kUp>),
    row(ORRIN_EVENT_NAV1_MHZ_DOWN,
        effect<"NAV 1 standby [NAV1_STANDBY_BCD] down 1 MHz, 108 wraps to 117">,
        act<tune, ORRIN_TOKEN_NAV1_STANDBY_BCD, kNavBand, Knob::whole_mhz, kDown>),
    row(ORRIN_EVENT_NAV1_CHANNEL_UP,
        effect<"NAV 1 standby [NAV1_STANDBY_BCD] up 50 kHz, .95 wraps to .00">,
        act<tune, ORRIN_TOKEN_NAV1_STANDBY_BCD, kNavBand, Knob::channel, kUp>),
    row(ORRIN_EVENT_NAV1_CHANNEL_DOWN,
        effect<"NAV 1 standby [NAV1_STANDBY_BCD] down 50 kHz, .00 wraps to .95">,
        act<tune, ORRIN_TOKEN_NAV1_STANDBY_BCD, kNavBand, Knob::channel, kDown>),
    row(ORRIN_EVENT_NAV2_SWAP,
        effect<"NAV 2 active [NAV2_ACTIVE_BCD] and standby [NAV2_STANDBY_BCD] change places">,
        act<swap, ORRIN_TOKEN_NAV2_ACTIVE_BCD, ORRIN_TOKEN_NAV2_STANDBY_BCD>),
    row(ORRIN_EVENT_NAV2_MHZ_UP,
        effect<"NAV 2 standby [NAV2_STANDBY_BCD] up 1 MHz, 117 wraps to 108">,
        act<tune, ORRIN_TOKEN_NAV2_STANDBY_BCD, kNavBand, Knob::whole_mhz, kUp>),
    row(ORRIN_EVENT_NAV2_MHZ_DOWN,
        effect<"NAV 2 standby [NAV2_STANDBY_BCD] down 1 MHz, 108 wraps to 117">,
        act<tune, ORRIN_TOKEN_NAV2_STANDBY_BCD, kNavBand, Knob::whole_mhz, kDown>),
    row(ORRIN_EVENT_NAV2_CHANNEL_UP,
        effect<"NAV 2 standby [NAV2_STANDBY_BCD] up 50 kHz, .95 wraps to .00">,
        act<tune, ORRIN_TOKEN_NAV2_STANDBY_BCD, kNavBand, Knob::channel, kUp>),
    row(ORRIN_EVENT_NAV2_CHANNEL_DOWN,
        effect<"NAV 2 standby [NAV2_STANDBY_BCD] down 50 kHz, .00 wraps to .95">,
        act<tune, ORRIN_TOKEN_NAV2_STANDBY_BCD, kNavBand, Knob::channel, kDown>),

    // ---- ADF frequency, digit by digit (no carry between digits) ----------
    row(ORRIN_EVENT_ADF_TENTHS_UP,
        effect<"ADF tenths of kHz [ADF_FREQUENCY_EXTENSION, low byte] up one, 9 wraps to 0">,
        act<step_adf, AdfGroup::tenths, kUp>),
    row(ORRIN_EVENT_ADF_TENTHS_DOWN,
        effect<"ADF tenths of kHz [ADF_FREQUENCY_EXTENSION, low byte] down one, 0 wraps to 9">,
        act<step_adf, AdfGroup::tenths, kDown>),
    row(ORRIN_EVENT_ADF_UNITS_UP,
        effect<"ADF units of kHz [ADF_FREQUENCY_BCD] up one, 9 wraps to 0">,
        act<step_adf, AdfGroup::units, kUp>),
    row(ORRIN_EVENT_ADF_UNITS_DOWN,
        effect<"ADF units of kHz [ADF_FREQUENCY_BCD] down one, 0 wraps to 9">,
        act<step_adf, AdfGroup::units, kDown>),
    row(ORRIN_EVENT_ADF_TENS_UP, effect<"ADF tens of kHz [ADF_FREQUENCY_BCD] up one, 9 wraps to 0">,
        act<step_adf, AdfGroup::tens, kUp>),
    row(ORRIN_EVENT_ADF_TENS_DOWN,
        effect<"ADF tens of kHz [ADF_FREQUENCY_BCD] down one, 0 wraps to 9">,
        act<step_adf, AdfGroup::tens, kDown>),
    row(ORRIN_EVENT_ADF_HUNDREDS_UP,
        effect<"ADF hundreds of kHz [ADF_FREQUENCY_BCD] with the thousands "
               "[ADF_FREQUENCY_EXTENSION, second byte] up 100 kHz, 17 wraps to 0">,
        act<step_adf, AdfGroup::hundreds, kUp>),
    row(ORRIN_EVENT_ADF_HUNDREDS_DOWN,
        effect<"ADF hundreds of kHz [ADF_FREQUENCY_BCD] with the thousands "
               "[ADF_FREQUENCY_EXTENSION, second byte] down 100 kHz, 0 wraps to 17">,
        act<step_adf, AdfGroup::hundreds, kDown>),
    row(ORRIN_EVENT_ADF_CARD_UP,
        effect<"ADF compass card [ADF_CARD_DEG] one degree up, 359 wraps to 0">,
        act<turn, ORRIN_TOKEN_ADF_CARD_DEG, kCompassDial, kUp>),
    row(ORRIN_EVENT_ADF_CARD_DOWN,
        effect<"ADF compass card [ADF_CARD_DEG] one degree down, 0 wraps to 359">,
        act<turn, ORRIN_TOKEN_ADF_CARD_DEG, kCompassDial, kDown>),

    // ---- transponder code, octal digit by digit (no carry) ----------------
    row(ORRIN_EVENT_SQUAWK_ONES_UP,
        effect<"transponder code [SQUAWK_CODE] ones digit up, 7 wraps to 0">,
        act<step_squawk, 0, kUp>),
    row(ORRIN_EVENT_SQUAWK_ONES_DOWN,
        effect<"transponder code [SQUAWK_CODE] ones digit down, 0 wraps to 7">,
        act<step_squawk, 0, kDown>),
    row(ORRIN_EVENT_SQUAWK_TENS_UP,
        effect<"transponder code [SQUAWK_CODE] tens digit up, 7 wraps to 0">,
        act<step_squawk, 1, kUp>),
    row(ORRIN_EVENT_SQUAWK_TENS_DOWN,
        effect<"transponder code [SQUAWK_CODE] tens digit down, 0 wraps to 7">,
        act<step_squawk, 1, kDown>),
    row(ORRIN_EVENT_SQUAWK_HUNDREDS_UP,
        effect<"transponder code [SQUAWK_CODE] hundreds digit up, 7 wraps to 0">,
        act<step_squawk, 2, kUp>),
    row(ORRIN_EVENT_SQUAWK_HUNDREDS_DOWN,
        effect<"transponder code [SQUAWK_CODE] hundreds digit down, 0 wraps to 7">,
        act<step_squawk, 2, kDown>),
    row(ORRIN_EVENT_SQUAWK_THOUSANDS_UP,
        effect<"transponder code [SQUAWK_CODE] thousands digit up, 7 wraps to 0">,
        act<step_squawk, 3, kUp>),
    row(ORRIN_EVENT_SQUAWK_THOUSANDS_DOWN,
        effect<"transponder code [SQUAWK_CODE] thousands digit down, 0 wraps to 7">,
        act<step_squawk, 3, kDown>),

    // ---- audio panel ---------------------------------------------------------
    row(ORRIN_EVENT_TRANSMIT_COM1,
        effect<"COM 1 transmits and is heard [AUDIO_COM1] = 1; COM 2 [AUDIO_COM2] = 0">,
        act<select_transmitter, ORRIN_TOKEN_AUDIO_COM1, ORRIN_TOKEN_AUDIO_COM2>),
    row(ORRIN_EVENT_TRANSMIT_COM2,
        effect<"COM 2 transmits and is heard [AUDIO_COM2] = 1; COM 1 [AUDIO_COM1] = 0">,
        act<select_transmitter, ORRIN_TOKEN_AUDIO_COM2, ORRIN_TOKEN_AUDIO_COM1>),
    row(ORRIN_EVENT_TOGGLE_BOTH_COMS_AUDIO,
        effect<"both COM radios heard [AUDIO_BOTH_COMS] toggles">,
        act<toggle, ORRIN_TOKEN_AUDIO_BOTH_COMS>),
    row(ORRIN_EVENT_TOGGLE_NAV1_AUDIO, effect<"NAV 1 ident heard [AUDIO_NAV1] toggles">,
        act<toggle, ORRIN_TOKEN_AUDIO_NAV1>),
    row(ORRIN_EVENT_TOGGLE_NAV2_AUDIO, effect<"NAV 2 ident heard [AUDIO_NAV2] toggles">,
        act<toggle, ORRIN_TOKEN_AUDIO_NAV2>),
    row(ORRIN_EVENT_TOGGLE_DME_AUDIO, effect<"DME ident heard [AUDIO_DME] toggles">,
        act<toggle, ORRIN_TOKEN_AUDIO_DME>),
    row(ORRIN_EVENT_TOGGLE_ADF_AUDIO, effect<"ADF heard [AUDIO_ADF] toggles">,
        act<toggle, ORRIN_TOKEN_AUDIO_ADF>),
    row(ORRIN_EVENT_TOGGLE_MARKER_AUDIO, effect<"marker beacon tones heard [AUDIO_MARKER] toggles">,
        act<toggle, ORRIN_TOKEN_AUDIO_MARKER>),

    // ---- autopilot -------------------------------------------------------------
    row(ORRIN_EVENT_AP_ON,
        effect<
            "engages [AP_ENGAGED] = 1; with no lateral mode active, roll mode [AP_ROLL_MODE] = 1">,
        autopilot_on),
    row(ORRIN_EVENT_AP_OFF,
        effect<"disengages [AP_ENGAGED] = 0 and drops every mode [AP_ROLL_MODE, AP_NAV_MODE, "
               "AP_HEADING_MODE, AP_ALTITUDE_HOLD, AP_GLIDE_SLOPE_MODE, AP_APPROACH_MODE, "
               "AP_BACK_COURSE_MODE]">,
        autopilot_off),
    row(ORRIN_EVENT_AP_HEADING_FROM_ROLL,
        effect<"roll mode off [AP_ROLL_MODE] = 0, heading mode on [AP_HEADING_MODE] = 1">,
        heading_from_roll),
    row(ORRIN_EVENT_AP_ROLL_FROM_HEADING,
        effect<"heading mode off [AP_HEADING_MODE] = 0, roll mode on [AP_ROLL_MODE] = 1">,
        roll_from_heading),
    row(ORRIN_EVENT_AP_HEADING_SELECT,
        effect<"heading mode on [AP_HEADING_MODE] = 1, roll mode off [AP_ROLL_MODE] = 0">,
        heading_select),
    row(ORRIN_EVENT_AP_NAV_SELECT,
        effect<"nav mode [AP_NAV_MODE] toggles; on, it drops approach [AP_GLIDE_SLOPE_MODE, "
               "AP_APPROACH_MODE, AP_BACK_COURSE_MODE] and is armed while roll or heading still "
               "flies">,
        nav_select),
    row(ORRIN_EVENT_AP_APPROACH_SELECT,
        effect<"approach [AP_APPROACH_MODE] toggles, back course [AP_BACK_COURSE_MODE] = 0; on, it "
               "drops nav [AP_NAV_MODE]; off, glide slope [AP_GLIDE_SLOPE_MODE] = 0">,
        approach_select),
    row(ORRIN_EVENT_AP_BACK_COURSE_SELECT,
        effect<"approach on the back course [AP_APPROACH_MODE] = [AP_BACK_COURSE_MODE] = 1, or "
               "both off when they were on; drops nav [AP_NAV_MODE]">,
        back_course_select),
    row(ORRIN_EVENT_AP_GLIDE_SLOPE_FOLLOWS_APPROACH,
        effect<"glide slope mode [AP_GLIDE_SLOPE_MODE] = 1 while approach [AP_APPROACH_MODE] is on "
               "and back course [AP_BACK_COURSE_MODE] off, else 0">,
        glide_slope_follows_approach),
    row(ORRIN_EVENT_AP_TOGGLE_ALTITUDE_HOLD, effect<"altitude hold [AP_ALTITUDE_HOLD] toggles">,
        altitude_hold),
    row(ORRIN_EVENT_AP_ALTITUDE_SET,
        effect<"selected altitude [AP_SELECTED_ALTITUDE_FT] = the event's value, feet">,
        act<set_from_value, ORRIN_TOKEN_AP_SELECTED_ALTITUDE_FT>),
    row(ORRIN_EVENT_AP_VERTICAL_SPEED_UP,
        effect<"selected vertical speed [AP_SELECTED_VERTICAL_SPEED_FPM] +100 fpm, at most +2000">,
        act<turn, ORRIN_TOKEN_AP_SELECTED_VERTICAL_SPEED_FPM, kVerticalSpeedSteps, kUp>),
    row(ORRIN_EVENT_AP_VERTICAL_SPEED_DOWN,
        effect<"selected vertical speed [AP_SELECTED_VERTICAL_SPEED_FPM] -100 fpm, at least -2000">,
        act<turn, ORRIN_TOKEN_AP_SELECTED_VERTICAL_SPEED_FPM, kVerticalSpeedSteps, kDown>),

    // ---- flight instruments ------------------------------------------------------
    row(ORRIN_EVENT_HEADING_BUG_SET,
        effect<"heading bug [HEADING_BUG_DEG] = the event's value, degrees">,
        act<set_from_value, ORRIN_TOKEN_HEADING_BUG_DEG>),
    row(ORRIN_EVENT_GYRO_HEADING_UP,
        effect<"heading indicator card [HEADING_INDICATOR_DEG] one degree up, 359 wraps to 0">,
        act<turn, ORRIN_TOKEN_HEADING_INDICATOR_DEG, kCompassDial, kUp>),
    row(ORRIN_EVENT_GYRO_HEADING_DOWN,
        effect<"heading indicator card [HEADING_INDICATOR_DEG] one degree down, 0 wraps to 359">,
        act<turn, ORRIN_TOKEN_HEADING_INDICATOR_DEG, kCompassDial, kDown>),
    row(ORRIN_EVENT_BAROMETER_UP,
        effect<"altimeter setting [BAROMETRIC_SETTING_INHG] +0.01 inHg up to 31.00, millibars "
               "[BAROMETRIC_SETTING_MBAR] with it">,
        act<step_barometer, kUp>),
    row(ORRIN_EVENT_BAROMETER_DOWN,
        effect<"altimeter setting [BAROMETRIC_SETTING_INHG] -0.01 inHg down to 28.00, millibars "
               "[BAROMETRIC_SETTING_MBAR] with it">,
        act<step_barometer, kDown>),
    row(ORRIN_EVENT_AIRSPEED_CALIBRATION_UP,
        effect<"true-airspeed ring [AIRSPEED_CALIBRATION_DEG] one degree up, to +30">,
        act<turn, ORRIN_TOKEN_AIRSPEED_CALIBRATION_DEG, kAirspeedRing, kUp>),
    row(ORRIN_EVENT_AIRSPEED_CALIBRATION_DOWN,
        effect<"true-airspeed ring [AIRSPEED_CALIBRATION_DEG] one degree down, to -30">,
        act<turn, ORRIN_TOKEN_AIRSPEED_CALIBRATION_DEG, kAirspeedRing, kDown>),
    row(ORRIN_EVENT_ATTITUDE_BARS_UP,
        effect<"miniature aircraft [ATTITUDE_BARS_ADJUSTMENT] up 4 (1 pixel), to +80">,
        act<turn, ORRIN_TOKEN_ATTITUDE_BARS_ADJUSTMENT, kAttitudeBars, kUp>),
    row(ORRIN_EVENT_ATTITUDE_BARS_DOWN,
        effect<"miniature aircraft [ATTITUDE_BARS_ADJUSTMENT] down 4 (1 pixel), to -80">,
        act<turn, ORRIN_TOKEN_ATTITUDE_BARS_ADJUSTMENT, kAttitudeBars, kDown>),
    row(ORRIN_EVENT_NAV1_OBS_UP,
        effect<"VOR 1 course [NAV1_OBS_DEG] one degree up, 359 wraps to 0">,
        act<turn, ORRIN_TOKEN_NAV1_OBS_DEG, kCompassDial, kUp>),
    row(ORRIN_EVENT_NAV1_OBS_DOWN,
        effect<"VOR 1 course [NAV1_OBS_DEG] one degree down, 0 wraps to 359">,
        act<turn, ORRIN_TOKEN_NAV1_OBS_DEG, kCompassDial, kDown>),
    row(ORRIN_EVENT_NAV2_OBS_UP,
        effect<"VOR 2 course [NAV2_OBS_DEG] one degree up, 359 wraps to 0">,
        act<turn, ORRIN_TOKEN_NAV2_OBS_DEG, kCompassDial, kUp>),
    row(ORRIN_EVENT_NAV2_OBS_DOWN,
        effect<"VOR 2 course [NAV2_OBS_DEG] one degree down, 0 wraps to 359">,
        act<turn, ORRIN_TOKEN_NAV2_OBS_DEG, kCompassDial, kDown>),

    // ---- electrical system and switches -----------------------------------------
    row(ORRIN_EVENT_TOGGLE_BATTERY_MASTER,
        effect<"battery master [BATTERY_MASTER_SWITCH] toggles; buses [MAIN_BUS_VOLTS, "
               "AVIONICS_BUS_VOLTS] follow">,
        act<toggle_master, ORRIN_TOKEN_BATTERY_MASTER_SWITCH>),
    row(ORRIN_EVENT_TOGGLE_ALTERNATOR_MASTER,
        effect<"alternator master [ALTERNATOR_MASTER_SWITCH] toggles; buses [MAIN_BUS_VOLTS, "
               "AVIONICS_BUS_VOLTS] follow">,
        act<toggle_master, ORRIN_TOKEN_ALTERNATOR_MASTER_SWITCH>),
    row(ORRIN_EVENT_TOGGLE_AVIONICS_MASTER,
        effect<"avionics master [AVIONICS_MASTER_SWITCH] toggles; avionics bus "
               "[AVIONICS_BUS_VOLTS] follows">,
        act<toggle_master, ORRIN_TOKEN_AVIONICS_MASTER_SWITCH>),
    row(ORRIN_EVENT_TOGGLE_GPS_DRIVES_NAV1,
        effect<"the course indicator's source [GPS_DRIVES_NAV1] toggles, NAV 1 or GPS">,
        act<toggle, ORRIN_TOKEN_GPS_DRIVES_NAV1>),
    row(ORRIN_EVENT_TOGGLE_FUEL_PUMP, effect<"fuel pump [FUEL_PUMP_SWITCH] toggles">,
        act<toggle, ORRIN_TOKEN_FUEL_PUMP_SWITCH>),
    row(ORRIN_EVENT_TOGGLE_BEACON, effect<"beacon [BEACON_SWITCH] toggles">,
        act<toggle, ORRIN_TOKEN_BEACON_SWITCH>),
    row(ORRIN_EVENT_TOGGLE_LANDING_LIGHT, effect<"landing light [LANDING_LIGHT_SWITCH] toggles">,
        act<toggle, ORRIN_TOKEN_LANDING_LIGHT_SWITCH>),
    row(ORRIN_EVENT_TOGGLE_TAXI_LIGHT, effect<"taxi light [TAXI_LIGHT_SWITCH] toggles">,
        act<toggle, ORRIN_TOKEN_TAXI_LIGHT_SWITCH>),
    row(ORRIN_EVENT_TOGGLE_NAVIGATION_LIGHTS,
        effect<"navigation lights [NAVIGATION_LIGHTS_SWITCH] toggle">,
        act<toggle, ORRIN_TOKEN_NAVIGATION_LIGHTS_SWITCH>),
    row(ORRIN_EVENT_TOGGLE_LOGO_LIGHTS,
        effect<"logo lights, which the panel does not show: no token">, nothing),
    row(ORRIN_EVENT_TOGGLE_PANEL_LIGHTS,
        effect<"panel lighting, which the host does not dim: no token">, nothing),
    row(ORRIN_EVENT_TOGGLE_STROBE, effect<"strobe lights [STROBE_SWITCH] toggle">,
        act<toggle, ORRIN_TOKEN_STROBE_SWITCH>),
    row(ORRIN_EVENT_TOGGLE_PITOT_HEAT, effect<"pitot heat [PITOT_HEAT_SWITCH] toggles">,
        act<toggle, ORRIN_TOKEN_PITOT_HEAT_SWITCH>),
    row(ORRIN_EVENT_SHOW_CHECKLIST,
        effect<"asks for the checklist, which the host has none of: no token">, nothing),

    // ---- engine and fuel ------------------------------------------------------------
    row(ORRIN_EVENT_KEY_CLOCKWISE,
        effect<
            "ignition key [IGNITION_KEY] one position on: OFF, R, L, BOTH, START; stops at START">,
        act<turn_key, kUp>),
    row(ORRIN_EVENT_KEY_COUNTER_CLOCKWISE,
        effect<"ignition key [IGNITION_KEY] one position back; stops at OFF">,
        act<turn_key, kDown>),
    row(ORRIN_EVENT_FUEL_SELECT_OFF, effect<"fuel selector [FUEL_SELECTOR] = 0, off">,
        act<set_integer, ORRIN_TOKEN_FUEL_SELECTOR, 0>),
    row(ORRIN_EVENT_FUEL_SELECT_BOTH, effect<"fuel selector [FUEL_SELECTOR] = 1, both tanks">,
        act<set_integer, ORRIN_TOKEN_FUEL_SELECTOR, 1>),
    row(ORRIN_EVENT_FUEL_SELECT_LEFT, effect<"fuel selector [FUEL_SELECTOR] = 2, left tank">,
        act<set_integer, ORRIN_TOKEN_FUEL_SELECTOR, 2>),
    row(ORRIN_EVENT_FUEL_SELECT_RIGHT, effect<"fuel selector [FUEL_SELECTOR] = 3, right tank">,
        act<set_integer, ORRIN_TOKEN_FUEL_SELECTOR, 3>),
    row(ORRIN_EVENT_THROTTLE_UP, effect<"throttle lever [THROTTLE_LEVER] +512 of 0 .. 16383">,
        act<turn, ORRIN_TOKEN_THROTTLE_LEVER, kEngineLever, kUp>),
    row(ORRIN_EVENT_THROTTLE_DOWN, effect<"throttle lever [THROTTLE_LEVER] -512 of 0 .. 16383">,
        act<turn, ORRIN_TOKEN_THROTTLE_LEVER, kEngineLever, kDown>),
    row(ORRIN_EVENT_MIXTURE_RICHER, effect<"mixture lever [MIXTURE_LEVER] +512 of 0 .. 16383">,
        act<turn, ORRIN_TOKEN_MIXTURE_LEVER, kEngineLever, kUp>),
    row(ORRIN_EVENT_MIXTURE_LEANER, effect<"mixture lever [MIXTURE_LEVER] -512 of 0 .. 16383">,
        act<turn, ORRIN_TOKEN_MIXTURE_LEVER, kEngineLever, kDown>),

    // ---- flaps and trim --------------------------------------------------------------
    row(ORRIN_EVENT_FLAPS_UP,
        effect<"flap lever [FLAP_LEVER] and flaps [FLAP_POSITION] fully up, 0">,
        act<set_flaps_fully, false>),
    row(ORRIN_EVENT_FLAPS_DOWN,
        effect<"flap lever [FLAP_LEVER] and flaps [FLAP_POSITION] fully down, 16383">,
        act<set_flaps_fully, true>),
    row(ORRIN_EVENT_FLAPS_NOTCH_DOWN,
        effect<"flap lever [FLAP_LEVER] and flaps [FLAP_POSITION] to the next detent down: 0, "
               "5461, 10922, 16383 (0, 10, 20, 30 degrees)">,
        act<step_flaps, kUp>),
    row(ORRIN_EVENT_FLAPS_NOTCH_UP,
        effect<"flap lever [FLAP_LEVER] and flaps [FLAP_POSITION] to the next detent up">,
        act<step_flaps, kDown>),
    row(ORRIN_EVENT_TRIM_NOSE_UP, effect<"elevator trim [ELEVATOR_TRIM] +0.001, to +0.25">,
        act<turn, ORRIN_TOKEN_ELEVATOR_TRIM, kTrimWheel, kUp>),
    row(ORRIN_EVENT_TRIM_NOSE_DOWN, effect<"elevator trim [ELEVATOR_TRIM] -0.001, to -0.25">,
        act<turn, ORRIN_TOKEN_ELEVATOR_TRIM, kTrimWheel, kDown>),
});

// The model answers every key event of the table, each in one row.
constexpr bool answers_every_key_event() {
    // Exactly one match is required, which catches two mistakes at once: a count of 0 is an event
    // without a row, and a count of 2 is a row copied for a new event whose id was left unchanged.
    // Without the second check the later of the two rows would never be reached, because the
    // lookup below stops at the first match. Comparing each event with each row costs nothing at
    // run time, as this is evaluated while compiling.
    for (const OrrinKeyEvent& event : kKeyEvents)
        if (std::count_if(kEvents.begin(), kEvents.end(),
                          [&event](const SimulatorEvent& e) { return e.id == event.id; }) != 1)
            return false;
    // The loop looks only from the events towards the rows, so it would not notice a row whose id
    // is in no key event. The sizes settle that: with 3 distinct events each found once, a fourth
    // row must be a stray, and 4 differs from 3. An event listed twice in kKeyEvents fails here as
    // well, since both entries would find the same single row.
    return kEvents.size() == std::size(kKeyEvents);
}
// Adding a key event to the header without a row here stops the build. Callers gain a guarantee
// from this: find_simulator_event does not return null for an id that is in kKeyEvents.
static_assert(answers_every_key_event(),
              "every key event of simulator_variables.h needs exactly one row here");

}  // namespace

// A read-only view of the table itself, in the order written above, with nothing copied. The table
// is a constant with static storage, so the span and references to its rows stay valid for the
// whole run and are usable even while other globals are being initialized.
std::span<const SimulatorEvent> simulator_events() { return kEvents; }

// Takes the raw number rather than OrrinEventId, so an id that names no event can be asked for,
// and the answer is then null; the caller must test for it before using apply. Otherwise the
// pointer leads into the constant table: it stays valid for the whole run and must not be deleted.
const SimulatorEvent* find_simulator_event(uint32_t id) {
    // A linear search, so ids need be neither sorted nor consecutive. The first match is also the
    // only one, thanks to the check at compile time. The local name hides the function row()
    // within this body.
    const auto row = std::find_if(kEvents.begin(), kEvents.end(),
                                  [id](const SimulatorEvent& e) { return e.id == id; });
    // The end position refers to no element and must not be dereferenced, so it is tested first.
    // &*row turns the iterator into a plain pointer, which is needed because a std::array iterator
    // is a class type in some standard libraries.
    return row == kEvents.end() ? nullptr : &*row;
}

}  // namespace orrin::host
