// nav1_gps_switch.cpp - "NAV1-GPS Switch".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "NAV1-GPS Switch" ----

constinit StaticElement nav1_gps_switch_background = static_element(&gauge_nav1_gps_switch, {.bitmap = 0x4202});

ElementHeader* nav1_gps_switch_elements[] = {&nav1_gps_switch_background.header, nullptr};

constexpr MouseArea nav1_gps_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_nav1_gps_switch = gauge_header("NAV1-GPS Switch", 50, nav1_gps_switch_elements, nav1_gps_switch_mouse);

}  // namespace orrin
