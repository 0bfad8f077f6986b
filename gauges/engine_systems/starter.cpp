// starter.cpp - "Starter": the ignition key. A click on the left half turns
// it one step counter-clockwise, on the right half one step clockwise.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

// Integer-valued: 0 off, then clockwise up to 4 start.

double ORRIN_CALL key_image(ElementHeader* element);

// ---- elements: the face and the key over it ----

constexpr SwitchSpec kKey = {.face_bitmap = kStarterFace.number,
                             .face_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                             .lever_bitmap = kIgnitionKeyOff.number,
                             .lever_position = {21, 30},
                             .lever_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                             .source = ORRIN_TOKEN_IGNITION_KEY,
                             .icon_count = 5};

// ---- mouse areas ----

constexpr MouseArea starter_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kStarter),
    mouse_child_event({0, 0, 82, 168}, ORRIN_CURSOR_LEFT, ORRIN_MOUSE_LEFT,
                      ORRIN_EVENT_KEY_COUNTER_CLOCKWISE),
    mouse_child_event({82, 0, 82, 168}, ORRIN_CURSOR_RIGHT, ORRIN_MOUSE_LEFT,
                      ORRIN_EVENT_KEY_CLOCKWISE),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks ----

// The key images kIgnitionKeyOff..kIgnitionKeyStart stand for the positions 0..4.
double ORRIN_CALL key_image(ElementHeader* element) {
    return element_as<IconElement>(element).source.var_value.as_int32;
}

}  // namespace

constinit GAUGEHDR gauge_starter =
    gauge_header("Starter", 50, switch_tree<&gauge_starter, kKey, key_image>, starter_mouse);

}  // namespace orrin
