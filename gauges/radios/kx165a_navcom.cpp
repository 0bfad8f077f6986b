// kx165a_navcom.cpp - "KX165A Navcom1" and "KX165A Navcom2": the two
// Bendix/King KX165A nav/com radios, a COM half on the left and a NAV half on
// the right of one face.
//
// The frequencies live in the simulator: the radios read them as BCD tokens
// and change them only through the simulator's radio key events. Each unit
// keeps a power knob (published as a named variable for its course
// indicator), a NAV display mode and the state of the NAV ident knob. Both
// gauges are built from one set of tables, parameterised by the unit's row of
// kUnits; the state is one record per unit, shared by every instance of
// that unit's gauge.
#include <cstddef>

#include "bitmap_list.h"
#include "element_text.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "kx165a_display.h"
#include "radio_display.h"
#include "radio_stack_toggle.h"
#include "shared_services.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"
#include "text_format.h"

namespace orrin {
namespace {

using kx165a::NavDisplayMode;

enum UnitIndex : std::size_t { kUnit1 = 0, kUnit2 = 1 };
constexpr std::size_t kUnitCount = 2;

// The four click areas of the NAV frequency knob.
enum NavKnob : std::size_t {
    kNavWholeMhzDown,
    kNavWholeMhzUp,
    kNavFractionDown,
    kNavFractionUp,
};
constexpr std::size_t kNavKnobAreas = 4;

// What a unit keeps itself; it lives as long as the module is loaded.
struct NavcomState {
    int32_t power_on = 1;                       // the power knob; published by name
    int32_t nav_mode = kx165a::kFrequencyMode;  // a NavDisplayMode
    int32_t ident_on = 0;                       // NAV volume knob pulled: station ident audio
    int32_t registered = 0;                     // the power flag has been published
};

NavcomState navcom_state[kUnitCount];

// What tells the two units apart.
struct NavcomUnit {
    GAUGEHDR* gauge;
    NavcomState* state;
    const char* power_flag_name;
    const char* com_tooltip;
    const char* nav_tooltip;

    // tokens
    uint32_t com_active_token;       // BCD
    uint32_t com_standby_token;      // BCD
    uint32_t nav_active_token;       // BCD
    uint32_t nav_standby_token;      // BCD
    uint32_t station_bearing_token;  // degrees
    uint32_t to_from_token;          // 32-bit integer, kNoSignal without a usable signal
    uint32_t course_deviation_token;

