// kn62a_dme.cpp - "KN62A DME": slant distance, ground speed and time to the
// station of the navigation receiver chosen with the NAV 1 / NAV 2 selector.
//
// The values are the simulator's DME readings of the selected receiver,
// looked up afresh at every update. The power switch and the selector live
// here, shared by every instance; nothing is sent to the simulator.
#include <cstdint>

#include "bitmap_list.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "radio_display.h"
#include "shared_services.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"
#include "text_format.h"

namespace orrin {
namespace {

// DME readings of the two receivers, float64.

// Receiver shown.
constexpr int32_t kSourceNav1 = 3;
// The two numbers are only compared, never used as an index. The readings and the selector image
// test for kSourceNav1 and treat anything else as NAV 2.
constexpr int32_t kSourceNav2 = 4;

constexpr int32_t kPowerOff = 0;
constexpr int32_t kPowerOn = 1;

// Readings the display can show: distance below 300 nm, speed below 1000 kt,
// time to station up to 99 minutes.
constexpr double kDistanceLimitNm = 300.0;
constexpr double kSpeedLimitKt = 1000.0;
// Inclusive, unlike the two limits above: exactly 99 minutes is still shown, while 300 nm and 1000
// kt already give dashes.
constexpr double kLongestTimeMin = 99.0;

// Icon images.
constexpr int32_t kSwitchOnImage = 0;
constexpr int32_t kSwitchOffImage = 1;
constexpr int32_t kSelectorNav1Image = 0;
constexpr int32_t kSelectorNav2Image = 2;  // image 1, between the two, is not used

// ---- state shared by every instance ----

int32_t dme_power = kPowerOn;
// The panel starts switched on with NAV 1 selected. Because the state is shared, a click on one
// instance also changes what the others show.
int32_t dme_source = kSourceNav1;

// ---- "KN62A DME" ----

double ORRIN_CALL legends_shown(ElementHeader* element);
double ORRIN_CALL power_switch_image(ElementHeader* element);
double ORRIN_CALL selector_image(ElementHeader* element);
double ORRIN_CALL distance_unit(ElementHeader* element);
double ORRIN_CALL speed_unit(ElementHeader* element);
double ORRIN_CALL time_unit(ElementHeader* element);
double ORRIN_CALL time_text(ElementHeader* element);
double ORRIN_CALL speed_text(ElementHeader* element);
double ORRIN_CALL distance_text(ElementHeader* element);

// The unit labels are centred in their boxes; the readings are drawn from
// the top left of theirs.
constexpr uint32_t kFromTopLeft = ORRIN_DT_SINGLELINE;

// Each element is the only child of the element before it.
extern ElementHeader* face_child[];
// The lists and the elements refer to each other, so the lists are declared here without a size
// and defined once all the elements exist.
extern ElementHeader* legends_child[];
extern ElementHeader* power_switch_child[];
extern ElementHeader* selector_child[];
extern ElementHeader* distance_unit_child[];
extern ElementHeader* speed_unit_child[];
extern ElementHeader* time_unit_child[];
extern ElementHeader* time_child[];
extern ElementHeader* speed_child[];

constinit StaticElement face = static_element(
    &gauge_kn62a_dme,
    {.bitmap = kDmeFace.number, .image_flags = ORRIN_IMAGE_OWN_SURFACE, .children = face_child});
// There is a single image, so legends_shown never picks one; it only hides or shows the element.
constinit IconElement legends = icon_element(  // lit NAV 1, NAV 2 and OFF legends
    &gauge_kn62a_dme,
    {.bitmap = kDmeBacklight.number,
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE |
                    ORRIN_IMAGE_LUMINOUS,
     .children = legends_child},
    {.icon_count = 1, .update = legends_shown});
constinit IconElement power_switch = icon_element(
    &gauge_kn62a_dme,
    {.bitmap = kDmePowerSwitchOn.number,
     .position = {628, 151},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE,
     .children = power_switch_child},
    {.icon_count = 2, .update = power_switch_image});
// Three images are counted although selector_image returns just 0 or 2; with a count of 2, the NAV
// 2 image would be out of range.
constinit IconElement selector = icon_element(  // NAV 1 / NAV 2
    &gauge_kn62a_dme,
    {.bitmap = kDmeSelectorNav1.number,
     .position = {628, 61},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE,
     .children = selector_child},
    {.icon_count = 3, .update = selector_image});
constinit StringElement distance_unit_label = string_element(
    &gauge_kn62a_dme, radio_display_place({45, 96}, distance_unit_child),
    radio_display_text(
        {.box_width = 89, .box_height = 25, .max_chars = 5, .update = distance_unit}));
constinit StringElement speed_unit_label = string_element(
    &gauge_kn62a_dme, radio_display_place({209, 96}, speed_unit_child),
    radio_display_text({.box_width = 89, .box_height = 25, .max_chars = 5, .update = speed_unit}));
constinit StringElement time_unit_label = string_element(
    &gauge_kn62a_dme, radio_display_place({385, 96}, time_unit_child),
    radio_display_text({.box_width = 89, .box_height = 25, .max_chars = 5, .update = time_unit}));
// The sources of the three readings name the NAV 1 tokens whatever the selector says. Their
// callbacks do not use them but read the chosen receiver through selected_reading.
constinit StringElement time_to_station = string_element(
    &gauge_kn62a_dme, radio_display_place({408, 29}, time_child),
    radio_display_text(
        {.sources = {ORRIN_TOKEN_NAV1_DME_SPEED_KT, ORRIN_TOKEN_NAV1_DME_DISTANCE_NM},
         .box_width = 200,
         .box_height = 68,
         .max_chars = 6,
         .draw_text_flags = kFromTopLeft,
         .update = time_text}));
// The reading boxes are 200 wide but start at x 45, 221 and 408, so they overlap. Drawing from the
// top left keeps each text at its own start; centring would push it towards the next reading.
constinit StringElement ground_speed =
    string_element(&gauge_kn62a_dme, radio_display_place({221, 29}, speed_child),
                   radio_display_text({.sources = {ORRIN_TOKEN_NAV1_DME_SPEED_KT},
                                       .box_width = 200,
                                       .box_height = 68,
                                       .max_chars = 6,
                                       .draw_text_flags = kFromTopLeft,
                                       .update = speed_text}));
constinit StringElement distance =
    string_element(&gauge_kn62a_dme, radio_display_place({45, 29}),
                   radio_display_text({.sources = {ORRIN_TOKEN_NAV1_DME_DISTANCE_NM},
                                       .box_width = 200,
                                       .box_height = 68,
                                       .max_chars = 6,
                                       .draw_text_flags = kFromTopLeft,
                                       .update = distance_text}));

// Each list links one element to the next. To insert an element, give it a list of its own and
// change the list of the element before it.
ElementHeader* face_child[] = {&legends.header, nullptr};
ElementHeader* legends_child[] = {&power_switch.header, nullptr};
ElementHeader* power_switch_child[] = {&selector.header, nullptr};
ElementHeader* selector_child[] = {&distance_unit_label.header, nullptr};
ElementHeader* distance_unit_child[] = {&speed_unit_label.header, nullptr};
ElementHeader* speed_unit_child[] = {&time_unit_label.header, nullptr};
ElementHeader* time_unit_child[] = {&time_to_station.header, nullptr};
ElementHeader* time_child[] = {&ground_speed.header, nullptr};
ElementHeader* speed_child[] = {&distance.header, nullptr};

ElementHeader* elements[] = {&face.header, nullptr};

int32_t ORRIN_CALL flip_power_switch(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL select_nav1(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL select_nav2(const PixelPoint*, uint32_t);

// The help area over the display is closed before the controls begin, so they belong to the outer
// parent. The selector has one box per half: NAV 1 covers x 626 to 671, and NAV 2 starts at 671.
constexpr MouseArea mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_parent({0, 0, 500, 306}, help::kDme),  // the display: help only
    mouse_end_parent(),
    mouse_child_handler({626, 150, 89, 37}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, flip_power_switch),
    mouse_child_handler({626, 60, 45, 36}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, select_nav1),
    mouse_child_handler({671, 59, 45, 36}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, select_nav2),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- readings ----

bool display_powered() {
    // Both the panel's switch and the avionics bus are needed, and a voltage exactly at the
    // threshold counts as unpowered. Readings, unit labels and legends all depend on this test;
    // the images of the switch and the selector do not.
    return dme_power != kPowerOff && avionics_bus_volts() > kBusPoweredAboveVolts;
}

// Raw simulator values; the callbacks treat a negative one as no reading.
struct DmeReading {
    double distance_nm;
    double speed_kt;
};

DmeReading selected_reading() {
    // The receiver is chosen once for both values, so a distance is never paired with the other
    // receiver's speed.
    const bool nav1 = dme_source == kSourceNav1;
    return {
        .distance_nm =
            read_token(nav1 ? ORRIN_TOKEN_NAV1_DME_DISTANCE_NM : ORRIN_TOKEN_NAV2_DME_DISTANCE_NM)
                .var_value.as_float64,
        .speed_kt = read_token(nav1 ? ORRIN_TOKEN_NAV1_DME_SPEED_KT : ORRIN_TOKEN_NAV2_DME_SPEED_KT)
                        .var_value.as_float64};
}

// ---- callbacks ----

double ORRIN_CALL distance_text(ElementHeader* element) {
    const double distance_nm = selected_reading().distance_nm;
    // Power is tested first, so a dark display is blank and dashes appear only on a lit one. Zero
    // is a valid distance. The format keeps one decimal and pads to four characters: 7.34 gives "
    // 7.3" and 123.46 gives "123.5".
    if (!display_powered())
        write_text(element, "");
    else if (distance_nm < 0.0 || distance_nm >= kDistanceLimitNm)
        write_text(element, "----");
    else
        write_format(element, "%4.1f", distance_nm);
    return 0.0;
}

double ORRIN_CALL speed_text(ElementHeader* element) {
    const double speed_kt = selected_reading().speed_kt;
    // A speed of 0 is shown as "000", although time_text gives dashes for it. Leading zeros keep
    // three digits, so 87 becomes "087".
    if (!display_powered())
        write_text(element, "");
    else if (speed_kt < 0.0 || speed_kt >= kSpeedLimitKt)
        write_text(element, "---");
    else
        write_format(element, "%03d", round_to_multiple(speed_kt, 1));
    return 0.0;
}

double ORRIN_CALL time_text(ElementHeader* element) {
    const DmeReading reading = selected_reading();
    if (!display_powered()) {
        write_text(element, "");
        return 0.0;
    }
    // Rejecting a speed of 0 here also protects the division below. A distance of 0 passes and
    // gives "00".
    if (reading.speed_kt <= 0.0 || reading.distance_nm < 0.0) {
        write_text(element, "--");
        return 0.0;
    }
    // Nautical miles divided by knots are hours, hence the factor 60: 10 nm at 120 kt is 5
    // minutes, shown as "05". At the same speed 198 nm gives 99 and is shown, while 200 nm gives
    // 100 and turns to dashes.
    const double time_min = reading.distance_nm / reading.speed_kt * 60.0;
    if (time_min > kLongestTimeMin || time_min < 0.0)
        write_text(element, "--");
    else
        write_format(element, "%02d", round_to_multiple(time_min, 1));
    return 0.0;
}

double ORRIN_CALL distance_unit(ElementHeader* element) {
    // The units depend on power alone, so they stay lit beside a reading that shows dashes.
    write_text(element, display_powered() ? "NM" : "");
    return 0.0;
}

double ORRIN_CALL speed_unit(ElementHeader* element) {
    write_text(element, display_powered() ? "KT" : "");
    return 0.0;
}

double ORRIN_CALL time_unit(ElementHeader* element) {
    write_text(element, display_powered() ? "MIN" : "");
    return 0.0;
}

double ORRIN_CALL legends_shown(ElementHeader* element) {
    set_hidden(element, !display_powered());
    return 0.0;
}

double ORRIN_CALL power_switch_image(ElementHeader*) {
    // Uses the switch position, not display_powered, so the lever still shows ON when the avionics
    // bus is down.
    return dme_power == kPowerOn ? kSwitchOnImage : kSwitchOffImage;
}

double ORRIN_CALL selector_image(ElementHeader*) {
    return dme_source == kSourceNav1 ? kSelectorNav1Image : kSelectorNav2Image;
}

// ---- handlers ----

int32_t ORRIN_CALL flip_power_switch(const PixelPoint*, uint32_t) {
    // Works without bus power too; the display then lights once the bus is back, provided the
    // switch is on.
    dme_power = dme_power == kPowerOff ? kPowerOn : kPowerOff;
    return kClickTaken;
}

int32_t ORRIN_CALL select_nav1(const PixelPoint*, uint32_t) {
    // Sets the receiver instead of toggling it, so a click on the half already selected changes
    // nothing. Power is not tested: a choice made while the display is dark applies when it
    // lights.
    dme_source = kSourceNav1;
    return kClickTaken;
}

int32_t ORRIN_CALL select_nav2(const PixelPoint*, uint32_t) {
    dme_source = kSourceNav2;
    return kClickTaken;
}

}  // namespace

// The elements hold this header's address and the header leads back to them; constinit requires
// that whole cycle to be set up at compile time.
constinit GAUGEHDR gauge_kn62a_dme = gauge_header("KN62A DME", 300, elements, mouse);

}  // namespace orrin
