// panel_manager2.cpp - "Panel Manager2".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Panel Manager2" ----

constinit StaticElement panel_manager2_background = static_element(&gauge_panel_manager2, {.bitmap = 0x4604});

ElementHeader* panel_manager2_elements[] = {&panel_manager2_background.header, nullptr};

constexpr MouseArea panel_manager2_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_panel_manager2 = gauge_header("Panel Manager2", 30, panel_manager2_elements, panel_manager2_mouse);

}  // namespace orrin
