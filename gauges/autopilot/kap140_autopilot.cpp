// kap140_autopilot.cpp - "KAP140 Autopilot": the face of a Bendix/King KAP140
// in front of the simulator's own autopilot.
//
// The display shows the lateral mode, the armed mode, "ARM", "AP", the
// vertical mode, the selected altitude and the selected vertical speed; the
// lamp and button backlighting follow the engage state. Everything goes dark
// when the main bus drops below 6 volts, but the buttons and the knob keep
// sending their events. The gauge publishes "KAP140_VERTMODE" for other
// modules and clears another module's "ALTITUDE_ALERTER_ARMED" when the
// altitude knob turns.

#include "bitmap_list.h"
#include "calendar_clock.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "kap140_controls.h"
#include "kap140_modes.h"
#include "numeric.h"
#include "radio_display.h"
#include "radio_stack_toggle.h"
#include "shared_services.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"
#include "text_format.h"

namespace orrin {
namespace {

using namespace kap140;

// The vertical-mode word other modules read as "KAP140_VERTMODE". This module
// publishes it and never changes it.
uint32_t vertical_mode_word = 0;
bool vertical_mode_registered = false;

// Icon indexes of the lamp and the two annunciator icons.
constexpr double kIconLit = 0.0;
constexpr double kIconDark = 1.0;

// A selection that needs more than the five places of its window.
constexpr const char* kOverflowText = "-----";

double ORRIN_CALL backlighting(ElementHeader* element);
double ORRIN_CALL engage_lamp(ElementHeader* element);
double ORRIN_CALL ap_annunciator(ElementHeader* element);
double ORRIN_CALL lateral_mode_line(ElementHeader* element);
double ORRIN_CALL armed_mode_line(ElementHeader* element);
double ORRIN_CALL arm_annunciator(ElementHeader* element);
double ORRIN_CALL selected_altitude(ElementHeader* element);
double ORRIN_CALL selected_vertical_speed(ElementHeader* element);
double ORRIN_CALL vertical_mode_line(ElementHeader* element);

// ---- elements, face first ----

// The display's texts need no surface of their own, and start at the left
// of their boxes.
constexpr uint32_t kLineImageFlags =
    ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_BRIGHT;
constexpr uint32_t kLineDrawTextFlags = ORRIN_DT_VCENTER | ORRIN_DT_SINGLELINE;

// The children of each element that has any; the lamp has two: the "AP"
// icon and the chain of display lines.
extern ElementHeader* face_children[2];
extern ElementHeader* backlighting_children[2];
extern ElementHeader* lamp_children[3];
extern ElementHeader* lateral_line_children[2];
extern ElementHeader* armed_line_children[2];
extern ElementHeader* arm_children[2];
extern ElementHeader* altitude_children[2];
extern ElementHeader* vertical_speed_children[2];

// 1: the face with buttons, display window and knob
constinit StaticElement kap140_face = static_element(
    &gauge_kap140_autopilot, {.bitmap = kAutopilotFace.number,
                              .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                              .children = face_children});

// 2: button backlighting
constinit IconElement backlighting_icon =
    radio_backlight(&gauge_kap140_autopilot, kAutopilotBacklight.number, backlighting,
                    backlighting_children, ORRIN_TOKEN_AP_ENGAGED);

// 3: engage lamp, green (kAutopilotLampGreen) or dark (kAutopilotLampDark); the one element with
// two children: the "AP" icon and the chain of display lines.
constinit IconElement lamp_icon = icon_element(
    &gauge_kap140_autopilot,
    {.bitmap = kAutopilotLampGreen.number,
     .position = {50, 111},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .failures = kRadioStackFailures,
     .children = lamp_children},
    {.source = ORRIN_TOKEN_AP_ENGAGED, .icon_count = 2, .update = engage_lamp});

// 4: "AP" in a box (kAutopilotApAnnunciation), or blank (kAutopilotApBlank)
constinit IconElement ap_icon =
    icon_element(&gauge_kap140_autopilot,
                 {.bitmap = kAutopilotApAnnunciation.number,
                  .position = {263, 33},
                  .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_BRIGHT |
                                 ORRIN_IMAGE_OWN_SURFACE,
                  .failures = kRadioStackFailures},
                 {.source = ORRIN_TOKEN_AP_ENGAGED, .icon_count = 2, .update = ap_annunciator});

// 5: lateral mode
constinit StringElement lateral_mode_text_element = string_element(
    &gauge_kap140_autopilot, radio_display_place({140, 30}, lateral_line_children, kLineImageFlags),
    radio_display_text(
        {.sources = {ORRIN_TOKEN_AP_ENGAGED, ORRIN_TOKEN_AP_NAV_MODE, ORRIN_TOKEN_AP_HEADING_MODE},
         .box_width = 112,
         .box_height = 55,
         .max_chars = 3,
         .draw_text_flags = kLineDrawTextFlags,
         .update = lateral_mode_line}));

// 6: armed mode
constinit StringElement armed_mode_text_element = string_element(
    &gauge_kap140_autopilot, radio_display_place({140, 82}, armed_line_children, kLineImageFlags),
    radio_display_text(
        {.sources = {ORRIN_TOKEN_AP_ENGAGED, ORRIN_TOKEN_AP_NAV_MODE, ORRIN_TOKEN_AP_HEADING_MODE},
         .box_width = 112,
         .box_height = 55,
         .max_chars = 3,
         .draw_text_flags = kLineDrawTextFlags,
         .update = armed_mode_line}));

// 7: "ARM" written downward (kAutopilotArmAnnunciation), or blank (kAutopilotArmBlank)
constinit IconElement arm_icon =
    icon_element(&gauge_kap140_autopilot,
                 {.bitmap = kAutopilotArmAnnunciation.number,
                  .position = {248, 71},
                  .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_BRIGHT |
                                 ORRIN_IMAGE_OWN_SURFACE,
                  .failures = kRadioStackFailures,
                  .children = arm_children},
                 {.source = ORRIN_TOKEN_AP_ENGAGED, .icon_count = 2, .update = arm_annunciator});

// 8: selected altitude
constinit StringElement altitude_text = string_element(
    &gauge_kap140_autopilot,
    radio_display_place({478, 19}, altitude_children, ORRIN_IMAGE_ERASE | ORRIN_IMAGE_BRIGHT),
    radio_display_text(
        {.sources = {ORRIN_TOKEN_AP_SELECTED_ALTITUDE_FT,
                     ORRIN_TOKEN_AP_SELECTED_VERTICAL_SPEED_FPM, ORRIN_TOKEN_AP_ENGAGED},
         .box_width = 219,
         .box_height = 74,
         .max_chars = 5,
         .draw_text_flags = kLineDrawTextFlags,
         .update = selected_altitude}));

// 9: selected vertical speed
constinit StringElement vertical_speed_text =
    string_element(&gauge_kap140_autopilot,
                   radio_display_place({529, 91}, vertical_speed_children, kLineImageFlags),
                   radio_display_text({.sources = {ORRIN_TOKEN_AP_SELECTED_VERTICAL_SPEED_FPM},
                                       .box_width = 140,
                                       .box_height = 52,
                                       .max_chars = 5,
                                       .draw_text_flags = kLineDrawTextFlags,
                                       .update = selected_vertical_speed}));

// 10: vertical mode
constinit StringElement vertical_mode_text_element = string_element(
    &gauge_kap140_autopilot, radio_display_place({337, 30}, nullptr, kLineImageFlags),
    radio_display_text({.sources = {ORRIN_TOKEN_AP_ALTITUDE_HOLD},
                        .box_width = 112,
                        .box_height = 55,
                        .max_chars = 3,
                        .draw_text_flags = kLineDrawTextFlags,
                        .update = vertical_mode_line}));

ElementHeader* face_children[2] = {&backlighting_icon.header, nullptr};
ElementHeader* backlighting_children[2] = {&lamp_icon.header, nullptr};
ElementHeader* lamp_children[3] = {&ap_icon.header, &lateral_mode_text_element.header, nullptr};
ElementHeader* lateral_line_children[2] = {&armed_mode_text_element.header, nullptr};
ElementHeader* armed_line_children[2] = {&arm_icon.header, nullptr};
ElementHeader* arm_children[2] = {&altitude_text.header, nullptr};
ElementHeader* altitude_children[2] = {&vertical_speed_text.header, nullptr};
ElementHeader* vertical_speed_children[2] = {&vertical_mode_text_element.header, nullptr};

ElementHeader* kap140_autopilot_elements[] = {&kap140_face.header, nullptr};

// ---- mouse areas ----

constexpr Box kDisplayBox = {116, 19, 605, 125};
constexpr Box kApButtonBox = {9, 170, 115, 88};
constexpr Box kHdgButtonBox = {210, 170, 99, 85};
constexpr Box kNavButtonBox = {310, 170, 110, 85};
constexpr Box kAprButtonBox = {419, 170, 103, 86};
constexpr Box kRevButtonBox = {522, 170, 105, 88};
constexpr Box kAltButtonBox = {627, 170, 100, 91};

constexpr MouseArea button(Box box, MouseHandler handler) {
    return mouse_child_handler(box, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, handler);
}

// A strip of the altitude knob, repeating while held.
constexpr MouseArea knob(Box box, int32_t cursor, MouseHandler handler) {
    return mouse_child_handler(box, cursor, kHeldLeft, handler);
}

// Each button's box first carries its help id (a parent closed at once), then
// the button itself.
constexpr MouseArea kap140_autopilot_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_tooltip("Bendix/King KAP140 Autopilot"),
    mouse_child_handler(kDisplayBox, ORRIN_CURSOR_DISPLAY, ORRIN_MOUSE_LEFT, radio_stack_toggle),
    mouse_parent(kApButtonBox, help::kAutopilotApButton),
    mouse_end_parent(),  // help only
    button(kApButtonBox, ap_button),
    mouse_parent(kHdgButtonBox, help::kAutopilotHdgButton),
    mouse_end_parent(),  // help only
    button(kHdgButtonBox, hdg_button),
    mouse_parent(kNavButtonBox, help::kAutopilotNavButton),
    mouse_end_parent(),  // help only
    button(kNavButtonBox, nav_button),
    mouse_parent(kAprButtonBox, help::kAutopilotAprButton),
    mouse_end_parent(),  // help only
    button(kAprButtonBox, apr_button),
    mouse_parent(kRevButtonBox, help::kAutopilotRevButton),
    mouse_end_parent(),  // help only
    button(kRevButtonBox, rev_button),
    mouse_parent(kAltButtonBox, help::kAutopilotAltButton),
    mouse_end_parent(),  // help only
    button(kAltButtonBox, alt_button),
    button({733, 98, 87, 74}, up_button),
    button({732, 171, 86, 84}, dn_button),
    knob({828, 86, 38, 168}, ORRIN_CURSOR_DOWN, altitude_knob<-1000>),
    knob({866, 86, 44, 170}, ORRIN_CURSOR_DOWN, altitude_knob<-100>),
    knob({910, 86, 39, 169}, ORRIN_CURSOR_UP, altitude_knob<100>),
    knob({949, 86, 47, 170}, ORRIN_CURSOR_UP, altitude_knob<1000>),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks ----

// Lamp, backlighting and "AP" light while the autopilot is engaged and the
// bus is up.
bool engaged_and_lit() { return read_autopilot().engaged && displays_powered(); }

// A formatted selection longer than its window shows dashes instead.
void hold_to_window(ElementHeader* element, int formatted_length) {
    const StringElement& string = element_as<StringElement>(element);
    if (formatted_length < 0 || static_cast<uint32_t>(formatted_length) > string.max_chars)
        write_text(element, kOverflowText);
}

double ORRIN_CALL backlighting(ElementHeader* element) {
    set_hidden(element, !engaged_and_lit());
    return 0.0;
}

double ORRIN_CALL engage_lamp(ElementHeader*) {
    if (!vertical_mode_registered) {
        register_var_by_name(&vertical_mode_word, ORRIN_NAMED_TYPE_MODE_WORD,
                             named::kAutopilotVerticalMode);
        vertical_mode_registered = true;
    }
    return engaged_and_lit() ? kIconLit : kIconDark;
}

double ORRIN_CALL ap_annunciator(ElementHeader*) {
    find_altitude_alerter();
    return engaged_and_lit() ? kIconLit : kIconDark;
}

double ORRIN_CALL lateral_mode_line(ElementHeader* element) {
    write_text(element, displays_powered() ? lateral_mode_text(read_autopilot(), calendar_seconds())
                                           : kNoText);
    return 0.0;
}

double ORRIN_CALL armed_mode_line(ElementHeader* element) {
    write_text(element, displays_powered() ? armed_mode_text(read_autopilot()) : kNoText);
    return 0.0;
}

double ORRIN_CALL arm_annunciator(ElementHeader*) {
    return displays_powered() && arm_lit(mode_bits(read_autopilot())) ? kIconLit : kIconDark;
}

double ORRIN_CALL selected_altitude(ElementHeader* element) {
    if (!displays_powered()) {
        write_text(element, kNoText);
        return 0.0;
    }
    StringElement& string = element_as<StringElement>(element);
    const double altitude_ft = read_token(ORRIN_TOKEN_AP_SELECTED_ALTITUDE_FT).var_value.as_float64;
    hold_to_window(element, format_whole(string.text, string.max_chars + 1, "%5.0f", altitude_ft));
    return 0.0;
}

double ORRIN_CALL selected_vertical_speed(ElementHeader* element) {
    if (!displays_powered()) {
        write_text(element, kNoText);
        return 0.0;
    }
    StringElement& string = element_as<StringElement>(element);
    const int32_t vertical_speed_fpm = truncate_to_int32(
        read_token(ORRIN_TOKEN_AP_SELECTED_VERTICAL_SPEED_FPM).var_value.as_float64);
    hold_to_window(element,
                   format_text(string.text, string.max_chars + 1, "%5d", vertical_speed_fpm));
    return 0.0;
}

double ORRIN_CALL vertical_mode_line(ElementHeader* element) {
    write_text(element,
               displays_powered() ? vertical_mode_text(mode_bits(read_autopilot())) : kNoText);
    return 0.0;
}

}  // namespace

constinit GAUGEHDR gauge_kap140_autopilot =
    gauge_header("KAP140 Autopilot", 300, kap140_autopilot_elements, kap140_autopilot_mouse);

}  // namespace orrin
