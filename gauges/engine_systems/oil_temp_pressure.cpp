// oil_temp_pressure.cpp - "Oil Temp-Pressure": oil temperature on the left
// scale (75 to 245 degrees Fahrenheit), oil pressure on the right (0 to 115
// pounds per square inch).
#include <algorithm>

#include "bitmap_list.h"
#include "engine_needles.h"
#include "gauge_kit.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

// Fahrenheit and Rankine degrees are the same size, so subtracting this offset is the whole
// conversion.
constexpr double kRankineToFahrenheitOffset = 459.67;
// Lies below the table's coldest row, 75, so the callback can return values down to -65, beyond
// the last row at -75. The upper limit, 245, falls exactly on a row.
constexpr double kOilTemperatureMinF = 65.0;
constexpr double kOilTemperatureMaxF = 245.0;
// A square foot has 144 square inches, so pounds per square foot shrink by that factor.
constexpr double kPsfToPsi = 0.006944444444444444;  // 1/144
// Slightly above the last table row, 115, so readings between 115 and 120 are passed on unchanged.
constexpr double kOilPressureMaxPsi = 120.0;

double ORRIN_CALL oil_temperature_value(ElementHeader* element);
double ORRIN_CALL oil_pressure_value(ElementHeader* element);

// The temperature scale rises downwards, so it is read negated.
NeedlePoint oil_temperature_points[] = {
    needle_point(209, 181, -245), needle_point(246, 239, -200), needle_point(258, 322, -150),
    needle_point(222, 388, -100), needle_point(204, 404, -75),
};
// Pressure needs no negation: its values already rise from row to row as the points run clockwise
// around the needle's position, which the temperature table achieves with negative values.
NeedlePoint oil_pressure_points[] = {
    needle_point(381, 434, 0),   needle_point(331, 402, 20),  needle_point(302, 288, 60),
    needle_point(352, 187, 100), needle_point(385, 156, 115),
};

// Engine or electrical failure: the whole gauge.
constexpr FailureRecord oil_failures[] = {
    failure(kEngineFailure, ORRIN_FAILURE_ZERO),
    failure(kElectricalFailure, ORRIN_FAILURE_ZERO),
    kEndOfFailures,
};

// ---- element tree: face > inner face > temperature needle > pressure needle ----

extern ElementHeader* oil_face_children[2];
// Declared before the elements because elements and child lists refer to each other; the
// definitions after the elements must keep the same size.
extern ElementHeader* oil_inner_face_children[2];
extern ElementHeader* oil_temperature_needle_children[2];

// The failure list is attached to each of the four elements separately, here and below, so an
// element added to this gauge needs its own reference to it.
constinit StaticElement oil_face = static_element(
    &gauge_oil_temp_pressure, {.bitmap = kOilFace.number,
                               .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                               .failures = oil_failures,
                               .children = oil_face_children});
constinit StaticElement oil_inner_face = static_element(
    &gauge_oil_temp_pressure,
    {.bitmap = kOilScale.number,
     .position = {150, 55},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .failures = oil_failures,
     .children = oil_inner_face_children});
// Reads Rankine from the simulator; the callback turns that into the negated Fahrenheit its table
// is written in, so token, callback and table must change together.
constinit NeedleElement oil_temperature_needle =
    needle_element(&gauge_oil_temp_pressure,
                   {.bitmap = kOilNeedle.number,
                    .position = {126, 300},
                    .offset = {1, 9},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = oil_failures,
                    .children = oil_temperature_needle_children},
                   {.source = ORRIN_TOKEN_OIL_TEMPERATURE_RANKINE,
                    .table = table_of(oil_temperature_points),
                    .max_degrees_per_update = 6,
                    .update = oil_temperature_value});
// Hangs under the temperature needle only to continue the single chain; its token, table and
// callback are independent of that needle.
constinit NeedleElement oil_pressure_needle =
    needle_element(&gauge_oil_temp_pressure,
                   {.bitmap = kOilNeedle.number,
                    .position = {465, 300},
                    .offset = {1, 9},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = oil_failures},
                   {.source = ORRIN_TOKEN_OIL_PRESSURE_PSF,
                    .table = table_of(oil_pressure_points),
                    .max_degrees_per_update = 6,
                    .update = oil_pressure_value});

ElementHeader* oil_face_children[2] = {&oil_inner_face.header, nullptr};
// Both needles are reached through this entry: the pressure needle is listed only as the
// temperature needle's child, so dropping the temperature needle would drop both.
ElementHeader* oil_inner_face_children[2] = {&oil_temperature_needle.header, nullptr};
ElementHeader* oil_temperature_needle_children[2] = {&oil_pressure_needle.header, nullptr};

ElementHeader* oil_elements[] = {&oil_face.header, nullptr};

// ---- mouse list: help on each half ----

constexpr MouseArea oil_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_parent({0, 0, 300, 600}, help::kOilTemperature),  // oil temperature
    mouse_end_parent(),
    mouse_parent({300, 0, 300, 600}, help::kOilPressure),  // oil pressure
    mouse_end_parent(),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks ----

// Degrees Fahrenheit, held to 65..245, negated for the downward scale.
double ORRIN_CALL oil_temperature_value(ElementHeader* element) {
    const double oil_rankine = element_as<NeedleElement>(element).source.var_value.as_float64;
    // For example, 671.67 Rankine becomes 212 Fahrenheit and is returned as -212, between the -245
    // and -200 rows.
    const double oil_f = oil_rankine - kRankineToFahrenheitOffset;
    // The limits are compared before the sign is changed, so the hottest reading yields the
    // smallest result: 260 degrees returns -245, the first row.
    if (oil_f > kOilTemperatureMaxF) return -kOilTemperatureMaxF;
    // A source value of 0 Rankine would be -459.67 Fahrenheit; it ends here as -65.
    if (oil_f < kOilTemperatureMinF) return -kOilTemperatureMinF;
    return -oil_f;
}

double ORRIN_CALL oil_pressure_value(ElementHeader* element) {
    const double oil_psf = element_as<NeedleElement>(element).source.var_value.as_float64;
    // 8640 pounds per square foot gives about 60 psi, the middle row; 18000 would be 125 and is
    // held at 120, and a negative pressure becomes 0.
    return std::clamp(oil_psf * kPsfToPsi, 0.0, kOilPressureMaxPsi);
}

}  // namespace

// Defined last because it needs the finished element and mouse lists, and outside the unnamed
// namespace so that other source files can link to it.
constinit GAUGEHDR gauge_oil_temp_pressure =
    gauge_header("Oil Temp-Pressure", 70, oil_elements, oil_mouse);

}  // namespace orrin
