// attitude_indicator.cpp - "Attitude Indicator": the vacuum-driven
// artificial horizon, with its adjustable miniature aircraft and the "GYRO"
// flag that drops when suction is too low to keep the gyro running.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

// The gyro flag shows at this suction or less.
constexpr double kGyroFlagSuctionInHg = 3.0;

// Icons of the "GYRO" flag.
constexpr double kGyroFlagInView = 0;
// Icon numbers are held as doubles because the callback returns a double.
constexpr double kGyroFlagHidden = 1;
// Has to cover both numbers above, 0 and 1.
constexpr uint32_t kGyroFlagIcons = 2;

// A pitch of 10 degrees shifts the card by 40 pixels.
constexpr double kPixelsPerPitchUnit = 4.0;
// Shared by the ball and the pitch card so that both turn by the same angle: a bank of 20 gives a
// rotation of -20 for each. Different scales would let the pitch marks drift away from the
// horizon.
constexpr double kBankRotationScale = -1.0;  // the horizon turns against the bank
// Four units of adjustment move the miniature aircraft by one pixel.
constexpr double kPixelsPerAdjustmentUnit = 0.25;

// A gyro failure zeroes the elements that carry this list instead of freezing them: the face, the
// knob, the ball and the pitch card. The zero record ends the list.
constexpr FailureRecord kGyroFailures[] = {{kGyroFailure, ORRIN_FAILURE_ZERO, 0}, {0, 0, 0}};

// Needed by the flag's initializer, which comes before the body.
double ORRIN_CALL gyro_flag_icon(ElementHeader* element);

// Each element's child: face, knob, ball, pitch card, miniature aircraft,
// bank index, gyro flag.
extern ElementHeader* face_child[2];
// Declared before the elements and defined after them, because each parent stores the address of a
// list whose entry points to an element defined later.
extern ElementHeader* knob_child[2];
extern ElementHeader* ball_child[2];
extern ElementHeader* pitch_card_child[2];
extern ElementHeader* miniature_aircraft_child[2];
extern ElementHeader* bank_index_child[2];

constinit StaticElement face = static_element(
    &gauge_attitude_indicator, {.bitmap = kAttitudeFace.number,
                                .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                                .failures = kGyroFailures,
                                .children = face_child});

// Follows the same adjustment value as the miniature aircraft, so knob and aircraft move together
// when a mouse event changes it. It has neither table nor callback, and turns at most 6 degrees
// per update.
constinit NeedleElement adjustment_knob =
    needle_element(&gauge_attitude_indicator,
                   {.bitmap = kAttitudeKnob.number,
                    .position = {287, 551},
                    .offset = {49, 48},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                    .failures = kGyroFailures,
                    .children = knob_child},
                   {.source = ORRIN_TOKEN_ATTITUDE_BARS_ADJUSTMENT, .max_degrees_per_update = 6});

// Sky-ground ball with the bank scale; mask kAttitudeBallMask.
constinit SpriteElement sky_ground_ball = sprite_element(
    &gauge_attitude_indicator,
    {.bitmap = kAttitudeBall.number,
     .offset = {300, 300},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE |
                    ORRIN_IMAGE_LUMINOUS,
     .failures = kGyroFailures,
     .children = ball_child},
    {.rotation = {.source = ORRIN_TOKEN_ATTITUDE_BANK_DEG, .scale = kBankRotationScale}});

// Pitch card; mask kAttitudePitchCardMask.
constinit SpriteElement pitch_card = sprite_element(
    &gauge_attitude_indicator,
    {.bitmap = kAttitudePitchCard.number,
     .offset = {300, 300},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE |
                    ORRIN_IMAGE_LUMINOUS,
     .failures = kGyroFailures,
     .children = pitch_card_child},
    {.y = {.source = ORRIN_TOKEN_ATTITUDE_PITCH_DEG, .scale = kPixelsPerPitchUnit},
     .rotation = {.source = ORRIN_TOKEN_ATTITUDE_BANK_DEG, .scale = kBankRotationScale}});

