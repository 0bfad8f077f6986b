// icon_panel.cpp - "Icon Panel".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Icon Panel" ----

constinit StaticElement icon_panel_background = static_element(&gauge_icon_panel, {.bitmap = 0x4200});

ElementHeader* icon_panel_elements[] = {&icon_panel_background.header, nullptr};

constexpr MouseArea icon_panel_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_icon_panel = gauge_header("Icon Panel", 70, icon_panel_elements, icon_panel_mouse);

}  // namespace orrin
