// annunciator.cpp - "Annunciator" and "Annunciator Switch".
//
// The annunciator lights the words of "L LOW FUEL R VOLTS" (upper row) and
// "OIL PRESS L VAC R" (lower row) one by one while their conditions hold.
// Each row is drawn twice at the same place: a bright red text and, on top,
// a dim red one. In bright mode only the bright rows carry the warnings; in
// dim mode the dim rows carry them too and cover the bright ones. In test
// mode both legends light in full, flashing off on odd seconds during the
// first five seconds, for ten seconds of the calendar clock; then the panel
// goes to bright. The test also runs by itself whenever the battery master
// comes on.
//
// The four row callbacks share the mode and the test timer and run in
// drawing order (bright lower, dim lower, bright upper, dim upper), so the
// power-up test that the dim lower row starts shows from the upper rows of
// the same update on.
#include <cstdint>

#include "bitmap_list.h"
#include "calendar_clock.h"
#include "element_text.h"
#include "engine_needles.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "narrow_text.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"
#include "text_format.h"

namespace orrin {
namespace {

constexpr double kLowFuelGallons = 5.0;
constexpr double kLowBusVolts = 24.5;
constexpr double kLowOilPressurePsi = 20.0;
constexpr double kLowSuctionInHg = 3.0;
constexpr double kPsfToPsi = 0.006944444444444444;  // 1/144

// Row lengths, and the legends that a test lights in full.
constexpr uint32_t kUpperRowChars = 18;
constexpr uint32_t kLowerRowChars = 17;
constexpr const char* kUpperRowLegend = "L LOW FUEL R VOLTS";
constexpr const char* kLowerRowLegend = "OIL PRESS L VAC R";
constexpr const char* kLowerRowBlank = "                 ";  // 17 spaces

constexpr int64_t kTestSeconds = 10;
constexpr int64_t kTestFlashingSeconds = 5;  // flashing only until the last six seconds

// The switch positions, as the lever shows them.
enum AnnunciatorMode : int32_t { kTestMode, kBrightMode, kDimMode };

// Shared by every instance of both gauges.
int32_t annunciator_mode = kDimMode;
int64_t annunciator_test_end = 0;  // calendar second at which the running test ends
bool annunciator_armed = false;    // the power-up test has run since the battery came on

double ORRIN_CALL bright_lower_row(ElementHeader* element);
double ORRIN_CALL dim_lower_row(ElementHeader* element);
double ORRIN_CALL bright_upper_row(ElementHeader* element);
double ORRIN_CALL dim_upper_row(ElementHeader* element);
double ORRIN_CALL switch_icon(ElementHeader* element);
int32_t ORRIN_CALL test_handler(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL bright_handler(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL dim_handler(const PixelPoint*, uint32_t);

// Electrical failure: the whole annunciator.
constexpr FailureRecord annunciator_failures[] = {
    failure(kElectricalFailure, ORRIN_FAILURE_HIDE),
    kEndOfFailures,
};

constexpr uint32_t kBrightRed = rgb(0xff, 0, 0);
constexpr uint32_t kDimRed = rgb(0x80, 0, 0);

// ---- "Annunciator" element tree: background > bright lower > dim lower
//      > bright upper > dim upper ----

extern ElementHeader* annunciator_background_children[2];
extern ElementHeader* bright_lower_children[2];
extern ElementHeader* dim_lower_children[2];
extern ElementHeader* bright_upper_children[2];

constinit StaticElement annunciator_background = static_element(
    &gauge_annunciator, {.bitmap = kAnnunciatorLamps.number,
                         .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                         .failures = annunciator_failures,
                         .children = annunciator_background_children});
constinit StringElement bright_lower = string_element(
    &gauge_annunciator,
    {.position = {10, 40},
     .image_flags =
         ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_BRIGHT | ORRIN_IMAGE_OWN_SURFACE,
     .failures = annunciator_failures,
     .children = bright_lower_children},
    narrow_text({.sources = {ORRIN_TOKEN_OIL_PRESSURE_PSF, ORRIN_TOKEN_SUCTION_INHG, 0},
                 .box_width = 302,
                 .box_height = 36,
                 .color = kBrightRed,
                 .max_chars = kLowerRowChars,
                 .update = bright_lower_row}));
constinit StringElement dim_lower =
    string_element(&gauge_annunciator,
                   {.position = {10, 40},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                    .failures = annunciator_failures,
                    .children = dim_lower_children},
                   // The third source is refreshed by the host and not read.
                   narrow_text({.sources = {ORRIN_TOKEN_OIL_PRESSURE_PSF, ORRIN_TOKEN_SUCTION_INHG,
                                            ORRIN_TOKEN_AVIONICS_MASTER_SWITCH},
                                .box_width = 302,
                                .box_height = 36,
                                .color = kDimRed,
                                .max_chars = kLowerRowChars,
                                .update = dim_lower_row}));
constinit StringElement bright_upper =
    string_element(&gauge_annunciator,
                   {.position = {13, 12},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_BRIGHT | ORRIN_IMAGE_OWN_SURFACE,
                    .failures = annunciator_failures,
                    .children = bright_upper_children},
                   narrow_text({.sources = {ORRIN_TOKEN_LEFT_TANK_GAL, ORRIN_TOKEN_RIGHT_TANK_GAL,
                                            ORRIN_TOKEN_MAIN_BUS_VOLTS},
                                .box_width = 301,
                                .box_height = 33,
                                .color = kBrightRed,
                                .max_chars = kUpperRowChars,
                                .update = bright_upper_row}));
constinit StringElement dim_upper =
    string_element(&gauge_annunciator,
                   {.position = {13, 12},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                    .failures = annunciator_failures},
                   narrow_text({.sources = {ORRIN_TOKEN_LEFT_TANK_GAL, ORRIN_TOKEN_RIGHT_TANK_GAL,
                                            ORRIN_TOKEN_MAIN_BUS_VOLTS},
                                .box_width = 301,
                                .box_height = 33,
                                .color = kDimRed,
                                .max_chars = kUpperRowChars,
                                .update = dim_upper_row}));

ElementHeader* annunciator_background_children[2] = {&bright_lower.header, nullptr};
ElementHeader* bright_lower_children[2] = {&dim_lower.header, nullptr};
ElementHeader* dim_lower_children[2] = {&bright_upper.header, nullptr};
ElementHeader* bright_upper_children[2] = {&dim_upper.header, nullptr};

ElementHeader* annunciator_elements[] = {&annunciator_background.header, nullptr};

constexpr MouseArea annunciator_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kAnnunciator),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Annunciator Switch" element tree: plate > lever ----

// The lever's images, from kAnnunciatorSwitchTest on.
enum LeverImage : int32_t { kLeverUp, kLeverCentre, kLeverDown, kLeverImages };

extern ElementHeader* switch_plate_children[2];

constinit StaticElement switch_plate = static_element(
    &gauge_annunciator_switch, {.bitmap = kAnnunciatorSwitchPlate.number,
                                .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                                .children = switch_plate_children});
constinit IconElement switch_lever = icon_element(
    &gauge_annunciator_switch,
    {.bitmap = kAnnunciatorSwitchTest.number,
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE},
    // The lever's source is refreshed by the host, not read: it shows the annunciator's mode.
    {.source = ORRIN_TOKEN_TURN_COORDINATOR_POWERED,
     .icon_count = kLeverImages,
     .update = switch_icon});

ElementHeader* switch_plate_children[2] = {&switch_lever.header, nullptr};

ElementHeader* annunciator_switch_elements[] = {&switch_plate.header, nullptr};

constexpr MouseArea annunciator_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kAnnunciator),
    mouse_child_handler({0, 0, 50, 16}, ORRIN_CURSOR_UP, ORRIN_MOUSE_LEFT, test_handler),
    mouse_child_handler({0, 16, 50, 16}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, bright_handler),
    mouse_child_handler({0, 33, 50, 16}, ORRIN_CURSOR_DOWN, ORRIN_MOUSE_LEFT, dim_handler),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- test timing ----

// Ten seconds from now; a test started in the calendar's last seconds ends
// at its last second.
void start_test() {
    const int64_t now_s = calendar_seconds();
    annunciator_mode = kTestMode;
    annunciator_test_end = now_s > INT64_MAX - kTestSeconds ? INT64_MAX : now_s + kTestSeconds;
}

// During the first seconds of a test the legends go dark on odd seconds.
// (The test end is 0 or at least ten seconds past the calendar's start.)
bool in_blank_phase() {
    const int64_t now = calendar_seconds();
    return now % 2 != 0 && now < annunciator_test_end - kTestFlashingSeconds;
}

// A word that is not lit leaves spaces of its own length, so that the lit
// words keep their places in the centred row.
const char* word(bool lit, const char* text, const char* blank) { return lit ? text : blank; }

void write_upper_warnings(StringElement& row_element) {
    const bool left_low = source_value(row_element, 0) < kLowFuelGallons;
    const bool right_low = source_value(row_element, 1) < kLowFuelGallons;
    const bool volts_low = source_value(row_element, 2) < kLowBusVolts;
    format_text(row_element.text, row_element.max_chars + 1u, "%s %s %s %s",
                word(left_low, "L", " "), word(left_low || right_low, "LOW FUEL", "        "),
                word(right_low, "R", " "), word(volts_low, "VOLTS", "     "));
}

void write_lower_warnings(StringElement& row_element) {
    const bool oil_pressure_low = source_value(row_element, 0) * kPsfToPsi < kLowOilPressurePsi;
    const bool suction_low = source_value(row_element, 1) < kLowSuctionInHg;
    format_text(row_element.text, row_element.max_chars + 1u, "%s %s",
                word(oil_pressure_low, "OIL PRESS", "         "),
                word(suction_low, "L VAC R", "       "));
}

// ---- row callbacks, in drawing order ----

// Ends a test whose last second has passed, then shows the test legend
// while a test runs and the warnings otherwise.
double ORRIN_CALL bright_lower_row(ElementHeader* element) {
    auto& row_element = element_as<StringElement>(element);
    if (calendar_seconds() > annunciator_test_end) {
        if (annunciator_mode == kTestMode) annunciator_mode = kBrightMode;
    } else if (annunciator_mode == kTestMode) {
        write_text(element, in_blank_phase() ? kLowerRowBlank : kLowerRowLegend);
        return 0.0;
    }
    write_lower_warnings(row_element);
    return 0.0;
}

// Starts the power-up test once the battery master is on, keeps it armed
// while the master stays on, and shows the warnings in dim mode.
double ORRIN_CALL dim_lower_row(ElementHeader* element) {
    auto& row_element = element_as<StringElement>(element);
    const double battery_master =
        read_token(ORRIN_TOKEN_BATTERY_MASTER_SWITCH).var_value.as_float64;
    if (!annunciator_armed) start_test();
    annunciator_armed = battery_master > 0.0;
    if (annunciator_mode == kDimMode)
        write_lower_warnings(row_element);
    else
        write_text(element, "");
    return 0.0;
}

double ORRIN_CALL bright_upper_row(ElementHeader* element) {
    auto& row_element = element_as<StringElement>(element);
    if (annunciator_mode != kTestMode)
        write_upper_warnings(row_element);
    else
        write_text(element, in_blank_phase() ? "" : kUpperRowLegend);
    return 0.0;
}

double ORRIN_CALL dim_upper_row(ElementHeader* element) {
    auto& row_element = element_as<StringElement>(element);
    if (annunciator_mode == kDimMode)
        write_upper_warnings(row_element);
    else
        write_text(element, "");
    return 0.0;
}

// ---- the switch ----

double ORRIN_CALL switch_icon(ElementHeader*) {
    if (annunciator_mode == kTestMode) return kLeverUp;
    if (annunciator_mode == kBrightMode) return kLeverCentre;
    return kLeverDown;
}

int32_t ORRIN_CALL test_handler(const PixelPoint*, uint32_t) {
    start_test();
    return kClickTaken;
}

// Bright and dim end a running test at once.
int32_t ORRIN_CALL bright_handler(const PixelPoint*, uint32_t) {
    annunciator_test_end = 0;
    annunciator_mode = kBrightMode;
    return kClickTaken;
}

int32_t ORRIN_CALL dim_handler(const PixelPoint*, uint32_t) {
    annunciator_test_end = 0;
    annunciator_mode = kDimMode;
    return kClickTaken;
}

}  // namespace

constinit GAUGEHDR gauge_annunciator =
    gauge_header("Annunciator", 70, annunciator_elements, annunciator_mouse);
constinit GAUGEHDR gauge_annunciator_switch =
    gauge_header("Annunciator Switch", 50, annunciator_switch_elements, annunciator_switch_mouse);

}  // namespace orrin
