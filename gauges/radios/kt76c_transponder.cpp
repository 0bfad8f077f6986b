// kt76c_transponder.cpp - "KT76C Transponder": the squawk code, typed digit by
// digit and set in the simulator through its per-digit code events, the
// five-position mode knob, VFR, IDT with its reply light, and the pressure
// altitude in hundreds of feet.
//
// The code lives in the simulator (token 38, four octal digits one per
// nibble); the mode, the code being typed and the ident timer live here,
// shared by every instance of the gauge. The mode is not sent anywhere.
#include <cstdint>

#include "bitmap_list.h"
#include "calendar_clock.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "numeric.h"
#include "radio_display.h"
#include "radio_stack_toggle.h"
#include "shared_services.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"
#include "text_format.h"

namespace orrin {
namespace {

// Mode knob positions; the knob icon shows positions 1 to 4, OFF as 0.
constexpr int32_t kModeOff = 0;
constexpr int32_t kModeStandby = 1;
constexpr int32_t kModeTest = 2;
constexpr int32_t kModeOn = 3;
constexpr int32_t kModeAltitude = 4;
constexpr int32_t kModeCount = 5;

constexpr int32_t kVfrCode = 1200;
constexpr int32_t kCodeDigits = 4;

// "R" is lit while no more than this many whole seconds have passed since IDT,
// so for the 19 seconds from the press on.
constexpr int64_t kReplyLitSeconds = 18;

// The simulator's per-digit code events, ones digit first.
struct CodeDigitEvents {
    uint32_t down;
    uint32_t up;
};
constexpr CodeDigitEvents kCodeDigitEvents[kCodeDigits] = {
    {.down = ORRIN_EVENT_SQUAWK_ONES_DOWN, .up = ORRIN_EVENT_SQUAWK_ONES_UP},          // ones
    {.down = ORRIN_EVENT_SQUAWK_TENS_DOWN, .up = ORRIN_EVENT_SQUAWK_TENS_UP},          // tens
    {.down = ORRIN_EVENT_SQUAWK_HUNDREDS_DOWN, .up = ORRIN_EVENT_SQUAWK_HUNDREDS_UP},  // hundreds
    {.down = ORRIN_EVENT_SQUAWK_THOUSANDS_DOWN,
     .up = ORRIN_EVENT_SQUAWK_THOUSANDS_UP},  // thousands
};

// ---- state shared by every instance ----

int32_t mode = kModeOn;
bool show_code = true;                  // false: the code window shows entry_text
char entry_text[kCodeDigits + 1] = "";  // digits typed so far, padded with '-'
int32_t entry_position = 0;             // index of the next digit to type
bool ident_active = false;
int64_t ident_time_s = 0;  // calendar second of the last IDT press

// ---- "KT76C Transponder" ----

double ORRIN_CALL backlight_shown(ElementHeader* element);
double ORRIN_CALL mode_knob_position(ElementHeader* element);
double ORRIN_CALL code_text(ElementHeader* element);
double ORRIN_CALL flight_level_label(ElementHeader* element);
double ORRIN_CALL reply_light(ElementHeader* element);
double ORRIN_CALL altitude_label(ElementHeader* element);
double ORRIN_CALL altitude_text(ElementHeader* element);

// Each element is the only child of the element before it.
extern ElementHeader* face_child[];
extern ElementHeader* backlight_child[];
extern ElementHeader* knob_child[];
extern ElementHeader* code_child[];
extern ElementHeader* flight_level_child[];
extern ElementHeader* reply_child[];
extern ElementHeader* altitude_label_child[];

constinit StaticElement face = static_element(
    &gauge_kt76c_transponder, {.bitmap = kTransponderFace.number,
                               .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                               .children = face_child});
constinit IconElement backlight = radio_backlight(
    &gauge_kt76c_transponder, kTransponderBacklight.number, backlight_shown, backlight_child);
constinit IconElement mode_knob =
    icon_element(&gauge_kt76c_transponder,
                 {.bitmap = kTransponderKnobOff.number,
                  .position = {836, 63},
                  .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                  .children = knob_child},
                 {.icon_count = kModeCount, .update = mode_knob_position});
constinit StringElement code =
    string_element(&gauge_kt76c_transponder, radio_display_place({539, 25}, code_child),
                   radio_display_text({.sources = {ORRIN_TOKEN_SQUAWK_CODE},
                                       .box_width = 139,
                                       .box_height = 73,
                                       .max_chars = 4,
                                       .update = code_text}));
constinit StringElement flight_level = string_element(
    &gauge_kt76c_transponder, radio_display_place({184, 77}, flight_level_child),
    radio_display_text(
        {.box_width = 32, .box_height = 31, .max_chars = 2, .update = flight_level_label}));
constinit StringElement reply = string_element(
    &gauge_kt76c_transponder, radio_display_place({487, 40}, reply_child),
    radio_display_text({.box_width = 21, .box_height = 29, .max_chars = 1, .update = reply_light}));
constinit StringElement alt_label = string_element(
    &gauge_kt76c_transponder, radio_display_place({372, 40}, altitude_label_child),
    radio_display_text(
        {.box_width = 55, .box_height = 31, .max_chars = 3, .update = altitude_label}));
constinit StringElement altitude =
    string_element(&gauge_kt76c_transponder, radio_display_place({226, 27}),
                   radio_display_text({.sources = {ORRIN_TOKEN_INDICATED_ALTITUDE_FT},
                                       .box_width = 101,
                                       .box_height = 71,
                                       .max_chars = 3,
                                       .update = altitude_text}));

ElementHeader* face_child[] = {&backlight.header, nullptr};
ElementHeader* backlight_child[] = {&mode_knob.header, nullptr};
ElementHeader* knob_child[] = {&code.header, nullptr};
ElementHeader* code_child[] = {&flight_level.header, nullptr};
ElementHeader* flight_level_child[] = {&reply.header, nullptr};
ElementHeader* reply_child[] = {&alt_label.header, nullptr};
ElementHeader* altitude_label_child[] = {&altitude.header, nullptr};

ElementHeader* elements[] = {&face.header, nullptr};

int32_t ORRIN_CALL press_vfr(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL press_clear(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL press_ident(const PixelPoint*, uint32_t);
template <int32_t Digit>
int32_t ORRIN_CALL press_digit(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL knob_to_off(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL knob_to_standby(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL knob_to_test(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL knob_to_on(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL knob_to_altitude(const PixelPoint*, uint32_t);

constexpr MouseArea button(Box box, MouseHandler handler) {
    return mouse_child_handler(box, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, handler);
}

constexpr MouseArea mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kTransponder),
    mouse_tooltip("Bendix/King KT76C Transponder"),
    mouse_child_handler({128, 21, 589, 119}, ORRIN_CURSOR_DISPLAY, ORRIN_MOUSE_LEFT,
                        radio_stack_toggle),  // the display
    button({904, 176, 76, 56}, press_vfr),
    button({782, 181, 78, 50}, press_clear),
    button({10, 36, 106, 77}, press_ident),
    button({21, 181, 78, 50}, press_digit<0>),
    button({118, 181, 78, 50}, press_digit<1>),
    button({202, 181, 78, 50}, press_digit<2>),
    button({295, 181, 78, 50}, press_digit<3>),
    button({388, 181, 78, 50}, press_digit<4>),
    button({481, 181, 78, 50}, press_digit<5>),
    button({569, 181, 78, 50}, press_digit<6>),
    button({659, 181, 78, 50}, press_digit<7>),
    button({802, 135, 70, 52}, knob_to_off),
    button({776, 98, 89, 37}, knob_to_standby),
    button({801, 37, 84, 62}, knob_to_test),
    button({886, 25, 59, 84}, knob_to_on),
    button({945, 51, 51, 97}, knob_to_altitude),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- the code ----

// The display has power: the knob is not at OFF and the avionics bus is up.
bool display_powered() { return mode != kModeOff && avionics_bus_volts() > kBusPoweredAboveVolts; }

// Digit `place` (0 = ones) of a code held one octal digit per nibble.
int32_t code_digit(uint32_t code, int32_t place) {
    return static_cast<int32_t>((code >> (4 * place)) & 0xfu);
}

// Steps the simulator's code to target (four decimal digits, 1200 is code
// 1200), each digit by its own up or down event.
void set_code(int32_t target) {
    const uint32_t current = read_token(ORRIN_TOKEN_SQUAWK_CODE).var_value.as_uint32;
    int32_t target_rest = target;
    for (int32_t place = 0; place < kCodeDigits; ++place, target_rest /= 10) {
        const int32_t steps = target_rest % 10 - code_digit(current, place);
        const CodeDigitEvents& events = kCodeDigitEvents[place];
        for (int32_t i = 0; i < steps; ++i) trigger_key_event(events.up);
        for (int32_t i = 0; i < -steps; ++i) trigger_key_event(events.down);
    }
}

// Shows the simulator's code again and drops a partly typed one.
void abandon_entry() {
    show_code = true;
    entry_position = 0;
}

void type_digit(int32_t digit) {
    entry_text[entry_position] = static_cast<char>('0' + digit);
    show_code = false;
    ++entry_position;
    if (entry_position == kCodeDigits) {
        int32_t typed_code = 0;
        for (int32_t i = 0; i < kCodeDigits; ++i)
            typed_code = typed_code * 10 + (entry_text[i] - '0');
        set_code(typed_code);
        abandon_entry();
        return;
    }
    for (int32_t i = entry_position; i < kCodeDigits; ++i) entry_text[i] = '-';
    entry_text[kCodeDigits] = '\0';
}

// ---- callbacks ----

double ORRIN_CALL backlight_shown(ElementHeader* element) {
    set_hidden(element, !display_powered());
    return 0.0;
}

double ORRIN_CALL mode_knob_position(ElementHeader*) {
    return mode > kModeOff && mode < kModeCount ? mode : kModeOff;
}

double ORRIN_CALL code_text(ElementHeader* element) {
    StringElement& s = element_as<StringElement>(element);
    if (!display_powered())
        write_text(element, "");
    else if (mode == kModeTest)
        write_text(element, "8888");
    else if (!show_code)
        write_text(element, entry_text);
    else
        write_format(element, "%4x", s.sources[0].var_value.as_uint32);
    return 0.0;
}

// The two labels, by mode: OFF, SBY, TST, ON, ALT.
constexpr const char* kFlightLevelLabel[kModeCount] = {"", "", "88", "", "FL"};
constexpr const char* kAltitudeLabel[kModeCount] = {"", "", "888", "", "ALT"};

double ORRIN_CALL flight_level_label(ElementHeader* element) {
    write_text(element, display_powered() ? kFlightLevelLabel[mode] : "");
    return 0.0;
}

double ORRIN_CALL altitude_label(ElementHeader* element) {
    write_text(element, display_powered() ? kAltitudeLabel[mode] : "");
    return 0.0;
}

// Through the 18th second after IDT; a press in the clock's last seconds
// stays lit to the clock's end.
bool reply_running(int64_t now_s) {
    if (ident_time_s > INT64_MAX - kReplyLitSeconds) return true;
    return now_s <= ident_time_s + kReplyLitSeconds;
}

// "R" while an ident reply is running; a run that has timed out is ended here.
const char* reply_rule() {
    if (!ident_active) return "";
    if (reply_running(calendar_seconds())) return "R";
    ident_active = false;
    ident_time_s = 0;
    return "";
}

double ORRIN_CALL reply_light(ElementHeader* element) {
    const char* text = "";
    if (display_powered() && mode == kModeTest)
        text = "8";
    else if (display_powered() && (mode == kModeOn || mode == kModeAltitude))
        text = reply_rule();
    write_text(element, text);
    return 0.0;
}

// Altitude in hundreds of feet, truncated toward zero and then rounded up
// when more than 50 ft remain (3450 ft is 34, 3451 ft is 35, -160 ft is -1).
int32_t altitude_hundreds(double altitude_ft) {
    int32_t hundreds = truncate_to_int32(altitude_ft / 100.0);
    if (altitude_ft - 100.0 * hundreds > 50.0 && hundreds < INT32_MAX) ++hundreds;
    return hundreds;
}

// What three characters can show: 000 to 999 and -01 to -99.
constexpr int32_t kHighestHundreds = 999;
constexpr int32_t kLowestHundreds = -99;

double ORRIN_CALL altitude_text(ElementHeader* element) {
    StringElement& s = element_as<StringElement>(element);
    if (!display_powered() || (mode != kModeTest && mode != kModeAltitude)) {
        write_text(element, "");
        return 0.0;
    }
    if (mode == kModeTest) {
        write_text(element, "888");
        return 0.0;
    }
    const int32_t hundreds = altitude_hundreds(s.sources[0].var_value.as_float64);
    if (hundreds > kHighestHundreds || hundreds < kLowestHundreds)
        write_text(element, "---");  // more than the window's three characters
    else
        write_format(element, "%03d", hundreds);
    return 0.0;
}

// ---- buttons ----

int32_t ORRIN_CALL press_vfr(const PixelPoint*, uint32_t) {
    if (mode != kModeOff) {
        set_code(kVfrCode);
        abandon_entry();
    }
    return kClickTaken;
}

int32_t ORRIN_CALL press_clear(const PixelPoint*, uint32_t) {
    if (display_powered()) {
        entry_text[0] = '\0';
        abandon_entry();
    }
    return kClickTaken;
}

int32_t ORRIN_CALL press_ident(const PixelPoint*, uint32_t) {
    if (mode != kModeOff) {
        ident_active = true;
        ident_time_s = calendar_seconds();
        abandon_entry();
    }
    return kClickTaken;
}

template <int32_t Digit>
int32_t ORRIN_CALL press_digit(const PixelPoint*, uint32_t) {
    if (display_powered()) type_digit(Digit);
    return kClickTaken;
}

// ---- mode knob: each area turns the knob to its position, powered or not ----

int32_t ORRIN_CALL knob_to_off(const PixelPoint*, uint32_t) {
    set_code(kVfrCode);
    mode = kModeOff;
    ident_time_s = 0;
    abandon_entry();
    return kClickTaken;
}

int32_t ORRIN_CALL knob_to_standby(const PixelPoint*, uint32_t) {
    mode = kModeStandby;
    ident_time_s = 0;
    return kClickTaken;
}

int32_t ORRIN_CALL knob_to_test(const PixelPoint*, uint32_t) {
    abandon_entry();
    ident_time_s = 0;
    mode = kModeTest;
    return kClickTaken;
}

// From ALT the code is kept; from any other position it is reset to 1200.
int32_t ORRIN_CALL knob_to_on(const PixelPoint*, uint32_t) {
    if (mode != kModeOn && mode != kModeAltitude) {
        set_code(kVfrCode);
        ident_time_s = 0;
        abandon_entry();
    }
    mode = kModeOn;
    return kClickTaken;
}

int32_t ORRIN_CALL knob_to_altitude(const PixelPoint*, uint32_t) {
    abandon_entry();
    mode = kModeAltitude;
    return kClickTaken;
}

}  // namespace

constinit GAUGEHDR gauge_kt76c_transponder =
    gauge_header("KT76C Transponder", 300, elements, mouse);

}  // namespace orrin
