// shared_services.h - bus power, radio-on tests and rounding that gauges of
// several families share, and the named variables through which gauges share
// state with each other and with other gauge modules.
//
// Every call reads the simulator afresh; nothing is cached.
#pragma once

#include <cstdint>

namespace orrin {

// A bus powers its gauges when its reading is greater than 5 (6 volts or more).
inline constexpr int32_t kBusPoweredAboveVolts = 5;

// Named variables, written exactly as the module passes them to the host.
namespace named {
inline constexpr const char* kNavcom1On = "KX165A_NAV1_ON";    // our nav/com 1 power flag
inline constexpr const char* kNavcom2On = "KX165A_NAV2_ON";    // our nav/com 2 power flag
inline constexpr const char* kOtherNav1On = "KX155A_NAV1_ON";  // another module's radio
inline constexpr const char* kOtherNav2On = "KX155A_NAV2_ON";
inline constexpr const char* kAdfReceiverOnPublished =
    "kr87_ADF1_ON";                                            // as "KR87 ADF" registers it
inline constexpr const char* kAdfReceiverOn = "KR87_ADF1_ON";  // as the "ADF" indicator reads it
inline constexpr const char* kAutopilotVerticalMode = "KAP140_VERTMODE";
inline constexpr const char* kAltitudeAlerterArmed = "ALTITUDE_ALERTER_ARMED";
}  // namespace named

// Token 753 truncated toward zero.
int32_t main_bus_volts();
// Token 755 truncated toward zero.
int32_t avionics_bus_volts();
// 1 when token 753 < 6.0 (or is not a number), else 0.
int32_t main_bus_dead();
// 1 when token 755 truncated toward zero is < 6, else 0.
int32_t avionics_bus_dead();

// 1 when neither "KX155A_NAV1_ON" nor "KX165A_NAV1_ON" is registered with
// the value 0 (an unregistered name counts as on), else 0.
int32_t nav1_radio_on();
// The same for "KX155A_NAV2_ON" and "KX165A_NAV2_ON".
int32_t nav2_radio_on();

// x truncated toward zero to b, then rounded to a multiple of m (> 0): down
// by the remainder r = b % m unless r > m / 2, then up to the next multiple.
// Negative values move toward zero; with m = 1 the result is b.
int32_t round_to_multiple(double x, int32_t m);

// The 32-bit value of a named variable, or fallback when nobody registered it.
int32_t named_flag_or(const char* name, int32_t fallback);

}  // namespace orrin
