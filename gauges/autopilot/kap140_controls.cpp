/*
 * Turns clicks on the panel into key events for the simulator's autopilot and keeps no mode of its
 * own. The AP and HDG buttons and the knob read the simulator's present state before choosing what
 * to send; the other buttons send fixed events. AP-off and NAV presses also leave a time stamp
 * that lateral_mode_text uses for flashing. The gauge's "AP" icon callback runs
 * find_altitude_alerter, which fills the pointer the knob later writes through.
 */
#include "kap140_controls.h"

#include <algorithm>

#include "calendar_clock.h"
#include "host_calls.h"
#include "kap140_modes.h"
#include "numeric.h"
#include "shared_services.h"
#include "simulator_variables.h"

namespace orrin::kap140 {
namespace {

// Another module's altitude alerter flag, once the host has found it.
int32_t* altitude_alerter_armed = nullptr;

uint32_t bits_now() { return mode_bits(read_autopilot()); }

// value as the key event's 32-bit word (negative altitudes in two's complement).
uint32_t event_value(int32_t value) { return static_cast<uint32_t>(value); }

// a + b, held to the int32 range rather than overflowing.
int32_t saturating_add(int32_t a, int32_t b) {
    // Summed in 64 bits so the clamp sees the true total: 2147483647 + 1000 becomes 2147483647
    // instead of wrapping.
    const int64_t sum = int64_t{a} + int64_t{b};
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

int32_t ORRIN_CALL ap_button(const PixelPoint*, uint32_t) {
    if ((bits_now() & kEngagedBit) != 0) {
        trigger_key_event(ORRIN_EVENT_AP_OFF);
        // Only the switch-off branch stamps the time, so engaging starts no "AP" flash.
        note_disconnect(calendar_seconds());
    } else {
        trigger_key_event(ORRIN_EVENT_AP_ON);
    }
    return kClickPassed;
}

int32_t ORRIN_CALL hdg_button(const PixelPoint*, uint32_t) {
    const uint32_t bits = bits_now();
    // Roll is tested first and wins if both bits are set; with neither, as when NAV has captured,
    // heading is selected outright.
    if ((bits & kRollBit) != 0)
        trigger_key_event(ORRIN_EVENT_AP_HEADING_FROM_ROLL);
    else if ((bits & kHeadingBit) != 0)
        trigger_key_event(ORRIN_EVENT_AP_ROLL_FROM_HEADING);
    else
        trigger_key_event(ORRIN_EVENT_AP_HEADING_SELECT);
    return kClickPassed;
}

int32_t ORRIN_CALL nav_button(const PixelPoint*, uint32_t) {
    trigger_key_event(ORRIN_EVENT_AP_NAV_SELECT);
    // Each press restarts the eight-second flash of the mode still flying while navigation is
    // armed.
    note_nav_press(calendar_seconds());
    return kClickPassed;
}

int32_t ORRIN_CALL apr_button(const PixelPoint*, uint32_t) {
    trigger_key_event(ORRIN_EVENT_AP_APPROACH_SELECT);
    trigger_key_event(ORRIN_EVENT_AP_GLIDE_SLOPE_FOLLOWS_APPROACH);
    return kClickPassed;
}

int32_t ORRIN_CALL rev_button(const PixelPoint*, uint32_t) {
    trigger_key_event(ORRIN_EVENT_AP_BACK_COURSE_SELECT);
    trigger_key_event(ORRIN_EVENT_AP_GLIDE_SLOPE_FOLLOWS_APPROACH);
    return kClickPassed;
}

int32_t ORRIN_CALL alt_button(const PixelPoint*, uint32_t) {
    trigger_key_event(ORRIN_EVENT_AP_TOGGLE_ALTITUDE_HOLD);
    return kClickPassed;
}

int32_t ORRIN_CALL up_button(const PixelPoint*, uint32_t) {
    trigger_key_event(ORRIN_EVENT_AP_VERTICAL_SPEED_UP);
    return kClickPassed;
}

int32_t ORRIN_CALL dn_button(const PixelPoint*, uint32_t) {
    trigger_key_event(ORRIN_EVENT_AP_VERTICAL_SPEED_DOWN);
    return kClickPassed;
}

void turn_altitude_knob(int32_t step_ft) {
    if (altitude_alerter_armed != nullptr) *altitude_alerter_armed = 0;
    const int32_t selected_ft =
        truncate_to_int32(read_token(ORRIN_TOKEN_AP_SELECTED_ALTITUDE_FT).var_value.as_float64);
    // From 300 ft, a -1000 step gives -700, sent as 4294966596.
    trigger_key_event(ORRIN_EVENT_AP_ALTITUDE_SET,
                      event_value(saturating_add(selected_ft, step_ft)));
}

void find_altitude_alerter() {
    if (altitude_alerter_armed != nullptr) return;
    MODULE_VAR alerter{};
    initialize_var_by_name(alerter, named::kAltitudeAlerterArmed);
    // A null var_ptr leaves the pointer null, so the next call looks again.
    altitude_alerter_armed = static_cast<int32_t*>(alerter.var_ptr);
}

}  // namespace orrin::kap140
