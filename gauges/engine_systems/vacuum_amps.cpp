// vacuum_amps.cpp - "Vacuum-Amps": suction on the left scale (3 to 7 inches
// of mercury), battery current on the right (-60 to +60 amperes).
#include <algorithm>

#include "bitmap_list.h"
#include "engine_needles.h"
#include "gauge_kit.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

// suction_value clamps to this before negating, so the lowest value it returns is -7, the first
// entry of suction_points.
constexpr double kSuctionMaxInHg = 7.0;
// The clamp lies 20 amperes outside the last table entries at -60 and 60: a reading of 70 is
// returned as 70, one of 95 as 80.
constexpr double kAmmeterLimitAmps = 80.0;

// Declared ahead because the needle initializers below store the addresses of both callbacks,
// whose bodies come last.
double ORRIN_CALL suction_value(ElementHeader* element);
double ORRIN_CALL battery_current_value(ElementHeader* element);

// The suction scale runs the other way round, so it is read negated.
NeedlePoint suction_points[] = {
    needle_point(224, 153, -7),
    needle_point(298, 302, -5),
    needle_point(224, 459, -3),
    needle_point(200, 500, 0),
};
// Seen from the ammeter pivot at (460, 300), zero lies level to the left, +60 up and to the left,
// -60 down and to the left, since y grows downwards.
NeedlePoint battery_current_points[] = {
    needle_point(372, 444, -60),
    needle_point(301, 301, 0),
    needle_point(374, 157, 60),
};

// ---- element tree: face > inner face > suction needle > ammeter needle ----

extern ElementHeader* vacuum_amps_face_children[2];
// A parent is initialized with the address of its child list before the child itself exists. The
// extern declaration makes that address available as a constant, which constinit requires; its
// size must match the definition further down.
extern ElementHeader* vacuum_amps_inner_face_children[2];
extern ElementHeader* suction_needle_children[2];

constinit StaticElement vacuum_amps_face = static_element(
    &gauge_vacuum_amps, {.bitmap = kVacuumAmpsFace.number,
                         .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                         .children = vacuum_amps_face_children});
constinit StaticElement vacuum_amps_inner_face = static_element(
    &gauge_vacuum_amps,
    {.bitmap = kVacuumAmpsScale.number,
     .position = {141, 53},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .children = vacuum_amps_inner_face_children});
// The token gives positive inches, but the table is keyed from -7 to 0, so the update callback has
// to supply the sign change. Without it a reading of 5 would not meet the entry for -5.
constinit NeedleElement suction_needle =
    needle_element(&gauge_vacuum_amps,
                   {.bitmap = kVacuumAmpsNeedle.number,
                    .position = {125, 300},
                    .offset = {5, 12},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .children = suction_needle_children},
                   {.source = ORRIN_TOKEN_SUCTION_INHG,
                    .table = table_of(suction_points),
                    .max_degrees_per_update = 6,
                    .update = suction_value});
// Uses the same needle bitmap and offset as the suction needle, 335 pixels further right. It hangs
// under that needle in the tree but takes nothing from its reading: token, table and callback are
// its own.
constinit NeedleElement ammeter_needle =
    needle_element(&gauge_vacuum_amps,
                   {.bitmap = kVacuumAmpsNeedle.number,
                    .position = {460, 300},
                    .offset = {5, 12},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS},
                   {.source = ORRIN_TOKEN_BATTERY_AMPS,
                    .table = table_of(battery_current_points),
                    .max_degrees_per_update = 6,
                    .update = battery_current_value});

ElementHeader* vacuum_amps_face_children[2] = {&vacuum_amps_inner_face.header, nullptr};
// One child and the closing null pointer. A second child needs a larger array here and in the
// extern declaration.
ElementHeader* vacuum_amps_inner_face_children[2] = {&suction_needle.header, nullptr};
ElementHeader* suction_needle_children[2] = {&ammeter_needle.header, nullptr};

ElementHeader* vacuum_amps_elements[] = {&vacuum_amps_face.header, nullptr};

// ---- mouse list: help on each half ----

constexpr MouseArea vacuum_amps_mouse[] = {
    mouse_parent({0, 0, 0, 0}), mouse_parent({0, 0, 300, 600}, help::kSuction),    // suction
    mouse_end_parent(),         mouse_parent({300, 0, 300, 600}, help::kAmmeter),  // ammeter
    mouse_end_parent(),         mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks ----

// Negative suction shows as zero; beyond 7 inches the needle stays at 7.
double ORRIN_CALL suction_value(ElementHeader* element) {
    const double suction_inhg = element_as<NeedleElement>(element).source.var_value.as_float64;
    // For example 5 becomes -5 and selects (298, 302), while 8.2 is cut to 7 and selects (224,
    // 153). Clamping comes before the negation, so the bounds can be written as plain positive
    // inches.
    return -std::clamp(suction_inhg, 0.0, kSuctionMaxInHg);
}

double ORRIN_CALL battery_current_value(ElementHeader* element) {
    const double current_amps = element_as<NeedleElement>(element).source.var_value.as_float64;
    // The sign is kept, as it decides which side of zero the needle takes.
    return std::clamp(current_amps, -kAmmeterLimitAmps, kAmmeterLimitAmps);
}

}  // namespace

constinit GAUGEHDR gauge_vacuum_amps =
    gauge_header("Vacuum-Amps", 70, vacuum_amps_elements, vacuum_amps_mouse);

}  // namespace orrin
