// compass_toggle.cpp - "Compass Toggle": a small button that shows or hides
// the panel window holding the magnetic compass.
#include "bitmap_list.h"
#include "compass_window.h"
#include "gauge_kit.h"
#include "host_calls.h"

namespace orrin {
namespace {

int32_t ORRIN_CALL toggle_compass_window(const PixelPoint* point, uint32_t mouse_flags);

constinit StaticElement button = static_element(
    &gauge_compass_toggle, {.bitmap = kInvisibleButton.number,
                            .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE});

ElementHeader* compass_toggle_elements[] = {&button.header, nullptr};

constexpr MouseArea compass_toggle_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_tooltip("Display Compass"),
    mouse_child_handler({0, 0, 100, 100}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT,
                        toggle_compass_window),
    mouse_end_parent(),
    mouse_end_list(),
};

int32_t ORRIN_CALL toggle_compass_window(const PixelPoint*, uint32_t) {
    panel_window_toggle(kCompassWindow);
    return 0;
}

}  // namespace

constinit GAUGEHDR gauge_compass_toggle =
    gauge_header("Compass Toggle", 75, compass_toggle_elements, compass_toggle_mouse);

}  // namespace orrin
