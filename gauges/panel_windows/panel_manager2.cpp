// panel_manager2.cpp - "Panel Manager2": a block of six window tiles that
// stays invisible until it is unlocked.
//
// A right click anywhere on the block shows or hides the tiles; a left click
// on a tile shows or hides its window, but only while the tiles are shown.
// Every instance of the gauge shares the one lock.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "radio_stack_toggle.h"
#include "window_actions.h"

namespace orrin {
namespace {

// Non-zero while the tiles are unlocked.
int32_t panel_manager2_enabled = 0;

double ORRIN_CALL tiles_image(ElementHeader* element);

// ---- elements, face first ----

extern ElementHeader* panel_manager2_background_children[2];

// All black: the host draws it transparent.
constinit StaticElement panel_manager2_background =
    static_element(&gauge_panel_manager2, {.bitmap = kPanelManager2Background.number,
                                           .image_flags = ORRIN_IMAGE_TRANSPARENT,
                                           .children = panel_manager2_background_children});

// Tiles in two rows: SWITCH PANEL, THROTTLE FLAPS, TRIM over FUEL SELECT, GPS,
// AVIONICS.
constinit IconElement unlockable_tiles = icon_element(
    &gauge_panel_manager2,
    {.bitmap = kPanelManager2Tiles.number,
     .image_flags = ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS},
    {.icon_count = 1, .update = tiles_image});

ElementHeader* panel_manager2_background_children[2] = {&unlockable_tiles.header, nullptr};

ElementHeader* panel_manager2_elements[] = {&panel_manager2_background.header, nullptr};

// ---- mouse areas ----

// Right clicks lock and unlock the block; left clicks toggle window Ident
// while it is unlocked.
template <uint32_t Ident>
int32_t ORRIN_CALL unlockable_tile_clicked(const PixelPoint*, uint32_t mouse_flags) {
    if ((mouse_flags & ORRIN_MOUSE_RIGHT) != 0)
        panel_manager2_enabled = panel_manager2_enabled == 0 ? 1 : 0;
    else if (panel_manager2_enabled != 0)
        panel_window_toggle(Ident);
    return kClickTaken;
}

constexpr int32_t kTileSize = 90;

template <uint32_t Ident>
constexpr MouseArea unlockable_tile(int32_t column, int32_t row) {
    return mouse_child_handler({column * kTileSize, row * kTileSize, kTileSize, kTileSize},
                               ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT | ORRIN_MOUSE_RIGHT,
                               unlockable_tile_clicked<Ident>);
}

constexpr MouseArea panel_manager2_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_tooltip("Panel Manager2"),
    unlockable_tile<kSwitchPanelWindow>(0, 0),
    unlockable_tile<kThrottleFlapsWindow>(1, 0),
    unlockable_tile<kTrimWindow>(2, 0),
    unlockable_tile<kFuelSelectWindow>(0, 1),
    unlockable_tile<kGpsWindow>(1, 1),
    unlockable_tile<kRadioStackWindow>(2, 1),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks ----

double ORRIN_CALL tiles_image(ElementHeader* element) {
    set_hidden(element, panel_manager2_enabled == 0);
    return 0.0;
}

}  // namespace

constinit GAUGEHDR gauge_panel_manager2 =
    gauge_header("Panel Manager2", 30, panel_manager2_elements, panel_manager2_mouse);

}  // namespace orrin
