// radio_popup.cpp - "Radio Popup": an invisible strip that shows or hides
// the radio stack.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "radio_stack_toggle.h"

namespace orrin {
namespace {

// ---- elements ----

// All black: the host draws it transparent.
constinit StaticElement radio_popup_strip = static_element(
    &gauge_radio_popup, {.bitmap = kPopupHotStrip.number,
                         .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE});
ElementHeader* radio_popup_elements[] = {&radio_popup_strip.header, nullptr};

// ---- mouse areas ----

constexpr MouseArea radio_popup_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_tooltip("Display Radio Stack On/Off"),
    mouse_child_handler({0, 0, 30, 632}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, radio_stack_toggle),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_radio_popup =
    gauge_header("Radio Popup", 60, radio_popup_elements, radio_popup_mouse);

}  // namespace orrin
