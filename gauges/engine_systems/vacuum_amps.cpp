// vacuum_amps.cpp - "Vacuum-Amps".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Vacuum-Amps" ----

constinit StaticElement vacuum_amps_background = static_element(&gauge_vacuum_amps, {.bitmap = 0x2400});

ElementHeader* vacuum_amps_elements[] = {&vacuum_amps_background.header, nullptr};

constexpr MouseArea vacuum_amps_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_vacuum_amps = gauge_header("Vacuum-Amps", 70, vacuum_amps_elements, vacuum_amps_mouse);

}  // namespace orrin
