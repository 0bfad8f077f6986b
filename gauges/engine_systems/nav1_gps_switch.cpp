// nav1_gps_switch.cpp - "NAV1-GPS Switch": the lit push button that chooses
// whether NAV1 or the GPS drives the HSI. The legend is lit and the button
// works only while both the main and the avionics bus are powered.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "shared_services.h"

namespace orrin {
namespace {

// 0: NAV1 drives the HSI (NAV legend lit white), 1: the GPS does (GPS legend
// lit green); the value is the legend image kNav1GpsSwitchNavLit + n.
constexpr uint32_t kGpsDrivesNav1Token = 848;
constexpr uint32_t kToggleGpsDrivesNav1Event = 0x10347;

double ORRIN_CALL legend_image(ElementHeader* element);
int32_t ORRIN_CALL source_button_clicked(const PixelPoint*, uint32_t);

// ---- elements (innermost first, so each row can name its child) ----

constinit IconElement source_legend =
    icon_element(&gauge_nav1_gps_switch,
                 {.bitmap = kNav1GpsSwitchNavLit.number,
                  .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                 ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS},
                 {.source = kGpsDrivesNav1Token, .icon_count = 2, .update = legend_image});
ElementHeader* source_face_children[] = {&source_legend.header, nullptr};

constinit StaticElement source_face = static_element(
    &gauge_nav1_gps_switch,
    {.bitmap = kNav1GpsSwitchFace.number,
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .children = source_face_children});
ElementHeader* nav1_gps_switch_elements[] = {&source_face.header, nullptr};

// ---- mouse areas ----

constexpr MouseArea nav1_gps_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_tooltip("GPS/NAV1 drives HSI"),
    mouse_child_handler({240, 50, 300, 300}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT,
                        source_button_clicked),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks and handlers ----

bool button_unpowered() { return main_bus_dead() != 0 || avionics_bus_dead() != 0; }

double ORRIN_CALL legend_image(ElementHeader* element) {
    set_hidden(element, button_unpowered());
    return element_as<IconElement>(element).source.var_value.as_float64;
}

int32_t ORRIN_CALL source_button_clicked(const PixelPoint*, uint32_t) {
    if (!button_unpowered()) trigger_key_event(kToggleGpsDrivesNav1Event);
    return 1;
}

}  // namespace

constinit GAUGEHDR gauge_nav1_gps_switch =
    gauge_header("NAV1-GPS Switch", 50, nav1_gps_switch_elements, nav1_gps_switch_mouse);

}  // namespace orrin
