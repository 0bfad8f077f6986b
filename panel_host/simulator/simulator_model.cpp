#include "simulator_model.h"

#include "simulator_actions.h"
#include "simulator_tokens.h"

namespace orrin::host {
namespace {

using namespace sim_token;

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
    const bool battery = sim_action::is_on(tokens, kBatteryMaster);
    const bool charging = battery && sim_action::is_on(tokens, kAlternatorMaster) &&
                          tokens.number(kEngineRpm) >= kAlternatorMinimumRpm;
    const bool avionics = battery && sim_action::is_on(tokens, kAvionicsMaster);
    const double main_volts = charging ? kAlternatorVolts : battery ? kBatteryVolts : 0.0;
    tokens.set_float64(kMainBusVolts, main_volts);
    tokens.set_float64(kAvionicsBusVolts, avionics ? main_volts : 0.0);

    double amps = 0.0;
    if (charging)
        amps = kChargingAmps;
    else if (battery)
        amps = kMainLoadAmps + (avionics ? kAvionicsLoadAmps : 0.0);
    tokens.set_float64(kBatteryAmps, amps);
    sim_action::set_on(tokens, kTurnCoordinatorWorking, battery);
}

void attach_simulator_model(PanelHost& host) {
    host.set_key_event_sink(
        [&host](const KeyEvent& event) { apply_key_event(host.tokens(), event); });
}

}  // namespace orrin::host
