// fuel_gauge.cpp - "Fuel Gauge": the quantity in the left and right wing
// tanks, 0 to 26 US gallons each.
#include <algorithm>

#include "bitmap_list.h"
#include "engine_needles.h"
#include "gauge_kit.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

// Matches the last row of the right table and, negated, the first row of the left one; a different
// limit needs both tables changed with it.
constexpr double kTankFullGallons = 26.0;

// Declared ahead of their definitions because the needle elements below store the callbacks'
// addresses in their initializers.
double ORRIN_CALL left_tank_value(ElementHeader* element);
double ORRIN_CALL right_tank_value(ElementHeader* element);

// The left scale mirrors the right one, so it is read negated.
NeedlePoint left_tank_points[] = {
    needle_point(143, 99, -26), needle_point(169, 125, -20), needle_point(189, 199, -10),
    needle_point(173, 239, -5), needle_point(147, 271, 0),
};
// Values are plain gallons here. As in the left table, they rise from row to row while the points
// run clockwise around the needle's position.
NeedlePoint right_tank_points[] = {
    needle_point(236, 276, 0),  needle_point(208, 240, 5), needle_point(194, 199, 10),
    needle_point(218, 127, 20), needle_point(244, 98, 26),
};

// Fuel quantity or electrical failure: the needles only.
constexpr FailureRecord fuel_needle_failures[] = {
    failure(kFuelQuantityFailure, ORRIN_FAILURE_ZERO),
    failure(kElectricalFailure, ORRIN_FAILURE_ZERO),
    kEndOfFailures,
};

// ---- element tree: face > inner face > left needle > right needle ----

extern ElementHeader* fuel_face_children[2];
// The elements point to these arrays and the arrays point back to elements, so the arrays are
// declared first and filled in once the elements exist.
extern ElementHeader* fuel_inner_face_children[2];
extern ElementHeader* left_tank_needle_children[2];

constinit StaticElement fuel_face = static_element(
    &gauge_fuel_gauge, {.bitmap = kFuelGaugeFace.number,
                        .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                        .children = fuel_face_children});
constinit StaticElement fuel_inner_face = static_element(
    &gauge_fuel_gauge,
    {.bitmap = kFuelGaugeScale.number,
     .position = {94, 31},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .children = fuel_inner_face_children});
// The negated table and the negating callback belong together: changing the sign in one alone
// would send values outside the rows.
constinit NeedleElement left_tank_needle =
    needle_element(&gauge_fuel_gauge,
                   {.bitmap = kFuelGaugeNeedle.number,
                    .position = {75, 192},
                    .offset = {-22, 5},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = fuel_needle_failures,
                    .children = left_tank_needle_children},
                   {.source = ORRIN_TOKEN_LEFT_TANK_GAL,
                    .table = table_of(left_tank_points),
                    .max_degrees_per_update = 6,
                    .update = left_tank_value});
// Shares the bitmap, offset and failure list with the left needle, but pairs its own token with
// the unnegated table and callback. It names no children, so the chain ends here.
constinit NeedleElement right_tank_needle =
    needle_element(&gauge_fuel_gauge,
                   {.bitmap = kFuelGaugeNeedle.number,
                    .position = {300, 192},
                    .offset = {-22, 5},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = fuel_needle_failures},
                   {.source = ORRIN_TOKEN_RIGHT_TANK_GAL,
                    .table = table_of(right_tank_points),
                    .max_degrees_per_update = 6,
                    .update = right_tank_value});

// Each list holds one element and a closing nullptr, which makes the tree a single chain from the
// face down to the right needle.
ElementHeader* fuel_face_children[2] = {&fuel_inner_face.header, nullptr};
ElementHeader* fuel_inner_face_children[2] = {&left_tank_needle.header, nullptr};
ElementHeader* left_tank_needle_children[2] = {&right_tank_needle.header, nullptr};

ElementHeader* fuel_elements[] = {&fuel_face.header, nullptr};

// ---- mouse list: help on each half ----

constexpr MouseArea fuel_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_parent({0, 0, 192, 375}, help::kLeftFuelTank),  // left tank
    mouse_end_parent(),
    mouse_parent({192, 0, 192, 375}, help::kRightFuelTank),  // right tank
    mouse_end_parent(),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks ----

// A negative quantity shows as empty; beyond 26 gallons the needle stays full.
double ORRIN_CALL left_tank_value(ElementHeader* element) {
    // The cast fits only because this callback is attached to a needle element; the value is that
    // needle's own source token.
    const double fuel_gal = element_as<NeedleElement>(element).source.var_value.as_float64;
    // Tested before the negation: without it, -2 would come out as +2, past the table's last row
    // at 0.
    if (fuel_gal < 0.0) return 0.0;
    // 13 gallons gives -13, between the -20 and -10 rows; 30 gives -26, the full mark.
    return -std::min(fuel_gal, kTankFullGallons);
}

double ORRIN_CALL right_tank_value(ElementHeader* element) {
    const double fuel_gal = element_as<NeedleElement>(element).source.var_value.as_float64;
    // One clamp covers both ends because nothing is negated: -1 gives 0 and 30 gives 26.
    return std::clamp(fuel_gal, 0.0, kTankFullGallons);
}

}  // namespace

constinit GAUGEHDR gauge_fuel_gauge = gauge_header("Fuel Gauge", 70, fuel_elements, fuel_mouse);

}  // namespace orrin
