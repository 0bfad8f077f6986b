// oil_temp_pressure.cpp - "Oil Temp-Pressure".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Oil Temp-Pressure" ----

constinit StaticElement oil_temp_pressure_background = static_element(&gauge_oil_temp_pressure, {.bitmap = 0x2f00});

ElementHeader* oil_temp_pressure_elements[] = {&oil_temp_pressure_background.header, nullptr};

constexpr MouseArea oil_temp_pressure_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_oil_temp_pressure = gauge_header("Oil Temp-Pressure", 70, oil_temp_pressure_elements, oil_temp_pressure_mouse);

}  // namespace orrin
