// fuel_gauge.cpp - "Fuel Gauge".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Fuel Gauge" ----

constinit StaticElement fuel_gauge_background = static_element(&gauge_fuel_gauge, {.bitmap = 0x2c00});

ElementHeader* fuel_gauge_elements[] = {&fuel_gauge_background.header, nullptr};

constexpr MouseArea fuel_gauge_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_fuel_gauge = gauge_header("Fuel Gauge", 70, fuel_gauge_elements, fuel_gauge_mouse);

}  // namespace orrin