// Slides along y alone, starting from (170, 285); an adjustment of 40 shifts it by 10 pixels. It
// reads neither pitch nor bank, so it stays put while the ball and the card move and serves as the
// reference to read them against.
constinit SliderElement miniature_aircraft = slider_element(
    &gauge_attitude_indicator,
    {.bitmap = kAttitudeMiniatureAircraft.number,
     .position = {170, 285},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE |
                    ORRIN_IMAGE_LUMINOUS,
     .children = miniature_aircraft_child},
    {.y = {.source = ORRIN_TOKEN_ATTITUDE_BARS_ADJUSTMENT, .scale = kPixelsPerAdjustmentUnit}});

// Static on purpose of the reading: the bank scale is part of the ball and turns, so the mark it
// is read against must not have a rotation source.
constinit StaticElement bank_index = static_element(
    &gauge_attitude_indicator,
    {.bitmap = kAttitudeBankIndex.number,
     .position = {286, 95},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .children = bank_index_child});

// The source is suction in inches, which is not an icon number, so the callback has to turn it
// into 0 or 1 first. A suction of 5.0 gives icon 1, the hidden one.
constinit IconElement gyro_flag =
    icon_element(&gauge_attitude_indicator,
                 {.bitmap = kAttitudeGyroFlag.number,
                  .position = {133, 76},
                  .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                 ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS},
                 {.source = ORRIN_TOKEN_SUCTION_INHG,
                  .switch_mode = ORRIN_ICON_CLAMPED_INDEX,
                  .icon_count = kGyroFlagIcons,
                  .update = gyro_flag_icon});

// From here to the flag the elements form one chain, in the order face, knob, ball, card,
// aircraft, index, flag. Leaving out a link would detach everything below it.
ElementHeader* face_child[2] = {&adjustment_knob.header, nullptr};
ElementHeader* knob_child[2] = {&sky_ground_ball.header, nullptr};
ElementHeader* ball_child[2] = {&pitch_card.header, nullptr};
ElementHeader* pitch_card_child[2] = {&miniature_aircraft.header, nullptr};
ElementHeader* miniature_aircraft_child[2] = {&bank_index.header, nullptr};
ElementHeader* bank_index_child[2] = {&gyro_flag.header, nullptr};

// The header receives this list with the face alone, followed by the closing null pointer.
ElementHeader* attitude_indicator_elements[] = {&face.header, nullptr};

// The two click areas meet at x = 295 and together cover a square of 100 pixels around the knob:
// left lowers the aircraft's setting, right raises it. Neither has a help text of its own; the
// parent's text stands for the whole gauge.
constexpr MouseArea attitude_indicator_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kAttitudeIndicator),
    mouse_child_event({245, 500, 50, 100}, ORRIN_CURSOR_DOWN, kHeldLeft,
                      ORRIN_EVENT_ATTITUDE_BARS_DOWN),
    mouse_child_event({295, 500, 50, 100}, ORRIN_CURSOR_UP, kHeldLeft,
                      ORRIN_EVENT_ATTITUDE_BARS_UP),
    mouse_end_parent(),
    mouse_end_list(),
};

// The flag hides only while suction stays above 3.0 inches.
double ORRIN_CALL gyro_flag_icon(ElementHeader* element) {
    // Cast to IconElement, since the flag is an icon and not a needle like the knob; the callback
    // must be installed on that type.
    const double suction_inhg = element_as<IconElement>(element).source.var_value.as_float64;
    // The comparison is strict, so exactly 3.0 still shows the flag and 3.1 hides it. A reading
    // that is not a number also fails the comparison and leaves the flag in view.
    return suction_inhg > kGyroFlagSuctionInHg ? kGyroFlagHidden : kGyroFlagInView;
}

}  // namespace

// The elements above already hold this header's address, and the header in turn holds their root
// list, so the two refer to each other.
constinit GAUGEHDR gauge_attitude_indicator =
    gauge_header("Attitude Indicator", 100, attitude_indicator_elements, attitude_indicator_mouse);

}  // namespace orrin
