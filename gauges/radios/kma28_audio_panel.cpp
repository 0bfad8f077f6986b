// kma28_audio_panel.cpp - "KMA28 Audio Panel": audio selector buttons with
// their lamps, the three marker beacon lamps with a five-second lamp test,
// the panel's own power (volume) knob and the transmit selector knob.
//
// The audio selection lives in the simulator: each button sends its key
// event and each lamp shows its selection token. The power knob and the
// lamp test live here, shared by every instance. The panel has no bus test.
#include <cstdint>

#include "audio_buttons.h"
#include "bitmap_list.h"
#include "calendar_clock.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "radio_display.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

constexpr int32_t kPowerOff = 0;
constexpr int32_t kPowerOn = 1;

// The lamp test lights all three marker lamps up to this many whole seconds
// after the second it was started in.
constexpr int64_t kLampTestSeconds = 5;

// Icon images.
constexpr int32_t kMarkerLampsDarkImage = 0;
constexpr int32_t kMarkerLampsAllLitImage = 4;
constexpr int32_t kTestSwitchBlankImage = 0;  // lever held down while the test runs
constexpr int32_t kTestSwitchUpImage = 1;
constexpr int32_t kKnobPushedInImage = 0;
constexpr int32_t kKnobBlankImage = 1;  // the face's own knob shows
constexpr int32_t kSelectorCom1Image = 0;
constexpr int32_t kSelectorOtherImage = 1;

// ---- state shared by every instance ----

int32_t kma28_power = kPowerOn;
int32_t kma28_marker_test = 0;          // non-zero while a lamp test runs
int64_t kma28_marker_test_start_s = 0;  // calendar second the test was started in

// ---- "KMA28 Audio Panel" ----

double ORRIN_CALL legends_shown(ElementHeader* element);
double ORRIN_CALL test_switch_image(ElementHeader* element);
double ORRIN_CALL knob_image(ElementHeader* element);
double ORRIN_CALL lamp_image(ElementHeader* element);
double ORRIN_CALL marker_lamps_image(ElementHeader* element);
double ORRIN_CALL selector_knob_image(ElementHeader* element);

// Each element is the only child of the element before it.
extern ElementHeader* face_child[];
extern ElementHeader* legends_child[];
extern ElementHeader* test_switch_child[];
extern ElementHeader* knob_child[];
extern ElementHeader* dme_lamp_child[];
extern ElementHeader* adf_lamp_child[];
extern ElementHeader* marker_lamp_child[];
extern ElementHeader* nav2_lamp_child[];
extern ElementHeader* nav1_lamp_child[];
extern ElementHeader* com2_lamp_child[];
extern ElementHeader* com1_lamp_child[];
extern ElementHeader* marker_lamps_child[];

constexpr IconElement button_lamp(Point position, const audio::AudioButton& button,
                                  ElementHeader** children) {
    return audio::button_lamp(&gauge_kma28_audio_panel, kKma28LampLit.number, position, button,
                              lamp_image, children);
}

constinit StaticElement face = static_element(
    &gauge_kma28_audio_panel, {.bitmap = kKma28Face.number,
                               .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                               .children = face_child});
constinit IconElement legends =
    radio_backlight(&gauge_kma28_audio_panel, kKma28Backlight.number, legends_shown, legends_child);
constinit IconElement test_switch = icon_element(  // marker lamp test
    &gauge_kma28_audio_panel,
    {.bitmap = kKma28TestSwitchHeld.number,
     .position = {176, 43},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE,
     .children = test_switch_child},
    {.icon_count = 2, .update = test_switch_image});
constinit IconElement volume_knob = icon_element(  // the panel's power
    &gauge_kma28_audio_panel,
    {.bitmap = kKma28VolumeKnobPushedIn.number,
     .position = {48, 84},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE,
     .children = knob_child},
    {.icon_count = 2, .update = knob_image});
constinit IconElement dme_lamp = button_lamp({756, 53}, audio::kDme, dme_lamp_child);
constinit IconElement adf_lamp = button_lamp({655, 52}, audio::kAdf, adf_lamp_child);
constinit IconElement marker_lamp = button_lamp({555, 54}, audio::kMarker, marker_lamp_child);
constinit IconElement nav2_lamp = button_lamp({405, 116}, audio::kNav2, nav2_lamp_child);
constinit IconElement nav1_lamp = button_lamp({405, 52}, audio::kNav1, nav1_lamp_child);
constinit IconElement com2_lamp = button_lamp({305, 116}, audio::kCom2, com2_lamp_child);
constinit IconElement com1_lamp = button_lamp({305, 53}, audio::kCom1, com1_lamp_child);
constinit IconElement marker_lamps = icon_element(  // O, M and I
    &gauge_kma28_audio_panel,
    {.bitmap = kKma28MarkerLampsDark.number,
     .position = {18, 35},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE |
                    ORRIN_IMAGE_LUMINOUS,
     .failures = kRadioStackFailures,
     .children = marker_lamps_child},
    {.source = ORRIN_TOKEN_MARKER_BEACON, .icon_count = 5, .update = marker_lamps_image});
