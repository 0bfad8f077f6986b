// toggle_switches.cpp - the seven toggle switches of the switch panel: fuel
// pump, beacon, landing light, taxi light, navigation lights, strobe and
// pitot heat.
//
// Each draws its lever over a shared switch face; the lever shows its
// token as it is (image 0 lever down and off, image 1 lever up and on), and a
// click anywhere on the switch sends the simulator's toggle event. The
// navigation-light switch has a handler of its own that sends three events.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

// The navigation-light switch sends these three, in this order.
constexpr uint32_t kNavigationLightEvents[] = {ORRIN_EVENT_TOGGLE_NAVIGATION_LIGHTS,
                                               ORRIN_EVENT_TOGGLE_LOGO_LIGHTS,
                                               ORRIN_EVENT_TOGGLE_PANEL_LIGHTS};

int32_t ORRIN_CALL navigation_lights_clicked(const PixelPoint*, uint32_t) {
    for (const uint32_t event_id : kNavigationLightEvents) trigger_key_event(event_id);
    return kClickTaken;
}

// A switch face with the lever over it; the face picture is the switch
// drawn on, the lever's two images are the switch off and on, in that order.
constexpr SwitchSpec lever_switch(uint32_t off_bitmap, uint32_t on_bitmap, uint32_t switch_token) {
    return {.face_bitmap = on_bitmap,
            .face_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
            .lever_bitmap = off_bitmap,
            .lever_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE,
            .source = switch_token,
            .icon_count = 2};
}
static_assert(kToggleSwitchOn.number == kToggleSwitchOff.number + 1 &&
                  kLightSwitchOn.number == kLightSwitchOff.number + 1,
              "a lever's images are consecutive bitmaps");

constexpr SwitchSpec plain_switch(uint32_t switch_token) {
    return lever_switch(kToggleSwitchOff.number, kToggleSwitchOn.number, switch_token);
}

constexpr SwitchSpec light_switch(uint32_t switch_token) {
    return lever_switch(kLightSwitchOff.number, kLightSwitchOn.number, switch_token);
}

// A click anywhere on the switch, under the help text help_id.
constexpr ClickSpec whole_switch(uint32_t help_id, uint32_t event_id = 0) {
    return {.box = {0, 0, 305, 305}, .help_id = help_id, .event_id = event_id};
}

}  // namespace

// ---- one row per switch: name, lever, help text and what a click does ----

constinit GAUGEHDR gauge_fuel_pump_switch =
    switch_gauge<&gauge_fuel_pump_switch, plain_switch(ORRIN_TOKEN_FUEL_PUMP_SWITCH),
                 whole_switch(help::kFuelPumpSwitch, ORRIN_EVENT_TOGGLE_FUEL_PUMP)>(
        "Fuel Pump Switch", 50);
constinit GAUGEHDR gauge_beacon_switch =
    switch_gauge<&gauge_beacon_switch, plain_switch(ORRIN_TOKEN_BEACON_SWITCH),
                 whole_switch(help::kBeaconSwitch, ORRIN_EVENT_TOGGLE_BEACON)>("Beacon Switch", 50);
constinit GAUGEHDR gauge_landing_light_switch =
    switch_gauge<&gauge_landing_light_switch, light_switch(ORRIN_TOKEN_LANDING_LIGHT_SWITCH),
                 whole_switch(help::kLandingLightSwitch, ORRIN_EVENT_TOGGLE_LANDING_LIGHT)>(
        "Landing Light Switch", 50);
constinit GAUGEHDR gauge_taxi_light_switch =
    switch_gauge<&gauge_taxi_light_switch, light_switch(ORRIN_TOKEN_TAXI_LIGHT_SWITCH),
                 whole_switch(help::kTaxiLightSwitch, ORRIN_EVENT_TOGGLE_TAXI_LIGHT)>(
        "Taxi Light Switch", 50);
constinit GAUGEHDR gauge_nav_switch =
    switch_gauge<&gauge_nav_switch, plain_switch(ORRIN_TOKEN_NAVIGATION_LIGHTS_SWITCH),
                 whole_switch(help::kNavigationLightsSwitch), navigation_lights_clicked>(
        "Nav Switch", 50);
constinit GAUGEHDR gauge_strobe_switch =
    switch_gauge<&gauge_strobe_switch, plain_switch(ORRIN_TOKEN_STROBE_SWITCH),
                 whole_switch(help::kStrobeSwitch, ORRIN_EVENT_TOGGLE_STROBE)>("Strobe Switch", 50);
constinit GAUGEHDR gauge_pitot_heat_switch =
    switch_gauge<&gauge_pitot_heat_switch, plain_switch(ORRIN_TOKEN_PITOT_HEAT_SWITCH),
                 whole_switch(help::kPitotHeatSwitch, ORRIN_EVENT_TOGGLE_PITOT_HEAT)>(
        "Pitot Heat Switch", 50);

}  // namespace orrin
