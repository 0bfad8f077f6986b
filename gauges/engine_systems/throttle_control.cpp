// throttle_control.cpp - "Throttle Control".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Throttle Control" ----

constinit StaticElement throttle_control_background = static_element(&gauge_throttle_control, {.bitmap = 0x4402});

ElementHeader* throttle_control_elements[] = {&throttle_control_background.header, nullptr};

constexpr MouseArea throttle_control_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_throttle_control = gauge_header("Throttle Control", 100, throttle_control_elements, throttle_control_mouse);

}  // namespace orrin
