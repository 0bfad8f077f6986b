// simulator_events.cpp - every key event the gauge module sends, and what the
// simulator does with it. One row per event: id, name, effect on the tokens
// (token numbers in brackets), action.
#include <algorithm>
#include <array>

#include "simulator_actions.h"
#include "simulator_model.h"
#include "simulator_tokens.h"

namespace orrin::host {
namespace {

using namespace sim_token;
using namespace sim_action;

// How far one click moves each knob, dial and lever.
constexpr Travel kCompassDial{.step = 1.0, .low = 0.0, .high = 360.0, .wraps = true};
constexpr Travel kAirspeedRing{.step = 1.0, .low = -30.0, .high = 30.0, .wraps = false};
constexpr Travel kAttitudeBars{.step = 4.0, .low = -80.0, .high = 80.0, .wraps = false};
constexpr Travel kVerticalSpeedSteps{.step = 100.0, .low = -2000.0, .high = 2000.0, .wraps = false};
constexpr Travel kEngineLever{.step = 512.0, .low = 0.0, .high = 16383.0, .wraps = false};
constexpr Travel kTrimWheel{.step = 0.001, .low = -0.25, .high = 0.25, .wraps = false};

constexpr int kUp = +1;
constexpr int kDown = -1;

constexpr auto kEvents = std::to_array<SimulatorEvent>({
    // ---- COM radios: standby tuned, then swapped into use ----------------
    {0x10344, "COM 1 swap", "COM 1 active [23] and standby [617] change places",
     act<swap, kCom1Active, kCom1Standby>},
    {0x10065, "COM 1 MHz up", "COM 1 standby [617] up 1 MHz, 136 wraps to 118",
     act<tune, kCom1Standby, kComBand, Knob::whole_mhz, kUp>},
    {0x10064, "COM 1 MHz down", "COM 1 standby [617] down 1 MHz, 118 wraps to 136",
     act<tune, kCom1Standby, kComBand, Knob::whole_mhz, kDown>},
    {0x10383, "COM 1 channel up", "COM 1 standby [617] up 25 kHz, .975 wraps to .000",
     act<tune, kCom1Standby, kComBand, Knob::channel, kUp>},
    {0x10382, "COM 1 channel down", "COM 1 standby [617] down 25 kHz, .000 wraps to .975",
     act<tune, kCom1Standby, kComBand, Knob::channel, kDown>},
    {0x1038c, "COM 2 swap", "COM 2 active [870] and standby [871] change places",
     act<swap, kCom2Active, kCom2Standby>},
    {0x10385, "COM 2 MHz up", "COM 2 standby [871] up 1 MHz, 136 wraps to 118",
     act<tune, kCom2Standby, kComBand, Knob::whole_mhz, kUp>},
    {0x10384, "COM 2 MHz down", "COM 2 standby [871] down 1 MHz, 118 wraps to 136",
     act<tune, kCom2Standby, kComBand, Knob::whole_mhz, kDown>},
    {0x10389, "COM 2 channel up", "COM 2 standby [871] up 25 kHz, .975 wraps to .000",
     act<tune, kCom2Standby, kComBand, Knob::channel, kUp>},
    {0x10387, "COM 2 channel down", "COM 2 standby [871] down 25 kHz, .000 wraps to .975",
     act<tune, kCom2Standby, kComBand, Knob::channel, kDown>},

    // ---- NAV radios --------------------------------------------------------
    {0x10390, "NAV 1 swap", "NAV 1 active [24] and standby [872] change places",
     act<swap, kNav1Active, kNav1Standby>},
    {0x10069, "NAV 1 MHz up", "NAV 1 standby [872] up 1 MHz, 117 wraps to 108",
     act<tune, kNav1Standby, kNavBand, Knob::whole_mhz, kUp>},
    {0x10068, "NAV 1 MHz down", "NAV 1 standby [872] down 1 MHz, 108 wraps to 117",
     act<tune, kNav1Standby, kNavBand, Knob::whole_mhz, kDown>},
    {0x1038e, "NAV 1 channel up", "NAV 1 standby [872] up 50 kHz, .95 wraps to .00",
     act<tune, kNav1Standby, kNavBand, Knob::channel, kUp>},
    {0x1038d, "NAV 1 channel down", "NAV 1 standby [872] down 50 kHz, .00 wraps to .95",
     act<tune, kNav1Standby, kNavBand, Knob::channel, kDown>},
    {0x10394, "NAV 2 swap", "NAV 2 active [27] and standby [873] change places",
     act<swap, kNav2Active, kNav2Standby>},
    {0x1006d, "NAV 2 MHz up", "NAV 2 standby [873] up 1 MHz, 117 wraps to 108",
     act<tune, kNav2Standby, kNavBand, Knob::whole_mhz, kUp>},
    {0x1006c, "NAV 2 MHz down", "NAV 2 standby [873] down 1 MHz, 108 wraps to 117",
     act<tune, kNav2Standby, kNavBand, Knob::whole_mhz, kDown>},
    {0x1006f, "NAV 2 channel up", "NAV 2 standby [873] up 50 kHz, .95 wraps to .00",
     act<tune, kNav2Standby, kNavBand, Knob::channel, kUp>},
    {0x1006e, "NAV 2 channel down", "NAV 2 standby [873] down 50 kHz, .00 wraps to .95",
     act<tune, kNav2Standby, kNavBand, Knob::channel, kDown>},

    // ---- ADF frequency, digit by digit (no carry between digits) ----------
    {0x1039e, "ADF tenths up", "ADF tenths of kHz [18, low byte] up one, 9 wraps to 0",
     act<step_adf, AdfGroup::tenths, kUp>},
    {0x1039d, "ADF tenths down", "ADF tenths of kHz [18, low byte] down one, 0 wraps to 9",
     act<step_adf, AdfGroup::tenths, kDown>},
    {0x10072, "ADF units up", "ADF units of kHz [16] up one, 9 wraps to 0",
     act<step_adf, AdfGroup::units, kUp>},
    {0x10084, "ADF units down", "ADF units of kHz [16] down one, 0 wraps to 9",
     act<step_adf, AdfGroup::units, kDown>},
    {0x10071, "ADF tens up", "ADF tens of kHz [16] up one, 9 wraps to 0",
     act<step_adf, AdfGroup::tens, kUp>},
    {0x10083, "ADF tens down", "ADF tens of kHz [16] down one, 0 wraps to 9",
     act<step_adf, AdfGroup::tens, kDown>},
    {0x10070, "ADF hundreds up",
     "ADF hundreds of kHz [16] with the thousands [18, second byte] up 100 kHz, 17 wraps to 0",
     act<step_adf, AdfGroup::hundreds, kUp>},
    {0x10082, "ADF hundreds down",
     "ADF hundreds of kHz [16] with the thousands [18, second byte] down 100 kHz, 0 wraps to 17",
     act<step_adf, AdfGroup::hundreds, kDown>},
    {0x10159, "ADF card up", "ADF compass card [22] one degree up, 359 wraps to 0",
     act<turn, kAdfCard, kCompassDial, kUp>},
    {0x1015a, "ADF card down", "ADF compass card [22] one degree down, 0 wraps to 359",
     act<turn, kAdfCard, kCompassDial, kDown>},

    // ---- transponder code, octal digit by digit (no carry) ----------------
    {0x10076, "Squawk ones up", "transponder code [38] ones digit up, 7 wraps to 0",
     act<step_squawk, 0, kUp>},
    {0x1039a, "Squawk ones down", "transponder code [38] ones digit down, 0 wraps to 7",
     act<step_squawk, 0, kDown>},
    {0x10075, "Squawk tens up", "transponder code [38] tens digit up, 7 wraps to 0",
     act<step_squawk, 1, kUp>},
    {0x10399, "Squawk tens down", "transponder code [38] tens digit down, 0 wraps to 7",
     act<step_squawk, 1, kDown>},
    {0x10074, "Squawk hundreds up", "transponder code [38] hundreds digit up, 7 wraps to 0",
     act<step_squawk, 2, kUp>},
    {0x10398, "Squawk hundreds down", "transponder code [38] hundreds digit down, 0 wraps to 7",
     act<step_squawk, 2, kDown>},
    {0x10073, "Squawk thousands up", "transponder code [38] thousands digit up, 7 wraps to 0",
     act<step_squawk, 3, kUp>},
    {0x10397, "Squawk thousands down", "transponder code [38] thousands digit down, 0 wraps to 7",
     act<step_squawk, 3, kDown>},

    // ---- audio panel ---------------------------------------------------------
    {0x1039f, "Transmit COM 1", "COM 1 transmits and is heard [874] = 1; COM 2 [875] = 0",
     act<select_transmitter, kAudioCom1, kAudioCom2>},
    {0x103a0, "Transmit COM 2", "COM 2 transmits and is heard [875] = 1; COM 1 [874] = 0",
     act<select_transmitter, kAudioCom2, kAudioCom1>},
    {0x103a1, "Hear both COMs", "both COM radios heard [876] toggles", act<toggle, kAudioBoth>},
    {0x10132, "NAV 1 audio", "NAV 1 ident heard [877] toggles", act<toggle, kAudioNav1>},
    {0x10133, "NAV 2 audio", "NAV 2 ident heard [878] toggles", act<toggle, kAudioNav2>},
    {0x10134, "DME audio", "DME ident heard [879] toggles", act<toggle, kAudioDme>},
    {0x10136, "ADF audio", "ADF heard [880] toggles", act<toggle, kAudioAdf>},
    {0x103ad, "Marker audio", "marker beacon tones heard [881] toggles", act<toggle, kAudioMarker>},

    // ---- autopilot -------------------------------------------------------------
    {0x10100, "Autopilot on", "engages [103] = 1; with no lateral mode active, roll mode [104] = 1",
     autopilot_on},
    {0x100ff, "Autopilot off",
     "disengages [103] = 0 and drops every mode [104, 105, 106, 108, 111, 112, 113]",
     autopilot_off},
    {0x10106, "Heading from roll", "roll mode off [104] = 0, heading mode on [106] = 1",
     heading_from_roll},
    {0x10117, "Roll from heading", "heading mode off [106] = 0, roll mode on [104] = 1",
     roll_from_heading},
    {0x100bf, "Heading select", "heading mode on [106] = 1, roll mode off [104] = 0",
     heading_select},
    {0x100c1, "NAV select",
     "nav mode [105] toggles; on, it drops approach [111, 112, 113] and is armed while roll "
     "or heading still flies",
     nav_select},
    {0x100bc, "Approach select",
     "approach [112] toggles, back course [113] = 0; on, it drops nav [105]; off, glide slope "
     "[111] = 0",
     approach_select},
    {0x100c0, "Back course select",
     "approach on the back course [112] = [113] = 1, or both off when they were on; drops nav "
     "[105]",
     back_course_select},
    {0x10119, "Glide slope follows approach",
     "glide slope mode [111] = 1 while approach [112] is on and back course [113] off, else 0",
     glide_slope_follows_approach},
    {0x10107, "Altitude hold", "altitude hold [108] toggles", altitude_hold},
    {0x1024c, "Altitude select", "selected altitude [109] = the event's value, feet",
     act<set_from_value, kSelectedAltitudeFt>},
    {0x10166, "Vertical speed up", "selected vertical speed [120] +100 fpm, at most +2000",
     act<turn, kSelectedVerticalSpeedFpm, kVerticalSpeedSteps, kUp>},
    {0x10167, "Vertical speed down", "selected vertical speed [120] -100 fpm, at least -2000",
     act<turn, kSelectedVerticalSpeedFpm, kVerticalSpeedSteps, kDown>},

    // ---- flight instruments ------------------------------------------------------
    {0x101fa, "Heading bug set", "heading bug [107] = the event's value, degrees",
     act<set_from_value, kHeadingBug>},
    {0x10155, "Gyro heading up", "heading indicator card [84] one degree up, 359 wraps to 0",
     act<turn, kGyroHeading, kCompassDial, kUp>},
    {0x10156, "Gyro heading down", "heading indicator card [84] one degree down, 0 wraps to 359",
     act<turn, kGyroHeading, kCompassDial, kDown>},
    {0x1015b, "Barometer up",
     "altimeter setting [76] +0.01 inHg up to 31.00, millibars [335] with it",
     act<step_barometer, kUp>},
    {0x1015c, "Barometer down",
     "altimeter setting [76] -0.01 inHg down to 28.00, millibars [335] with it",
     act<step_barometer, kDown>},
    {0x1015d, "Airspeed calibration up", "true-airspeed ring [62] one degree up, to +30",
     act<turn, kAirspeedCalibration, kAirspeedRing, kUp>},
    {0x1015e, "Airspeed calibration down", "true-airspeed ring [62] one degree down, to -30",
     act<turn, kAirspeedCalibration, kAirspeedRing, kDown>},
    {0x1030e, "Attitude bars up", "miniature aircraft [612] up 4 (1 pixel), to +80",
     act<turn, kAttitudeAdjustment, kAttitudeBars, kUp>},
    {0x1030f, "Attitude bars down", "miniature aircraft [612] down 4 (1 pixel), to -80",
     act<turn, kAttitudeAdjustment, kAttitudeBars, kDown>},
    {0x1007f, "NAV 1 OBS up", "VOR 1 course [45] one degree up, 359 wraps to 0",
     act<turn, kNav1Obs, kCompassDial, kUp>},
    {0x1007e, "NAV 1 OBS down", "VOR 1 course [45] one degree down, 0 wraps to 359",
     act<turn, kNav1Obs, kCompassDial, kDown>},
    {0x10081, "NAV 2 OBS up", "VOR 2 course [54] one degree up, 359 wraps to 0",
     act<turn, kNav2Obs, kCompassDial, kUp>},
    {0x10080, "NAV 2 OBS down", "VOR 2 course [54] one degree down, 0 wraps to 359",
     act<turn, kNav2Obs, kCompassDial, kDown>},

    // ---- electrical system and switches -----------------------------------------
    {0x102c1, "Battery master", "battery master [364] toggles; buses [753, 755] follow",
     act<toggle_master, kBatteryMaster>},
    {0x102c2, "Alternator master", "alternator master [363] toggles; buses [753, 755] follow",
     act<toggle_master, kAlternatorMaster>},
    {0x102f5, "Avionics master", "avionics master [740] toggles; avionics bus [755] follows",
     act<toggle_master, kAvionicsMaster>},
    {0x10347, "GPS drives NAV 1", "the course indicator's source [848] toggles, NAV 1 or GPS",
     act<toggle, kGpsDrivesNav1>},
    {0x10323, "Fuel pump", "fuel pump [367] toggles", act<toggle, kFuelPump>},
    {0x102bf, "Beacon", "beacon [368] toggles", act<toggle, kBeacon>},
    {0x100d7, "Landing light", "landing light [14] toggles", act<toggle, kLandingLight>},
    {0x102c0, "Taxi light", "taxi light [369] toggles", act<toggle, kTaxiLight>},
    {0x1034b, "Navigation lights", "navigation lights [619] toggle",
     act<toggle, kNavigationLights>},
    {0x10413, "Logo lights", "logo lights, which the panel does not show: no token", nothing},
    {0x100d6, "Panel lights", "panel lighting, which the host does not dim: no token", nothing},
    {0x10018, "Strobe", "strobe lights [11] toggle", act<toggle, kStrobe>},
    {0x10142, "Pitot heat", "pitot heat [13] toggles", act<toggle, kPitotHeat>},
    {0x10154, "Checklist", "asks for the checklist, which the host has none of: no token", nothing},

    // ---- engine and fuel ------------------------------------------------------------
    {0x10063, "Key clockwise",
     "ignition key [132] one position on: OFF, R, L, BOTH, START; stops at START",
     act<turn_key, kUp>},
    {0x10062, "Key counter-clockwise", "ignition key [132] one position back; stops at OFF",
     act<turn_key, kDown>},
    {0x101a3, "Fuel off", "fuel selector [307] = 0, off", act<set_integer, kFuelSelector, 0>},
    {0x101a4, "Fuel both", "fuel selector [307] = 1, both tanks",
     act<set_integer, kFuelSelector, 1>},
    {0x101a5, "Fuel left", "fuel selector [307] = 2, left tank",
     act<set_integer, kFuelSelector, 2>},
    {0x101a6, "Fuel right", "fuel selector [307] = 3, right tank",
     act<set_integer, kFuelSelector, 3>},
    {0x1003e, "Throttle up", "throttle lever [128] +512 of 0 .. 16383",
     act<turn, kThrottleLever, kEngineLever, kUp>},
    {0x10042, "Throttle down", "throttle lever [128] -512 of 0 .. 16383",
     act<turn, kThrottleLever, kEngineLever, kDown>},
    {0x100ef, "Mixture richer", "mixture lever [130] +512 of 0 .. 16383",
     act<turn, kMixtureLever, kEngineLever, kUp>},
    {0x100f1, "Mixture leaner", "mixture lever [130] -512 of 0 .. 16383",
     act<turn, kMixtureLever, kEngineLever, kDown>},

    // ---- flaps and trim --------------------------------------------------------------
    {0x1003b, "Flaps up", "flap lever [328] and flaps [329] fully up, 0",
     act<set_flaps_fully, false>},
    {0x10043, "Flaps down", "flap lever [328] and flaps [329] fully down, 16383",
     act<set_flaps_fully, true>},
    {0x100de, "Flaps one notch down",
     "flap lever [328] and flaps [329] to the next detent down: 0, 5461, 10922, 16383 "
     "(0, 10, 20, 30 degrees)",
     act<step_flaps, kUp>},
    {0x100df, "Flaps one notch up", "flap lever [328] and flaps [329] to the next detent up",
     act<step_flaps, kDown>},
    {0x1004f, "Trim nose up", "elevator trim [783] +0.001, to +0.25",
     act<turn, kElevatorTrim, kTrimWheel, kUp>},
    {0x10047, "Trim nose down", "elevator trim [783] -0.001, to -0.25",
     act<turn, kElevatorTrim, kTrimWheel, kDown>},
});

}  // namespace

std::span<const SimulatorEvent> simulator_events() { return kEvents; }

const SimulatorEvent* find_simulator_event(uint32_t id) {
    const auto row = std::find_if(kEvents.begin(), kEvents.end(),
                                  [id](const SimulatorEvent& e) { return e.id == id; });
    return row == kEvents.end() ? nullptr : &*row;
}

}  // namespace orrin::host
