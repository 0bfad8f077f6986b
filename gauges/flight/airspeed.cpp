// airspeed.cpp - "Airspeed": the airspeed indicator, with a true-airspeed
// ring that its calibration knob turns. The knob sends the simulator's own
// calibration events, so the gauge keeps no state.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

// Two failures freeze the elements that carry this list: the face, the inner face, the knob and
// the pointer. The all-zero record closes the list and has to stay last.
constexpr FailureRecord kPitotFailures[] = {{kAirspeedFailure, ORRIN_FAILURE_FREEZE, 0},
                                            {kPitotStaticFailure, ORRIN_FAILURE_FREEZE, 0},
                                            {0, 0, 0}};

// The pointer's initializer needs this address before the body appears at the end.
double ORRIN_CALL airspeed_pointer_kt(ElementHeader* element);

// Knots to the gauge point the pointer aims at; the pointer turns about
// (360, 360), ten pixels right of and below the face centre.
NeedlePoint airspeed_points[] = {
    {350, 125, 0, 0},   {499, 107, 40, 0},  {622, 252, 60, 0},
    {606, 471, 80, 0},  {433, 614, 100, 0}, {226, 592, 120, 0},
    {121, 487, 140, 0}, {77, 359, 160, 0},  {170, 142, 200, 0},
};

// Each element's child: face, inner face, ring, knob, pointer.
extern ElementHeader* face_child[2];
extern ElementHeader* inner_face_child[2];
// These lists link the elements into a single chain, so inserting an element means changing the
// list of its parent and giving the new element a list for what follows.
extern ElementHeader* ring_child[2];
extern ElementHeader* knob_child[2];

constinit StaticElement face = static_element(
    &gauge_airspeed, {.bitmap = kAirspeedFace.number,
                      .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                      .failures = kPitotFailures,
                      .children = face_child});

// Carries the luminous flag that the face lacks, which is why the scale is an element of its own
// with its own bitmap.
constinit StaticElement inner_face = static_element(
    &gauge_airspeed,
    {.bitmap = kAirspeedScale.number,
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .failures = kPitotFailures,
     .children = inner_face_child});

// Mask kAirspeedTrueAirspeedRingMask.
constinit SpriteElement true_airspeed_ring = sprite_element(
    &gauge_airspeed,
    {.bitmap = kAirspeedTrueAirspeedRing.number,
     .offset = {350, 350},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .children = ring_child},
    {.rotation = {.source = ORRIN_TOKEN_AIRSPEED_CALIBRATION_DEG, .scale = 1.0}});

// Reads the same calibration angle as the ring, so a single event from the mouse list moves both.
// It has no table and no callback: the token is already in degrees. The step limit of 6 applies to
// the knob; the ring has no such limit set.
constinit NeedleElement calibration_knob = needle_element(
    &gauge_airspeed,
    {.bitmap = kAirspeedKnob.number,
     .position = {95, 605},
     .offset = {60, 60},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE,
     .failures = kPitotFailures,
     .children = knob_child},
    {.source = ORRIN_TOKEN_AIRSPEED_CALIBRATION_DEG, .max_degrees_per_update = 6});

// The callback's knots are looked up in airspeed_points, and the pointer aims from its pivot at
// the point found. At 100 knots that is (433, 614), 73 pixels right of and 254 below the pivot, so
// nearly straight down. With at most 2 degrees per update, a 90 degree swing takes at least 45
// updates.
constinit NeedleElement airspeed_pointer =
    needle_element(&gauge_airspeed,
                   {.bitmap = kAirspeedNeedle.number,
                    .position = {360, 360},
                    .offset = {75, 24},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = kPitotFailures},
                   {.source = ORRIN_TOKEN_INDICATED_AIRSPEED_KT,
                    .table = table_of(airspeed_points),
                    .max_degrees_per_update = 2,
                    .update = airspeed_pointer_kt});

ElementHeader* face_child[2] = {&inner_face.header, nullptr};
ElementHeader* inner_face_child[2] = {&true_airspeed_ring.header, nullptr};
ElementHeader* ring_child[2] = {&calibration_knob.header, nullptr};
// The pointer ends the chain and so has no child list.
ElementHeader* knob_child[2] = {&airspeed_pointer.header, nullptr};

ElementHeader* airspeed_elements[] = {&face.header, nullptr};

// The knob's box is 150 pixels wide from x = 25 and is split at x = 100: the left half turns the
// calibration down, the right half up. The nested parents supply help texts and are closed before
// the click areas begin, so the clicks belong to the outer parent and are given in gauge
// coordinates. Each opened parent needs its own end entry.
constexpr MouseArea airspeed_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kAirspeed),
    mouse_parent({0, 0, 700, 700}, help::kAirspeed),
    mouse_end_parent(),
    mouse_parent({25, 525, 150, 150}, help::kAirspeedCalibrationKnob),  // calibration knob
    mouse_end_parent(),
    mouse_child_event({25, 525, 75, 150}, ORRIN_CURSOR_DOWN, kHeldLeft,
                      ORRIN_EVENT_AIRSPEED_CALIBRATION_DOWN),
    mouse_child_event({100, 525, 75, 150}, ORRIN_CURSOR_UP, kHeldLeft,
                      ORRIN_EVENT_AIRSPEED_CALIBRATION_UP),
    mouse_end_parent(),
    mouse_end_list(),
};

// The indicated airspeed, unchanged: the table places the pointer.
double ORRIN_CALL airspeed_pointer_kt(ElementHeader* element) {
    // The cast fits because this callback is installed on airspeed_pointer, a NeedleElement; on
    // another element type it would read the wrong layout.
    return element_as<NeedleElement>(element).source.var_value.as_float64;
}

}  // namespace

// Defined outside the unnamed namespace so that other source files can refer to it, while the
// elements and callbacks stay private to this one.
constinit GAUGEHDR gauge_airspeed =
    gauge_header("Airspeed", 100, airspeed_elements, airspeed_mouse);

}  // namespace orrin
