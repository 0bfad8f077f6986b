// panel_manager.cpp - "Panel Manager".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Panel Manager" ----

constinit StaticElement panel_manager_background = static_element(&gauge_panel_manager, {.bitmap = 0x4148});

ElementHeader* panel_manager_elements[] = {&panel_manager_background.header, nullptr};

constexpr MouseArea panel_manager_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_panel_manager = gauge_header("Panel Manager", 30, panel_manager_elements, panel_manager_mouse);

}  // namespace orrin
