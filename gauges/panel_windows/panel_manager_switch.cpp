// panel_manager_switch.cpp - "Panel Manager Switch".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Panel Manager Switch" ----

constinit StaticElement panel_manager_switch_background = static_element(&gauge_panel_manager_switch, {.bitmap = 0x4509});

ElementHeader* panel_manager_switch_elements[] = {&panel_manager_switch_background.header, nullptr};

constexpr MouseArea panel_manager_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_panel_manager_switch = gauge_header("Panel Manager Switch", 30, panel_manager_switch_elements, panel_manager_switch_mouse);

}  // namespace orrin
