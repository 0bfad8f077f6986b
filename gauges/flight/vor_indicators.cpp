// vor_indicators.cpp - "VOR1" and "VOR2": the course deviation indicators of
// the two navigation receivers. Needles and flags follow the receiver only
// while its radio is switched on (asked afresh on every update); with the
// radio off the needles centre and the flag shows OFF.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "shared_services.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

// ---- what both indicators share ----

// Icons of the TO/FROM/OFF flag (from kVorFlagOff) and the glide-slope flag
// (from kGlideSlopeFlagStriped).
constexpr double kFlagOff = 0;  // red and white stripes
constexpr double kFlagFrom = 2;
constexpr double kFlagTo = 3;
// Must stay one above the highest icon index used, which is 3 for TO.
constexpr uint32_t kToFromFlagIcons = 4;  // icon 1, nothing visible, is never chosen
constexpr double kGlideSlopeFlagOff = 0;  // stripes; 1 shows "GS"
constexpr uint32_t kGlideSlopeFlagIcons = 2;

// Compared with the receiver's TO/FROM token, read as an integer. It is not an icon number: the TO
// icon is 3.
constexpr int32_t kToFromIsTo = 1;  // any other value reads FROM

constexpr double kNeedleCentred = 0;
// Scales VOR1's course deviation, whose source runs to 1.0 at full scale. VOR2's source is already
// in these units and is not multiplied.
constexpr double kFullScaleNeedle = 127.0;  // the needle tables run from -127 to 127
// A full glide-slope deviation stops just short of the last mark.
constexpr double kGlideSlopeFullDeviation = 120.0;

// Both needles of VOR1, its face and the VOR2 needle carry this list. The flags have none; their
// OFF state comes from the update functions below.
constexpr FailureRecord kRadioFailures[] = {{kElectricalFailure, ORRIN_FAILURE_ZERO, 0},
                                            {kAvionicsFailure, ORRIN_FAILURE_ZERO, 0},
                                            {0, 0, 0}};

using RadioOnTest = int32_t (*)();

// OFF without a usable signal (the radio is then not asked) or with the
// radio switched off; otherwise TO or FROM as the receiver says.
double to_from_flag(double signal, RadioOnTest radio_on, uint32_t to_from_token) {
    // The signal is tested first, so a zero signal settles the answer without a call to the radio
    // test or a token read.
    if (signal == 0) return kFlagOff;
    if (radio_on() == 0) return kFlagOff;
    // This token is read through the integer member, whereas the signal arrives as a
    // floating-point value. The member has to match the type the token delivers, or the comparison
    // would look at the wrong bits.
    return read_token(to_from_token).var_value.as_int32 == kToFromIsTo ? kFlagTo : kFlagFrom;
}

// Only for update functions attached to an IconElement: the cast names the element type, so a
// needle must go through needle_source instead.
double icon_source(ElementHeader* element) {
    return element_as<IconElement>(element).source.var_value.as_float64;
}

// Returns the raw token value; each needle's update function then applies its own sign and scale.
double needle_source(ElementHeader* element) {
    return element_as<NeedleElement>(element).source.var_value.as_float64;
}

// ---- "VOR1" ----

double ORRIN_CALL vor1_flag_icon(ElementHeader* element);
// Serves VOR1 only, although the name does not say so: it asks the first receiver's radio, and
// VOR2 has no glide-slope flag.
double ORRIN_CALL glide_slope_flag_icon(ElementHeader* element);
double ORRIN_CALL vor1_course_needle(ElementHeader* element);
double ORRIN_CALL glide_slope_needle(ElementHeader* element);

// A negative value swings the course needle right and the glide-slope needle up.
NeedlePoint vor1_course_points[] = {{477, 365, -127, 0}, {305, 589, 0, 0}, {131, 371, 127, 0}};
// The needle turns about (162, 293), and y grows downward in gauge points. Zero aims level to the
// right at (589, 292), -127 up at (420, 188) and 127 down at (438, 406).
NeedlePoint glide_slope_points[] = {{420, 188, -127, 0}, {589, 292, 0, 0}, {438, 406, 127, 0}};

