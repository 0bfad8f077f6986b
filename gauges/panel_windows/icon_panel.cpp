// icon_panel.cpp - "Icon Panel": a bar of six labelled tiles, each showing
// or hiding one panel window.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "radio_stack_toggle.h"
#include "window_actions.h"

namespace orrin {
namespace {

// ---- elements ----

// Tiles in two rows: TRIM WHEEL, SWITCH PANEL, THROT MIXT FLAPS over RADIOS
// AUTO PILOT, AUDIO XPNDR, FUEL MGMNT.
constinit StaticElement icon_panel_tiles = static_element(
    &gauge_icon_panel, {.bitmap = kIconPanelTiles.number, .image_flags = ORRIN_IMAGE_OWN_SURFACE});
ElementHeader* icon_panel_elements[] = {&icon_panel_tiles.header, nullptr};

// ---- mouse areas ----

constexpr int32_t kTileWidth = 70;
constexpr int32_t kTileHeight = 80;

constexpr MouseArea tile(int32_t column, int32_t row, MouseHandler handler) {
    return mouse_child_handler({column * kTileWidth, row * kTileHeight, kTileWidth, kTileHeight},
                               ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, handler);
}

constexpr MouseArea icon_panel_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    tile(0, 0, toggle_window<kTrimWindow, kClickPassed>),
    tile(1, 0, toggle_window<kSwitchPanelWindow, kClickPassed>),
    tile(2, 0, radio_stack_toggle),
    tile(0, 1, toggle_window<kThrottleFlapsWindow, kClickPassed>),
    tile(1, 1, toggle_window<kAudioTransponderWindow, kClickPassed>),
    tile(2, 1, toggle_window<kFuelSelectWindow, kClickPassed>),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_icon_panel =
    gauge_header("Icon Panel", 70, icon_panel_elements, icon_panel_mouse);

}  // namespace orrin
