// throttle_control.cpp - "Throttle Control": the throttle's push-pull knob.
// The knob rises up the panel as the lever advances; clicks above and below
// the knob's travel move the lever, repeated while the button is held.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

constexpr double kKnobPixelsPerLeverUnit = -0.01;  // negative: up the panel

// Left click, repeated while held, with the host's bit for the throttle.
constexpr uint32_t kLeverClick = ORRIN_MOUSE_LEFT | ORRIN_MOUSE_REPEAT | ORRIN_MOUSE_HOST_BIT;

// ---- elements, face first ----

extern ElementHeader* throttle_panel_children[2];

constinit StaticElement throttle_panel = static_element(
    &gauge_throttle_control, {.bitmap = kThrottleSlot.number,
                              .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                              .children = throttle_panel_children});

constinit SliderElement throttle_knob = slider_element(
    &gauge_throttle_control,
    {.bitmap = kThrottleKnob.number,
     .position = {0, 369},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE},
    {.x = {.scale = 1.0},
     .y = {.source = ORRIN_TOKEN_THROTTLE_LEVER, .scale = kKnobPixelsPerLeverUnit}});

ElementHeader* throttle_panel_children[2] = {&throttle_knob.header, nullptr};

ElementHeader* throttle_control_elements[] = {&throttle_panel.header, nullptr};

// ---- mouse areas ----

constexpr MouseArea throttle_control_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kThrottle),
    mouse_child_event({0, 0, 296, 279}, ORRIN_CURSOR_UP, kLeverClick, ORRIN_EVENT_THROTTLE_UP),
    mouse_child_event({0, 280, 300, 402}, ORRIN_CURSOR_DOWN, kLeverClick,
                      ORRIN_EVENT_THROTTLE_DOWN),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_throttle_control =
    gauge_header("Throttle Control", 100, throttle_control_elements, throttle_control_mouse);

}  // namespace orrin
