/*
 * Carries out cockpit control actions by reading tokens from a TokenStore, working out the next
 * setting and writing it back. The store is the only state, so each action starts from whatever
 * value is there, including one out of range or of the other number type. On/off tokens are
 * written as float64 1.0 or 0.0, while radio codes and the ignition key are written as 32-bit
 * integers. The autopilot actions also keep related modes consistent, mostly through drop_approach
 * and keep_lateral_mode.
 */
#include "simulator_actions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "numeric.h"
#include "simulator_model.h"
#include "simulator_variables.h"

namespace orrin::host::sim_action {
namespace {

// The flap lever's detents: up, 10, 20 and 30 degrees.
constexpr std::array<double, 4> kFlapDetents = {0.0, 5461.0, 10922.0, 16383.0};

constexpr int32_t kKeyOff = 0;
constexpr int32_t kKeyStart = 4;

constexpr int32_t kLowestSettingHundredthsInHg = 2800;
constexpr int32_t kHighestSettingHundredthsInHg = 3100;
constexpr double kMillibarsPerInHg = 33.8639;

// value on the dial's grid of steps counted from zero, so that many clicks
// add up to exact multiples of the step (a trim of 0.003, not 0.0029999).
double grid_value(int64_t steps, double step) {
    // Dividing by the whole number of steps per unit avoids multiplying by an inexact fraction: 3
    // steps of 0.001 are 3 / 1000. A step below 1 must therefore have a whole reciprocal; 0.3
    // would be treated as a third.
    return step < 1.0 ? static_cast<double>(steps) / std::round(1.0 / step)
                      : static_cast<double>(steps) * step;
}

void set_mode(TokenStore& tokens, uint32_t mode, bool on) { set_on(tokens, mode, on); }

// Back course needs no test of its own here, since back_course_select turns it on only together
// with approach.
bool any_lateral_mode(const TokenStore& tokens) {
    return is_on(tokens, ORRIN_TOKEN_AP_ROLL_MODE) || is_on(tokens, ORRIN_TOKEN_AP_NAV_MODE) ||
           is_on(tokens, ORRIN_TOKEN_AP_HEADING_MODE) ||
           is_on(tokens, ORRIN_TOKEN_AP_APPROACH_MODE);
}

// An engaged autopilot always flies some lateral mode: roll, when the pilot
// has just dropped the last other one.
void keep_lateral_mode(TokenStore& tokens) {
    // Callers run this after changing the other modes, because it judges by what is left on. With
    // the autopilot disengaged, having no lateral mode is allowed.
    if (is_on(tokens, ORRIN_TOKEN_AP_ENGAGED) && !any_lateral_mode(tokens))
        set_mode(tokens, ORRIN_TOKEN_AP_ROLL_MODE, true);
}

void drop_approach(TokenStore& tokens) {
    set_mode(tokens, ORRIN_TOKEN_AP_APPROACH_MODE, false);
    set_mode(tokens, ORRIN_TOKEN_AP_BACK_COURSE_MODE, false);
    set_mode(tokens, ORRIN_TOKEN_AP_GLIDE_SLOPE_MODE, false);
}

}  // namespace

int32_t read_int(const TokenStore& tokens, uint32_t id) {
    // The as_int32 member is read only for an integer token; a float64 token is converted from its
    // number instead.
    return tokens.is_int32(id) ? tokens.value(id).as_int32 : truncate_to_int32(tokens.number(id));
}

// Any nonzero number counts as on, so toggle takes a stored 5 to 0 and from there to 1.
bool is_on(const TokenStore& tokens, uint32_t id) { return tokens.number(id) != 0.0; }

void set_on(TokenStore& tokens, uint32_t id, bool on) { tokens.set_float64(id, on ? 1.0 : 0.0); }

void toggle(TokenStore& tokens, uint32_t token) { set_on(tokens, token, !is_on(tokens, token)); }

void set_from_value(TokenStore& tokens, uint32_t token, int32_t value) {
    tokens.set_float64(token, value);
}

void set_integer(TokenStore& tokens, uint32_t token, int32_t value) {
    tokens.set_int32(token, value);
}

void toggle_master(TokenStore& tokens, uint32_t token) {
    set_on(tokens, token, !is_on(tokens, token));
    // Runs after the flip so that it works from the new switch state.
    refresh_electrical(tokens);
}

void swap(TokenStore& tokens, uint32_t a, uint32_t b) {
    // Both values and both types are read before the first write, which overwrites a. The type
    // travels with the value: an integer in a and a float64 in b end up as a float64 in a and an
    // integer in b.
    const MODULE_VAR_VALUE value_a = tokens.value(a);
    const bool int_a = tokens.is_int32(a);
    const MODULE_VAR_VALUE value_b = tokens.value(b);
    const bool int_b = tokens.is_int32(b);
    if (int_b)
        tokens.set_int32(a, value_b.as_int32);
    else
        tokens.set_float64(a, value_b.as_float64);
    if (int_a)
        tokens.set_int32(b, value_a.as_int32);
    else
        tokens.set_float64(b, value_a.as_float64);
}

void tune(TokenStore& tokens, uint32_t token, const RadioBand& band, Knob knob, int direction) {
    const auto bcd = static_cast<uint32_t>(read_int(tokens, token));
    const uint32_t tuned = knob == Knob::whole_mhz ? step_whole_mhz(bcd, band, direction)
                                                   : step_channel(bcd, band, direction);
    tokens.set_int32(token, static_cast<int32_t>(tuned));
}

void step_adf(TokenStore& tokens, AdfGroup group, int direction) {
    // The frequency is spread over two tokens, so both are read before the step and both are
    // written after it.
    const AdfFrequency now{.digits = read_int(tokens, ORRIN_TOKEN_ADF_FREQUENCY_BCD),
                           .extension = read_int(tokens, ORRIN_TOKEN_ADF_FREQUENCY_EXTENSION)};
    const AdfFrequency stepped = step_adf_group(now, group, direction);
    tokens.set_int32(ORRIN_TOKEN_ADF_FREQUENCY_BCD, stepped.digits);
    tokens.set_int32(ORRIN_TOKEN_ADF_FREQUENCY_EXTENSION, stepped.extension);
}

void step_squawk(TokenStore& tokens, int digit, int direction) {
    tokens.set_int32(
        ORRIN_TOKEN_SQUAWK_CODE,
        step_squawk_digit(read_int(tokens, ORRIN_TOKEN_SQUAWK_CODE), digit, direction));
}

void turn(TokenStore& tokens, uint32_t token, const Travel& travel, int direction) {
    double value = tokens.number(token);
    // A NaN would pass through clamp and has no defined result in llround, so a value that is not
    // finite is replaced first.
    if (!std::isfinite(value)) value = travel.wraps ? travel.low : 0.0;
    value = std::clamp(value, travel.low, travel.high);
    // Rounding puts an off-grid value on the nearest step before moving: with a step of 1, one
    // click up from 12.4 gives 13.
    const int64_t steps = std::llround(value / travel.step) + direction;
    double turned = grid_value(steps, travel.step);
    if (travel.wraps) {
        const double span = travel.high - travel.low;
        // With a travel of 0 to 360 and a step of 1, 359 turned up gives 360 and wraps to 0, and 0
        // turned down gives -1, which becomes 359. The high end is thus the same setting as the
        // low end.
        turned = std::fmod(turned - travel.low, span);
        if (turned < 0.0) turned += span;
        turned += travel.low;
    } else {
        turned = std::clamp(turned, travel.low, travel.high);
    }
    tokens.set_float64(token, turned);
}

void step_barometer(TokenStore& tokens, int direction) {
    double setting = tokens.number(ORRIN_TOKEN_BAROMETRIC_SETTING_INHG);
    if (!std::isfinite(setting)) setting = 29.92;
    // Counting in whole hundredths stops errors adding up over many clicks: 29.92 becomes 2992,
    // and one click up gives 2993, or 29.93. The inner clamp bounds the number before its
    // conversion to an integer; the outer one holds the result between 28.00 and 31.00.
    const int32_t hundredths = std::clamp(
        truncate_to_int32(std::round(std::clamp(setting, 0.0, 100.0) * 100.0)) + direction,
        kLowestSettingHundredthsInHg, kHighestSettingHundredthsInHg);
    const double in_hg = hundredths / 100.0;
    // Both units come from the same stepped setting, so the two tokens agree; 29.93 inHg is
    // written as about 1013.55 mbar.
    tokens.set_float64(ORRIN_TOKEN_BAROMETRIC_SETTING_INHG, in_hg);
    tokens.set_float64(ORRIN_TOKEN_BAROMETRIC_SETTING_MBAR, in_hg * kMillibarsPerInHg);
}

void step_flaps(TokenStore& tokens, int direction) {
    const double lever = tokens.number(ORRIN_TOKEN_FLAP_LEVER);
    // The end detent stands when the search finds nothing further, so a lever already at the end
    // stays there. A direction of 0 is handled as up.
    double detent = direction > 0 ? kFlapDetents.back() : kFlapDetents.front();
    if (direction > 0) {
        // The margin of 0.5 makes a lever almost on a detent count as being on it: from 5460.7, up
        // goes to 10922, not 5461. From 7000, between detents, up gives 10922 and down gives 5461.
        const auto next = std::find_if(kFlapDetents.begin(), kFlapDetents.end(),
                                       [lever](double d) { return d > lever + 0.5; });
        if (next != kFlapDetents.end()) detent = *next;
    } else {
        const auto next = std::find_if(kFlapDetents.rbegin(), kFlapDetents.rend(),
                                       [lever](double d) { return d < lever - 0.5; });
        if (next != kFlapDetents.rend()) detent = *next;
    }
    tokens.set_float64(ORRIN_TOKEN_FLAP_LEVER, detent);
    tokens.set_float64(ORRIN_TOKEN_FLAP_POSITION, detent);
}

void set_flaps_fully(TokenStore& tokens, bool down) {
    const double detent = down ? kFlapDetents.back() : kFlapDetents.front();
    tokens.set_float64(ORRIN_TOKEN_FLAP_LEVER, detent);
    tokens.set_float64(ORRIN_TOKEN_FLAP_POSITION, detent);
}

void turn_key(TokenStore& tokens, int direction) {
    // Clamping before the step as well as after makes a stored 9 count as 4, so one turn down
    // gives 3. It also keeps the addition from overflowing.
    const int32_t key = std::clamp(read_int(tokens, ORRIN_TOKEN_IGNITION_KEY), kKeyOff, kKeyStart);
    tokens.set_int32(ORRIN_TOKEN_IGNITION_KEY, std::clamp(key + direction, kKeyOff, kKeyStart));
}

void select_transmitter(TokenStore& tokens, uint32_t chosen, uint32_t other) {
    // The two tokens must differ, or the second write would turn the chosen one off again.
    set_on(tokens, chosen, true);
    set_on(tokens, other, false);
}

void autopilot_on(TokenStore& tokens, int32_t) {
    set_mode(tokens, ORRIN_TOKEN_AP_ENGAGED, true);
    // A lateral mode chosen before engaging is kept; roll is added only when there is none.
    keep_lateral_mode(tokens);
}

void autopilot_off(TokenStore& tokens, int32_t) {
    for (uint32_t mode : {ORRIN_TOKEN_AP_ENGAGED, ORRIN_TOKEN_AP_ROLL_MODE, ORRIN_TOKEN_AP_NAV_MODE,
                          ORRIN_TOKEN_AP_HEADING_MODE, ORRIN_TOKEN_AP_ALTITUDE_HOLD,
                          ORRIN_TOKEN_AP_GLIDE_SLOPE_MODE, ORRIN_TOKEN_AP_APPROACH_MODE,
                          ORRIN_TOKEN_AP_BACK_COURSE_MODE})
        set_mode(tokens, mode, false);
}

void heading_from_roll(TokenStore& tokens, int32_t) {
    set_mode(tokens, ORRIN_TOKEN_AP_ROLL_MODE, false);
    set_mode(tokens, ORRIN_TOKEN_AP_HEADING_MODE, true);
}

void roll_from_heading(TokenStore& tokens, int32_t) {
    set_mode(tokens, ORRIN_TOKEN_AP_HEADING_MODE, false);
    set_mode(tokens, ORRIN_TOKEN_AP_ROLL_MODE, true);
}

// Not a toggle: selecting heading again leaves it on.
void heading_select(TokenStore& tokens, int32_t value) { heading_from_roll(tokens, value); }

void nav_select(TokenStore& tokens, int32_t) {
    const bool on = !is_on(tokens, ORRIN_TOKEN_AP_NAV_MODE);
    set_mode(tokens, ORRIN_TOKEN_AP_NAV_MODE, on);
    if (on) drop_approach(tokens);
    keep_lateral_mode(tokens);
}

void approach_select(TokenStore& tokens, int32_t) {
    // Read before drop_approach clears the mode it depends on. If approach was on, even with back
    // course, the drop alone switches everything off.
    const bool on = !is_on(tokens, ORRIN_TOKEN_AP_APPROACH_MODE);
    drop_approach(tokens);
    if (on) {
        set_mode(tokens, ORRIN_TOKEN_AP_APPROACH_MODE, true);
        set_mode(tokens, ORRIN_TOKEN_AP_NAV_MODE, false);
    }
    keep_lateral_mode(tokens);
}

void back_course_select(TokenStore& tokens, int32_t) {
    // Only an approach already flown as back course is switched off. From a plain approach this
    // changes over to back course, and drop_approach clears the glide slope on the way.
    const bool on = !(is_on(tokens, ORRIN_TOKEN_AP_APPROACH_MODE) &&
                      is_on(tokens, ORRIN_TOKEN_AP_BACK_COURSE_MODE));
    drop_approach(tokens);
    if (on) {
        set_mode(tokens, ORRIN_TOKEN_AP_APPROACH_MODE, true);
        set_mode(tokens, ORRIN_TOKEN_AP_BACK_COURSE_MODE, true);
        set_mode(tokens, ORRIN_TOKEN_AP_NAV_MODE, false);
    }
    keep_lateral_mode(tokens);
}

void glide_slope_follows_approach(TokenStore& tokens, int32_t) {
    // Worked out afresh from the two modes, not toggled, so repeated calls change nothing. It has
    // to run after approach or back course changes, since the actions that select them leave the
    // glide slope off.
    set_mode(tokens, ORRIN_TOKEN_AP_GLIDE_SLOPE_MODE,
             is_on(tokens, ORRIN_TOKEN_AP_APPROACH_MODE) &&
                 !is_on(tokens, ORRIN_TOKEN_AP_BACK_COURSE_MODE));
}

void altitude_hold(TokenStore& tokens, int32_t) {
    set_mode(tokens, ORRIN_TOKEN_AP_ALTITUDE_HOLD, !is_on(tokens, ORRIN_TOKEN_AP_ALTITUDE_HOLD));
}

}  // namespace orrin::host::sim_action
