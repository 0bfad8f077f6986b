/*
 * simulator_variables.h - the simulator's token variables and key events that
 * Orrin's gauges use, one row each.
 *
 * A token variable is a value the simulator keeps (an airspeed, a frequency, a
 * switch) that a gauge reads through lookup_var or an element's source
 * variable; a key event is a command a gauge sends through trigger_key_event
 * (a knob turned, a switch thrown). The numbers are the simulator's: token
 * numbers in decimal, key events as 0x10000 + n in hex.
 *
 * The two tables below are X-macros, one labelled row a line:
 *
 *   X(LABEL, number, type, "unit", "meaning")   ORRIN_TOKEN_VARIABLES
 *   X(LABEL, id, "value unit", "meaning")       ORRIN_KEY_EVENTS
 *
 * type is FLOAT64 or INT32: whether var_value holds a float64 or a 32-bit
 * integer in its first four bytes. A key event's value unit is empty when the
 * event takes no value (the module sends 0); its meaning is the name under
 * which the panel host lists it. A unit of "0/1" is a switch or a mode, 1 on
 * and 0 off.
 *
 * From the tables this header makes ORRIN_TOKEN_<LABEL> and ORRIN_EVENT_<LABEL>,
 * the numbers by name, and the row records OrrinTokenVariable and OrrinKeyEvent;
 * in C++ also orrin::kTokenVariables and orrin::kKeyEvents, every row as
 * constant data. The header compiles as C and as C++.
 */
#ifndef ORRIN_SIMULATOR_VARIABLES_H
#define ORRIN_SIMULATOR_VARIABLES_H

#include <stdint.h>

/* ------------------------------------------------------------------------ */
/* Token variables                                                          */
/* ------------------------------------------------------------------------ */

