// vertical_speed.cpp - "Vertical Speed": the vertical speed indicator, its
// pointer held at the stops just beyond 2000 feet per minute either way.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

constexpr double kSecondsPerMinute = 60.0;
// The stops lie 50 feet per minute outside the table's end points of -2000 and 2000.
constexpr double kPointerStopFpm = 2050.0;

// Either failure freezes the elements that carry this list: both faces and the pointer. The
// all-zero record closes it.
constexpr FailureRecord kStaticFailures[] = {{kVerticalSpeedFailure, ORRIN_FAILURE_FREEZE, 0},
                                             {kPitotStaticFailure, ORRIN_FAILURE_FREEZE, 0},
                                             {0, 0, 0}};

double ORRIN_CALL vertical_speed_fpm(ElementHeader* element);

// Feet per minute to gauge points; the pointer turns about (425, 425).
NeedlePoint vertical_speed_points[] = {
    {754, 456, -2000, 0}, {650, 675, -1500, 0}, {375, 750, -1000, 0},
    {150, 615, -500, 0},  {12, 420, 0, 0},      {156, 232, 500, 0},
    {366, 86, 1000, 0},   {647, 163, 1500, 0},  {750, 380, 2000, 0},
};

// Each element's child: face, inner face, pointer.
extern ElementHeader* face_child[2];
// Declared ahead of its definition because the references run both ways: a parent's initializer
// needs its child array, and that array needs the address of an element defined further down.
extern ElementHeader* inner_face_child[2];

constinit StaticElement face = static_element(
    &gauge_vertical_speed, {.bitmap = kVerticalSpeedFace.number,
                            .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                            .failures = kStaticFailures,
                            .children = face_child});

constinit StaticElement inner_face = static_element(
    &gauge_vertical_speed,
    {.bitmap = kVerticalSpeedScale.number,
     .position = {69, 63},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .failures = kStaticFailures,
     .children = inner_face_child});

// The token gives feet per second but the table is keyed in feet per minute, so the update
// function has to return the table's unit. Without it, 25 feet per second would be looked up as 25
// instead of 1500.
constinit NeedleElement pointer =
    needle_element(&gauge_vertical_speed,
                   {.bitmap = kVerticalSpeedNeedle.number,
                    .position = {425, 425},
                    .offset = {91, 28},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = kStaticFailures},
                   {.source = ORRIN_TOKEN_VERTICAL_SPEED_FPS,
                    .table = table_of(vertical_speed_points),
                    .max_degrees_per_update = 4,
                    .update = vertical_speed_fpm});

ElementHeader* face_child[2] = {&inner_face.header, nullptr};
ElementHeader* inner_face_child[2] = {&pointer.header, nullptr};

// Names only the face; the inner face and the pointer hang from it through the child arrays.
ElementHeader* vertical_speed_elements[] = {&face.header, nullptr};

// The single parent area carries the help entry and has no child areas, so no click is handled
// here.
constexpr MouseArea vertical_speed_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kVerticalSpeed),
    mouse_end_parent(),
    mouse_end_list(),
};

// Feet per second to feet per minute, held within the pointer's stops.
double ORRIN_CALL vertical_speed_fpm(ElementHeader* element) {
    const double speed_fpm =
        element_as<NeedleElement>(element).source.var_value.as_float64 * kSecondsPerMinute;
    // 25 feet per second gives 1500 and passes unchanged; 40 gives 2400 and comes back as 2050,
    // and -40 comes back as -2050.
    if (speed_fpm > kPointerStopFpm) return kPointerStopFpm;
    if (speed_fpm < -kPointerStopFpm) return -kPointerStopFpm;
    return speed_fpm;
}

}  // namespace

constinit GAUGEHDR gauge_vertical_speed =
    gauge_header("Vertical Speed", 100, vertical_speed_elements, vertical_speed_mouse);

}  // namespace orrin
