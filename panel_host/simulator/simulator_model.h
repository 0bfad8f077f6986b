// simulator_model.h - what the simulator does with the key events the gauge
// module sends: tunes the radios, steps the ADF and transponder digits, works
// the autopilot's modes, sets knobs and dials, throws switches, and keeps a
// small electrical system whose bus voltages follow the battery, alternator
// and avionics masters. It answers every key event of simulator_variables.h,
// each in one row of its table (simulator_events.cpp). All of its state lives
// in the tokens.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "panel_host.h"
#include "token_store.h"

namespace orrin::host {

// One key event of the table: its id, its name (the event's meaning in
// simulator_variables.h), what it does to which tokens, and the action that
// does it (value: the event's 32-bit value).
struct SimulatorEvent {
    uint32_t id;
    std::string_view name;
    std::string_view effect;
    void (*apply)(TokenStore& tokens, int32_t value);
};

std::span<const SimulatorEvent> simulator_events();

// The table's row for an event id, or null.
const SimulatorEvent* find_simulator_event(uint32_t id);

// The table's name for an event id ("NAV 1 MHz down"), or empty.
std::string_view simulator_event_name(uint32_t id);

// Applies one key event to the tokens. Returns false, and changes nothing,
// for an id the simulator does not know.
bool apply_key_event(TokenStore& tokens, const KeyEvent& event);

// The electrical system from the switches and the engine: the main bus
// carries the battery's 24 V while the battery master is on, 28 V when the
// alternator is on too and the engine turns at 500 rpm or more; the avionics
// bus carries the main bus while the avionics master is on. Also sets the
// battery current and the electric turn coordinator's power.
// The switch events call it; call it after changing the switches or the
// engine speed by other means.
void refresh_electrical(TokenStore& tokens);

// The state a flight starts from before anything is set: each radio on a
// channel inside its band (COM 118.000 to 136.975 MHz, NAV 108.00 to 117.95
// MHz, ADF 190 to 1799 kHz) and the transponder on the VFR code 1200. A token
// that reads zero is a radio tuned to 100.000 MHz, which no radio can show.
void set_start_state(TokenStore& tokens);

// From now on every key event the host's module sends is applied to the
// host's tokens (the host still lists the events).
void attach_simulator_model(PanelHost& host);

}  // namespace orrin::host
