// pitch_trim.cpp - "Pitch Trim": the elevator trim wheel with its take-off
// pointer. The wheel steps through three ridge images as the trim changes,
// so that it seems to turn; the pointer slides with the trim.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "numeric.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

constexpr double kPointerPixelsPerTrimUnit = 400.0;

// The wheel advances one image per thousandth of trim.
constexpr double kWheelStepsPerTrimUnit = 1000.0;
constexpr int32_t kWheelImages = 3;  // kPitchTrimWheelFirst..kPitchTrimWheelThird

constexpr uint32_t kWheelClick = ORRIN_MOUSE_LEFT | ORRIN_MOUSE_REPEAT;

double ORRIN_CALL wheel_image(ElementHeader* element);

// ---- elements, face first ----

extern ElementHeader* trim_panel_children[2];
extern ElementHeader* trim_wheel_children[2];

constinit StaticElement trim_panel =
    static_element(&gauge_pitch_trim, {.bitmap = kPitchTrimFace.number,
                                       .image_flags = ORRIN_IMAGE_OWN_SURFACE,
                                       .children = trim_panel_children});

constinit IconElement trim_wheel = icon_element(
    &gauge_pitch_trim,
    {.bitmap = kPitchTrimWheelFirst.number,
     .position = {143, 8},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE,
     .children = trim_wheel_children},
    {.source = ORRIN_TOKEN_ELEVATOR_TRIM, .icon_count = kWheelImages, .update = wheel_image});

constinit SliderElement takeoff_pointer = slider_element(
    &gauge_pitch_trim,
    {.bitmap = kPitchTrimPointer.number,
     .position = {50, 711},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE},
    {.x = {.scale = 1.0},
     .y = {.source = ORRIN_TOKEN_ELEVATOR_TRIM, .scale = kPointerPixelsPerTrimUnit}});

ElementHeader* trim_panel_children[2] = {&trim_wheel.header, nullptr};
ElementHeader* trim_wheel_children[2] = {&takeoff_pointer.header, nullptr};

ElementHeader* pitch_trim_elements[] = {&trim_panel.header, nullptr};

// ---- mouse areas ----

constexpr MouseArea pitch_trim_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kPitchTrim),
    mouse_child_event({0, 0, 331, 538}, ORRIN_CURSOR_UP, kWheelClick, ORRIN_EVENT_TRIM_NOSE_DOWN),
    mouse_child_event({0, 538, 331, 629}, ORRIN_CURSOR_DOWN, kWheelClick, ORRIN_EVENT_TRIM_NOSE_UP),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks ----

// The image depends on the size of the trim only: v and -v look the same.
double ORRIN_CALL wheel_image(ElementHeader* element) {
    const double trim = element_as<IconElement>(element).source.var_value.as_float64;
    const int32_t step = truncate_to_int32(trim * kWheelStepsPerTrimUnit) % kWheelImages;
    return step < 0 ? -step : step;
}

}  // namespace

constinit GAUGEHDR gauge_pitch_trim =
    gauge_header("Pitch Trim", 70, pitch_trim_elements, pitch_trim_mouse);

}  // namespace orrin
