// flaps_control.cpp - "Flaps Control".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Flaps Control" ----

constinit StaticElement flaps_control_background = static_element(&gauge_flaps_control, {.bitmap = 0x4220});

ElementHeader* flaps_control_elements[] = {&flaps_control_background.header, nullptr};

constexpr MouseArea flaps_control_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_flaps_control = gauge_header("Flaps Control", 70, flaps_control_elements, flaps_control_mouse);

}  // namespace orrin
