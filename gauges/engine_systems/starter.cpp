// starter.cpp - "Starter": the ignition key. A click on the left half turns
// it one step counter-clockwise, on the right half one step clockwise.
#include "bitmap_list.h"
#include "gauge_kit.h"

namespace orrin {
namespace {

// Integer-valued: 0 off, then clockwise up to 4 start.
constexpr uint32_t kIgnitionKeyToken = 132;

constexpr uint32_t kKeyCounterClockwiseEvent = 0x10062;
constexpr uint32_t kKeyClockwiseEvent = 0x10063;

double ORRIN_CALL key_image(ElementHeader* element);

// ---- elements (innermost first, so each row can name its child) ----

constinit IconElement ignition_key =
    icon_element(&gauge_starter,
                 {.bitmap = kIgnitionKeyOff.number,
                  .position = {21, 30},
                  .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE},
                 {.source = kIgnitionKeyToken, .icon_count = 5, .update = key_image});
ElementHeader* starter_face_children[] = {&ignition_key.header, nullptr};

constinit StaticElement starter_face = static_element(
    &gauge_starter, {.bitmap = kStarterFace.number,
                     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                     .children = starter_face_children});
ElementHeader* starter_elements[] = {&starter_face.header, nullptr};

// ---- mouse areas ----

constexpr MouseArea starter_mouse[] = {
    mouse_parent({0, 0, 0, 0}, 0xab65),
    mouse_child_event({0, 0, 82, 168}, ORRIN_CURSOR_LEFT, ORRIN_MOUSE_LEFT,
                      kKeyCounterClockwiseEvent),
    mouse_child_event({82, 0, 82, 168}, ORRIN_CURSOR_RIGHT, ORRIN_MOUSE_LEFT, kKeyClockwiseEvent),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks ----

// The key images kIgnitionKeyOff..kIgnitionKeyStart stand for the positions 0..4.
double ORRIN_CALL key_image(ElementHeader* element) {
    return element_as<IconElement>(element).source.var_value.as_int32;
}

}  // namespace

constinit GAUGEHDR gauge_starter = gauge_header("Starter", 50, starter_elements, starter_mouse);

}  // namespace orrin
