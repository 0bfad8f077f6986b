// panel_manager_switch.cpp - "Panel Manager Switch": an invisible strip
// that shows or hides the Panel Manager window.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "window_actions.h"

namespace orrin {
namespace {

// ---- elements ----

// All black: the host draws it transparent.
constinit StaticElement panel_manager_strip = static_element(
    &gauge_panel_manager_switch,
    {.bitmap = kPopupHotStrip.number,
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE});
ElementHeader* panel_manager_switch_elements[] = {&panel_manager_strip.header, nullptr};

// ---- mouse areas ----

constexpr MouseArea panel_manager_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_tooltip("Panel Manager"),
    mouse_child_handler({0, 0, 30, 632}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT,
                        toggle_window<kPanelManagerWindow, kClickTaken>),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_panel_manager_switch = gauge_header(
    "Panel Manager Switch", 30, panel_manager_switch_elements, panel_manager_switch_mouse);

}  // namespace orrin
