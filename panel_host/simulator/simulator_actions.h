// simulator_actions.h - the small actions the simulator's event table is made
// of: toggles, swaps, knob steps, dial turns and the autopilot's mode logic.
// Each takes the tokens and the event's value.
#pragma once

#include <cstdint>

#include "simulator_tokens.h"
#include "simulator_tuning.h"
#include "token_store.h"

namespace orrin::host::sim_action {

// ---- reading and writing tokens ------------------------------------------

// A token as a 32-bit integer, whether it holds one or a float64.
int32_t read_int(const TokenStore& tokens, uint32_t id);
bool is_on(const TokenStore& tokens, uint32_t id);  // not 0
void set_on(TokenStore& tokens, uint32_t id, bool on);

// ---- switches -------------------------------------------------------------

template <uint32_t Token>
void toggle(TokenStore& tokens, int32_t) {
    set_on(tokens, Token, !is_on(tokens, Token));
}

template <uint32_t Token>
void set_from_value(TokenStore& tokens, int32_t value) {
    tokens.set_float64(Token, value);
}

template <uint32_t Token, int32_t Value>
void set_integer(TokenStore& tokens, int32_t) {
    tokens.set_int32(Token, Value);
}

// A master switch: toggled, then the buses follow.
void toggle_master(TokenStore& tokens, uint32_t token);
template <uint32_t Token>
void toggle_master(TokenStore& tokens, int32_t) {
    toggle_master(tokens, Token);
}

// The two tokens change places, each keeping its encoding.
void swap(TokenStore& tokens, uint32_t a, uint32_t b);
template <uint32_t A, uint32_t B>
void swap(TokenStore& tokens, int32_t) {
    swap(tokens, A, B);
}

// Does nothing to any token (the event's effect lies outside the panel).
inline void nothing(TokenStore&, int32_t) {}

// ---- radios ---------------------------------------------------------------

enum class Knob { whole_mhz, channel };

template <uint32_t Token, const RadioBand& Band, Knob Which, int Direction>
void tune(TokenStore& tokens, int32_t) {
    const auto bcd = static_cast<uint32_t>(read_int(tokens, Token));
    const uint32_t tuned = Which == Knob::whole_mhz ? step_whole_mhz(bcd, Band, Direction)
                                                    : step_channel(bcd, Band, Direction);
    tokens.set_int32(Token, static_cast<int32_t>(tuned));
}

void step_adf(TokenStore& tokens, AdfGroup group, int direction);
template <AdfGroup Group, int Direction>
void step_adf(TokenStore& tokens, int32_t) {
    step_adf(tokens, Group, Direction);
}

template <int Digit, int Direction>
void step_squawk(TokenStore& tokens, int32_t) {
    tokens.set_int32(sim_token::kSquawkCode,
                     step_squawk_digit(read_int(tokens, sim_token::kSquawkCode), Digit, Direction));
}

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
template <uint32_t Token, Travel Range, int Direction>
void turn(TokenStore& tokens, int32_t) {
    turn(tokens, Token, Range, Direction);
}

// The barometric setting in hundredths of an inch, both of its tokens.
void step_barometer(TokenStore& tokens, int direction);
template <int Direction>
void step_barometer(TokenStore& tokens, int32_t) {
    step_barometer(tokens, Direction);
}

// The flap lever to its next detent (0, 10, 20, 30 degrees) up or down, or to
// the end of its travel; the flaps follow at once.
void step_flaps(TokenStore& tokens, int direction);
void set_flaps_fully(TokenStore& tokens, bool down);
template <int Direction>
void step_flaps(TokenStore& tokens, int32_t) {
    step_flaps(tokens, Direction);
}
template <bool Down>
void set_flaps_fully(TokenStore& tokens, int32_t) {
    set_flaps_fully(tokens, Down);
}

// The ignition key one position clockwise (+1) or back, from OFF to START.
void turn_key(TokenStore& tokens, int direction);
template <int Direction>
void turn_key(TokenStore& tokens, int32_t) {
    turn_key(tokens, Direction);
}

// The transmitting radio of the audio panel: one of COM 1 and COM 2.
void select_transmitter(TokenStore& tokens, uint32_t chosen, uint32_t other);
template <uint32_t Chosen, uint32_t Other>
void select_transmitter(TokenStore& tokens, int32_t) {
    select_transmitter(tokens, Chosen, Other);
}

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
