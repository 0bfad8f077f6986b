#include "kap140_modes.h"

#include <optional>

#include "host_calls.h"
#include "shared_services.h"
#include "simulator_variables.h"

namespace orrin::kap140 {
namespace {

// How long each annunciation flashes.
constexpr int64_t kDisconnectFlashSeconds = 6;
constexpr int64_t kNavFlashSeconds = 8;

// When the AP button last disengaged the autopilot; none since the module
// loaded, so nothing flashes at start whatever the clock says.
std::optional<int64_t> disconnect_s;
// When the NAV button was last pressed; forgotten once a navigation mode
// captures.
std::optional<int64_t> nav_press_s;

// A mode token is on while it holds more than 0; NaN compares false, so it
// reads as off.
bool mode_on(uint32_t token_id) { return read_token(token_id).var_value.as_float64 > 0.0; }

// True while now lies less than length seconds after since.
bool within(const std::optional<int64_t>& since_s, int64_t now_s, int64_t length_s) {
    if (!since_s) return false;
    if (*since_s > INT64_MAX - length_s) return true;  // since + length is past any clock
    return now_s < *since_s + length_s;
}

bool odd_second(int64_t now_s) { return now_s % 2 != 0; }

bool navigation_selected(const AutopilotReading& r) { return r.nav || r.approach; }

bool roll_or_heading_flying(const AutopilotReading& r) { return r.heading || r.roll; }

// The lateral mode the autopilot flies while no navigation mode has captured.
const char* flying_mode(const AutopilotReading& r) {
    if (r.roll) return "ROL";
    if (r.heading) return "HDG";
    return kNoMode;
}

// The navigation mode selected: the NAV hold, or the approach, flown on the
// back course when that is selected too.
const char* navigation_mode(const AutopilotReading& r) {
    if (r.nav) return "NAV";
    if (r.approach && !r.back_course) return "APR";
    if (r.approach && r.back_course) return "REV";
    return kNoText;
}

}  // namespace

AutopilotReading read_autopilot() {
    return {
        .engaged = mode_on(ORRIN_TOKEN_AP_ENGAGED),
        .roll = mode_on(ORRIN_TOKEN_AP_ROLL_MODE),
        .nav = mode_on(ORRIN_TOKEN_AP_NAV_MODE),
        .heading = mode_on(ORRIN_TOKEN_AP_HEADING_MODE),
        .altitude_hold = mode_on(ORRIN_TOKEN_AP_ALTITUDE_HOLD),
        .glideslope = mode_on(ORRIN_TOKEN_AP_GLIDE_SLOPE_MODE),
        .approach = mode_on(ORRIN_TOKEN_AP_APPROACH_MODE),
        .back_course = mode_on(ORRIN_TOKEN_AP_BACK_COURSE_MODE),
    };
}

uint32_t mode_bits(const AutopilotReading& r) {
    uint32_t bits = 0;
    if (r.roll) bits |= kRollBit;
    if (r.nav) bits |= kNavBit;
    if (r.heading) bits |= kHeadingBit;
    if (r.altitude_hold) bits |= kAltitudeHoldBit;
    if (r.glideslope) bits |= kGlideslopeBit;
    if (r.approach) bits |= kApproachBit;
    if (r.engaged) bits |= kEngagedBit;
    return bits;
}

bool displays_powered() { return main_bus_volts() > kBusPoweredAboveVolts; }

void note_disconnect(int64_t now_s) { disconnect_s = now_s; }

void note_nav_press(int64_t now_s) { nav_press_s = now_s; }

const char* lateral_mode_text(const AutopilotReading& r, int64_t now_s) {
    if (!r.engaged) {
        // "AP" flashes, lit on odd seconds, after the AP button disengaged it.
        return within(disconnect_s, now_s, kDisconnectFlashSeconds) && odd_second(now_s) ? "AP"
                                                                                         : kNoText;
    }
    if (!navigation_selected(r)) return flying_mode(r);
    if (!roll_or_heading_flying(r)) {
        nav_press_s.reset();  // captured
        return navigation_mode(r);
    }
    // Armed: the mode still flying flashes, dark on even seconds, after NAV.
    if (within(nav_press_s, now_s, kNavFlashSeconds) && !odd_second(now_s)) return kNoText;
    return flying_mode(r);
}

const char* armed_mode_text(const AutopilotReading& r) {
    if (!r.engaged) return kNoText;
    if (navigation_selected(r) && roll_or_heading_flying(r)) return navigation_mode(r);
    if (!r.nav && r.approach && r.glideslope && r.altitude_hold) return "GS";
    return kNoText;
}

bool arm_lit(uint32_t bits) {
    const auto any = [bits](uint32_t mask) { return (bits & mask) != 0; };
    const auto all = [bits](uint32_t mask) { return (bits & mask) == mask; };
    if (!any(kEngagedBit)) return false;
    const bool glideslope_armed =
        !any(kNavBit) && all(kApproachBit | kGlideslopeBit | kAltitudeHoldBit);
    const bool navigation_armed = any(kNavBit | kApproachBit) && any(kRollBit | kHeadingBit);
    return glideslope_armed || navigation_armed;
}

const char* vertical_mode_text(uint32_t bits) {
    if ((bits & kAltitudeHoldBit) != 0) return "ALT";
    if ((bits & (kGlideslopeBit | kApproachBit)) == (kGlideslopeBit | kApproachBit)) return "GS";
    return kNoMode;
}

}  // namespace orrin::kap140
