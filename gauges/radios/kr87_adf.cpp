// kr87_adf.cpp - "KR87 ADF": the face of the Bendix/King KR87 automatic
// direction finder receiver.
//
// The active frequency lives in the simulator as BCD digits in two tokens;
// the receiver changes it only through the simulator's per-digit ADF events.
// The standby frequency and the power knob live here, shared by every
// instance of the gauge; the power flag is published by name for the
// bearing indicator. Frequencies are held in tenths of kHz (344.0 kHz is 3440).
#include "bitmap_list.h"
#include "element_text.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "radio_display.h"
#include "radio_stack_toggle.h"
#include "shared_services.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"
#include "text_format.h"

namespace orrin {
namespace {

// The receiver's own state.
int32_t receiver_on = 1;         // the power knob; published by name
int32_t standby_tenths_khz = 0;  // taken from the active frequency on the first update
bool receiver_registered = false;

constexpr uint32_t kFrequencyChars = 4;  // whole kHz
constexpr uint32_t kModeChars = 3;

double ORRIN_CALL backlight(ElementHeader* element);
double ORRIN_CALL power_knob_picture(ElementHeader* element);
double ORRIN_CALL standby_frequency(ElementHeader* element);
double ORRIN_CALL active_frequency(ElementHeader* element);
double ORRIN_CALL mode_annunciator(ElementHeader* element);

int32_t ORRIN_CALL turn_power_knob(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL outer_knob_down(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL outer_knob_up(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL inner_knob_down(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL inner_knob_up(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL transfer_frequencies(const PixelPoint*, uint32_t);

// ---- element tree -----------------------------------------------------------

// Each element's child: face, backlight, knob picture, standby, active.
extern ElementHeader* face_child[2];
extern ElementHeader* backlight_child[2];
extern ElementHeader* knob_child[2];
extern ElementHeader* standby_child[2];
extern ElementHeader* active_child[2];

constinit StaticElement face =
    static_element(&gauge_kr87_adf, {.bitmap = kAdfReceiverFace.number,
                                     .image_flags = ORRIN_IMAGE_OWN_SURFACE,
                                     .children = face_child});

// Lit button labels.
constinit IconElement lit_labels =
    radio_backlight(&gauge_kr87_adf, kAdfReceiverBacklight.number, backlight, backlight_child);

// The power knob turned to OFF, shown only while the receiver is off.
constinit IconElement power_knob = icon_element(
    &gauge_kr87_adf,
    {.bitmap = kAdfReceiverPowerKnobOff.number,
     .position = {721, 131},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE,
     .failures = kRadioStackFailures,
     .children = knob_child},
    {.source = ORRIN_TOKEN_ADF_FREQUENCY_BCD, .icon_count = 1, .update = power_knob_picture});

constinit StringElement standby_text =
    string_element(&gauge_kr87_adf, radio_display_place({434, 40}, standby_child),
                   radio_display_text({.box_width = 171,
                                       .box_height = 62,
                                       .max_chars = kFrequencyChars,
                                       .update = standby_frequency}));

constinit StringElement active_text =
    string_element(&gauge_kr87_adf, radio_display_place({160, 40}, active_child),
                   radio_display_text({.sources = {ORRIN_TOKEN_ADF_FREQUENCY_BCD,
                                                   ORRIN_TOKEN_ADF_FREQUENCY_EXTENSION,
                                                   ORRIN_TOKEN_ADF_FREQUENCY_SOURCE},
                                       .box_width = 171,
                                       .box_height = 62,
                                       .max_chars = kFrequencyChars,
                                       .update = active_frequency}));

constinit StringElement mode_text = string_element(
    &gauge_kr87_adf, radio_display_place({66, 68}),
    radio_display_text(
        {.box_width = 74, .box_height = 28, .max_chars = kModeChars, .update = mode_annunciator}));

ElementHeader* face_child[2] = {&lit_labels.header, nullptr};
ElementHeader* backlight_child[2] = {&power_knob.header, nullptr};
ElementHeader* knob_child[2] = {&standby_text.header, nullptr};
ElementHeader* standby_child[2] = {&active_text.header, nullptr};
ElementHeader* active_child[2] = {&mode_text.header, nullptr};

ElementHeader* kr87_adf_elements[] = {&face.header, nullptr};

// ---- mouse list -------------------------------------------------------------

constexpr MouseArea kr87_adf_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kAdf),
    mouse_tooltip("Bendix/King KR87 ADF"),
    mouse_child_handler({716, 121, 66, 68}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, turn_power_knob),
    mouse_child_handler({827, 135, 79, 75}, ORRIN_CURSOR_DOWN, kHeldLeft, outer_knob_down),
    mouse_child_handler({829, 56, 77, 80}, ORRIN_CURSOR_UP, kHeldLeft, outer_knob_up),
    mouse_child_handler({906, 135, 77, 73}, ORRIN_CURSOR_DOWN, kHeldLeft, inner_knob_down),
    mouse_child_handler({906, 56, 79, 80}, ORRIN_CURSOR_UP, kHeldLeft, inner_knob_up),
    mouse_child_handler({353, 145, 94, 54}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT,
                        transfer_frequencies),  // FRQ button
    mouse_child_handler({17, 26, 672, 97}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT,
                        radio_stack_toggle),  // the displays
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- frequencies ----------------------------------------------------------------

// The active frequency: five BCD digits gathered from the two tokens
// (thousands, hundreds, tens, units, tenths of kHz), read as a decimal number
// from the most significant nibble down. A nibble above 9 is no digit: the
// number ends before it (0x12a45 reads 12).
int32_t active_tenths_khz() {
    const uint32_t digits = read_token(ORRIN_TOKEN_ADF_FREQUENCY_BCD).var_value.as_uint32;
    const uint32_t extension = read_token(ORRIN_TOKEN_ADF_FREQUENCY_EXTENSION).var_value.as_uint32;
    const uint32_t bcd = ((extension & ~0xffu) << 8) | (digits << 4) | (extension & 0xffu);
    int32_t tenths_khz = 0;  // eight decimal digits at most: always within int32
    for (int shift = 28; shift >= 0; shift -= 4) {
        const uint32_t nibble = (bcd >> shift) & 0xfu;
        if (nibble > 9) break;
        tenths_khz = tenths_khz * 10 + static_cast<int32_t>(nibble);
    }
    return tenths_khz;
}

bool powered() { return receiver_on != 0 && avionics_bus_volts() > kBusPoweredAboveVolts; }

// Whole kHz, a half rounded up: 3445 shows 0345.
void write_frequency(ElementHeader* element, int32_t tenths_khz) {
    StringElement& text = element_as<StringElement>(element);
    format_whole(text.text, text.max_chars + 1u, "%04.0f", tenths_khz / 10.0);
}

// The simulator's ADF events step one digit group each: tenths, units, tens,
// and the hundreds with the thousands as one number (0 to 17).
struct DigitGroup {
    int32_t divisor;
    int32_t modulus;
    uint32_t down_event;
    uint32_t up_event;
};

constexpr DigitGroup kDigitGroups[] = {
    {.divisor = 1,
     .modulus = 10,
     .down_event = ORRIN_EVENT_ADF_TENTHS_DOWN,
     .up_event = ORRIN_EVENT_ADF_TENTHS_UP},  // tenths
    {.divisor = 10,
     .modulus = 10,
     .down_event = ORRIN_EVENT_ADF_UNITS_DOWN,
     .up_event = ORRIN_EVENT_ADF_UNITS_UP},  // units
    {.divisor = 100,
     .modulus = 10,
     .down_event = ORRIN_EVENT_ADF_TENS_DOWN,
     .up_event = ORRIN_EVENT_ADF_TENS_UP},  // tens
    {.divisor = 1000,
     .modulus = 100,
     .down_event = ORRIN_EVENT_ADF_HUNDREDS_DOWN,
     .up_event = ORRIN_EVENT_ADF_HUNDREDS_UP},  // hundreds
};

// Tunes the simulator to target, digit group by digit group.
void step_active_to(int32_t target_tenths_khz) {
    const int32_t current_tenths_khz = active_tenths_khz();
    for (const DigitGroup& group : kDigitGroups) {
        const int32_t current = current_tenths_khz / group.divisor % group.modulus;
        const int32_t target = target_tenths_khz / group.divisor % group.modulus;
        for (int32_t step = current; step > target; --step) trigger_key_event(group.down_event);
        for (int32_t step = current; step < target; ++step) trigger_key_event(group.up_event);
    }
}

// ---- callbacks ----------------------------------------------------------------

double ORRIN_CALL backlight(ElementHeader* element) {
    set_hidden(element, !powered());
    return 0;
}

// Publishes the power flag and takes the standby frequency from the active
// one on the first update.
double ORRIN_CALL power_knob_picture(ElementHeader* element) {
    if (!receiver_registered) {
        register_var_by_name(&receiver_on, ORRIN_NAMED_TYPE_FLAG, named::kAdfReceiverOnPublished);
        standby_tenths_khz = active_tenths_khz();
        receiver_registered = true;
    }
    set_hidden(element, receiver_on != 0);
    return 0;
}

double ORRIN_CALL standby_frequency(ElementHeader* element) {
    if (powered())
        write_frequency(element, standby_tenths_khz);
    else
        write_text(element, "");
    return 0;
}

double ORRIN_CALL active_frequency(ElementHeader* element) {
    if (powered())
        write_frequency(element, active_tenths_khz());
    else
        write_text(element, "");
    return 0;
}

double ORRIN_CALL mode_annunciator(ElementHeader* element) {
    write_text(element, powered() ? "ADF" : "");
    return 0;
}

// ---- mouse handlers -------------------------------------------------------------

// The outer knob moves the standby frequency by 10 kHz, the inner by 1 kHz,
// each within the receiver's band; the tenths stay as they are.
constexpr int32_t kOuterStepTenths = 100;
constexpr int32_t kInnerStepTenths = 10;
constexpr int32_t kOuterDownFromTenths = 2100;
constexpr int32_t kOuterUpToTenths = 16900;
constexpr int32_t kInnerDownFromTenths = 2010;
constexpr int32_t kInnerUpBelowTenths = 17980;

int32_t ORRIN_CALL turn_power_knob(const PixelPoint*, uint32_t) {
    receiver_on = receiver_on == 0 ? 1 : 0;
    return kClickTaken;
}

int32_t ORRIN_CALL outer_knob_down(const PixelPoint*, uint32_t) {
    if (standby_tenths_khz >= kOuterDownFromTenths) standby_tenths_khz -= kOuterStepTenths;
    return kClickTaken;
}

int32_t ORRIN_CALL outer_knob_up(const PixelPoint*, uint32_t) {
    if (standby_tenths_khz <= kOuterUpToTenths) standby_tenths_khz += kOuterStepTenths;
    return kClickTaken;
}

int32_t ORRIN_CALL inner_knob_down(const PixelPoint*, uint32_t) {
    if (standby_tenths_khz >= kInnerDownFromTenths) standby_tenths_khz -= kInnerStepTenths;
    return kClickTaken;
}

int32_t ORRIN_CALL inner_knob_up(const PixelPoint*, uint32_t) {
    if (standby_tenths_khz < kInnerUpBelowTenths) standby_tenths_khz += kInnerStepTenths;
    return kClickTaken;
}

// The standby frequency goes to the simulator and the old active one
// becomes the standby.
int32_t ORRIN_CALL transfer_frequencies(const PixelPoint*, uint32_t) {
    const int32_t old_active_tenths_khz = active_tenths_khz();
    step_active_to(standby_tenths_khz);
    standby_tenths_khz = old_active_tenths_khz;
    return kClickTaken;
}

}  // namespace

constinit GAUGEHDR gauge_kr87_adf =
    gauge_header("KR87 ADF", 300, kr87_adf_elements, kr87_adf_mouse);

}  // namespace orrin
