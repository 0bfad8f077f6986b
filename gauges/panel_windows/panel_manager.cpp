// panel_manager.cpp - "Panel Manager": a column of seven labelled tiles, six
// of which show or hide a panel window; the last opens the check list.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "radio_stack_toggle.h"
#include "simulator_variables.h"
#include "window_actions.h"

namespace orrin {
namespace {

// ---- elements ----

// Tiles, top to bottom: SWITCH PANEL, THROTTLE FLAPS, TRIM, FUEL SELECT, GPS,
// AVIONICS, CHECK LIST.
constinit StaticElement panel_manager_tiles = static_element(
    &gauge_panel_manager, {.bitmap = kPanelManagerTiles.number,
                           .image_flags = ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS});
ElementHeader* panel_manager_elements[] = {&panel_manager_tiles.header, nullptr};

// ---- mouse areas ----

constexpr int32_t kTileSize = 90;

// The tile in row (from 0) that shows or hides window Ident.
template <uint32_t Ident>
constexpr MouseArea window_tile(int32_t row) {
    return mouse_child_handler({0, row * kTileSize, kTileSize, kTileSize}, ORRIN_CURSOR_HAND,
                               ORRIN_MOUSE_LEFT, toggle_window<Ident, kClickTaken>);
}

constexpr MouseArea panel_manager_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    window_tile<kSwitchPanelWindow>(0),
    window_tile<kThrottleFlapsWindow>(1),
    window_tile<kTrimWindow>(2),
    window_tile<kFuelSelectWindow>(3),
    window_tile<kGpsWindow>(4),
    window_tile<kRadioStackWindow>(5),
    mouse_child_event({0, 6 * kTileSize, kTileSize, kTileSize}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT,
                      ORRIN_EVENT_SHOW_CHECKLIST),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_panel_manager =
    gauge_header("Panel Manager", 30, panel_manager_elements, panel_manager_mouse);

}  // namespace orrin
