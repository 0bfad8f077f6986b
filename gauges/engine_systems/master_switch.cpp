// master_switch.cpp - "Master Switch".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Master Switch" ----

constinit StaticElement master_switch_background = static_element(&gauge_master_switch, {.bitmap = 0x4000});

ElementHeader* master_switch_elements[] = {&master_switch_background.header, nullptr};

constexpr MouseArea master_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_master_switch = gauge_header("Master Switch", 50, master_switch_elements, master_switch_mouse);

}  // namespace orrin