/* clang-format off */
#define ORRIN_TOKEN_VARIABLES(X) \
    /* ---- time ---- */ \
    X(LOCAL_HOUR,                        3, FLOAT64, "h",        "local time of day, the hour") \
    X(MINUTE,                            4, FLOAT64, "min",      "time of day, the minute (local and universal)") \
    X(UNIVERSAL_HOUR,                    6, FLOAT64, "h",        "universal time of day, the hour") \
    /* ---- lights and switches ---- */ \
    X(STROBE_SWITCH,                    11, FLOAT64, "0/1",      "strobe lights switched on") \
    X(PITOT_HEAT_SWITCH,                13, FLOAT64, "0/1",      "pitot heat switched on") \
    X(LANDING_LIGHT_SWITCH,             14, FLOAT64, "0/1",      "landing light switched on") \
    X(FUEL_PUMP_SWITCH,                367, FLOAT64, "0/1",      "electric fuel pump switched on") \
    X(BEACON_SWITCH,                   368, FLOAT64, "0/1",      "beacon switched on") \
    X(TAXI_LIGHT_SWITCH,               369, FLOAT64, "0/1",      "taxi light switched on") \
    X(NAVIGATION_LIGHTS_SWITCH,        619, FLOAT64, "0/1",      "navigation lights switched on") \
    X(GPS_DRIVES_NAV1,                 848, FLOAT64, "0/1",      "the course indicator shows the GPS (1) or NAV 1 (0)") \
    /* ---- electrical system ---- */ \
    X(ALTERNATOR_MASTER_SWITCH,        363, FLOAT64, "0/1",      "alternator master switched on") \
    X(BATTERY_MASTER_SWITCH,           364, FLOAT64, "0/1",      "battery master switched on") \
    X(AVIONICS_MASTER_SWITCH,          740, FLOAT64, "0/1",      "avionics master switched on") \
    X(BATTERY_AMPS,                    751, FLOAT64, "A",        "battery current, negative while it discharges") \
    X(MAIN_BUS_VOLTS,                  753, FLOAT64, "V",        "main bus voltage; its gauges work from 6 V") \
    X(AVIONICS_BUS_VOLTS,              755, FLOAT64, "V",        "avionics bus voltage; the radio stack works from 6 V") \
    X(TURN_COORDINATOR_POWERED,        769, FLOAT64, "0/1",      "the electric turn coordinator runs; 0 shows its OFF flag") \
    /* ---- pitot-static instruments ---- */ \
    X(INDICATED_AIRSPEED_KT,            61, FLOAT64, "kt",       "indicated airspeed") \
    X(AIRSPEED_CALIBRATION_DEG,         62, FLOAT64, "deg",      "true-airspeed ring setting, -30 to +30") \
    X(INDICATED_ALTITUDE_FT,            74, FLOAT64, "ft",       "indicated altitude, also the transponder's") \
    X(BAROMETRIC_SETTING_INHG,          76, FLOAT64, "inHg",     "altimeter setting") \
    X(BAROMETRIC_SETTING_MBAR,         335, FLOAT64, "mbar",     "altimeter setting in millibars") \
    X(VERTICAL_SPEED_FPS,              556, FLOAT64, "ft/s",     "vertical speed") \
    /* ---- gyro instruments and compass ---- */ \
    X(INCLINOMETER,                     69, FLOAT64, "",         "inclinometer ball deflection, 0.75 pixel of the face a unit") \
    X(TURN_RATE,                        70, FLOAT64, "",         "rate of turn, 540 a standard-rate turn, negative to the left") \
    X(ATTITUDE_PITCH_DEG,               78, FLOAT64, "deg",      "attitude indicator pitch") \
    X(ATTITUDE_BANK_DEG,                80, FLOAT64, "deg",      "attitude indicator bank") \
    X(ATTITUDE_BARS_ADJUSTMENT,        612, FLOAT64, "",         "miniature aircraft set by its knob, -80 to +80, 4 a pixel") \
    X(MAGNETIC_COMPASS_DEG,             83, FLOAT64, "deg",      "magnetic compass heading") \
    X(HEADING_INDICATOR_DEG,            84, FLOAT64, "deg",      "heading indicator card, set with its gyro knob") \
    X(HEADING_BUG_DEG,                 107, FLOAT64, "deg",      "heading bug") \
    X(SUCTION_INHG,                    353, FLOAT64, "inHg",     "vacuum system suction; the attitude gyro's flag drops at 3") \
    /* ---- course indicators and navigation receivers ---- */ \
    X(NAV1_TO_FROM,                     43, INT32,   "",         "NAV 1 to/from: 0 no usable signal, 1 TO, 2 FROM") \
    X(NAV1_GLIDE_SLOPE_RECEIVED,        44, FLOAT64, "0/1",      "NAV 1 receives a glide slope") \
    X(NAV1_OBS_DEG,                     45, FLOAT64, "deg",      "VOR 1 selected course") \
    X(NAV1_SIGNAL,                      49, FLOAT64, "0/1",      "NAV 1 has a usable signal") \
    X(NAV1_COURSE_DEVIATION,            40, FLOAT64, "",         "NAV 1 course deviation, -127 to +127 full scale") \
    X(COURSE_INDICATOR_DEVIATION,      849, FLOAT64, "",         "VOR 1 course deviation from NAV 1 or the GPS, -1 to +1 full scale") \
    X(COURSE_INDICATOR_GLIDE_SLOPE,    850, FLOAT64, "",         "VOR 1 glide-slope deviation, -1 to +1 full scale") \
    X(NAV1_STATION_BEARING_DEG,        550, FLOAT64, "deg",      "NAV 1 station bearing, a term of the radial the KX165A shows") \
    X(NAV2_TO_FROM,                     52, INT32,   "",         "NAV 2 to/from: 0 no usable signal, 1 TO, 2 FROM") \
    X(NAV2_OBS_DEG,                     54, FLOAT64, "deg",      "VOR 2 selected course") \
    X(NAV2_SIGNAL,                      58, FLOAT64, "0/1",      "NAV 2 has a usable signal") \
    X(NAV2_COURSE_DEVIATION,            50, FLOAT64, "",         "NAV 2 course deviation, -127 to +127 full scale") \
    X(NAV2_STATION_BEARING_DEG,         59, FLOAT64, "deg",      "NAV 2 station bearing, a term of the radial the KX165A shows") \
    X(STATION_BEARING_ADDEND_DEG,       81, FLOAT64, "deg",      "added to either station bearing for the radial the KX165A shows") \
    X(NAV_VOLUME,                      623, FLOAT64, "",         "NAV volume; the KX165A's ident knob names it as source, unread") \
    /* ---- nav/com radios: BCD 0x1850 is 118.50 MHz (the leading 1 implied) ---- */ \
    X(COM1_ACTIVE_BCD,                  23, INT32,   "BCD MHz",  "COM 1 frequency in use") \
    X(COM1_STANDBY_BCD,                617, INT32,   "BCD MHz",  "COM 1 standby frequency") \
    X(COM2_ACTIVE_BCD,                 870, INT32,   "BCD MHz",  "COM 2 frequency in use") \
    X(COM2_STANDBY_BCD,                871, INT32,   "BCD MHz",  "COM 2 standby frequency") \
    X(NAV1_ACTIVE_BCD,                  24, INT32,   "BCD MHz",  "NAV 1 frequency in use") \
    X(NAV1_STANDBY_BCD,                872, INT32,   "BCD MHz",  "NAV 1 standby frequency") \
    X(NAV2_ACTIVE_BCD,                  27, INT32,   "BCD MHz",  "NAV 2 frequency in use") \
    X(NAV2_STANDBY_BCD,                873, INT32,   "BCD MHz",  "NAV 2 standby frequency") \
    /* ---- ADF, DME, transponder and marker beacons ---- */ \
    X(ADF_FREQUENCY_BCD,                16, INT32,   "BCD kHz",  "ADF frequency: hundreds, tens and units of kHz, a digit per four bits") \
    X(ADF_FREQUENCY_SOURCE,             17, FLOAT64, "",         "the KR87's frequency text names it as third source, unread") \
    X(ADF_FREQUENCY_EXTENSION,          18, INT32,   "BCD kHz",  "ADF frequency: thousands of kHz in the second byte, tenths in the low") \
    X(ADF_RECEPTION,                    20, FLOAT64, "0/1",      "the ADF receives its station; 0 parks the bearing needle") \
    X(ADF_CARD_DEG,                     22, FLOAT64, "deg",      "ADF compass card, set with its knob") \
    X(ADF_BEARING_DEG,                  39, FLOAT64, "deg",      "relative bearing of the ADF station") \
    X(NAV1_DME_DISTANCE_NM,             31, FLOAT64, "nm",       "NAV 1 DME slant distance") \
    X(NAV1_DME_SPEED_KT,                32, FLOAT64, "kt",       "NAV 1 DME ground speed") \
    X(NAV2_DME_DISTANCE_NM,             35, FLOAT64, "nm",       "NAV 2 DME slant distance") \
    X(NAV2_DME_SPEED_KT,                36, FLOAT64, "kt",       "NAV 2 DME ground speed") \
    X(SQUAWK_CODE,                      38, INT32,   "BCD",      "transponder code, an octal digit per four bits: 0x1200 is 1200") \
    X(MARKER_BEACON,                   354, FLOAT64, "",         "marker beacon overhead: 0 none, 1 outer, 2 middle, 3 inner") \
    /* ---- audio panel: what the pilot hears ---- */ \
    X(AUDIO_COM1,                      874, FLOAT64, "0/1",      "COM 1 transmits and is heard") \
    X(AUDIO_COM2,                      875, FLOAT64, "0/1",      "COM 2 transmits and is heard") \
    X(AUDIO_BOTH_COMS,                 876, FLOAT64, "0/1",      "both COM radios heard") \
    X(AUDIO_NAV1,                      877, FLOAT64, "0/1",      "NAV 1 ident heard") \
    X(AUDIO_NAV2,                      878, FLOAT64, "0/1",      "NAV 2 ident heard") \
    X(AUDIO_DME,                       879, FLOAT64, "0/1",      "DME ident heard") \
    X(AUDIO_ADF,                       880, FLOAT64, "0/1",      "ADF heard") \
    X(AUDIO_MARKER,                    881, FLOAT64, "0/1",      "marker beacon tones heard") \
    /* ---- autopilot ---- */ \
    X(AP_ENGAGED,                      103, FLOAT64, "0/1",      "autopilot engaged (AP)") \
    X(AP_ROLL_MODE,                    104, FLOAT64, "0/1",      "roll mode flies (ROL)") \
    X(AP_NAV_MODE,                     105, FLOAT64, "0/1",      "navigation mode (NAV)") \
    X(AP_HEADING_MODE,                 106, FLOAT64, "0/1",      "heading mode flies (HDG)") \
    X(AP_ALTITUDE_HOLD,                108, FLOAT64, "0/1",      "altitude hold (ALT)") \
    X(AP_SELECTED_ALTITUDE_FT,         109, FLOAT64, "ft",       "selected altitude") \
    X(AP_GLIDE_SLOPE_MODE,             111, FLOAT64, "0/1",      "glide-slope mode (GS)") \
    X(AP_APPROACH_MODE,                112, FLOAT64, "0/1",      "approach mode (APR)") \
    X(AP_BACK_COURSE_MODE,             113, FLOAT64, "0/1",      "back course, with approach mode (REV)") \
    X(AP_SELECTED_VERTICAL_SPEED_FPM,  120, FLOAT64, "ft/min",   "selected vertical speed") \
    /* ---- engine, fuel and controls ---- */ \
    X(THROTTLE_LEVER,                  128, FLOAT64, "",         "throttle lever, 0 closed to 16383 full") \
    X(MIXTURE_LEVER,                   130, FLOAT64, "",         "mixture lever, 0 cut-off to 16383 full rich") \
    X(IGNITION_KEY,                    132, INT32,   "",         "ignition key: 0 OFF, 1 R, 2 L, 3 BOTH, 4 START") \
    X(ENGINE_RPM,                      390, FLOAT64, "rpm",      "engine speed") \
    X(EXHAUST_GAS_TEMPERATURE,         413, FLOAT64, "deg",      "exhaust gas temperature, on a scale of 500 to 1500") \
    X(FUEL_FLOW_PPH,                   421, FLOAT64, "lb/h",     "fuel flow") \
    X(OIL_TEMPERATURE_RANKINE,         416, FLOAT64, "degR",     "oil temperature") \
    X(OIL_PRESSURE_PSF,                418, FLOAT64, "lbf/ft2",  "oil pressure") \
    X(OUTSIDE_AIR_CELSIUS,             341, FLOAT64, "degC",     "outside air temperature") \
    X(RIGHT_TANK_GAL,                  303, FLOAT64, "US gal",   "fuel in the right wing tank") \
    X(LEFT_TANK_GAL,                   304, FLOAT64, "US gal",   "fuel in the left wing tank") \
    X(FUEL_SELECTOR,                   307, INT32,   "",         "fuel selector: 0 OFF, 1 BOTH, 2 LEFT, 3 RIGHT") \
    X(FLAP_LEVER,                      328, FLOAT64, "",         "flap lever, 0 up to 16383 full down (30 deg)") \
    X(FLAP_POSITION,                   329, FLOAT64, "",         "flaps, 0 up to 16383 full down (30 deg)") \
    X(ELEVATOR_TRIM,                   783, FLOAT64, "",         "elevator trim, -0.25 nose down to +0.25 nose up")
