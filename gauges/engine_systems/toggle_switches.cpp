// toggle_switches.cpp - "Fuel Pump Switch", "Beacon Switch", "Landing Light Switch", "Taxi Light Switch", "Nav Switch", "Strobe Switch", "Pitot Heat Switch".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Fuel Pump Switch" ----

constinit StaticElement fuel_pump_switch_background = static_element(&gauge_fuel_pump_switch, {.bitmap = 0x4071});

ElementHeader* fuel_pump_switch_elements[] = {&fuel_pump_switch_background.header, nullptr};

constexpr MouseArea fuel_pump_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Beacon Switch" ----

constinit StaticElement beacon_switch_background = static_element(&gauge_beacon_switch, {.bitmap = 0x4071});

ElementHeader* beacon_switch_elements[] = {&beacon_switch_background.header, nullptr};

constexpr MouseArea beacon_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Landing Light Switch" ----

constinit StaticElement landing_light_switch_background = static_element(&gauge_landing_light_switch, {.bitmap = 0x4034});

ElementHeader* landing_light_switch_elements[] = {&landing_light_switch_background.header, nullptr};

constexpr MouseArea landing_light_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Taxi Light Switch" ----

constinit StaticElement taxi_light_switch_background = static_element(&gauge_taxi_light_switch, {.bitmap = 0x4034});

ElementHeader* taxi_light_switch_elements[] = {&taxi_light_switch_background.header, nullptr};

constexpr MouseArea taxi_light_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Nav Switch" ----

constinit StaticElement nav_switch_background = static_element(&gauge_nav_switch, {.bitmap = 0x4071});

ElementHeader* nav_switch_elements[] = {&nav_switch_background.header, nullptr};

constexpr MouseArea nav_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Strobe Switch" ----

constinit StaticElement strobe_switch_background = static_element(&gauge_strobe_switch, {.bitmap = 0x4071});

ElementHeader* strobe_switch_elements[] = {&strobe_switch_background.header, nullptr};

constexpr MouseArea strobe_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Pitot Heat Switch" ----

constinit StaticElement pitot_heat_switch_background = static_element(&gauge_pitot_heat_switch, {.bitmap = 0x4071});

ElementHeader* pitot_heat_switch_elements[] = {&pitot_heat_switch_background.header, nullptr};

constexpr MouseArea pitot_heat_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_fuel_pump_switch = gauge_header("Fuel Pump Switch", 50, fuel_pump_switch_elements, fuel_pump_switch_mouse);
constinit GAUGEHDR gauge_beacon_switch = gauge_header("Beacon Switch", 50, beacon_switch_elements, beacon_switch_mouse);
constinit GAUGEHDR gauge_landing_light_switch = gauge_header("Landing Light Switch", 50, landing_light_switch_elements, landing_light_switch_mouse);
constinit GAUGEHDR gauge_taxi_light_switch = gauge_header("Taxi Light Switch", 50, taxi_light_switch_elements, taxi_light_switch_mouse);
constinit GAUGEHDR gauge_nav_switch = gauge_header("Nav Switch", 50, nav_switch_elements, nav_switch_mouse);
constinit GAUGEHDR gauge_strobe_switch = gauge_header("Strobe Switch", 50, strobe_switch_elements, strobe_switch_mouse);
constinit GAUGEHDR gauge_pitot_heat_switch = gauge_header("Pitot Heat Switch", 50, pitot_heat_switch_elements, pitot_heat_switch_mouse);

}  // namespace orrin
