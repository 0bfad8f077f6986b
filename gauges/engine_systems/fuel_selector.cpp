// fuel_selector.cpp - "Fuel Selector".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Fuel Selector" ----

constinit StaticElement fuel_selector_background = static_element(&gauge_fuel_selector, {.bitmap = 0x4040});

ElementHeader* fuel_selector_elements[] = {&fuel_selector_background.header, nullptr};

constexpr MouseArea fuel_selector_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_fuel_selector = gauge_header("Fuel Selector", 150, fuel_selector_elements, fuel_selector_mouse);

}  // namespace orrin
