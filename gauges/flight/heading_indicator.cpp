// heading_indicator.cpp - "Heading Indicator": the vacuum directional gyro,
// with its rotating card, the heading bug and two knobs. The bug lives in
// the simulator: the gauge reads it and changes it only by sending the
// heading-bug event with a new value, so every reader sees the same bug.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "numeric.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

constexpr double kDegreesPerTurn = 360.0;
constexpr int64_t kWholeDegreesPerTurn = 360;
// The bug is drawn one degree clockwise of its difference from the card.
constexpr double kBugDrawnClockwiseDeg = 1.0;

constexpr FailureRecord kGyroFailures[] = {{kHeadingIndicatorFailure, ORRIN_FAILURE_FREEZE, 0},
                                           {kGyroFailure, ORRIN_FAILURE_FREEZE, 0},
                                           {0, 0, 0}};

double ORRIN_CALL heading_bug_on_card_deg(ElementHeader* element);
int32_t ORRIN_CALL bug_increase(const PixelPoint* point, uint32_t mouse_flags);
int32_t ORRIN_CALL bug_decrease(const PixelPoint* point, uint32_t mouse_flags);

// Degrees clockwise from the top of the dial to gauge points; the bug turns
// about (300, 300).
NeedlePoint heading_bug_points[] = {
    {300, 0, 0, 0}, {600, 300, 90, 0}, {300, 600, 180, 0}, {0, 300, 270, 0}, {300, 0, 360, 0},
};

// Each element's child: face, bug knob, card, bug.
extern ElementHeader* face_child[2];
extern ElementHeader* bug_knob_child[2];
extern ElementHeader* card_child[2];

constinit StaticElement face = static_element(
    &gauge_heading_indicator, {.bitmap = kHeadingFace.number,
                               .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                               .failures = kGyroFailures,
                               .children = face_child});

constinit NeedleElement bug_knob =
    needle_element(&gauge_heading_indicator,
                   {.bitmap = kHeadingBugKnob.number,
                    .position = {541, 543},
                    .offset = {45, 45},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                    .failures = kGyroFailures,
                    .children = bug_knob_child},
                   {.source = ORRIN_TOKEN_HEADING_BUG_DEG, .max_degrees_per_update = 1});

// Compass card; mask kHeadingCardMask.
constinit SpriteElement card = sprite_element(
    &gauge_heading_indicator,
    {.bitmap = kHeadingCard.number,
     .position = {45, 45},
     .offset = {300, 300},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .failures = kGyroFailures,
     .children = card_child},
    {.rotation = {.source = ORRIN_TOKEN_HEADING_INDICATOR_DEG, .scale = 1.0}});

constinit NeedleElement heading_bug =
    needle_element(&gauge_heading_indicator,
                   {.bitmap = kHeadingBug.number,
                    .position = {300, 300},
                    .offset = {50, 26},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = kGyroFailures},
                   {.source = ORRIN_TOKEN_HEADING_BUG_DEG,
                    .table = table_of(heading_bug_points),
                    .max_degrees_per_update = 720,
                    .update = heading_bug_on_card_deg});

ElementHeader* face_child[2] = {&bug_knob.header, nullptr};
ElementHeader* bug_knob_child[2] = {&card.header, nullptr};
ElementHeader* card_child[2] = {&heading_bug.header, nullptr};

ElementHeader* heading_indicator_elements[] = {&face.header, nullptr};

constexpr MouseArea heading_indicator_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kHeadingIndicator),
    mouse_parent({0, 480, 115, 115}, help::kGyroSettingKnob),  // gyro-setting knob
    mouse_end_parent(),
    mouse_parent({485, 480, 135, 135}, help::kHeadingBugKnob),  // heading-bug knob
    mouse_end_parent(),
    mouse_child_event({0, 480, 57, 120}, ORRIN_CURSOR_DOWN, kHeldLeft,
                      ORRIN_EVENT_GYRO_HEADING_DOWN),
    mouse_child_event({57, 480, 57, 120}, ORRIN_CURSOR_UP, kHeldLeft, ORRIN_EVENT_GYRO_HEADING_UP),
    mouse_child_handler({485, 480, 57, 120}, ORRIN_CURSOR_DOWN, kHeldLeft, bug_decrease),
    mouse_child_handler({542, 480, 57, 120}, ORRIN_CURSOR_UP, kHeldLeft, bug_increase),
    mouse_end_parent(),
    mouse_end_list(),
};

// The bug's angle clockwise from the top of the card, one degree beyond the
// bug's difference from the card heading: 0 to 361.
double ORRIN_CALL heading_bug_on_card_deg(ElementHeader* element) {
    const double bug_deg = element_as<NeedleElement>(element).source.var_value.as_float64;
    const double card_deg = read_token(ORRIN_TOKEN_HEADING_INDICATOR_DEG).var_value.as_float64;
    const double on_card_deg = bug_deg - card_deg + kBugDrawnClockwiseDeg;
    return on_card_deg < 0 ? on_card_deg + kDegreesPerTurn : on_card_deg;
}

// Steps the bug by whole degrees, keeping it within 0 to 360 (both occur:
// up from 359 gives 360, up from 360 gives 1, down from 0 gives 359).
int32_t step_heading_bug(int64_t step_deg) {
    const double bug_deg = read_token(ORRIN_TOKEN_HEADING_BUG_DEG).var_value.as_float64;
    int64_t new_bug_deg = int64_t{truncate_to_int32(bug_deg)} + step_deg;
    if (new_bug_deg > kWholeDegreesPerTurn) new_bug_deg -= kWholeDegreesPerTurn;
    if (new_bug_deg < 0) new_bug_deg += kWholeDegreesPerTurn;
    trigger_key_event(ORRIN_EVENT_HEADING_BUG_SET, static_cast<uint32_t>(new_bug_deg));
    return kClickTaken;
}

int32_t ORRIN_CALL bug_increase(const PixelPoint*, uint32_t) { return step_heading_bug(+1); }

int32_t ORRIN_CALL bug_decrease(const PixelPoint*, uint32_t) { return step_heading_bug(-1); }

}  // namespace

constinit GAUGEHDR gauge_heading_indicator =
    gauge_header("Heading Indicator", 100, heading_indicator_elements, heading_indicator_mouse);

}  // namespace orrin
