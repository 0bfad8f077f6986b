// avionics_switch.cpp - "Avionics Switch": the avionics master rocker. It
// shows the simulator's switch and toggles it with one key event.
#include "bitmap_list.h"
#include "gauge_kit.h"

namespace orrin {
namespace {

constexpr uint32_t kAvionicsMasterToken = 740;
constexpr uint32_t kToggleAvionicsMasterEvent = 0x102f5;

// Rocker images kAvionicsSwitchOn and kAvionicsSwitchOff.
constexpr double kRockerOn = 0.0;
constexpr double kRockerOff = 1.0;

double ORRIN_CALL rocker_image(ElementHeader* element);

// ---- elements (innermost first, so each row can name its child) ----

constinit IconElement avionics_rocker = icon_element(
    &gauge_avionics_switch,
    {.bitmap = kAvionicsSwitchOn.number,
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE},
    {.source = kAvionicsMasterToken, .icon_count = 2, .update = rocker_image});
ElementHeader* avionics_face_children[] = {&avionics_rocker.header, nullptr};

constinit StaticElement avionics_face =
    static_element(&gauge_avionics_switch, {.bitmap = kAvionicsSwitchOn.number,
                                            .image_flags = ORRIN_IMAGE_OWN_SURFACE,
                                            .children = avionics_face_children});
ElementHeader* avionics_switch_elements[] = {&avionics_face.header, nullptr};

// ---- mouse areas ----

constexpr MouseArea avionics_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}, 0xab0f),
    mouse_child_event({0, 0, 140, 240}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT,
                      kToggleAvionicsMasterEvent),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks ----

double ORRIN_CALL rocker_image(ElementHeader* element) {
    return element_as<IconElement>(element).source.var_value.as_float64 != 0.0 ? kRockerOn
                                                                               : kRockerOff;
}

}  // namespace

constinit GAUGEHDR gauge_avionics_switch =
    gauge_header("Avionics Switch", 50, avionics_switch_elements, avionics_switch_mouse);

}  // namespace orrin
