// clock.cpp - "Clock".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Clock" ----

constinit StaticElement clock_background = static_element(&gauge_clock, {.bitmap = 0x2e00});

ElementHeader* clock_elements[] = {&clock_background.header, nullptr};

constexpr MouseArea clock_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_clock = gauge_header("Clock", 70, clock_elements, clock_mouse);

}  // namespace orrin
