// compass.cpp - "Compass": the magnetic compass, its card strip panned
// behind the window of the compass body. A left click hides the window
// that holds the compass.
#include "bitmap_list.h"
#include "compass_window.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

// The strip shows 360 at its left end and 0 at its right end.
constexpr double kStripLeftDeg = 360.0;
constexpr double kStripRightDeg = 0.0;

constexpr uint32_t kBodyIcons = 1;
constexpr double kBodyIcon = 0;

constexpr FailureRecord kCompassFailures[] = {{kCompassFailure, ORRIN_FAILURE_FREEZE, 0},
                                              {0, 0, 0}};

double ORRIN_CALL compass_body_icon(ElementHeader* element);
double ORRIN_CALL card_strip_deg(ElementHeader* element);
int32_t ORRIN_CALL compass_click(const PixelPoint* point, uint32_t mouse_flags);

// Each element's child: face, body, card strip.
extern ElementHeader* face_child[2];
extern ElementHeader* body_child[2];

constinit StaticElement face = static_element(
    &gauge_compass,
    {.bitmap = kCompassPlate.number,
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE,
     .failures = kCompassFailures,
     .children = face_child});

// The compass body with its window.
constinit IconElement body = icon_element(
    &gauge_compass,
    {.bitmap = kCompassBody.number,
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE,
     .children = body_child},
    {.switch_mode = ORRIN_ICON_INDEX, .icon_count = kBodyIcons, .update = compass_body_icon});

// Card strip; mask kCompassCardMask.
constinit MovingImageElement card_strip = moving_image_element(
    &gauge_compass,
    {.bitmap = kCompassCardStrip.number,
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_LUMINOUS,
     .failures = kCompassFailures},
    {.source = ORRIN_TOKEN_MAGNETIC_COMPASS_DEG,
     .x_min = kStripLeftDeg,
     .x_max = kStripRightDeg,
     .update = card_strip_deg});

ElementHeader* face_child[2] = {&body.header, nullptr};
ElementHeader* body_child[2] = {&card_strip.header, nullptr};

ElementHeader* compass_elements[] = {&face.header, nullptr};

constexpr MouseArea compass_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kCompass),
    mouse_child_handler({0, 0, 600, 630}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT | ORRIN_MOUSE_RIGHT,
                        compass_click),
    mouse_end_parent(),
    mouse_end_list(),
};

double ORRIN_CALL compass_body_icon(ElementHeader*) { return kBodyIcon; }

// The magnetic heading, unchanged: the host pans the strip by it.
double ORRIN_CALL card_strip_deg(ElementHeader* element) {
    return element_as<MovingImageElement>(element).x_source.var_value.as_float64;
}

// A left click shows or hides the compass window; a right click does nothing.
int32_t ORRIN_CALL compass_click(const PixelPoint*, uint32_t mouse_flags) {
    if ((mouse_flags & ORRIN_MOUSE_LEFT) != 0) panel_window_toggle(kCompassWindow);
    return kClickTaken;
}

}  // namespace

constinit GAUGEHDR gauge_compass = gauge_header("Compass", 75, compass_elements, compass_mouse);

}  // namespace orrin