// Each element's child: face, flag, glide-slope flag, card, knob, course
// needle, glide-slope needle.
extern ElementHeader* vor1_face_child[2];
// These arrays are declared first and filled in after the elements, since each element points to
// its child array and each array points to a later element.
extern ElementHeader* vor1_flag_child[2];
extern ElementHeader* vor1_glide_slope_flag_child[2];
extern ElementHeader* vor1_card_child[2];
extern ElementHeader* vor1_knob_child[2];
extern ElementHeader* vor1_course_needle_child[2];

constinit StaticElement vor1_face = static_element(
    &gauge_vor1,
    {.bitmap = kVor1Face.number,
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .failures = kRadioFailures,
     .children = vor1_face_child});

// The source token supplies the signal, not an icon number. The update function uses it as a test
// and returns the index of the icon to show.
constinit IconElement vor1_flag =
    icon_element(&gauge_vor1,
                 {.bitmap = kVorFlagOff.number,
                  .position = {273, 401},
                  .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                 ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                  .children = vor1_flag_child},
                 {.source = ORRIN_TOKEN_NAV1_SIGNAL,
                  .switch_mode = ORRIN_ICON_CLAMPED_INDEX,
                  .icon_count = kToFromFlagIcons,
                  .update = vor1_flag_icon});

// Follows the same pattern as the flag above, but here a non-zero source value is itself returned
// as the icon index when the radio is on.
constinit IconElement vor1_glide_slope_flag =
    icon_element(&gauge_vor1,
                 {.bitmap = kGlideSlopeFlagStriped.number,
                  .position = {366, 264},
                  .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                 ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                  .children = vor1_glide_slope_flag_child},
                 {.source = ORRIN_TOKEN_NAV1_GLIDE_SLOPE_RECEIVED,
                  .switch_mode = ORRIN_ICON_CLAMPED_INDEX,
                  .icon_count = kGlideSlopeFlagIcons,
                  .update = glide_slope_flag_icon});

// Course card; mask kVorCourseCardMask.
constinit SpriteElement vor1_card = sprite_element(
    &gauge_vor1,
    {.bitmap = kVorCourseCard.number,
     .position = {46, 40},
     .offset = {300, 300},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .children = vor1_card_child},
    {.rotation = {.source = ORRIN_TOKEN_NAV1_OBS_DEG, .scale = 1.0}});

// Knob and card both read the OBS token, so they follow the same setting and neither drives the
// other. The knob's motion is limited to 60 degrees per update.
constinit NeedleElement vor1_obs_knob =
    needle_element(&gauge_vor1,
                   {.bitmap = kVorCourseKnob.number,
                    .position = {89, 548},
                    .offset = {56, 56},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                    .children = vor1_knob_child},
                   {.source = ORRIN_TOKEN_NAV1_OBS_DEG, .max_degrees_per_update = 60});

// Hangs from the top of the face.
constinit NeedleElement vor1_course =
    needle_element(&gauge_vor1,
                   {.bitmap = kVorDeviationNeedle.number,
                    .position = {300, 160},
                    .offset = {0, 5},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = kRadioFailures,
                    .children = vor1_course_needle_child},
                   {.source = ORRIN_TOKEN_COURSE_INDICATOR_DEVIATION,
                    .table = table_of(vor1_course_points),
                    .max_degrees_per_update = 3,
                    .update = vor1_course_needle});

// Swings from the left edge of the face.
constinit NeedleElement vor1_glide_slope =
    needle_element(&gauge_vor1,
                   {.bitmap = kVorDeviationNeedle.number,
                    .position = {162, 293},
                    .offset = {0, 5},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = kRadioFailures},
                   {.source = ORRIN_TOKEN_COURSE_INDICATOR_GLIDE_SLOPE,
                    .table = table_of(glide_slope_points),
                    .max_degrees_per_update = 6,
                    .update = glide_slope_needle});

// From here the elements form one chain, each the only child of the one before: face, flag,
// glide-slope flag, card, knob, course needle, glide-slope needle. A new element has to be linked
// in, and removing one means joining its neighbours.
ElementHeader* vor1_face_child[2] = {&vor1_flag.header, nullptr};
ElementHeader* vor1_flag_child[2] = {&vor1_glide_slope_flag.header, nullptr};
ElementHeader* vor1_glide_slope_flag_child[2] = {&vor1_card.header, nullptr};
ElementHeader* vor1_card_child[2] = {&vor1_obs_knob.header, nullptr};
ElementHeader* vor1_knob_child[2] = {&vor1_course.header, nullptr};
ElementHeader* vor1_course_needle_child[2] = {&vor1_glide_slope.header, nullptr};

