// link_table.cpp - the mapping table, one row per token variable the gauges
// read, in the order of the ABI's table of the simulator's numbers. Property
// names are those of FlightGear's property tree with the c172p loaded.
#include "link_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "simulator_variables.h"

namespace orrin::flightgear {
namespace {

// ---- conversions ------------------------------------------------------------

constexpr Conversion kSame{};
constexpr Conversion kFlag{.kind = Convert::flag};
// Token value from property value: 1500 degrees F with scaled(1.0, kRankine) gives 1959.67. The
// flap lever and elevator trim rows are also sent back, so their factors must be ones that can be
// undone, which rules out 0.
constexpr Conversion scaled(double factor, double offset = 0.0) {
    return {.kind = Convert::scaled, .factor = factor, .offset = offset};
}
// For conversions that need only their kind. The NAV 2 DME row spells out its Conversion because
// it needs a factor too.
constexpr Conversion of(Convert kind) { return {.kind = kind}; }

// 600 ft/min becomes 10 ft/s. The row's hold and resolution are in ft/s as well, since hold() runs
// on the converted value: 2050.0 / 60 is 2050 ft/min, about 34.2 ft/s.
constexpr double kFeetPerMinute = 1.0 / 60.0;       // ft/min to ft/s
// An offset with a factor of 1, because the two degrees are the same size: 180 degrees F of oil is
// 639.67. The oil row's hold, kRankine - 60 to kRankine + 300, therefore spans -60 to 300 degrees
// F.
constexpr double kRankine = 459.67;                 // degrees F to degrees R
// 60 psi becomes 8640 lbf/ft2. The oil pressure row's hold ends at 120 psi, which is 17280 here,
// and its resolution of 144 is one psi.
constexpr double kSquareInchesPerSquareFoot = 144;  // psi to lbf/ft2
// Shared by the conversions and by kLeverTravel's upper end, so that a lever at 1.0 lands exactly
// on the limit and is not cut; half travel is 8191.5.
constexpr double kLever = 16383.0;                  // 0..1 to the levers' 0..16383
// Half deflection, 0.5, becomes 63.5. COURSE_INDICATOR_DEVIATION takes NAV 1's same property
// unscaled, so one field of the stream feeds two tokens in different units.
constexpr double kNeedle = 127.0;                   // -1..1 to the needles' -127..127
// Half a standard rate is 270; the row's hold of 1620 either way is three standard rates.
constexpr double kStandardRate = 540.0;             // standard-rate turns to the turn needle
// 8 US gal/h is 48 lb/h, and the row's upper hold of 150 lb/h is reached at 25 US gal/h.
constexpr double kAvgasPoundsPerGallon = 6.0;       // US gal/h to lb/h
// The row's hold is built from the same constant, so both ends of the wheel's travel stay
// reachable if it changes. The resolution of 0.001 is in token units, 0.004 of the property.
constexpr double kTrimTravel = 0.25;                // -1..1 to the trim wheel's -0.25..0.25
// Used as its reciprocal: 18520 m to the NAV 2 station reads 10 nm. The NAV 1 DME properties are
// already in nm and kt and are given no factor.
constexpr double kMetresPerNauticalMile = 1852.0;
// A kind of its own, apart from the scaled(kLever) of the flap rows: the throttle and mixture rows
// each name two properties for one lever, while a scaled row names one.
constexpr Conversion lever() { return {.kind = Convert::engine_lever, .factor = kLever}; }
// The ball's property reads about 2.5 at the end of its tube.
constexpr double kBallTravel = 127.0 / 2.5;

// The c172p's KAP140 numbers its modes (as its property tree shows them):
// roll modes 0 ROL, 1 HDG, 2 NAV, 3 APR, 4 REV; armed roll modes 1 NAV,
// 2 APR, 3 REV; pitch modes 1 VS, 2 ALT, 3 GS; armed pitch mode 2 GS.
constexpr uint8_t bit(int n) { return static_cast<uint8_t>(1u << n); }
// Mode n is matched by bit n, so one row can accept several modes. Approach takes bit(3) | bit(4),
// 8 + 16 = 24, for APR and REV flying, and bit(2) | bit(3), 12, for either armed; REV thus belongs
// to the approach and back course tokens both. ROL is mode 0 and still has a non-zero mask, bit(0)
// = 1. With armed_modes left at 0 no armed mode is listed, as for ROL, HDG and ALT.
constexpr Conversion kap140(uint8_t modes, uint8_t armed_modes = 0) {
    // The rows that use this list their properties as axis lock, mode number, armed mode, in that
    // order; the masks belong to the second and the third.
    return {.kind = Convert::kap140_mode, .modes = modes, .armed_modes = armed_modes};
}
// Shared by the NAV, GS, APR and REV rows. They are Back::no, not Back::not_carried: they have
// properties, so the stream still sets their tokens, but a change made by a key event yields no
// line in LinkMapper::writes() and the next packet overwrites it.
constexpr std::string_view kKap140FliesOnlyItsButtons =
    "read from FlightGear; its KAP140 flies this mode from its own buttons only, not when "
    "its properties are written";

// ---- what the gauges show -----------------------------------------------------

constexpr Hold kAnything{};
// The upper end is excluded: 360 becomes 0 and -10 becomes 350, so a needle crossing north does
// not stick at a limit as it would with within(0, 360).
constexpr Hold kCompass{.low = 0.0, .high = 360.0, .wraps = true};
constexpr Hold kSwitch{.low = 0.0, .high = 1.0};
// In token units, because the hold follows the conversion: a property of 1.02 would convert to
// 16710.66 and is stored as 16383.
constexpr Hold kLeverTravel{.low = 0.0, .high = kLever};
// Both ends are included, and low must not be above high, or std::clamp is undefined. The limits
// must leave room for special values too: the DME rows start at -1, their out-of-range value,
// which within(0, 300) would turn into a distance of 0.
constexpr Hold within(double low, double high) { return {.low = low, .high = high}; }

// ---- property names -------------------------------------------------------------

#define INSTRUMENT "/instrumentation/"
// A macro and not a constant, because the rows rely on adjacent string literals being joined:
// KAP140 "roll-axis" becomes "/autopilot/KAP140/locks/roll-axis". kap140_mode_properties() spells
// out the same path, so the two have to change together.
#define KAP140 "/autopilot/KAP140/locks/"
// Measurements only: no row under this path is sent back. The master switches are rows of their
// own under /controls/switches/, and LinkMapper::set_waiting_state() zeroes the tokens read from
// here until a packet brings values.
#define ELECTRICAL "/systems/electrical/"
#define ENGINE "/engines/engine[0]/"
#define ENGINE_CONTROLS "/controls/engines/engine[0]/"
// The c172p takes its throttle and mixture here and sets the engine's from them.
#define CURRENT_ENGINE "/controls/engines/current-engine/"

using P = std::array<std::string_view, kMaxRowProperties>;

// clang-format off
const LinkRow kRows[] = {
    // ---- time --------------------------------------------------------------------
    {.token = ORRIN_TOKEN_LOCAL_HOUR, .properties = P{"/sim/time/local-day-seconds"}, .conversion = of(Convert::hour_of_day), .unit = "s of the day to h", .hold = within(0, 23)},
    {.token = ORRIN_TOKEN_MINUTE, .properties = P{"/sim/time/utc/minute"}, .unit = "min", .hold = within(0, 59)},
    {.token = ORRIN_TOKEN_UNIVERSAL_HOUR, .properties = P{"/sim/time/utc/hour"}, .unit = "h", .hold = within(0, 23)},
    // ---- lights and switches ---------------------------------------------------------
    {.token = ORRIN_TOKEN_STROBE_SWITCH, .properties = P{"/controls/lighting/strobe"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch, .back = Back::yes},
    {.token = ORRIN_TOKEN_PITOT_HEAT_SWITCH, .properties = P{"/controls/anti-ice/pitot-heat"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch, .back = Back::yes},
    {.token = ORRIN_TOKEN_LANDING_LIGHT_SWITCH, .properties = P{"/controls/lighting/landing-lights"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch, .back = Back::yes},
    {.token = ORRIN_TOKEN_FUEL_PUMP_SWITCH, .properties = P{ENGINE_CONTROLS "fuel-pump"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch, .back = Back::yes},
    {.token = ORRIN_TOKEN_BEACON_SWITCH, .properties = P{"/controls/lighting/beacon"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch, .back = Back::yes},
    {.token = ORRIN_TOKEN_TAXI_LIGHT_SWITCH, .properties = P{"/controls/lighting/taxi-light"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch, .back = Back::yes},
    {.token = ORRIN_TOKEN_NAVIGATION_LIGHTS_SWITCH, .properties = P{"/controls/lighting/nav-lights"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch, .back = Back::yes},
    {.token = ORRIN_TOKEN_GPS_DRIVES_NAV1, .properties = P{INSTRUMENT "nav[0]/slaved-to-gps"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch, .back = Back::yes},
    // ---- electrical system: one bus, the avionics behind their master --------------------
    {.token = ORRIN_TOKEN_ALTERNATOR_MASTER_SWITCH, .properties = P{"/controls/switches/master-alt"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch, .back = Back::yes},
    {.token = ORRIN_TOKEN_BATTERY_MASTER_SWITCH, .properties = P{"/controls/switches/master-bat"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch, .back = Back::yes},
    {.token = ORRIN_TOKEN_AVIONICS_MASTER_SWITCH, .properties = P{"/controls/switches/master-avionics"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch, .back = Back::yes},
    {.token = ORRIN_TOKEN_BATTERY_AMPS, .properties = P{ELECTRICAL "amps"}, .unit = "A", .hold = within(-80, 80), .resolution = 1},
    {.token = ORRIN_TOKEN_MAIN_BUS_VOLTS, .properties = P{ELECTRICAL "volts"}, .unit = "V", .hold = within(0, 40), .resolution = 0.5},
    {.token = ORRIN_TOKEN_AVIONICS_BUS_VOLTS, .properties = P{ELECTRICAL "outputs/comm[0]"}, .unit = "V", .hold = within(0, 40), .resolution = 0.5, .note = "the COM 1 radio's supply, which the avionics master switches"},
    {.token = ORRIN_TOKEN_TURN_COORDINATOR_POWERED, .properties = P{ELECTRICAL "outputs/turn-coordinator"}, .conversion = of(Convert::powered), .unit = "V to 0/1", .hold = kSwitch},
    // ---- pitot-static instruments: what they indicate ---------------------------------------
    {.token = ORRIN_TOKEN_INDICATED_AIRSPEED_KT, .properties = P{INSTRUMENT "airspeed-indicator/indicated-speed-kt"}, .unit = "kt", .hold = within(0, 200), .resolution = 1},
    {.token = ORRIN_TOKEN_AIRSPEED_CALIBRATION_DEG, .back = Back::not_carried, .note = "the true-airspeed ring is a slide rule on the face; FlightGear has none"},
    {.token = ORRIN_TOKEN_INDICATED_ALTITUDE_FT, .properties = P{INSTRUMENT "altimeter/indicated-altitude-ft"}, .unit = "ft", .hold = within(0, 14500), .resolution = 10},
    {.token = ORRIN_TOKEN_BAROMETRIC_SETTING_INHG, .properties = P{INSTRUMENT "altimeter/setting-inhg"}, .unit = "inHg", .hold = within(28, 31), .resolution = 0.01, .back = Back::yes},
    {.token = ORRIN_TOKEN_BAROMETRIC_SETTING_MBAR, .properties = P{INSTRUMENT "altimeter/setting-hpa"}, .unit = "hPa", .hold = within(948, 1050), .resolution = 0.5, .note = "follows the setting in inHg, which is sent"},
    {.token = ORRIN_TOKEN_VERTICAL_SPEED_FPS, .properties = P{INSTRUMENT "vertical-speed-indicator/indicated-speed-fpm"}, .conversion = scaled(kFeetPerMinute), .unit = "ft/min to ft/s", .hold = within(-2050.0 / 60, 2050.0 / 60), .resolution = 50.0 / 60},
    // ---- gyro instruments and compass ------------------------------------------------------
    {.token = ORRIN_TOKEN_INCLINOMETER, .properties = P{INSTRUMENT "slip-skid-ball/indicated-slip-skid"}, .conversion = scaled(kBallTravel), .unit = "ball to -127..127", .hold = within(-127, 127), .resolution = 2},
    {.token = ORRIN_TOKEN_TURN_RATE, .properties = P{INSTRUMENT "turn-indicator/indicated-turn-rate"}, .conversion = scaled(kStandardRate), .unit = "standard rates to 540 each", .hold = within(-1620, 1620), .resolution = 20},
    {.token = ORRIN_TOKEN_ATTITUDE_PITCH_DEG, .properties = P{INSTRUMENT "attitude-indicator/indicated-pitch-deg"}, .unit = "deg", .hold = within(-90, 90), .resolution = 0.5},
    {.token = ORRIN_TOKEN_ATTITUDE_BANK_DEG, .properties = P{INSTRUMENT "attitude-indicator/indicated-roll-deg"}, .unit = "deg", .hold = within(-180, 180), .resolution = 1},
    {.token = ORRIN_TOKEN_ATTITUDE_BARS_ADJUSTMENT, .back = Back::not_carried, .note = "the c172p's attitude indicator has no adjustable miniature aircraft"},
    {.token = ORRIN_TOKEN_MAGNETIC_COMPASS_DEG, .properties = P{INSTRUMENT "magnetic-compass/indicated-heading-deg"}, .unit = "deg", .hold = kCompass, .resolution = 1},
    {.token = ORRIN_TOKEN_HEADING_INDICATOR_DEG, .properties = P{INSTRUMENT "heading-indicator/indicated-heading-deg", INSTRUMENT "heading-indicator/offset-deg"}, .conversion = of(Convert::heading_offset), .unit = "deg", .hold = kCompass, .resolution = 1, .back = Back::yes, .note = "the gyro knob moves the indicator's offset"},
    {.token = ORRIN_TOKEN_HEADING_BUG_DEG, .properties = P{"/autopilot/settings/heading-bug-deg"}, .unit = "deg", .hold = kCompass, .resolution = 1, .back = Back::yes},
    {.token = ORRIN_TOKEN_SUCTION_INHG, .properties = P{"/systems/vacuum/suction-inhg"}, .unit = "inHg", .hold = within(0, 10), .resolution = 0.1},
    // ---- course indicators and navigation receivers --------------------------------------------
    {.token = ORRIN_TOKEN_NAV1_TO_FROM, .properties = P{INSTRUMENT "nav[0]/to-flag", INSTRUMENT "nav[0]/from-flag"}, .conversion = of(Convert::to_from), .unit = "flags to 0/1/2", .hold = within(0, 2)},
    {.token = ORRIN_TOKEN_NAV1_GLIDE_SLOPE_RECEIVED, .properties = P{INSTRUMENT "nav[0]/gs-in-range"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch},
    {.token = ORRIN_TOKEN_NAV1_OBS_DEG, .properties = P{INSTRUMENT "nav[0]/radials/selected-deg"}, .unit = "deg", .hold = kCompass, .resolution = 1, .back = Back::yes},
    {.token = ORRIN_TOKEN_NAV1_SIGNAL, .properties = P{INSTRUMENT "nav[0]/in-range"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch},
    {.token = ORRIN_TOKEN_NAV1_COURSE_DEVIATION, .properties = P{INSTRUMENT "nav[0]/heading-needle-deflection-norm"}, .conversion = scaled(kNeedle), .unit = "-1..1 to -127..127", .hold = within(-127, 127), .resolution = 2},
    {.token = ORRIN_TOKEN_COURSE_INDICATOR_DEVIATION, .properties = P{INSTRUMENT "nav[0]/heading-needle-deflection-norm"}, .unit = "-1..1", .hold = within(-1, 1), .resolution = 0.02, .note = "NAV 1's needle, which follows the GPS while NAV 1 is slaved to it"},
    {.token = ORRIN_TOKEN_COURSE_INDICATOR_GLIDE_SLOPE, .properties = P{INSTRUMENT "nav[0]/gs-needle-deflection-norm"}, .conversion = scaled(-1.0), .unit = "-1..1, up positive to down positive", .hold = within(-1, 1), .resolution = 0.02},
    {.token = ORRIN_TOKEN_NAV1_STATION_BEARING_DEG, .properties = P{INSTRUMENT "nav[0]/radials/reciprocal-radial-deg"}, .unit = "deg", .hold = kCompass, .resolution = 1, .note = "the whole bearing to the station; the second term stays 0"},
    {.token = ORRIN_TOKEN_NAV2_TO_FROM, .properties = P{INSTRUMENT "nav[1]/to-flag", INSTRUMENT "nav[1]/from-flag"}, .conversion = of(Convert::to_from), .unit = "flags to 0/1/2", .hold = within(0, 2)},
    {.token = ORRIN_TOKEN_NAV2_OBS_DEG, .properties = P{INSTRUMENT "nav[1]/radials/selected-deg"}, .unit = "deg", .hold = kCompass, .resolution = 1, .back = Back::yes},
    {.token = ORRIN_TOKEN_NAV2_SIGNAL, .properties = P{INSTRUMENT "nav[1]/in-range"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch},
    {.token = ORRIN_TOKEN_NAV2_COURSE_DEVIATION, .properties = P{INSTRUMENT "nav[1]/heading-needle-deflection-norm"}, .conversion = scaled(kNeedle), .unit = "-1..1 to -127..127", .hold = within(-127, 127), .resolution = 2},
    {.token = ORRIN_TOKEN_NAV2_STATION_BEARING_DEG, .properties = P{INSTRUMENT "nav[1]/radials/reciprocal-radial-deg"}, .unit = "deg", .hold = kCompass, .resolution = 1, .note = "the whole bearing to the station; the second term stays 0"},
    {.token = ORRIN_TOKEN_STATION_BEARING_ADDEND_DEG, .back = Back::not_carried, .note = "FlightGear gives the whole bearing; the link keeps this term at 0"},
    {.token = ORRIN_TOKEN_NAV_VOLUME, .back = Back::not_carried, .note = "no gauge reads it"},
    // ---- nav/com radios -------------------------------------------------------------------
    {.token = ORRIN_TOKEN_COM1_ACTIVE_BCD, .properties = P{INSTRUMENT "comm[0]/frequencies/selected-mhz"}, .conversion = of(Convert::com_frequency), .unit = "MHz to BCD", .back = Back::yes},
    {.token = ORRIN_TOKEN_COM1_STANDBY_BCD, .properties = P{INSTRUMENT "comm[0]/frequencies/standby-mhz"}, .conversion = of(Convert::com_frequency), .unit = "MHz to BCD", .back = Back::yes},
    {.token = ORRIN_TOKEN_COM2_ACTIVE_BCD, .properties = P{INSTRUMENT "comm[1]/frequencies/selected-mhz"}, .conversion = of(Convert::com_frequency), .unit = "MHz to BCD", .back = Back::yes},
    {.token = ORRIN_TOKEN_COM2_STANDBY_BCD, .properties = P{INSTRUMENT "comm[1]/frequencies/standby-mhz"}, .conversion = of(Convert::com_frequency), .unit = "MHz to BCD", .back = Back::yes},
    {.token = ORRIN_TOKEN_NAV1_ACTIVE_BCD, .properties = P{INSTRUMENT "nav[0]/frequencies/selected-mhz"}, .conversion = of(Convert::nav_frequency), .unit = "MHz to BCD", .back = Back::yes},
    {.token = ORRIN_TOKEN_NAV1_STANDBY_BCD, .properties = P{INSTRUMENT "nav[0]/frequencies/standby-mhz"}, .conversion = of(Convert::nav_frequency), .unit = "MHz to BCD", .back = Back::yes},
    {.token = ORRIN_TOKEN_NAV2_ACTIVE_BCD, .properties = P{INSTRUMENT "nav[1]/frequencies/selected-mhz"}, .conversion = of(Convert::nav_frequency), .unit = "MHz to BCD", .back = Back::yes},
    {.token = ORRIN_TOKEN_NAV2_STANDBY_BCD, .properties = P{INSTRUMENT "nav[1]/frequencies/standby-mhz"}, .conversion = of(Convert::nav_frequency), .unit = "MHz to BCD", .back = Back::yes},
    // ---- ADF, DME, transponder and marker beacons ---------------------------------------------
    {.token = ORRIN_TOKEN_ADF_FREQUENCY_BCD, .properties = P{INSTRUMENT "adf/frequencies/selected-khz"}, .conversion = of(Convert::adf_digits), .unit = "kHz to BCD", .back = Back::yes},
    {.token = ORRIN_TOKEN_ADF_FREQUENCY_SOURCE, .back = Back::not_carried, .note = "no gauge reads it"},
    {.token = ORRIN_TOKEN_ADF_FREQUENCY_EXTENSION, .properties = P{INSTRUMENT "adf/frequencies/selected-khz"}, .conversion = of(Convert::adf_extension), .unit = "kHz to BCD", .back = Back::yes},
    {.token = ORRIN_TOKEN_ADF_RECEPTION, .properties = P{INSTRUMENT "adf/in-range"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch},
    {.token = ORRIN_TOKEN_ADF_CARD_DEG, .properties = P{INSTRUMENT "adf/rotation-deg"}, .unit = "deg", .hold = kCompass, .resolution = 1, .back = Back::yes},
    {.token = ORRIN_TOKEN_ADF_BEARING_DEG, .properties = P{INSTRUMENT "adf/indicated-bearing-deg"}, .unit = "deg", .hold = kCompass, .resolution = 1},
    {.token = ORRIN_TOKEN_NAV1_DME_DISTANCE_NM, .properties = P{INSTRUMENT "dme/indicated-distance-nm", INSTRUMENT "dme/in-range"}, .conversion = of(Convert::dme_reading), .unit = "nm, -1 out of range", .hold = within(-1, 300), .resolution = 0.1, .note = "the c172p's DME, which listens to NAV 1"},
    {.token = ORRIN_TOKEN_NAV1_DME_SPEED_KT, .properties = P{INSTRUMENT "dme/indicated-ground-speed-kt", INSTRUMENT "dme/in-range"}, .conversion = of(Convert::dme_reading), .unit = "kt, -1 out of range", .hold = within(-1, 999), .resolution = 1},
    {.token = ORRIN_TOKEN_NAV2_DME_DISTANCE_NM, .properties = P{INSTRUMENT "nav[1]/nav-distance", INSTRUMENT "nav[1]/dme-in-range"}, .conversion = {.kind = Convert::dme_reading, .factor = 1.0 / kMetresPerNauticalMile}, .unit = "m to nm, -1 out of range", .hold = within(-1, 300), .resolution = 0.1},
    {.token = ORRIN_TOKEN_NAV2_DME_SPEED_KT, .back = Back::not_carried, .note = "FlightGear measures no ground speed to the NAV 2 station; the link keeps -1 (no reading)"},
    {.token = ORRIN_TOKEN_SQUAWK_CODE, .properties = P{INSTRUMENT "transponder/id-code"}, .conversion = of(Convert::squawk), .unit = "code to BCD", .back = Back::yes},
    {.token = ORRIN_TOKEN_MARKER_BEACON, .properties = P{INSTRUMENT "marker-beacon/outer", INSTRUMENT "marker-beacon/middle", INSTRUMENT "marker-beacon/inner"}, .conversion = of(Convert::marker), .unit = "flags to 0..3", .hold = within(0, 3)},
    // ---- audio panel ---------------------------------------------------------------------------
    {.token = ORRIN_TOKEN_AUDIO_COM1, .properties = P{INSTRUMENT "kma20/com1"}, .conversion = kFlag, .unit = "0/1", .hold = kSwitch, .back = Back::yes},
    {.token = ORRIN_TOKEN_AUDIO_COM2, .properties = P{INSTRUMENT "kma20/com2"}, .conversion = kFlag, .unit = "0/1", .hold = kSwitch, .back = Back::yes},
    {.token = ORRIN_TOKEN_AUDIO_BOTH_COMS, .back = Back::not_carried, .note = "the c172p's audio panel has no both-COMs switch"},
    {.token = ORRIN_TOKEN_AUDIO_NAV1, .properties = P{INSTRUMENT "kma20/nav1"}, .conversion = kFlag, .unit = "0/1", .hold = kSwitch, .back = Back::yes},
    {.token = ORRIN_TOKEN_AUDIO_NAV2, .properties = P{INSTRUMENT "kma20/nav2"}, .conversion = kFlag, .unit = "0/1", .hold = kSwitch, .back = Back::yes},
    {.token = ORRIN_TOKEN_AUDIO_DME, .properties = P{INSTRUMENT "kma20/dme"}, .conversion = kFlag, .unit = "0/1", .hold = kSwitch, .back = Back::yes},
    {.token = ORRIN_TOKEN_AUDIO_ADF, .properties = P{INSTRUMENT "kma20/adf"}, .conversion = kFlag, .unit = "0/1", .hold = kSwitch, .back = Back::yes},
    {.token = ORRIN_TOKEN_AUDIO_MARKER, .properties = P{INSTRUMENT "marker-beacon/audio-btn"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch, .back = Back::yes},
    // ---- autopilot: the c172p's KAP140 ---------------------------------------------------------
    {.token = ORRIN_TOKEN_AP_ENGAGED, .properties = P{KAP140 "roll-axis", KAP140 "pitch-axis"}, .conversion = kFlag, .unit = "bool", .hold = kSwitch, .back = Back::autopilot_modes},
    {.token = ORRIN_TOKEN_AP_ROLL_MODE, .properties = P{KAP140 "roll-axis", KAP140 "roll-mode", KAP140 "roll-arm"}, .conversion = kap140(bit(0)), .unit = "mode 0", .hold = kSwitch, .back = Back::autopilot_modes},
    {.token = ORRIN_TOKEN_AP_NAV_MODE, .properties = P{KAP140 "roll-axis", KAP140 "roll-mode", KAP140 "roll-arm"}, .conversion = kap140(bit(2), bit(1)), .unit = "mode 2 or armed 1", .hold = kSwitch, .back = Back::no, .note = kKap140FliesOnlyItsButtons},
    {.token = ORRIN_TOKEN_AP_HEADING_MODE, .properties = P{KAP140 "roll-axis", KAP140 "roll-mode", KAP140 "roll-arm"}, .conversion = kap140(bit(1)), .unit = "mode 1", .hold = kSwitch, .back = Back::autopilot_modes},
    {.token = ORRIN_TOKEN_AP_ALTITUDE_HOLD, .properties = P{KAP140 "pitch-axis", KAP140 "pitch-mode", KAP140 "pitch-arm"}, .conversion = kap140(bit(2)), .unit = "pitch mode 2", .hold = kSwitch, .back = Back::autopilot_modes},
    {.token = ORRIN_TOKEN_AP_SELECTED_ALTITUDE_FT, .properties = P{"/autopilot/KAP140/settings/target-alt-ft"}, .unit = "ft", .hold = within(-1000, 99999), .back = Back::yes},
    {.token = ORRIN_TOKEN_AP_GLIDE_SLOPE_MODE, .properties = P{KAP140 "pitch-axis", KAP140 "pitch-mode", KAP140 "pitch-arm"}, .conversion = kap140(bit(3), bit(2)), .unit = "pitch mode 3 or armed 2", .hold = kSwitch, .back = Back::no, .note = kKap140FliesOnlyItsButtons},
    {.token = ORRIN_TOKEN_AP_APPROACH_MODE, .properties = P{KAP140 "roll-axis", KAP140 "roll-mode", KAP140 "roll-arm"}, .conversion = kap140(bit(3) | bit(4), bit(2) | bit(3)), .unit = "mode 3 or 4, or armed 2 or 3", .hold = kSwitch, .back = Back::no, .note = kKap140FliesOnlyItsButtons},
    {.token = ORRIN_TOKEN_AP_BACK_COURSE_MODE, .properties = P{KAP140 "roll-axis", KAP140 "roll-mode", KAP140 "roll-arm"}, .conversion = kap140(bit(4), bit(3)), .unit = "mode 4 or armed 3", .hold = kSwitch, .back = Back::no, .note = kKap140FliesOnlyItsButtons},
    {.token = ORRIN_TOKEN_AP_SELECTED_VERTICAL_SPEED_FPM, .properties = P{"/autopilot/KAP140/settings/target-pressure-rate-fpm"}, .unit = "ft/min", .hold = within(-2000, 2000), .back = Back::yes},
    // ---- engine, fuel and controls ---------------------------------------------------------------
    {.token = ORRIN_TOKEN_THROTTLE_LEVER, .properties = P{ENGINE_CONTROLS "throttle", CURRENT_ENGINE "throttle"}, .conversion = lever(), .unit = "0..1 to 0..16383", .hold = kLeverTravel, .resolution = 64, .back = Back::yes},
    {.token = ORRIN_TOKEN_MIXTURE_LEVER, .properties = P{ENGINE_CONTROLS "mixture", CURRENT_ENGINE "mixture"}, .conversion = lever(), .unit = "0..1 to 0..16383", .hold = kLeverTravel, .resolution = 64, .back = Back::yes},
    {.token = ORRIN_TOKEN_IGNITION_KEY, .properties = P{"/controls/switches/magnetos", "/controls/switches/starter"}, .conversion = of(Convert::ignition_key), .unit = "magnetos, starter to 0..4", .hold = within(0, 4), .back = Back::yes},
    {.token = ORRIN_TOKEN_ENGINE_RPM, .properties = P{ENGINE "rpm"}, .unit = "rpm", .hold = within(0, 3500), .resolution = 10},
    {.token = ORRIN_TOKEN_EXHAUST_GAS_TEMPERATURE, .properties = P{ENGINE "egt-degf"}, .conversion = scaled(1.0, kRankine), .unit = "degF to degR", .hold = within(kRankine, 2000), .resolution = 5},
    {.token = ORRIN_TOKEN_FUEL_FLOW_PPH, .properties = P{ENGINE "fuel-flow-gph"}, .conversion = scaled(kAvgasPoundsPerGallon), .unit = "US gal/h to lb/h", .hold = within(0, 150), .resolution = 0.5},
    {.token = ORRIN_TOKEN_OIL_TEMPERATURE_RANKINE, .properties = P{ENGINE "oil-temperature-degf"}, .conversion = scaled(1.0, kRankine), .unit = "degF to degR", .hold = within(kRankine - 60, kRankine + 300), .resolution = 2},
    {.token = ORRIN_TOKEN_OIL_PRESSURE_PSF, .properties = P{ENGINE "oil-pressure-psi"}, .conversion = scaled(kSquareInchesPerSquareFoot), .unit = "psi to lbf/ft2", .hold = within(0, 120 * kSquareInchesPerSquareFoot), .resolution = 144},
    {.token = ORRIN_TOKEN_OUTSIDE_AIR_CELSIUS, .properties = P{"/environment/temperature-degc"}, .unit = "degC", .hold = within(-99, 99), .resolution = 1},
    {.token = ORRIN_TOKEN_RIGHT_TANK_GAL, .properties = P{"/consumables/fuel/tank[1]/level-gal_us"}, .unit = "US gal", .hold = within(0, 26), .resolution = 0.2},
    {.token = ORRIN_TOKEN_LEFT_TANK_GAL, .properties = P{"/consumables/fuel/tank[0]/level-gal_us"}, .unit = "US gal", .hold = within(0, 26), .resolution = 0.2},
    {.token = ORRIN_TOKEN_FUEL_SELECTOR, .properties = P{"/consumables/fuel/tank[0]/selected", "/consumables/fuel/tank[1]/selected"}, .conversion = of(Convert::fuel_selector), .unit = "tanks to 0..3", .hold = within(0, 3), .back = Back::yes},
    {.token = ORRIN_TOKEN_FLAP_LEVER, .properties = P{"/controls/flight/flaps"}, .conversion = scaled(kLever), .unit = "0..1 to 0..16383", .hold = kLeverTravel, .back = Back::yes},
    {.token = ORRIN_TOKEN_FLAP_POSITION, .properties = P{"/surface-positions/flap-pos-norm"}, .conversion = scaled(kLever), .unit = "0..1 to 0..16383", .hold = kLeverTravel, .resolution = 64},
    {.token = ORRIN_TOKEN_ELEVATOR_TRIM, .properties = P{"/controls/flight/elevator-trim"}, .conversion = scaled(kTrimTravel), .unit = "-1..1 to -0.25..0.25", .hold = within(-kTrimTravel, kTrimTravel), .resolution = 0.001, .back = Back::yes},
};
// clang-format on

#undef INSTRUMENT
#undef KAP140
#undef ELECTRICAL
#undef ENGINE
#undef ENGINE_CONTROLS
#undef CURRENT_ENGINE

// A name for a layout that changes with it: FNV-1a over its properties.
std::string layout_tag(const std::vector<std::string_view>& properties) {
    // The 32-bit FNV-1a offset basis. The properties go in by list order, so the tag covers the
    // order of the fields as well as their names; units, holds and conversions have no part in it
    // and can change without a new tag.
    uint32_t hash = 2166136261u;
    for (std::string_view property : properties) {
        // The cast keeps a char above 127 from being sign-extended where char is signed, which
        // would disturb the upper 24 bits and make the tag differ between platforms. The
        // multiplication wraps modulo 2 to the 32, as FNV-1a needs.
        for (const char c : property) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        // Marks where a name ends: without it the lists "ab", "c" and "a", "bc" would feed the
        // same bytes and get the same tag.
        hash = (hash ^ '\n') * 16777619u;
    }
    char tag[24];
    // %08x keeps leading zeros, so a hash of 0x1f gives orrin-0000001f and the tag is 14
    // characters long whatever the hash.
    std::snprintf(tag, sizeof tag, "orrin-%08x", hash);
    return tag;
}

// Gives each distinct property one field of the stream, in the order the rows first name it, and
// each row the field numbers of its properties. row_values() reads a packet through these numbers,
// so a packet's fields must follow layout.properties.
LinkLayout make_layout() {
    LinkLayout layout;
    for (const LinkRow& row : kRows) {
        std::array<int, kMaxRowProperties> fields;
        // -1 stands for a slot with no property. Readers stop at the row's count, as row_values()
        // does, and must not use it as an index.
        fields.fill(-1);
        std::size_t count = 0;
        // The first empty name ends the row, so properties have to be filled from the front; one
        // placed after a gap would be left out. The not_carried rows have none and end with a
        // count of 0, by which LinkMapper::apply() skips them.
        for (std::size_t i = 0; i < kMaxRowProperties && !row.properties[i].empty(); ++i, ++count) {
            // A name used by several rows goes on the stream once. The ADF frequency's two tokens
            // share selected-khz, and the KAP140's roll-axis, first named by AP_ENGAGED, is reused
            // by the ROL, NAV, HDG, APR and REV rows.
            const auto found =
                std::find(layout.properties.begin(), layout.properties.end(), row.properties[i]);
            // For a new name found is end(), so the difference is the list's present size, the
            // index push_back is about to give it: with 5 names listed, the sixth becomes field 5.
            // It has to be taken first, because push_back may leave found invalid.
            fields[i] = static_cast<int>(found - layout.properties.begin());
            if (found == layout.properties.end()) layout.properties.push_back(row.properties[i]);
        }
        // Pushed even for a row with no properties, so that row_fields[r] and
        // row_property_counts[r] stay in step with kRows[r]; LinkMapper uses one index for all
        // three.
        layout.row_fields.push_back(fields);
        layout.row_property_counts.push_back(count);
    }
    // Only after the loop, when the list is complete; an earlier tag would miss the properties of
    // later rows.
    layout.tag = layout_tag(layout.properties);
    return layout;
}

}  // namespace

// A view of the static table, valid while the program runs. Its order ties the layout's vectors
// and a LinkMapper snapshot to the rows by index.
std::span<const LinkRow> link_rows() { return kRows; }

// Searches from the start and returns the first row for the token, or nullptr when the table has
// none, which callers have to check. The pointer is into the static table and is not to be freed.
const LinkRow* find_link_row(uint32_t token) {
    const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [token](const LinkRow& r) { return r.token == token; });
    return row == std::end(kRows) ? nullptr : row;
}

// Built on the first call and kept; if threads meet here, C++ makes the others wait until it is
// complete. Calling it inside a loop, as LinkMapper::writes() does, therefore costs no rebuild.
const LinkLayout& link_layout() {
    static const LinkLayout layout = make_layout();
    return layout;
}

// The last step before LinkMapper::apply() compares or stores a value: it runs after the
// conversion, so the limits are in token units. The parameter hides the function's own name inside
// the body.
double hold(const Hold& hold, double value) {
    if (hold.wraps) {
        const double span = hold.high - hold.low;
        // Measured from low, so that a range not starting at 0 wraps as well; high must be above
        // low. std::fmod keeps the sign of its first operand: 725 gives 5, but -370 gives -10,
        // which the next line lifts to 350.
        double v = std::fmod(value - hold.low, span);
        if (v < 0.0) v += span;
        // Adding the span to a tiny negative remainder, such as -1e-20, rounds to exactly 360.0,
        // which is outside the half-open range; it is replaced by 0, so a compass value of 360 is
        // not returned.
        return hold.low + (v >= span ? 0.0 : v);
    }
    // Readings beyond the range stop at the nearer end: an airspeed of 215 kt is held at 200, a
    // course needle at -1.3 at -1.
    return std::clamp(value, hold.low, hold.high);
}

}  // namespace orrin::flightgear