    // key events
    uint32_t com_flip_flop_event;
    uint32_t com_whole_down_event;
    uint32_t com_whole_up_event;
    uint32_t com_fraction_down_event;
    uint32_t com_fraction_up_event;
    uint32_t nav_flip_flop_event;
    uint32_t nav_knob_events[kNavKnobAreas];  // by NavKnob
    uint32_t ident_event;
};

constexpr NavcomUnit kUnits[kUnitCount] = {
    {
        .gauge = &gauge_kx165a_navcom1,
        .state = &navcom_state[kUnit1],
        .power_flag_name = named::kNavcom1On,
        .com_tooltip = "Bendix/King KX165A Com 1",
        .nav_tooltip = "Bendix/King KX165A Nav 1",
        .com_active_token = ORRIN_TOKEN_COM1_ACTIVE_BCD,
        .com_standby_token = ORRIN_TOKEN_COM1_STANDBY_BCD,
        .nav_active_token = ORRIN_TOKEN_NAV1_ACTIVE_BCD,
        .nav_standby_token = ORRIN_TOKEN_NAV1_STANDBY_BCD,
        .station_bearing_token = ORRIN_TOKEN_NAV1_STATION_BEARING_DEG,
        .to_from_token = ORRIN_TOKEN_NAV1_TO_FROM,
        .course_deviation_token = ORRIN_TOKEN_NAV1_COURSE_DEVIATION,
        .com_flip_flop_event = ORRIN_EVENT_COM1_SWAP,
        .com_whole_down_event = ORRIN_EVENT_COM1_MHZ_DOWN,
        .com_whole_up_event = ORRIN_EVENT_COM1_MHZ_UP,
        .com_fraction_down_event = ORRIN_EVENT_COM1_CHANNEL_DOWN,
        .com_fraction_up_event = ORRIN_EVENT_COM1_CHANNEL_UP,
        .nav_flip_flop_event = ORRIN_EVENT_NAV1_SWAP,
        .nav_knob_events = {ORRIN_EVENT_NAV1_MHZ_DOWN, ORRIN_EVENT_NAV1_MHZ_UP,
                            ORRIN_EVENT_NAV1_CHANNEL_DOWN, ORRIN_EVENT_NAV1_CHANNEL_UP},
        .ident_event = ORRIN_EVENT_TOGGLE_NAV1_AUDIO,
    },
    {
        .gauge = &gauge_kx165a_navcom2,
        .state = &navcom_state[kUnit2],
        .power_flag_name = named::kNavcom2On,
        .com_tooltip = "Bendix/King KX165A Com 2",
        .nav_tooltip = "Bendix/King KX165A Nav 2",
        .com_active_token = ORRIN_TOKEN_COM2_ACTIVE_BCD,
        .com_standby_token = ORRIN_TOKEN_COM2_STANDBY_BCD,
        .nav_active_token = ORRIN_TOKEN_NAV2_ACTIVE_BCD,
        .nav_standby_token = ORRIN_TOKEN_NAV2_STANDBY_BCD,
        .station_bearing_token = ORRIN_TOKEN_NAV2_STATION_BEARING_DEG,
        .to_from_token = ORRIN_TOKEN_NAV2_TO_FROM,
        .course_deviation_token = ORRIN_TOKEN_NAV2_COURSE_DEVIATION,
        .com_flip_flop_event = ORRIN_EVENT_COM2_SWAP,
        .com_whole_down_event = ORRIN_EVENT_COM2_MHZ_DOWN,
        .com_whole_up_event = ORRIN_EVENT_COM2_MHZ_UP,
        .com_fraction_down_event = ORRIN_EVENT_COM2_CHANNEL_DOWN,
        .com_fraction_up_event = ORRIN_EVENT_COM2_CHANNEL_UP,
        .nav_flip_flop_event = ORRIN_EVENT_NAV2_SWAP,
        .nav_knob_events = {ORRIN_EVENT_NAV2_MHZ_DOWN, ORRIN_EVENT_NAV2_MHZ_UP,
                            ORRIN_EVENT_NAV2_CHANNEL_DOWN, ORRIN_EVENT_NAV2_CHANNEL_UP},
        .ident_event = ORRIN_EVENT_TOGGLE_NAV2_AUDIO,
    },
};

constexpr uint32_t kKnobIcons = 2;
constexpr double kKnobIconOn = 0;
constexpr double kKnobIconOff = 1;     // power knob turned to off
constexpr double kKnobIconPulled = 1;  // volume knob pulled for the ident
constexpr double kKnobIconPushed = 0;

constexpr uint32_t kLineChars = 13;  // two frequencies and a space
constexpr uint32_t kAnnunciatorChars = 2;
constexpr uint32_t kDeviationBarChars = 15;

template <UnitIndex U>
double ORRIN_CALL backlight(ElementHeader* element);
template <UnitIndex U>
double ORRIN_CALL power_knob_icon(ElementHeader* element);
template <UnitIndex U>
double ORRIN_CALL ident_knob_icon(ElementHeader* element);
template <UnitIndex U>
double ORRIN_CALL com_line(ElementHeader* element);
template <UnitIndex U>
double ORRIN_CALL nav_line(ElementHeader* element);
template <UnitIndex U>
double ORRIN_CALL annunciator(ElementHeader* element);
template <UnitIndex U>
double ORRIN_CALL deviation_bar(ElementHeader* element);

template <UnitIndex U, NavKnob Knob>
int32_t ORRIN_CALL turn_nav_knob(const PixelPoint*, uint32_t);
template <UnitIndex U>
int32_t ORRIN_CALL press_mode_button(const PixelPoint*, uint32_t);
template <UnitIndex U>
int32_t ORRIN_CALL pull_ident_knob(const PixelPoint*, uint32_t);
template <UnitIndex U>
int32_t ORRIN_CALL turn_power_knob(const PixelPoint*, uint32_t);

// ---- element tree -----------------------------------------------------------

// One radio's elements in drawing order, face first; each is the only child
// of the one before it. The elements are declared here and defined below, so
// that each can name the list of its child ahead of the child.
template <UnitIndex U>
struct NavcomTree {
    static StaticElement face;
    static IconElement backlight_icon;  // lit labels and transfer buttons
    static IconElement power_knob;
    static IconElement ident_knob;
    static StringElement com_text;
    static StringElement nav_text;
    static StringElement to_from_text;  // "TO", "FR", "BC"
    static StringElement deviation_text;