// Only the head of the chain is listed; the other six elements are reached through the child
// arrays.
ElementHeader* vor1_elements[] = {&vor1_face.header, nullptr};

// The two inner parents only attach help entries. The click areas sit beside them in the outer
// parent and split the knob at x = 70: the left half turns the OBS down, the right half up. They
// send events to the simulator, and card and knob move once the OBS token changes.
constexpr MouseArea vor1_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_parent({0, 0, 600, 600}, help::kVor1),
    mouse_end_parent(),
    mouse_parent({0, 497, 112, 112}, help::kVor1ObsKnob),  // OBS knob
    mouse_end_parent(),
    mouse_child_event({0, 497, 70, 112}, ORRIN_CURSOR_DOWN, kHeldLeft, ORRIN_EVENT_NAV1_OBS_DOWN),
    mouse_child_event({70, 497, 70, 112}, ORRIN_CURSOR_UP, kHeldLeft, ORRIN_EVENT_NAV1_OBS_UP),
    mouse_end_parent(),
    mouse_end_list(),
};

// The radio test is passed as a function, not as a result, so the helper can skip the call when
// there is no signal.
double ORRIN_CALL vor1_flag_icon(ElementHeader* element) {
    return to_from_flag(icon_source(element), nav1_radio_on, ORRIN_TOKEN_NAV1_TO_FROM);
}

// Stripes without a glide slope or with the radio off; otherwise the flag
// token itself (1: "GS").
double ORRIN_CALL glide_slope_flag_icon(ElementHeader* element) {
    // Holds the received flag, which serves both as the test for a glide slope and as the icon
    // index returned at the end.
    const double glide_slope = icon_source(element);
    if (glide_slope == 0) return kGlideSlopeFlagOff;
    if (nav1_radio_on() == 0) return kGlideSlopeFlagOff;
    return glide_slope;
}

// Full scale (+1.0) swings the needle fully right (-127).
double ORRIN_CALL vor1_course_needle(ElementHeader* element) {
    // Returning zero sends the needle to the table's middle point, whatever deviation the token
    // still holds.
    if (nav1_radio_on() == 0) return kNeedleCentred;
    // The sign is flipped because the table has its right-hand point at -127: a deviation of 0.5
    // gives -63.5, half scale to the right.
    return needle_source(element) * -kFullScaleNeedle;
}

double ORRIN_CALL glide_slope_needle(ElementHeader* element) {
    if (nav1_radio_on() == 0) return kNeedleCentred;
    // The sign is kept, unlike the course needle's: -0.5 gives -60, which is up, and 1.0 gives
    // 120, which is down and 7 units short of the table's end.
    return needle_source(element) * kGlideSlopeFullDeviation;
}

// ---- "VOR2" ----

double ORRIN_CALL vor2_flag_icon(ElementHeader* element);
// VOR2 needs only this needle function and the flag function, as it has no glide-slope elements.
double ORRIN_CALL vor2_course_needle(ElementHeader* element);

// The needle turns about (300, 160), as in VOR1, so -127 at x = 450 is to the right and 127 at x =
// 160 to the left.
NeedlePoint vor2_course_points[] = {{450, 406, -127, 0}, {300, 447, 0, 0}, {160, 398, 127, 0}};

// Each element's child: face, flag, card, knob, course needle.
extern ElementHeader* vor2_face_child[2];
extern ElementHeader* vor2_flag_child[2];
extern ElementHeader* vor2_card_child[2];
extern ElementHeader* vor2_knob_child[2];

constinit StaticElement vor2_face = static_element(
    &gauge_vor2,
    {.bitmap = kVor2Face.number,
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .children = vor2_face_child});

// Uses the same icon series as VOR1's flag, so the icon numbers and count above hold for both
// indicators.
constinit IconElement vor2_flag =
    icon_element(&gauge_vor2,
                 {.bitmap = kVorFlagOff.number,
                  .position = {363, 291},
                  .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                 ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                  .children = vor2_flag_child},
                 {.source = ORRIN_TOKEN_NAV2_SIGNAL,
                  .switch_mode = ORRIN_ICON_CLAMPED_INDEX,
                  .icon_count = kToFromFlagIcons,
                  .update = vor2_flag_icon});