/* clang-format on */

/* How var_value holds a token (OrrinTokenVariable.type). */
#define ORRIN_VAR_FLOAT64 0u /* a float64                                  */
// An INT32 token must be read through the integer, never as a double: the 0x1850 of a COM
// frequency is four bytes of BCD, and taken as part of a float64 it would give an unrelated
// number. The rows reach this constant by pasting their type column onto ORRIN_VAR_, so a new type
// needs both a column word and a constant of the matching name.
#define ORRIN_VAR_INT32 1u   /* a 32-bit integer in its first four bytes  */

/* ------------------------------------------------------------------------ */
/* Key events                                                               */
/* ------------------------------------------------------------------------ */

/* clang-format off */
#define ORRIN_KEY_EVENTS(X) \
    /* ---- COM radios: the standby frequency tuned, then swapped into use ---- */ \
    X(COM1_SWAP,                       0x10344, "",    "COM 1 swap") \
    X(COM1_MHZ_UP,                     0x10065, "",    "COM 1 MHz up") \
    X(COM1_MHZ_DOWN,                   0x10064, "",    "COM 1 MHz down") \
    X(COM1_CHANNEL_UP,                 0x10383, "",    "COM 1 channel up") \
    X(COM1_CHANNEL_DOWN,               0x10382, "",    "COM 1 channel down") \
    X(COM2_SWAP,                       0x1038c, "",    "COM 2 swap") \
    X(COM2_MHZ_UP,                     0x10385, "",    "COM 2 MHz up") \
    X(COM2_MHZ_DOWN,                   0x10384, "",    "COM 2 MHz down") \
    X(COM2_CHANNEL_UP,                 0x10389, "",    "COM 2 channel up") \
    X(COM2_CHANNEL_DOWN,               0x10387, "",    "COM 2 channel down") \
    /* ---- NAV radios ---- */ \
    X(NAV1_SWAP,                       0x10390, "",    "NAV 1 swap") \
    X(NAV1_MHZ_UP,                     0x10069, "",    "NAV 1 MHz up") \
    X(NAV1_MHZ_DOWN,                   0x10068, "",    "NAV 1 MHz down") \
    X(NAV1_CHANNEL_UP,                 0x1038e, "",    "NAV 1 channel up") \
    X(NAV1_CHANNEL_DOWN,               0x1038d, "",    "NAV 1 channel down") \
    X(NAV2_SWAP,                       0x10394, "",    "NAV 2 swap") \
    X(NAV2_MHZ_UP,                     0x1006d, "",    "NAV 2 MHz up") \
    X(NAV2_MHZ_DOWN,                   0x1006c, "",    "NAV 2 MHz down") \
    X(NAV2_CHANNEL_UP,                 0x1006f, "",    "NAV 2 channel up") \
    X(NAV2_CHANNEL_DOWN,               0x1006e, "",    "NAV 2 channel down") \
    /* ---- ADF frequency, digit by digit, and its card ---- */ \
    X(ADF_TENTHS_UP,                   0x1039e, "",    "ADF tenths up") \
    X(ADF_TENTHS_DOWN,                 0x1039d, "",    "ADF tenths down") \
    X(ADF_UNITS_UP,                    0x10072, "",    "ADF units up") \
    X(ADF_UNITS_DOWN,                  0x10084, "",    "ADF units down") \
    X(ADF_TENS_UP,                     0x10071, "",    "ADF tens up") \
    X(ADF_TENS_DOWN,                   0x10083, "",    "ADF tens down") \
    X(ADF_HUNDREDS_UP,                 0x10070, "",    "ADF hundreds up") \
    X(ADF_HUNDREDS_DOWN,               0x10082, "",    "ADF hundreds down") \
    X(ADF_CARD_UP,                     0x10159, "",    "ADF card up") \
    X(ADF_CARD_DOWN,                   0x1015a, "",    "ADF card down") \
    /* ---- transponder code, octal digit by digit ---- */ \
    X(SQUAWK_ONES_UP,                  0x10076, "",    "Squawk ones up") \
    X(SQUAWK_ONES_DOWN,                0x1039a, "",    "Squawk ones down") \
    X(SQUAWK_TENS_UP,                  0x10075, "",    "Squawk tens up") \
    X(SQUAWK_TENS_DOWN,                0x10399, "",    "Squawk tens down") \
    X(SQUAWK_HUNDREDS_UP,              0x10074, "",    "Squawk hundreds up") \
    X(SQUAWK_HUNDREDS_DOWN,            0x10398, "",    "Squawk hundreds down") \
    X(SQUAWK_THOUSANDS_UP,             0x10073, "",    "Squawk thousands up") \
    X(SQUAWK_THOUSANDS_DOWN,           0x10397, "",    "Squawk thousands down") \
    /* ---- audio panel ---- */ \
    X(TRANSMIT_COM1,                   0x1039f, "",    "Transmit COM 1") \
    X(TRANSMIT_COM2,                   0x103a0, "",    "Transmit COM 2") \
    X(TOGGLE_BOTH_COMS_AUDIO,          0x103a1, "",    "Hear both COMs") \
    X(TOGGLE_NAV1_AUDIO,               0x10132, "",    "NAV 1 audio") \
    X(TOGGLE_NAV2_AUDIO,               0x10133, "",    "NAV 2 audio") \
    X(TOGGLE_DME_AUDIO,                0x10134, "",    "DME audio") \
    X(TOGGLE_ADF_AUDIO,                0x10136, "",    "ADF audio") \
    X(TOGGLE_MARKER_AUDIO,             0x103ad, "",    "Marker audio") \
    /* ---- autopilot ---- */ \
    X(AP_ON,                           0x10100, "",    "Autopilot on") \
    X(AP_OFF,                          0x100ff, "",    "Autopilot off") \
    X(AP_HEADING_FROM_ROLL,            0x10106, "",    "Heading from roll") \
    X(AP_ROLL_FROM_HEADING,            0x10117, "",    "Roll from heading") \
    X(AP_HEADING_SELECT,               0x100bf, "",    "Heading select") \
    X(AP_NAV_SELECT,                   0x100c1, "",    "NAV select") \
    X(AP_APPROACH_SELECT,              0x100bc, "",    "Approach select") \
    X(AP_BACK_COURSE_SELECT,           0x100c0, "",    "Back course select") \
    X(AP_GLIDE_SLOPE_FOLLOWS_APPROACH, 0x10119, "",    "Glide slope follows approach") \
    X(AP_TOGGLE_ALTITUDE_HOLD,         0x10107, "",    "Altitude hold") \
    X(AP_ALTITUDE_SET,                 0x1024c, "ft",  "Altitude select") \
    X(AP_VERTICAL_SPEED_UP,            0x10166, "",    "Vertical speed up") \
    X(AP_VERTICAL_SPEED_DOWN,          0x10167, "",    "Vertical speed down") \
    /* ---- flight instruments' knobs ---- */ \
    X(HEADING_BUG_SET,                 0x101fa, "deg", "Heading bug set") \
    X(GYRO_HEADING_UP,                 0x10155, "",    "Gyro heading up") \
    X(GYRO_HEADING_DOWN,               0x10156, "",    "Gyro heading down") \
    X(BAROMETER_UP,                    0x1015b, "",    "Barometer up") \
    X(BAROMETER_DOWN,                  0x1015c, "",    "Barometer down") \
    X(AIRSPEED_CALIBRATION_UP,         0x1015d, "",    "Airspeed calibration up") \
    X(AIRSPEED_CALIBRATION_DOWN,       0x1015e, "",    "Airspeed calibration down") \
    X(ATTITUDE_BARS_UP,                0x1030e, "",    "Attitude bars up") \
    X(ATTITUDE_BARS_DOWN,              0x1030f, "",    "Attitude bars down") \
    X(NAV1_OBS_UP,                     0x1007f, "",    "NAV 1 OBS up") \
    X(NAV1_OBS_DOWN,                   0x1007e, "",    "NAV 1 OBS down") \
    X(NAV2_OBS_UP,                     0x10081, "",    "NAV 2 OBS up") \
    X(NAV2_OBS_DOWN,                   0x10080, "",    "NAV 2 OBS down") \
    /* ---- electrical system, lights and switches ---- */ \
    X(TOGGLE_BATTERY_MASTER,           0x102c1, "",    "Battery master") \
    X(TOGGLE_ALTERNATOR_MASTER,        0x102c2, "",    "Alternator master") \
    X(TOGGLE_AVIONICS_MASTER,          0x102f5, "",    "Avionics master") \
    X(TOGGLE_GPS_DRIVES_NAV1,          0x10347, "",    "GPS drives NAV 1") \
    X(TOGGLE_FUEL_PUMP,                0x10323, "",    "Fuel pump") \
    X(TOGGLE_BEACON,                   0x102bf, "",    "Beacon") \
    X(TOGGLE_LANDING_LIGHT,            0x100d7, "",    "Landing light") \
    X(TOGGLE_TAXI_LIGHT,               0x102c0, "",    "Taxi light") \
    X(TOGGLE_NAVIGATION_LIGHTS,        0x1034b, "",    "Navigation lights") \
    X(TOGGLE_LOGO_LIGHTS,              0x10413, "",    "Logo lights") \
    X(TOGGLE_PANEL_LIGHTS,             0x100d6, "",    "Panel lights") \
    X(TOGGLE_STROBE,                   0x10018, "",    "Strobe") \
    X(TOGGLE_PITOT_HEAT,               0x10142, "",    "Pitot heat") \
    X(SHOW_CHECKLIST,                  0x10154, "",    "Checklist") \
    /* ---- engine and fuel ---- */ \
    X(KEY_CLOCKWISE,                   0x10063, "",    "Key clockwise") \
    X(KEY_COUNTER_CLOCKWISE,           0x10062, "",    "Key counter-clockwise") \
    X(FUEL_SELECT_OFF,                 0x101a3, "",    "Fuel off") \
    X(FUEL_SELECT_BOTH,                0x101a4, "",    "Fuel both") \
    X(FUEL_SELECT_LEFT,                0x101a5, "",    "Fuel left") \
    X(FUEL_SELECT_RIGHT,               0x101a6, "",    "Fuel right") \
    X(THROTTLE_UP,                     0x1003e, "",    "Throttle up") \
    X(THROTTLE_DOWN,                   0x10042, "",    "Throttle down") \
    X(MIXTURE_RICHER,                  0x100ef, "",    "Mixture richer") \
    X(MIXTURE_LEANER,                  0x100f1, "",    "Mixture leaner") \
    /* ---- flaps and trim ---- */ \
    X(FLAPS_UP,                        0x1003b, "",    "Flaps up") \
    X(FLAPS_DOWN,                      0x10043, "",    "Flaps down") \
    X(FLAPS_NOTCH_DOWN,                0x100de, "",    "Flaps one notch down") \
    X(FLAPS_NOTCH_UP,                  0x100df, "",    "Flaps one notch up") \
    X(TRIM_NOSE_UP,                    0x1004f, "",    "Trim nose up") \
    X(TRIM_NOSE_DOWN,                  0x10047, "",    "Trim nose down")
