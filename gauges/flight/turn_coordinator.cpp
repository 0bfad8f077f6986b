// turn_coordinator.cpp - "Turn Coordinator".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Turn Coordinator" ----

constinit StaticElement turn_coordinator_background = static_element(&gauge_turn_coordinator, {.bitmap = 0x1000});

ElementHeader* turn_coordinator_elements[] = {&turn_coordinator_background.header, nullptr};

constexpr MouseArea turn_coordinator_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_turn_coordinator = gauge_header("Turn Coordinator", 100, turn_coordinator_elements, turn_coordinator_mouse);

}  // namespace orrin
