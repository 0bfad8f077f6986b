// egt_fuel_flow.cpp - "EGT - Fuel Flow Indicator": exhaust gas temperature
// on the left scale, fuel flow on the right.
#include "bitmap_list.h"
#include "engine_needles.h"
#include "gauge_kit.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

// The fuel flow reading scaled onto the printed 5 to 19 gallons per hour.
constexpr double kFuelFlowScale = 0.6666666666666666;

// Both callbacks are declared ahead because the needle elements take their addresses before the
// bodies appear at the end.
double ORRIN_CALL exhaust_gas_temperature_value(ElementHeader* element);
double ORRIN_CALL fuel_flow_value(ElementHeader* element);

// The left scale rises downwards, so it is read with the temperature negated.
NeedlePoint exhaust_gas_temperature_points[] = {
    needle_point(375, 440, -1500),
    needle_point(323, 526, -500),
};
// The third column holds scaled flow, the result of fuel_flow_value, not raw pounds per hour: a
// reading of 57 scales to 38 and lands on the second point, and 108 scales to 72, the last one. A
// change to kFuelFlowScale therefore moves every reading along this table. The values must stay in
// rising order.
NeedlePoint fuel_flow_points[] = {
    needle_point(504, 567, 0),
    needle_point(423, 476, 38),
    needle_point(410, 336, 57),
    needle_point(504, 206, 72),
};

// Engine or electrical failure: the whole gauge.
constexpr FailureRecord egt_failures[] = {
    failure(kEngineFailure, ORRIN_FAILURE_ZERO),
    failure(kElectricalFailure, ORRIN_FAILURE_ZERO),
    kEndOfFailures,
};

// ---- element tree: face > inner face > temperature needle > fuel flow needle ----

extern ElementHeader* egt_face_children[2];
// Elements and child arrays point at each other, so the arrays are declared here and defined once
// the elements exist.
extern ElementHeader* egt_inner_face_children[2];
extern ElementHeader* egt_temperature_needle_children[2];

constinit StaticElement egt_face = static_element(
    &gauge_egt_fuel_flow, {.bitmap = kEgtFuelFlowFace.number,
                           .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                           .failures = egt_failures,
                           .children = egt_face_children});
// The scale and both needles carry the luminous flag; the outer face does not.
constinit StaticElement egt_inner_face = static_element(
    &gauge_egt_fuel_flow,
    {.bitmap = kEgtFuelFlowScale.number,
     .position = {197, 86},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .failures = egt_failures,
     .children = egt_inner_face_children});
constinit NeedleElement egt_temperature_needle =
    needle_element(&gauge_egt_fuel_flow,
                   {.bitmap = kEgtFuelFlowNeedle.number,
                    .position = {175, 385},
                    .offset = {5, 14},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = egt_failures,
                    .children = egt_temperature_needle_children},
                   {.source = ORRIN_TOKEN_EXHAUST_GAS_TEMPERATURE,
                    .table = table_of(exhaust_gas_temperature_points),
                    .max_degrees_per_update = 6,
                    .update = exhaust_gas_temperature_value});
// Last in the chain, so it has no children. It shares the temperature needle's bitmap and offset
// and differs in position, source, table and callback.
constinit NeedleElement egt_fuel_flow_needle =
    needle_element(&gauge_egt_fuel_flow,
                   {.bitmap = kEgtFuelFlowNeedle.number,
                    .position = {600, 385},
                    .offset = {5, 14},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = egt_failures},
                   {.source = ORRIN_TOKEN_FUEL_FLOW_PPH,
                    .table = table_of(fuel_flow_points),
                    .max_degrees_per_update = 6,
                    .update = fuel_flow_value});

// Each array holds one child and the null that ends it. A second child needs a larger size here
// and in the extern declaration above.
ElementHeader* egt_face_children[2] = {&egt_inner_face.header, nullptr};
ElementHeader* egt_inner_face_children[2] = {&egt_temperature_needle.header, nullptr};
ElementHeader* egt_temperature_needle_children[2] = {&egt_fuel_flow_needle.header, nullptr};

// Only the root is listed; the scale and the needles are reached through the child arrays.
ElementHeader* egt_elements[] = {&egt_face.header, nullptr};

// ---- mouse list: help on each half ----

constexpr MouseArea egt_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_parent({0, 0, 400, 800}, help::kExhaustGasTemperature),  // exhaust gas temperature
    mouse_end_parent(),
    mouse_parent({400, 0, 400, 800}, help::kFuelFlow),  // fuel flow
    mouse_end_parent(),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks ----

double ORRIN_CALL exhaust_gas_temperature_value(ElementHeader* element) {
    // The table runs from -1500 up to -500, so the sign has to be flipped: 1500 becomes -1500 and
    // meets the first point, 500 becomes -500 and meets the last. Readings outside 500 to 1500
    // fall beyond the table's ends.
    return -element_as<NeedleElement>(element).source.var_value.as_float64;
}

double ORRIN_CALL fuel_flow_value(ElementHeader* element) {
    // The result is in the table's own units, not gallons per hour: 60 pounds per hour gives 40.
    return element_as<NeedleElement>(element).source.var_value.as_float64 * kFuelFlowScale;
}

}  // namespace

constinit GAUGEHDR gauge_egt_fuel_flow =
    gauge_header("EGT - Fuel Flow Indicator", 70, egt_elements, egt_mouse);

}  // namespace orrin
