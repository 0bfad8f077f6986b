// adf_indicator.cpp - "ADF": the bearing indicator of the automatic
// direction finder, with a rotatable compass card, its knob and a needle
// that points to the tuned station.
//
// The needle parks at 90 while the KR87 receiver is switched off or nothing
// is received. The receiver's power flag is looked up by name on every
// update; where no receiver has published it, only the reception counts.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "shared_services.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

constexpr double kParkedNeedle = 90;

constexpr FailureRecord kIndicatorFailures[] = {{kElectricalFailure, ORRIN_FAILURE_FREEZE, 0},
                                                {kAdfFailure, ORRIN_FAILURE_FREEZE, 0},
                                                {kAvionicsFailure, ORRIN_FAILURE_FREEZE, 0},
                                                {0, 0, 0}};

double ORRIN_CALL bearing_needle(ElementHeader* element);

NeedlePoint bearing_points[] = {{300, 59, 0, 0}, {301, 542, 180, 0}, {294, 59, 359, 0}};

// Each element's child: bezel, card, bearing needle, card knob.
extern ElementHeader* bezel_child[2];
extern ElementHeader* card_child[2];
extern ElementHeader* needle_child[2];
extern ElementHeader* knob_child[2];

constinit StaticElement bezel =
    static_element(&gauge_adf, {.bitmap = kAdfBezel.number,
                                .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                                .children = bezel_child});

// Compass card; mask kAdfCardMask.
constinit SpriteElement card = sprite_element(
    &gauge_adf,
    {.bitmap = kAdfCard.number,
     .position = {20, 20},
     .offset = {300, 300},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .failures = kIndicatorFailures,
     .children = card_child},
    {.rotation = {.source = ORRIN_TOKEN_ADF_CARD_DEG, .scale = 1.0}});

constinit NeedleElement needle =
    needle_element(&gauge_adf,
                   {.bitmap = kAdfNeedle.number,
                    .position = {300, 300},
                    .offset = {194, 13},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = kIndicatorFailures,
                    .children = needle_child},
                   {.source = ORRIN_TOKEN_ADF_BEARING_DEG,
                    .table = table_of(bearing_points),
                    .max_degrees_per_update = 6,
                    .update = bearing_needle});

// Turns with the card.
constinit NeedleElement card_knob =
    needle_element(&gauge_adf,
                   {.bitmap = kAdfCardKnob.number,
                    .position = {83, 524},
                    .offset = {55, 55},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                    .children = knob_child},
                   {.source = ORRIN_TOKEN_ADF_CARD_DEG, .max_degrees_per_update = 360});

constinit StaticElement aircraft_symbol = static_element(
    &gauge_adf,
    {.bitmap = kAdfAircraft.number,
     .position = {261, 273},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS});

ElementHeader* bezel_child[2] = {&card.header, nullptr};
ElementHeader* card_child[2] = {&needle.header, nullptr};
ElementHeader* needle_child[2] = {&card_knob.header, nullptr};
ElementHeader* knob_child[2] = {&aircraft_symbol.header, nullptr};

ElementHeader* adf_elements[] = {&bezel.header, nullptr};

constexpr MouseArea adf_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kAdf),
    mouse_child_event({0, 455, 83, 138}, ORRIN_CURSOR_DOWN, kHeldLeft, ORRIN_EVENT_ADF_CARD_DOWN),
    mouse_child_event({87, 455, 99, 126}, ORRIN_CURSOR_UP, kHeldLeft, ORRIN_EVENT_ADF_CARD_UP),
    mouse_end_parent(),
    mouse_end_list(),
};

double ORRIN_CALL bearing_needle(ElementHeader* element) {
    const bool receiver_off = named_flag_or(named::kAdfReceiverOn, 1) == 0;
    const bool nothing_received = read_token(ORRIN_TOKEN_ADF_RECEPTION).var_value.as_float64 == 0;
    if (receiver_off || nothing_received) return kParkedNeedle;
    return element_as<NeedleElement>(element).source.var_value.as_float64;
}

}  // namespace

constinit GAUGEHDR gauge_adf = gauge_header("ADF", 300, adf_elements, adf_mouse);

}  // namespace orrin
