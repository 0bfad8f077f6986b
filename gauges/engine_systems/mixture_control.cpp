// mixture_control.cpp - "Mixture Control": the mixture's push-pull knob.
// The knob rises up the panel as the mixture is enriched; clicks above and
// below it move the lever, repeated while the button is held.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

constexpr double kKnobPixelsPerLeverUnit = -0.01;  // negative: up the panel

constexpr uint32_t kLeverClick = ORRIN_MOUSE_LEFT | ORRIN_MOUSE_REPEAT;

// ---- elements, face first ----

extern ElementHeader* mixture_panel_children[2];

constinit StaticElement mixture_panel = static_element(
    &gauge_mixture_control, {.bitmap = kMixtureSlot.number,
                             .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                             .children = mixture_panel_children});

constinit SliderElement mixture_knob = slider_element(
    &gauge_mixture_control,
    {.bitmap = kMixtureKnob.number,
     .position = {85, 260},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE},
    {.x = {.scale = 1.0},
     .y = {.source = ORRIN_TOKEN_MIXTURE_LEVER, .scale = kKnobPixelsPerLeverUnit}});

ElementHeader* mixture_panel_children[2] = {&mixture_knob.header, nullptr};

ElementHeader* mixture_control_elements[] = {&mixture_panel.header, nullptr};

// ---- mouse areas ----

constexpr MouseArea mixture_control_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kMixture),
    mouse_child_event({61, 38, 292, 245}, ORRIN_CURSOR_UP, kLeverClick, ORRIN_EVENT_MIXTURE_RICHER),
    mouse_child_event({61, 283, 294, 266}, ORRIN_CURSOR_DOWN, kLeverClick,
                      ORRIN_EVENT_MIXTURE_LEANER),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_mixture_control =
    gauge_header("Mixture Control", 100, mixture_control_elements, mixture_control_mouse);

}  // namespace orrin
