// airspeed.cpp - "Airspeed".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Airspeed" ----

constinit StaticElement airspeed_background = static_element(&gauge_airspeed, {.bitmap = 0x1600});

ElementHeader* airspeed_elements[] = {&airspeed_background.header, nullptr};

constexpr MouseArea airspeed_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_airspeed = gauge_header("Airspeed", 100, airspeed_elements, airspeed_mouse);

}  // namespace orrin