/* clang-format on */

/* ------------------------------------------------------------------------ */
/* The numbers by name, and the rows as records                             */
/* ------------------------------------------------------------------------ */

#ifdef __cplusplus
#define ORRIN_NUMBER_ENUM(tag) enum tag : uint32_t
#else
// C before C23 has no syntax for an enum's underlying type, so here the compiler picks it and the
// enumerators are plain int constants. They fit wherever int has 32 bits; the largest key event,
// 0x10413, would not fit in 16. Code shared by C and C++ should store the numbers in a uint32_t
// rather than count on the enum's own type.
#define ORRIN_NUMBER_ENUM(tag) enum tag
#endif

// Every row passes five arguments, so all five are named although only the first two are used. The
// row for LOCAL_HOUR becomes "ORRIN_TOKEN_LOCAL_HOUR = 3,"; the comma separates the rows, and an
// enum may end in one. The enum is unscoped, so the prefix is what keeps short labels such as
// MINUTE out of the way of other names. A label used twice stops the build here, but a number used
// twice does not.
#define ORRIN_TOKEN_ENUMERATOR(label, number, type, unit, meaning) ORRIN_TOKEN_##label = number,
// The key event table has no type column, hence four parameters. FLAPS_UP becomes
// "ORRIN_EVENT_FLAPS_UP = 0x1003b,", the complete id that trigger_key_event takes, with nothing to
// add at the call. The prefix differs from the tokens' one, so the same label could stand in both
// tables without a clash.
#define ORRIN_EVENT_ENUMERATOR(label, id, value_unit, meaning) ORRIN_EVENT_##label = id,

