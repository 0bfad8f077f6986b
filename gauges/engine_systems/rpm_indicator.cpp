// rpm_indicator.cpp - "RPM Indicator": the tachometer, one needle over a
// 0 to 3000 rpm scale.
#include "bitmap_list.h"
#include "engine_needles.h"
#include "gauge_kit.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

double ORRIN_CALL engine_speed_rpm(ElementHeader* element);

// Where the needle tip points for each engine speed on the printed scale.
NeedlePoint engine_speed_points[] = {
    needle_point(130, 355, 0),    needle_point(48, 281, 500),   needle_point(135, 185, 1000),
    needle_point(210, 120, 1500), needle_point(305, 115, 2000), needle_point(385, 170, 2500),
    needle_point(420, 260, 3000),
};

// ---- element tree: face > inner face > needle ----

extern ElementHeader* rpm_face_children[2];
extern ElementHeader* rpm_inner_face_children[2];

constinit StaticElement rpm_face = static_element(
    &gauge_rpm_indicator, {.bitmap = kRpmFace.number,
                           .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                           .children = rpm_face_children});
constinit StaticElement rpm_inner_face = static_element(
    &gauge_rpm_indicator,
    {.bitmap = kRpmScale.number,
     .position = {40, 33},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .children = rpm_inner_face_children});
constinit NeedleElement rpm_needle =
    needle_element(&gauge_rpm_indicator,
                   {.bitmap = kRpmNeedle.number,
                    .position = {267, 267},
                    .offset = {30, 24},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS},
                   {.source = ORRIN_TOKEN_ENGINE_RPM,
                    .table = table_of(engine_speed_points),
                    .max_degrees_per_update = 6,
                    .update = engine_speed_rpm});

ElementHeader* rpm_face_children[2] = {&rpm_inner_face.header, nullptr};
ElementHeader* rpm_inner_face_children[2] = {&rpm_needle.header, nullptr};

ElementHeader* rpm_elements[] = {&rpm_face.header, nullptr};

// ---- mouse list: help only ----

constexpr MouseArea rpm_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kRpm),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks ----

// Engine speed as the simulator gives it; past 3000 rpm the host decides.
double ORRIN_CALL engine_speed_rpm(ElementHeader* element) {
    return element_as<NeedleElement>(element).source.var_value.as_float64;
}

}  // namespace

constinit GAUGEHDR gauge_rpm_indicator =
    gauge_header("RPM Indicator", 100, rpm_elements, rpm_mouse);

}  // namespace orrin
