/*
 * Applies key events to the tokens and works out the electrical tokens from the switches. The sink
 * set by attach_simulator_model hands an event to apply_key_event, which finds its table row by id
 * and runs the row's action. refresh_electrical remembers nothing between calls: it computes
 * volts, amps and turn coordinator power afresh from the tokens as they stand.
 */
#include "simulator_model.h"

#include "simulator_actions.h"
#include "simulator_variables.h"

namespace orrin::host {
namespace {

constexpr double kBatteryVolts = 24.0;
constexpr double kAlternatorVolts = 28.0;
constexpr double kAlternatorMinimumRpm = 500.0;

// Battery current: charging after a start, or the panel's load when the
// battery alone feeds it (more with the avionics on).
constexpr double kChargingAmps = 2.0;
constexpr double kMainLoadAmps = -6.0;
constexpr double kAvionicsLoadAmps = -4.0;

}  // namespace

std::string_view simulator_event_name(uint32_t id) {
    const SimulatorEvent* row = find_simulator_event(id);
    return row != nullptr ? row->name : std::string_view();
}

bool apply_key_event(TokenStore& tokens, const KeyEvent& event) {
    const SimulatorEvent* row = find_simulator_event(event.id);
    if (row == nullptr) return false;
    row->apply(tokens, static_cast<int32_t>(event.value));
    return true;
}

void refresh_electrical(TokenStore& tokens) {
    const bool battery = sim_action::is_on(tokens, ORRIN_TOKEN_BATTERY_MASTER_SWITCH);
    // The battery master gates everything: with it off, an alternator that is on at 2000 rpm still
    // leaves both buses at 0 V and the current at 0 A.
    const bool charging = battery &&
                          sim_action::is_on(tokens, ORRIN_TOKEN_ALTERNATOR_MASTER_SWITCH) &&
                          tokens.number(ORRIN_TOKEN_ENGINE_RPM) >= kAlternatorMinimumRpm;
    const bool avionics = battery && sim_action::is_on(tokens, ORRIN_TOKEN_AVIONICS_MASTER_SWITCH);
    // At 499 rpm with all three masters on, the buses carry 24 V and the current is -6 + -4 = -10
    // A; at 500 rpm they carry 28 V and the current is 2 A.
    const double main_volts = charging ? kAlternatorVolts : battery ? kBatteryVolts : 0.0;
    tokens.set_float64(ORRIN_TOKEN_MAIN_BUS_VOLTS, main_volts);
    tokens.set_float64(ORRIN_TOKEN_AVIONICS_BUS_VOLTS, avionics ? main_volts : 0.0);

    double amps = 0.0;
    if (charging)
        amps = kChargingAmps;
    else if (battery)
        amps = kMainLoadAmps + (avionics ? kAvionicsLoadAmps : 0.0);
    tokens.set_float64(ORRIN_TOKEN_BATTERY_AMPS, amps);
    sim_action::set_on(tokens, ORRIN_TOKEN_TURN_COORDINATOR_POWERED, battery);
}

void attach_simulator_model(PanelHost& host) {
    // The lambda keeps a reference, so the host must outlive the sink and stay at its address.
    host.set_key_event_sink(
        [&host](const KeyEvent& event) { apply_key_event(host.tokens(), event); });
}

}  // namespace orrin::host