/* ORRIN_TOKEN_INDICATED_AIRSPEED_KT is 61, ... */
ORRIN_NUMBER_ENUM(OrrinTokenNumber){ORRIN_TOKEN_VARIABLES(ORRIN_TOKEN_ENUMERATOR)};
/* ORRIN_EVENT_COM1_SWAP is 0x10344, ... */
ORRIN_NUMBER_ENUM(OrrinEventId){ORRIN_KEY_EVENTS(ORRIN_EVENT_ENUMERATOR)};

/* One row of ORRIN_TOKEN_VARIABLES. */
typedef struct OrrinTokenVariable {
    // First because ORRIN_TOKEN_VARIABLE_ROW fills the record by position: the fields must stay in
    // the order of that macro's list. It is the key find_token_variable compares, and the same
    // value goes into var->id for lookup_var.
    uint32_t number;     /* the token number                             */
    // Made from the row by the # operator, so it carries no ORRIN_TOKEN_ prefix and always spells
    // the enumerator's ending exactly. Renaming a row changes both together. Like the other
    // strings here it is a literal, which lives as long as the program and is not to be freed.
    const char* label;   /* the row's label: "INDICATED_AIRSPEED_KT"      */
    // Tells a reader which member of var_value is valid after a lookup: 0 for
    // INDICATED_AIRSPEED_KT, 1 for COM1_ACTIVE_BCD. It is not the type that register_var_by_name
    // takes; those numbers are a separate set in host_panel.h.
    uint32_t type;       /* ORRIN_VAR_FLOAT64 or ORRIN_VAR_INT32          */
    // Empty rather than null when there is no unit, so in the table's rows it can be printed or
    // compared without a null test. A "BCD" unit also means the integer has to be decoded digit by
    // digit before any arithmetic.
    const char* unit;    /* "kt", "BCD MHz", "0/1"; "" for a plain number */
    // Also the place for a scale or an offset the unit cannot express: THROTTLE_LEVER has an empty
    // unit, and only this text says that its 0 to 16383 runs from closed to full.
    const char* meaning; /* one line                                      */
} OrrinTokenVariable;

