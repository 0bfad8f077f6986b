// egt_fuel_flow.cpp - "EGT - Fuel Flow Indicator".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "EGT - Fuel Flow Indicator" ----

constinit StaticElement egt_fuel_flow_background = static_element(&gauge_egt_fuel_flow, {.bitmap = 0x2200});

ElementHeader* egt_fuel_flow_elements[] = {&egt_fuel_flow_background.header, nullptr};

constexpr MouseArea egt_fuel_flow_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_egt_fuel_flow = gauge_header("EGT - Fuel Flow Indicator", 70, egt_fuel_flow_elements, egt_fuel_flow_mouse);

}  // namespace orrin
