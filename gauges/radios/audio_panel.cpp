// audio_panel.cpp - "Audio Panel": a row of eight lit audio selector buttons.
//
// Each button sends its key event and each lamp shows its selection token,
// with or without power; only the lit legends need both buses. The panel
// keeps no state.
#include <cstdint>

#include "audio_buttons.h"
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "radio_display.h"
#include "shared_services.h"
#include "simulator_numbers.h"

namespace orrin {
namespace {

double ORRIN_CALL legends_shown(ElementHeader* element);
double ORRIN_CALL lamp_image(ElementHeader* element);

// Each element is the only child of the element before it.
extern ElementHeader* face_child[];
// The elements need the addresses of these lists and the lists those of the elements, so the lists
// are declared here without a size and filled in after the last element.
extern ElementHeader* legends_child[];
extern ElementHeader* dme_lamp_child[];
extern ElementHeader* adf_lamp_child[];
extern ElementHeader* marker_lamp_child[];
extern ElementHeader* nav2_lamp_child[];
extern ElementHeader* nav1_lamp_child[];
extern ElementHeader* both_lamp_child[];
extern ElementHeader* com2_lamp_child[];

// Top edge of every lamp. The click boxes span y 66 to 218, so each lamp starts inside its
// button's box.
constexpr int32_t kLampRowY = 158;

constexpr IconElement button_lamp(int32_t x, const audio::AudioButton& button,
                                  ElementHeader** children) {
    return audio::button_lamp(&gauge_audio_panel, kAudioPanelLampLit.number, {x, kLampRowY},
                              button, lamp_image, children);
}

constinit StaticElement face = static_element(
    &gauge_audio_panel, {.bitmap = kAudioPanelFace.number,
                         .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                         .children = face_child});
constinit IconElement legends = radio_backlight(
    &gauge_audio_panel, kAudioPanelBacklight.number, legends_shown, legends_child);
// The chain runs DME, ADF, marker and then leftwards to COM 1, so its order is not the order on
// the panel. Only x places a lamp, and it has to match the mouse table: 1190 lies in the DME box
// from 1150 to 1325.
constinit IconElement dme_lamp = button_lamp(1190, audio::kDme, dme_lamp_child);
constinit IconElement adf_lamp = button_lamp(1373, audio::kAdf, adf_lamp_child);
constinit IconElement marker_lamp = button_lamp(1004, audio::kMarker, marker_lamp_child);
constinit IconElement nav2_lamp = button_lamp(811, audio::kNav2, nav2_lamp_child);
constinit IconElement nav1_lamp = button_lamp(623, audio::kNav1, nav1_lamp_child);
constinit IconElement both_lamp = button_lamp(431, audio::kBoth, both_lamp_child);
constinit IconElement com2_lamp = button_lamp(244, audio::kCom2, com2_lamp_child);
// Last link of the chain, hence no child list.
constinit IconElement com1_lamp = button_lamp(62, audio::kCom1, nullptr);

ElementHeader* face_child[] = {&legends.header, nullptr};
ElementHeader* legends_child[] = {&dme_lamp.header, nullptr};
ElementHeader* dme_lamp_child[] = {&adf_lamp.header, nullptr};
ElementHeader* adf_lamp_child[] = {&marker_lamp.header, nullptr};
ElementHeader* marker_lamp_child[] = {&nav2_lamp.header, nullptr};
ElementHeader* nav2_lamp_child[] = {&nav1_lamp.header, nullptr};
ElementHeader* nav1_lamp_child[] = {&both_lamp.header, nullptr};
ElementHeader* both_lamp_child[] = {&com2_lamp.header, nullptr};
ElementHeader* com2_lamp_child[] = {&com1_lamp.header, nullptr};

// Only the face is listed; the other nine elements hang from it through the child lists.
ElementHeader* elements[] = {&face.header, nullptr};

// Declared ahead of the mouse table, which takes the address of one instance per event.
template <uint32_t SelectEvent>
int32_t ORRIN_CALL press_button(const PixelPoint*, uint32_t);

// The buttons stand in one row, 175 x 152 pixels each.
constexpr MouseArea button(int32_t x, MouseHandler handler) {
    return mouse_child_handler({x, 66, 175, 152}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, handler);
}

// The boxes must not overlap: with a width of 175, COM 1 ends at 198 and COM 2 starts at 203.
constexpr MouseArea mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kAudioPanel),
    button(23, press_button<audio::kCom1.select_event>),
    button(203, press_button<audio::kCom2.select_event>),
    button(393, press_button<audio::kBoth.select_event>),
    button(588, press_button<audio::kNav1.select_event>),
    button(771, press_button<audio::kNav2.select_event>),
    button(959, press_button<audio::kMarker.select_event>),
    button(1150, press_button<audio::kDme.select_event>),
    button(1337, press_button<audio::kAdf.select_event>),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks ----

double ORRIN_CALL legends_shown(ElementHeader* element) {
    // One dead bus is enough to hide the legends.
    set_hidden(element, main_bus_dead() != 0 || avionics_bus_dead() != 0);
    return 0.0;
}

double ORRIN_CALL lamp_image(ElementHeader* element) {
    // The source is the lamp_token that audio::button_lamp stored. The lit image is number 0, so a
    // non-zero token returns 0 and a zero token returns 1.
    const bool lit = element_as<IconElement>(element).source.var_value.as_float64 != 0.0;
    return lit ? audio::kLampLitImage : audio::kLampDarkImage;
}

// ---- handlers ----

// Sends the button's selection event, powered or not.
template <uint32_t SelectEvent>
int32_t ORRIN_CALL press_button(const PixelPoint*, uint32_t) {
    // Nothing is stored here; the lamp changes only when the simulator's token does.
    trigger_key_event(SelectEvent);
    return kClickTaken;
}

}  // namespace

constinit GAUGEHDR gauge_audio_panel = gauge_header("Audio Panel", 300, elements, mouse);

}  // namespace orrin