/* One row of ORRIN_KEY_EVENTS. */
typedef struct OrrinKeyEvent {
    // Holds the sum, not n alone: THROTTLE_UP is 0x1003e, where n is 0x3e. The checks at the end
    // of the header hold every row to the range 0x10000 to 0x1ffff and to an id of its own.
    uint32_t id;            /* the key event, 0x10000 + n                  */
    // The enumerator's name without ORRIN_EVENT_, taken from the row by the # operator. It follows
    // the C name, so it changes when a row is renamed, while meaning is free text that can be
    // reworded without touching any code that uses the enumerator.
    const char* label;      /* the row's label: "COM1_SWAP"                */
    // Two rows fill this in: AP_ALTITUDE_SET with "ft" and HEADING_BUG_SET with "deg". For them
    // the second argument of trigger_key_event carries the setting itself; for the others it is 0
    // and the event alone says what to do, usually one step or one toggle.
    const char* value_unit; /* what the event's value is; "" for none      */
    // Not derived from the label, and the two can differ: AP_ALTITUDE_SET reads "Altitude select".
    // No check compares these texts with each other, so a new row needs a wording that tells it
    // apart from its neighbours.
    const char* meaning;    /* one line, the name the panel host shows     */
} OrrinKeyEvent;

/* Row initialisers: { ORRIN_TOKEN_VARIABLES(ORRIN_TOKEN_VARIABLE_ROW) } is an
 * array of every OrrinTokenVariable, in table order; likewise for events. */
