// gauge_table.cpp - Linkage: the module's description of itself and its
// sixty gauges in table order.
#include "gauge_table.h"

#include <cstddef>
#include <iterator>

#include "module_exports.h"

namespace {

// The gauges in the order the host lists them.
constexpr GAUGEHDR* kGaugeTable[] = {
    &orrin::gauge_panel_manager,
    &orrin::gauge_panel_manager2,
    &orrin::gauge_panel_manager_switch,
    &orrin::gauge_radio_popup,
    &orrin::gauge_attitude_indicator,
    &orrin::gauge_altimeter,
    &orrin::gauge_airspeed,
    &orrin::gauge_vertical_speed,
    &orrin::gauge_turn_coordinator,
    &orrin::gauge_rpm_indicator,
    &orrin::gauge_heading_indicator,
    &orrin::gauge_egt_fuel_flow,
    &orrin::gauge_vacuum_amps,
    &orrin::gauge_icon_panel,
    &orrin::gauge_fuel_gauge,
    &orrin::gauge_clock,
    &orrin::gauge_oil_temp_pressure,
    &orrin::gauge_pitch_trim,
    &orrin::gauge_annunciator,
    &orrin::gauge_annunciator_switch,
    &orrin::gauge_master_switch,
    &orrin::gauge_avionics_switch,
    &orrin::gauge_nav1_gps_switch,
    &orrin::gauge_compass,
    &orrin::gauge_compass_toggle,
    &orrin::gauge_window_close_10,
    &orrin::gauge_window_close_20,
    &orrin::gauge_window_close_30,
    &orrin::gauge_window_close_50,
    &orrin::gauge_window_close_60,
    &orrin::gauge_window_close_70,
    &orrin::gauge_window_close_80,
    &orrin::gauge_window_close_90,
    &orrin::gauge_window_toggle_20,
    &orrin::gauge_window_toggle_30,
    &orrin::gauge_window_toggle_40,
    &orrin::gauge_window_toggle_0_28,
    &orrin::gauge_starter,
    &orrin::gauge_fuel_pump_switch,
    &orrin::gauge_beacon_switch,
    &orrin::gauge_landing_light_switch,
    &orrin::gauge_taxi_light_switch,
    &orrin::gauge_nav_switch,
    &orrin::gauge_strobe_switch,
    &orrin::gauge_pitot_heat_switch,
    &orrin::gauge_fuel_selector,
    &orrin::gauge_adf,
    &orrin::gauge_kx165a_navcom1,
    &orrin::gauge_kx165a_navcom2,
    &orrin::gauge_kt76c_transponder,
    &orrin::gauge_kma28_audio_panel,
    &orrin::gauge_audio_panel,
    &orrin::gauge_kap140_autopilot,
    &orrin::gauge_kn62a_dme,
    &orrin::gauge_kr87_adf,
    &orrin::gauge_flaps_control,
    &orrin::gauge_mixture_control,
    &orrin::gauge_throttle_control,
    &orrin::gauge_vor1,
    &orrin::gauge_vor2,
};

static_assert(std::size(kGaugeTable) <= ORRIN_LINKAGE_GAUGE_ROOM,
              "Linkage.gauges has room for every gauge of the table and a null pointer");

// The module keeps no state that needs setting up or tearing down: every
// module-level variable starts with its value in the loaded image.
void ORRIN_CALL module_init() {}
void ORRIN_CALL module_deinit() {}

// Linkage with the gauge table copied in; the room after it stays null.
constexpr MODULE_LINKAGE linkage() {
    MODULE_LINKAGE out{};
    out.module_id = ORRIN_MODULE_ID;
    out.module_init = module_init;
    out.module_deinit = module_deinit;
    out.version = ORRIN_MODULE_VERSION;
    for (std::size_t i = 0; i < std::size(kGaugeTable); ++i) out.gauges[i] = kGaugeTable[i];
    return out;
}

}  // namespace

extern "C" {

constinit MODULE_LINKAGE Linkage = linkage();

}  // extern "C"
