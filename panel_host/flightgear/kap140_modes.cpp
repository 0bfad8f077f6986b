#include "kap140_modes.h"

#include "simulator_variables.h"

namespace orrin::flightgear {
namespace {

// The KAP140's mode numbers that fly when written, as its property tree shows
// them (the others are in link_table.cpp, which reads them all).
enum RollMode { kRol = 0, kHdg = 1 };
enum PitchMode { kVs = 1, kAlt = 2 };

#define LOCKS "/autopilot/KAP140/locks/"

}  // namespace

std::vector<PropertyValue> kap140_mode_properties(const host::TokenStore& tokens) {
    const auto on = [&tokens](uint32_t token) { return tokens.number(token) > 0.0; };
    const bool engaged = tokens.number(ORRIN_TOKEN_AP_ENGAGED) != 0.0;
    const bool rol = on(ORRIN_TOKEN_AP_ROLL_MODE), hdg = on(ORRIN_TOKEN_AP_HEADING_MODE);
    const bool alt = on(ORRIN_TOKEN_AP_ALTITUDE_HOLD);
    const auto flag = [](bool b) { return b ? 1.0 : 0.0; };

    std::vector<PropertyValue> properties = {
        {LOCKS "roll-axis", flag(engaged)},
        {LOCKS "pitch-axis", flag(engaged)},
        {LOCKS "hdg-hold", flag(engaged && hdg)},
        {LOCKS "alt-hold", flag(engaged && alt)},
        // Altitude hold, or else the vertical speed the KAP140 holds on engaging.
        {LOCKS "pitch-mode", static_cast<double>(alt ? kAlt : kVs)},
    };
    // Heading flies while a navigation mode is armed; a captured navigation
    // mode is FlightGear's own to fly, and its roll mode is left alone.
    if (hdg || rol || (!on(ORRIN_TOKEN_AP_NAV_MODE) && !on(ORRIN_TOKEN_AP_APPROACH_MODE)))
        properties.push_back({LOCKS "roll-mode", static_cast<double>(hdg ? kHdg : kRol)});
    return properties;
}

#undef LOCKS

}  // namespace orrin::flightgear
