// attitude_indicator.cpp - "Attitude Indicator".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Attitude Indicator" ----

constinit StaticElement attitude_indicator_background = static_element(&gauge_attitude_indicator, {.bitmap = 0x3000});

ElementHeader* attitude_indicator_elements[] = {&attitude_indicator_background.header, nullptr};

constexpr MouseArea attitude_indicator_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_attitude_indicator = gauge_header("Attitude Indicator", 100, attitude_indicator_elements, attitude_indicator_mouse);

}  // namespace orrin
