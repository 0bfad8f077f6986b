// simulator_actions.h - the small actions the simulator's event table is made
// of: toggles, swaps, knob steps, dial turns and the autopilot's mode logic.
// Each takes the tokens and what its row fixes (a token, a direction, a
// range); act<> makes a row of it.
#pragma once

#include <cstdint>
#include <type_traits>

#include "simulator_tuning.h"
#include "token_store.h"

namespace orrin::host::sim_action {

// A row's action: Action called with the tokens and the row's Fixed
// arguments, in the form the event table holds (the tokens and the event's
// value). An action whose parameters end in one more int32_t after the fixed
// ones also gets the event's value there.
template <auto Action, auto... Fixed>
void act(TokenStore& tokens, int32_t value) {
    if constexpr (std::is_invocable_v<decltype(Action), TokenStore&, decltype(Fixed)..., int32_t>)
        Action(tokens, Fixed..., value);
    else
        Action(tokens, Fixed...);
}

// ---- reading and writing tokens ------------------------------------------

// A token as a 32-bit integer, whether it holds one or a float64.
int32_t read_int(const TokenStore& tokens, uint32_t id);
bool is_on(const TokenStore& tokens, uint32_t id);  // not 0
void set_on(TokenStore& tokens, uint32_t id, bool on);

// ---- switches -------------------------------------------------------------

void toggle(TokenStore& tokens, uint32_t token);

// The token holds value as a float64 (set_from_value) or a 32-bit integer.
void set_from_value(TokenStore& tokens, uint32_t token, int32_t value);
void set_integer(TokenStore& tokens, uint32_t token, int32_t value);

// A master switch: toggled, then the buses follow.
void toggle_master(TokenStore& tokens, uint32_t token);

// The two tokens change places, each keeping its encoding.
void swap(TokenStore& tokens, uint32_t a, uint32_t b);

// Does nothing to any token (the event's effect lies outside the panel).
inline void nothing(TokenStore&, int32_t) {}

// ---- radios ---------------------------------------------------------------

enum class Knob { whole_mhz, channel };

// The BCD frequency in token one click of the knob up (+1) or down (-1).
void tune(TokenStore& tokens, uint32_t token, const RadioBand& band, Knob knob, int direction);

void step_adf(TokenStore& tokens, AdfGroup group, int direction);

// One octal digit of the transponder code (0 is the ones) up or down.
void step_squawk(TokenStore& tokens, int digit, int direction);

// ---- knobs, dials and levers ------------------------------------------------

// A dial's travel: each click moves it by step; a wrapping dial runs round
// from low to high (high itself reads as low), any other stops at its ends.
struct Travel {
    double step;
    double low;
    double high;
    bool wraps;
};

void turn(TokenStore& tokens, uint32_t token, const Travel& travel, int direction);

// The barometric setting in hundredths of an inch, both of its tokens.
void step_barometer(TokenStore& tokens, int direction);

// The flap lever to its next detent (0, 10, 20, 30 degrees) up or down, or to
// the end of its travel; the flaps follow at once.
void step_flaps(TokenStore& tokens, int direction);
void set_flaps_fully(TokenStore& tokens, bool down);

// The ignition key one position clockwise (+1) or back, from OFF to START.
void turn_key(TokenStore& tokens, int direction);

// The transmitting radio of the audio panel: one of COM 1 and COM 2.
void select_transmitter(TokenStore& tokens, uint32_t chosen, uint32_t other);

// ---- autopilot --------------------------------------------------------------

void autopilot_on(TokenStore& tokens, int32_t);
void autopilot_off(TokenStore& tokens, int32_t);
void heading_from_roll(TokenStore& tokens, int32_t);
void roll_from_heading(TokenStore& tokens, int32_t);
void heading_select(TokenStore& tokens, int32_t);
void nav_select(TokenStore& tokens, int32_t);
void approach_select(TokenStore& tokens, int32_t);
void back_course_select(TokenStore& tokens, int32_t);
void glide_slope_follows_approach(TokenStore& tokens, int32_t);
void altitude_hold(TokenStore& tokens, int32_t);

}  // namespace orrin::host::sim_action