// Course card; mask kVorCourseCardMask.
constinit SpriteElement vor2_card = sprite_element(
    &gauge_vor2,
    {.bitmap = kVorCourseCard.number,
     .position = {45, 46},
     .offset = {300, 300},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .children = vor2_card_child},
    {.rotation = {.source = ORRIN_TOKEN_NAV2_OBS_DEG, .scale = 1.0}});

constinit NeedleElement vor2_obs_knob = needle_element(
    &gauge_vor2,
    {.bitmap = kVorCourseKnob.number,
     .position = {89, 548},
     .offset = {56, 56},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE,
     .children = vor2_knob_child},
    {.source = ORRIN_TOKEN_NAV2_OBS_DEG, .max_degrees_per_update = 60});

// Reads the second receiver's own deviation token, which is in table units, while VOR1's needle
// reads a course-indicator token in fractions of full scale. The two update functions are
// therefore not interchangeable.
constinit NeedleElement vor2_course =
    needle_element(&gauge_vor2,
                   {.bitmap = kVorDeviationNeedle.number,
                    .position = {300, 160},
                    .offset = {0, 5},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = kRadioFailures},
                   {.source = ORRIN_TOKEN_NAV2_COURSE_DEVIATION,
                    .table = table_of(vor2_course_points),
                    .max_degrees_per_update = 3,
                    .update = vor2_course_needle});

// The same kind of chain as VOR1's, without the glide-slope flag and needle: face, flag, card,
// knob, course needle.
ElementHeader* vor2_face_child[2] = {&vor2_flag.header, nullptr};
ElementHeader* vor2_flag_child[2] = {&vor2_card.header, nullptr};
ElementHeader* vor2_card_child[2] = {&vor2_obs_knob.header, nullptr};
ElementHeader* vor2_knob_child[2] = {&vor2_course.header, nullptr};

ElementHeader* vor2_elements[] = {&vor2_face.header, nullptr};

// Laid out like VOR1's areas, with the second receiver's help entries and OBS events.
constexpr MouseArea vor2_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_parent({0, 0, 600, 600}, help::kVor2),
    mouse_end_parent(),
    mouse_parent({0, 497, 112, 112}, help::kVor2ObsKnob),  // OBS knob
    mouse_end_parent(),
    mouse_child_event({0, 497, 70, 112}, ORRIN_CURSOR_DOWN, kHeldLeft, ORRIN_EVENT_NAV2_OBS_DOWN),
    mouse_child_event({70, 497, 70, 112}, ORRIN_CURSOR_UP, kHeldLeft, ORRIN_EVENT_NAV2_OBS_UP),
    mouse_end_parent(),
    mouse_end_list(),
};

// Radio test and TO/FROM token must both belong to the second receiver, like the signal token in
// the flag's source; a mix would show one receiver's state on the other's indicator.
double ORRIN_CALL vor2_flag_icon(ElementHeader* element) {
    return to_from_flag(icon_source(element), nav2_radio_on, ORRIN_TOKEN_NAV2_TO_FROM);
}

// Already on the needle's scale: a positive deviation swings it left.
double ORRIN_CALL vor2_course_needle(ElementHeader* element) {
    // Asked on each update, so the needle centres when the radio goes off and follows the
    // deviation again when it comes back on.
    if (nav2_radio_on() == 0) return kNeedleCentred;
    // Only the sign changes: a source of 64 returns -64, which lies on the side of the table's
    // -127 point at (450, 406), to the right of centre.
    return -needle_source(element);
}

}  // namespace

// Both headers stand outside the unnamed namespace so that other source files can refer to them.
// The elements above already hold their addresses, and constinit makes the compiler reject an
// initializer that would have to run at startup.
constinit GAUGEHDR gauge_vor1 = gauge_header("VOR1", 100, vor1_elements, vor1_mouse);
constinit GAUGEHDR gauge_vor2 = gauge_header("VOR2", 100, vor2_elements, vor2_mouse);

}  // namespace orrin