    static inline ElementHeader* face_child[2] = {&backlight_icon.header, nullptr};
    static inline ElementHeader* backlight_child[2] = {&power_knob.header, nullptr};
    static inline ElementHeader* power_knob_child[2] = {&ident_knob.header, nullptr};
    static inline ElementHeader* ident_knob_child[2] = {&com_text.header, nullptr};
    static inline ElementHeader* com_child[2] = {&nav_text.header, nullptr};
    static inline ElementHeader* nav_child[2] = {&to_from_text.header, nullptr};
    static inline ElementHeader* to_from_child[2] = {&deviation_text.header, nullptr};
    static inline ElementHeader* list[2] = {&face.header, nullptr};
};

template <UnitIndex U>
constinit StaticElement NavcomTree<U>::face = static_element(
    kUnits[U].gauge, {.bitmap = kNavcomFace.number,
                      .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                      .children = face_child});

template <UnitIndex U>
constinit IconElement NavcomTree<U>::backlight_icon =
    radio_backlight(kUnits[U].gauge, kNavcomBacklight.number, backlight<U>, backlight_child);

template <UnitIndex U>
constinit IconElement NavcomTree<U>::power_knob = icon_element(
    kUnits[U].gauge,
    {.bitmap = kNavcomKnobPushedIn.number,
     .position = {83, 235},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE,
     .children = power_knob_child},
    {.icon_count = kKnobIcons, .update = power_knob_icon<U>});

template <UnitIndex U>
constinit IconElement NavcomTree<U>::ident_knob = icon_element(
    kUnits[U].gauge,
    {.bitmap = kNavcomKnobPushedIn.number,
     .position = {596, 235},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE,
     .children = ident_knob_child},
    {.source = ORRIN_TOKEN_NAV_VOLUME, .icon_count = kKnobIcons, .update = ident_knob_icon<U>});

template <UnitIndex U>
constinit StringElement NavcomTree<U>::com_text = string_element(
    kUnits[U].gauge, radio_display_place({20, 42}, com_child),
    radio_display_text({.sources = {kUnits[U].com_active_token, kUnits[U].com_standby_token},
                        .box_width = 458,
                        .box_height = 62,
                        .max_chars = kLineChars,
                        .update = com_line<U>}));

template <UnitIndex U>
constinit StringElement NavcomTree<U>::nav_text = string_element(
    kUnits[U].gauge, radio_display_place({510, 42}, nav_child),
    radio_display_text({.sources = {kUnits[U].nav_active_token, kUnits[U].nav_standby_token,
                                    kUnits[U].station_bearing_token},
                        .box_width = 458,
                        .box_height = 62,
                        .max_chars = kLineChars,
                        .update = nav_line<U>}));

template <UnitIndex U>
constinit StringElement NavcomTree<U>::to_from_text =
    string_element(kUnits[U].gauge, radio_display_place({860, 54}, to_from_child),
                   radio_display_text({.sources = {kUnits[U].to_from_token},
                                       .box_width = 45,
                                       .box_height = 27,
                                       .max_chars = kAnnunciatorChars,
                                       .update = annunciator<U>}));

template <UnitIndex U>
constinit StringElement NavcomTree<U>::deviation_text = string_element(
    kUnits[U].gauge, radio_display_place({490, 95}),
    radio_display_text({.sources = {kUnits[U].nav_active_token, kUnits[U].nav_standby_token,
                                    kUnits[U].station_bearing_token},
                        .box_width = 458,
                        .box_height = 62,
                        .max_chars = kDeviationBarChars,
                        .update = deviation_bar<U>}));

// ---- mouse list -------------------------------------------------------------

// The NAV tool tip follows the end of the NAV half, so it names the whole
// face (the COM half keeps its own). The next end of parent closes the
// outermost parent before the NAV knob areas; the host reads the children
// after it all the same and ignores the last end of parent, which has no
// parent left to close.
template <UnitIndex U>
constexpr MouseArea navcom_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_parent({0, 0, 500, 322}),  // COM half
    mouse_tooltip(kUnits[U].com_tooltip),
    mouse_end_parent(),
    mouse_parent({192, 198, 68, 45}, help::kNavcomTransferButton),  // COM transfer button
    mouse_end_parent(),
    mouse_child_event({192, 198, 68, 45}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT,
                      kUnits[U].com_flip_flop_event),
    mouse_child_event({306, 236, 82, 82}, ORRIN_CURSOR_DOWN, kHeldLeft,
                      kUnits[U].com_whole_down_event),
    mouse_child_event({306, 153, 82, 82}, ORRIN_CURSOR_UP, kHeldLeft, kUnits[U].com_whole_up_event),
    mouse_child_event({387, 236, 82, 82}, ORRIN_CURSOR_DOWN, kHeldLeft,
                      kUnits[U].com_fraction_down_event),
    mouse_child_event({387, 153, 82, 82}, ORRIN_CURSOR_UP, kHeldLeft,
                      kUnits[U].com_fraction_up_event),
    mouse_parent({500, 0, 500, 322}),  // NAV half
    mouse_end_parent(),
    mouse_tooltip(kUnits[U].nav_tooltip),
    mouse_end_parent(),
    mouse_parent({704, 196, 66, 40}, help::kNavcomTransferButton),  // NAV transfer button
    mouse_end_parent(),
    mouse_child_handler({803, 237, 95, 84}, ORRIN_CURSOR_DOWN, kHeldLeft,
                        turn_nav_knob<U, kNavWholeMhzDown>),
    mouse_child_handler({803, 153, 95, 84}, ORRIN_CURSOR_UP, kHeldLeft,
                        turn_nav_knob<U, kNavWholeMhzUp>),
    mouse_child_handler({898, 237, 91, 83}, ORRIN_CURSOR_DOWN, kHeldLeft,
                        turn_nav_knob<U, kNavFractionDown>),
    mouse_child_handler({898, 153, 95, 84}, ORRIN_CURSOR_UP, kHeldLeft,
                        turn_nav_knob<U, kNavFractionUp>),
    mouse_child_handler({706, 256, 64, 51}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT,
                        press_mode_button<U>),
    mouse_child_event({700, 193, 74, 48}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT,
                      kUnits[U].nav_flip_flop_event),
    mouse_child_handler({578, 214, 74, 79}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT,
                        pull_ident_knob<U>),
    mouse_child_handler({57, 205, 82, 86}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, turn_power_knob<U>),
    mouse_child_handler({0, 0, 1000, 150}, ORRIN_CURSOR_DISPLAY, ORRIN_MOUSE_LEFT,
                        radio_stack_toggle),  // the displays
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks ----------------------------------------------------------------

// The knob is on and the avionics bus carries 6 volts or more.
bool powered(const NavcomState& state) {
    return state.power_on != 0 && avionics_bus_volts() > kBusPoweredAboveVolts;
}

NavDisplayMode nav_mode(const NavcomState& state) {
    return static_cast<NavDisplayMode>(state.nav_mode);
}

uint32_t read_bcd(uint32_t token_id) { return read_token(token_id).var_value.as_uint32; }

int32_t nav_active_khz(const NavcomUnit& unit) {
    return kx165a::frequency_khz(read_bcd(unit.nav_active_token));
}

int32_t read_to_from(const NavcomUnit& unit) {
    return read_token(unit.to_from_token).var_value.as_int32;
}

// A display line of a unit that is off shows nothing: true when it was
// blanked so.
bool blanked_when_off(const NavcomUnit& unit, ElementHeader* element) {
    if (powered(*unit.state)) return false;
    write_text(element, "");
    return true;
}

// Two frequencies, or a frequency and the bearing field, one space apart.
void write_pair(ElementHeader* element, uint32_t first_bcd, const char* second) {
    char first[kx165a::kFrequencyTextSize];
    kx165a::write_frequency_text(first_bcd, first);
    write_format(element, "%s %s", first, second);
}

// Publishes the power flag on the first update, then lights the labels
// while the unit is powered.
template <UnitIndex U>
double ORRIN_CALL backlight(ElementHeader* element) {
    NavcomState& state = *kUnits[U].state;
    if (state.registered == 0) {
        register_var_by_name(&state.power_on, ORRIN_NAMED_TYPE_FLAG, kUnits[U].power_flag_name);
        state.registered = 1;
    }
    set_hidden(element, !powered(state));
    return 0;
}

template <UnitIndex U>
double ORRIN_CALL power_knob_icon(ElementHeader*) {
    return kUnits[U].state->power_on == 1 ? kKnobIconOn : kKnobIconOff;
}

template <UnitIndex U>
double ORRIN_CALL ident_knob_icon(ElementHeader*) {
    return kUnits[U].state->ident_on != 0 ? kKnobIconPulled : kKnobIconPushed;
}

template <UnitIndex U>
double ORRIN_CALL com_line(ElementHeader* element) {
    const NavcomUnit& unit = kUnits[U];
    if (blanked_when_off(unit, element)) return 0;
    char standby[kx165a::kFrequencyTextSize];
    kx165a::write_frequency_text(read_bcd(unit.com_standby_token), standby);
    write_pair(element, read_bcd(unit.com_active_token), standby);
    return 0;
}

// The active frequency, then the standby frequency, the bearing to the
// station or the radial from it, as the display mode says.
template <UnitIndex U>
double ORRIN_CALL nav_line(ElementHeader* element) {
    const NavcomUnit& unit = kUnits[U];
    if (blanked_when_off(unit, element)) return 0;
    const NavDisplayMode mode = nav_mode(*unit.state);
    char second[kx165a::kFrequencyTextSize];  // also holds any bearing text
    if (mode == kx165a::kFrequencyMode) {
        kx165a::write_frequency_text(read_bcd(unit.nav_standby_token), second);
    } else {
        const double bearing_deg =
            read_token(ORRIN_TOKEN_STATION_BEARING_ADDEND_DEG).var_value.as_float64 +
            read_token(unit.station_bearing_token).var_value.as_float64;
        kx165a::write_bearing_text(second, sizeof second, mode, nav_active_khz(unit),
                                   read_to_from(unit), bearing_deg);
    }
    write_pair(element, read_bcd(unit.nav_active_token), second);
    return 0;
}

template <UnitIndex U>
double ORRIN_CALL annunciator(ElementHeader* element) {
    const NavcomUnit& unit = kUnits[U];
    if (blanked_when_off(unit, element)) return 0;
    write_text(element, kx165a::annunciation(nav_mode(*unit.state), nav_active_khz(unit)));
    return 0;
}

template <UnitIndex U>
double ORRIN_CALL deviation_bar(ElementHeader* element) {
    const NavcomUnit& unit = kUnits[U];
    if (blanked_when_off(unit, element)) return 0;
    StringElement& text = element_as<StringElement>(element);
    kx165a::write_deviation_bar(text.text, text.max_chars + 1u, nav_mode(*unit.state),
                                nav_active_khz(unit), read_to_from(unit),
                                read_token(unit.course_deviation_token).var_value.as_float64);
    return 0;
}

// ---- mouse handlers -------------------------------------------------------------

// In frequency mode the knob tunes the standby frequency. In the bearing and
// radial modes the standby frequency is not on the display, so the knob
// tunes the active one: swap, tune, swap back.
template <UnitIndex U, NavKnob Knob>
int32_t ORRIN_CALL turn_nav_knob(const PixelPoint*, uint32_t) {
    const NavcomUnit& unit = kUnits[U];
    if (!powered(*unit.state)) return kClickTaken;
    if (nav_mode(*unit.state) == kx165a::kFrequencyMode) {
        trigger_key_event(unit.nav_knob_events[Knob]);
    } else {
        trigger_key_event(unit.nav_flip_flop_event);
        trigger_key_event(unit.nav_knob_events[Knob]);
        trigger_key_event(unit.nav_flip_flop_event);
    }
    return kClickTaken;
}

// Frequency, bearing, radial, frequency, ...
template <UnitIndex U>
int32_t ORRIN_CALL press_mode_button(const PixelPoint*, uint32_t) {
    NavcomState& state = *kUnits[U].state;
    if (powered(state)) state.nav_mode = (state.nav_mode + 1) % kx165a::kNavDisplayModeCount;
    return kClickTaken;
}

template <UnitIndex U>
int32_t ORRIN_CALL pull_ident_knob(const PixelPoint*, uint32_t) {
    NavcomState& state = *kUnits[U].state;
    if (!powered(state)) return kClickTaken;
    state.ident_on = state.ident_on == 0 ? 1 : 0;
    trigger_key_event(kUnits[U].ident_event);
    return kClickTaken;
}

// Works without power: it is what switches the unit on.
template <UnitIndex U>
int32_t ORRIN_CALL turn_power_knob(const PixelPoint*, uint32_t) {
    NavcomState& state = *kUnits[U].state;
    state.power_on = state.power_on == 0 ? 1 : 0;
    return kClickTaken;
}

}  // namespace

constinit GAUGEHDR gauge_kx165a_navcom1 =
    gauge_header("KX165A Navcom1", 300, NavcomTree<kUnit1>::list, navcom_mouse<kUnit1>);
constinit GAUGEHDR gauge_kx165a_navcom2 =
    gauge_header("KX165A Navcom2", 300, NavcomTree<kUnit2>::list, navcom_mouse<kUnit2>);

}  // namespace orrin
