// vertical_speed.cpp - "Vertical Speed".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Vertical Speed" ----

constinit StaticElement vertical_speed_background = static_element(&gauge_vertical_speed, {.bitmap = 0x1a00});

ElementHeader* vertical_speed_elements[] = {&vertical_speed_background.header, nullptr};

constexpr MouseArea vertical_speed_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_vertical_speed = gauge_header("Vertical Speed", 100, vertical_speed_elements, vertical_speed_mouse);

}  // namespace orrin
