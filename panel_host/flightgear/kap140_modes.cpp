#include "kap140_modes.h"

#include "pending_abi_names.h"

namespace orrin::flightgear {
namespace {

// The KAP140's mode numbers, as its property tree shows them.
enum RollMode { kRol = 0, kHdg = 1, kNav = 2, kApr = 3, kRev = 4 };
enum RollArmed { kNothingArmed = 0, kNavArmed = 1, kAprArmed = 2, kRevArmed = 3 };
enum PitchMode { kVs = 1, kAlt = 2, kGs = 3 };
enum PitchArmed { kGsArmed = 2 };

#define LOCKS "/autopilot/KAP140/locks/"

}  // namespace

std::vector<PropertyValue> kap140_mode_properties(const host::TokenStore& tokens) {
    const auto on = [&tokens](uint32_t token) { return tokens.number(token) > 0.0; };
    const bool engaged = tokens.number(ORRIN_TOKEN_AP_ENGAGED) != 0.0;
    const bool rol = on(ORRIN_TOKEN_AP_ROLL_MODE), hdg = on(ORRIN_TOKEN_AP_HEADING_MODE);
    const bool nav = on(ORRIN_TOKEN_AP_NAV_MODE), apr = on(ORRIN_TOKEN_AP_APPROACH_MODE);
    const bool rev = on(ORRIN_TOKEN_AP_BACK_COURSE_MODE), alt = on(ORRIN_TOKEN_AP_ALTITUDE_HOLD);
    const bool gs = on(ORRIN_TOKEN_AP_GLIDE_SLOPE_MODE);

    // A navigation mode is armed while roll or heading still flies.
    const bool armed = (nav || apr) && (rol || hdg);
    int roll = kRol;
    if (hdg) roll = kHdg;
    else if (!rol && apr) roll = rev ? kRev : kApr;
    else if (!rol && nav) roll = kNav;
    const int roll_armed = !armed ? kNothingArmed : apr ? (rev ? kRevArmed : kAprArmed) : kNavArmed;
    // Glide slope flies once approach has captured; while altitude hold
    // flies it is armed.
    int pitch = kVs;
    if (alt) pitch = kAlt;
    else if (gs && apr) pitch = kGs;
    const int pitch_armed = gs && alt ? kGsArmed : 0;

    const auto flag = [](bool b) { return b ? 1.0 : 0.0; };
    return {
        {LOCKS "roll-axis", flag(engaged)},
        {LOCKS "pitch-axis", flag(engaged)},
        {LOCKS "roll-mode", static_cast<double>(roll)},
        {LOCKS "roll-arm", static_cast<double>(roll_armed)},
        {LOCKS "pitch-mode", static_cast<double>(pitch)},
        {LOCKS "pitch-arm", static_cast<double>(pitch_armed)},
        {LOCKS "hdg-hold", flag(engaged && roll == kHdg)},
        {LOCKS "nav-hold", flag(engaged && roll == kNav)},
        {LOCKS "apr-hold", flag(engaged && (roll == kApr || roll == kRev))},
        {LOCKS "rev-hold", flag(engaged && roll == kRev)},
        {LOCKS "alt-hold", flag(engaged && pitch == kAlt)},
        {LOCKS "gs-hold", flag(engaged && pitch == kGs)},
    };
}

#undef LOCKS

}  // namespace orrin::flightgear
