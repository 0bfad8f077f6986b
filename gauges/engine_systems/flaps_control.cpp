// flaps_control.cpp - "Flaps Control": the flap lever with its detents and
// the pointer on the printed 0-30 degree scale beside it.
//
// The lever shows the simulator's lever position at the nearest detent
// image; the pointer slides down the scale as the flaps extend. Clicks at
// the top and bottom of the lever's travel retract or extend fully, the two
// bands between step the flaps one notch.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

constexpr double kPointerPixelsPerFlapUnit = 0.012;

// The lever's last image below each of these lever positions.
constexpr double kTenDegreeDetentBelow = 6000.0;
constexpr double kTwentyDegreeDetentBelow = 12000.0;

// Lever images kFlapsLeverUp..kFlapsLeverThirty.
constexpr double kLeverUp = 0.0;
constexpr double kLeverTen = 1.0;
constexpr double kLeverTwenty = 2.0;
constexpr double kLeverThirty = 3.0;

double ORRIN_CALL lever_image(ElementHeader* element);

// ---- elements, face first ----

extern ElementHeader* flaps_panel_children[2];
extern ElementHeader* flap_pointer_children[2];

constinit StaticElement flaps_panel =
    static_element(&gauge_flaps_control, {.bitmap = kFlapsFace.number,
                                          .image_flags = ORRIN_IMAGE_OWN_SURFACE,
                                          .children = flaps_panel_children});

constinit SliderElement flap_pointer = slider_element(
    &gauge_flaps_control,
    {.bitmap = kFlapsPointer.number,
     .position = {107, 68},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE,
     .children = flap_pointer_children},
    {.x = {.scale = 1.0},
     .y = {.source = ORRIN_TOKEN_FLAP_POSITION, .scale = kPointerPixelsPerFlapUnit}});

constinit IconElement flap_lever = icon_element(
    &gauge_flaps_control,
    {.bitmap = kFlapsLeverUp.number,
     .position = {110, 70},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE},
    {.source = ORRIN_TOKEN_FLAP_LEVER, .icon_count = 4, .update = lever_image});

ElementHeader* flaps_panel_children[2] = {&flap_pointer.header, nullptr};
ElementHeader* flap_pointer_children[2] = {&flap_lever.header, nullptr};

ElementHeader* flaps_control_elements[] = {&flaps_panel.header, nullptr};

// ---- mouse areas ----

constexpr MouseArea flaps_control_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kFlaps),
    mouse_child_event({0, 0, 322, 101}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, ORRIN_EVENT_FLAPS_UP),
    mouse_child_event({0, 98, 322, 120}, ORRIN_CURSOR_DOWN, ORRIN_MOUSE_LEFT,
                      ORRIN_EVENT_FLAPS_NOTCH_UP),
    mouse_child_event({0, 217, 322, 120}, ORRIN_CURSOR_UP, ORRIN_MOUSE_LEFT,
                      ORRIN_EVENT_FLAPS_NOTCH_DOWN),
    mouse_child_event({0, 337, 321, 95}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT,
                      ORRIN_EVENT_FLAPS_DOWN),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks ----

double ORRIN_CALL lever_image(ElementHeader* element) {
    const double lever = element_as<IconElement>(element).source.var_value.as_float64;
    if (lever == 0.0) return kLeverUp;
    if (lever < kTenDegreeDetentBelow) return kLeverTen;
    if (lever < kTwentyDegreeDetentBelow) return kLeverTwenty;
    return kLeverThirty;
}

}  // namespace

constinit GAUGEHDR gauge_flaps_control =
    gauge_header("Flaps Control", 70, flaps_control_elements, flaps_control_mouse);

}  // namespace orrin