constinit IconElement selector_knob = icon_element(  // transmit selector
    &gauge_kma28_audio_panel,
    {.bitmap = kKma28SelectorCom1.number,
     .position = {842, 40},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE},
    {.source = audio::kCom1.lamp_token, .icon_count = 2, .update = selector_knob_image});

ElementHeader* face_child[] = {&legends.header, nullptr};
ElementHeader* legends_child[] = {&test_switch.header, nullptr};
ElementHeader* test_switch_child[] = {&volume_knob.header, nullptr};
ElementHeader* knob_child[] = {&dme_lamp.header, nullptr};
ElementHeader* dme_lamp_child[] = {&adf_lamp.header, nullptr};
ElementHeader* adf_lamp_child[] = {&marker_lamp.header, nullptr};
ElementHeader* marker_lamp_child[] = {&nav2_lamp.header, nullptr};
ElementHeader* nav2_lamp_child[] = {&nav1_lamp.header, nullptr};
ElementHeader* nav1_lamp_child[] = {&com2_lamp.header, nullptr};
ElementHeader* com2_lamp_child[] = {&com1_lamp.header, nullptr};
ElementHeader* com1_lamp_child[] = {&marker_lamps.header, nullptr};
ElementHeader* marker_lamps_child[] = {&selector_knob.header, nullptr};

ElementHeader* elements[] = {&face.header, nullptr};

int32_t ORRIN_CALL start_lamp_test(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL turn_power_knob(const PixelPoint*, uint32_t);
template <uint32_t SelectEvent>
int32_t ORRIN_CALL press_button(const PixelPoint*, uint32_t);

constexpr MouseArea control(Box box, MouseHandler handler) {
    return mouse_child_handler(box, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, handler);
}

constexpr MouseArea mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kAudioPanel),
    control({169, 28, 65, 72}, start_lamp_test),
    control({46, 75, 95, 107}, turn_power_knob),
    control({248, 34, 88, 53}, press_button<audio::kCom1.select_event>),
    control({248, 97, 87, 56}, press_button<audio::kCom2.select_event>),
    control({348, 33, 90, 54}, press_button<audio::kNav1.select_event>),
    control({347, 96, 88, 55}, press_button<audio::kNav2.select_event>),
    control({490, 30, 96, 60}, press_button<audio::kMarker.select_event>),
    control({595, 29, 92, 60}, press_button<audio::kAdf.select_event>),
    control({696, 28, 94, 60}, press_button<audio::kDme.select_event>),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks ----

double source_value(ElementHeader* element) {
    return element_as<IconElement>(element).source.var_value.as_float64;
}

double ORRIN_CALL legends_shown(ElementHeader* element) {
    set_hidden(element, kma28_power == kPowerOff);
    return 0.0;
}

double ORRIN_CALL test_switch_image(ElementHeader*) {
    return kma28_marker_test != 0 ? kTestSwitchBlankImage : kTestSwitchUpImage;
}

double ORRIN_CALL knob_image(ElementHeader*) {
    return kma28_power != kPowerOff ? kKnobBlankImage : kKnobPushedInImage;
}

double ORRIN_CALL lamp_image(ElementHeader* element) {
    const bool lit = kma28_power != kPowerOff && source_value(element) != 0.0;
    return lit ? audio::kLampLitImage : audio::kLampDarkImage;
}

// Through the fifth second after the start; a test started in the clock's
// last five seconds runs on to the clock's end.
bool lamp_test_running(int64_t now_s) {
    if (kma28_marker_test_start_s > INT64_MAX - kLampTestSeconds) return true;
    return now_s <= kma28_marker_test_start_s + kLampTestSeconds;
}

// The marker lamps follow the marker beacon token, except while a lamp test
// runs. The test ends here, at the first update with the panel on after its
// five seconds; switching the panel off only darkens the lamps meanwhile.
double ORRIN_CALL marker_lamps_image(ElementHeader* element) {
    if (kma28_power == kPowerOff) return kMarkerLampsDarkImage;
    if (kma28_marker_test != 0) {
        if (lamp_test_running(calendar_seconds())) return kMarkerLampsAllLitImage;
        kma28_marker_test = 0;
    }
    return source_value(element);
}

double ORRIN_CALL selector_knob_image(ElementHeader* element) {
    return source_value(element) == 1.0 ? kSelectorCom1Image : kSelectorOtherImage;
}

// ---- handlers ----

int32_t ORRIN_CALL start_lamp_test(const PixelPoint*, uint32_t) {
    if (kma28_power != kPowerOff) {
        kma28_marker_test_start_s = calendar_seconds();
        kma28_marker_test = 1;
    }
    return kClickTaken;
}

int32_t ORRIN_CALL turn_power_knob(const PixelPoint*, uint32_t) {
    kma28_power = kma28_power == kPowerOff ? kPowerOn : kPowerOff;
    return kClickTaken;
}

template <uint32_t SelectEvent>
int32_t ORRIN_CALL press_button(const PixelPoint*, uint32_t) {
    if (kma28_power != kPowerOff) trigger_key_event(SelectEvent);
    return kClickTaken;
}

}  // namespace

constinit GAUGEHDR gauge_kma28_audio_panel =
    gauge_header("KMA28 Audio Panel", 300, elements, mouse);

}  // namespace orrin
