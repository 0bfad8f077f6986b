// avionics_switch.cpp - "Avionics Switch".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Avionics Switch" ----

constinit StaticElement avionics_switch_background = static_element(&gauge_avionics_switch, {.bitmap = 0x3931});

ElementHeader* avionics_switch_elements[] = {&avionics_switch_background.header, nullptr};

constexpr MouseArea avionics_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_avionics_switch = gauge_header("Avionics Switch", 50, avionics_switch_elements, avionics_switch_mouse);

}  // namespace orrin
