// compass_toggle.cpp - "Compass Toggle".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Compass Toggle" ----

constinit StaticElement compass_toggle_background = static_element(&gauge_compass_toggle, {.bitmap = 0x4017});

ElementHeader* compass_toggle_elements[] = {&compass_toggle_background.header, nullptr};

constexpr MouseArea compass_toggle_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_compass_toggle = gauge_header("Compass Toggle", 75, compass_toggle_elements, compass_toggle_mouse);

}  // namespace orrin
