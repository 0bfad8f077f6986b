// compass.cpp - "Compass".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Compass" ----

constinit StaticElement compass_background = static_element(&gauge_compass, {.bitmap = 0x901});

ElementHeader* compass_elements[] = {&compass_background.header, nullptr};

constexpr MouseArea compass_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_compass = gauge_header("Compass", 75, compass_elements, compass_mouse);

}  // namespace orrin