#define ORRIN_TOKEN_VARIABLE_ROW(label, number, type, unit, meaning) \
    {number, #label, ORRIN_VAR_##type, unit, meaning},
// The order must match the fields of OrrinKeyEvent, since the braces initialise by position;
// value_unit and meaning are both strings, so swapping them would still compile. THROTTLE_UP
// yields {0x1003e, "THROTTLE_UP", "", "Throttle up"}, with the comma that separates it from the
// next row. Because # takes its argument unexpanded, a macro elsewhere that happens to share a
// label's name does not alter the string.
#define ORRIN_KEY_EVENT_ROW(label, id, value_unit, meaning) {id, #label, value_unit, meaning},

#ifdef __cplusplus

#include <cstddef>

namespace orrin {

// The length comes from the rows, so adding one to the X-macro is enough to extend the enum, this
// array and the checks below. "inline" gives the whole program a single array although many source
// files include the header, so a row's address is the same in each of them. The rows stand by
// subject, not by number (14 is followed by 367), which rules out a binary search.
inline constexpr OrrinTokenVariable kTokenVariables[] = {
    ORRIN_TOKEN_VARIABLES(ORRIN_TOKEN_VARIABLE_ROW)};
// Built from the same list as OrrinEventId, so each enumerator has its row here and the two cannot
// drift apart. The order is again by subject: the first ids are 0x10344, 0x10065 and 0x10064. Code
// that needs a row should find it by id, as a position shifts whenever a row is inserted above it.
inline constexpr OrrinKeyEvent kKeyEvents[] = {ORRIN_KEY_EVENTS(ORRIN_KEY_EVENT_ROW)};

// The row of a token number or a key event, or null when no gauge uses it.
constexpr const OrrinTokenVariable* find_token_variable(uint32_t number) {
    // The row is taken by reference because its address is returned; a copy would die with the
    // loop. The scan walks the table in order and stops at the first match, which is also the only
    // one since the numbers are checked to be unique. For 4 it passes LOCAL_HOUR and returns the
    // second row, MINUTE.
    for (const OrrinTokenVariable& row : kTokenVariables)
        if (row.number == number) return &row;
    // Reached after every row has been compared, for example with 5, which lies between two listed
    // numbers but has no row. A caller must test the result before using it; in a constant
    // expression, reading through this null stops the build instead.
    return nullptr;
}
// Takes the complete id: 0x10344 finds COM1_SWAP, while its n alone, 0x344, finds nothing. The
// pointer leads into kKeyEvents, so it stays valid for the whole run and the row is read-only.
// Being constexpr, the lookup can also serve in a static_assert or initialise a constant.
constexpr const OrrinKeyEvent* find_key_event(uint32_t id) {
    // The cost grows with the table: the last row, TRIM_NOSE_DOWN, is found only after all the
    // others have been compared, so a caller that needs a row at every update does better to keep
    // the pointer.
    for (const OrrinKeyEvent& row : kKeyEvents)
        if (row.id == id) return &row;
    // Null covers ids in the valid range without a row, such as 0x10000, as well as values that
    // are no key event at all, such as 0. The caller cannot tell the two apart from the result.
    return nullptr;
}

namespace simulator_variables_checks {
// True when no two rows share a number. The array comes by reference so that N is deduced from it
// and always matches its length; as a pointer it would lose that. number_of picks the key out of a
// row, because the two record types name it differently (number and id), and this lets one
// function check both tables during compilation.
template <typename Row, std::size_t N, typename Number>
constexpr bool numbers_unique(const Row (&rows)[N], Number number_of) {
    // Starting j at i + 1 compares each pair once and never a row with itself, which would always
    // count as a duplicate. The work is N * (N - 1) / 2 comparisons, 4950 for 100 rows, done by
    // the compiler in each source file that includes the header; compilers limit such work, which
    // matters if a table grows many times over.
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (number_of(rows[i]) == number_of(rows[j])) return false;
    // No pair matched. A table of one row also ends here, as the inner loop then has nothing to
    // compare.
    return true;
}
}  // namespace simulator_variables_checks

// The enum does not catch this, since two enumerators may legally have the same value. With a
// repeated number find_token_variable would return the earlier row for both, and the later one's
// type and unit would never be seen. The check sits in the C++ part, so a build that includes the
// header only from C does not run it.
static_assert(simulator_variables_checks::numbers_unique(kTokenVariables,
                                                         [](const OrrinTokenVariable& r) {
                                                             // A lambda that captures nothing and only reads a
                                                             // field is implicitly constexpr, which is what
                                                             // allows the call inside a static_assert.
                                                             return r.number;
                                                         }),
              "a token number stands in two rows");
// Ids are easy to mistype here because related events are often not neighbours: ADF_UNITS_UP is
// 0x10072 and ADF_UNITS_DOWN 0x10084, with 0x10073 belonging to the transponder. A slip that lands
// on another row's id stops the build, but one that lands on an unused id passes, so a new number
// still has to be compared with the simulator's list.
static_assert(simulator_variables_checks::numbers_unique(kKeyEvents,
                                                         [](const OrrinKeyEvent& r) {
                                                             // The whole id is compared, not n; as all rows carry
                                                             // the same 0x10000, either would give the same
                                                             // answer.
                                                             return r.id;
                                                         }),
              "a key event stands in two rows");
// static_assert needs an expression, and a loop is a statement, so the loop sits in a lambda that
// is called on the spot. It needs no capture because kKeyEvents is not a local variable. The check
// catches an id written without its 0x10000, such as 0x344, or with a digit too many, such as
// 0x103440.
static_assert(
    [] {
        // Both ends are allowed, so n may run from 0 to 0xffff; the highest row,
        // TOGGLE_LOGO_LIGHTS with 0x10413, is well inside. The first row outside the range ends
        // the loop, and the message does not say which row it was.
        for (const OrrinKeyEvent& row : kKeyEvents)
            if (row.id < 0x10000 || row.id > 0x1ffff) return false;
        // Every id lies in the range. The token table has no such check, as its numbers are plain
        // decimals without a common base.
        return true;
    }(),
    "a key event is 0x10000 + n");

}  // namespace orrin

#endif /* __cplusplus */

#endif /* ORRIN_SIMULATOR_VARIABLES_H */
