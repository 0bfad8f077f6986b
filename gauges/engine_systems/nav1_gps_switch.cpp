// nav1_gps_switch.cpp - "NAV1-GPS Switch": the lit push button that chooses
// whether NAV1 or the GPS drives the HSI. The legend is lit and the button
// works only while both the main and the avionics bus are powered.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "shared_services.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

// 0: NAV1 drives the HSI (NAV legend lit white), 1: the GPS does (GPS legend
// lit green); the value is the legend image kNav1GpsSwitchNavLit + n.

constexpr char kTooltip[] = "GPS/NAV1 drives HSI";

bool button_unpowered() { return main_bus_dead() != 0 || avionics_bus_dead() != 0; }

double ORRIN_CALL legend_image(ElementHeader* element) {
    set_hidden(element, button_unpowered());
    return element_as<IconElement>(element).source.var_value.as_float64;
}

int32_t ORRIN_CALL source_button_clicked(const PixelPoint*, uint32_t) {
    if (!button_unpowered()) trigger_key_event(ORRIN_EVENT_TOGGLE_GPS_DRIVES_NAV1);
    return kClickTaken;
}

}  // namespace

constinit GAUGEHDR gauge_nav1_gps_switch =
    switch_gauge<&gauge_nav1_gps_switch,
                 SwitchSpec{.face_bitmap = kNav1GpsSwitchFace.number,
                            .face_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE |
                                          ORRIN_IMAGE_LUMINOUS,
                            .lever_bitmap = kNav1GpsSwitchNavLit.number,
                            .lever_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                           ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                            .source = ORRIN_TOKEN_GPS_DRIVES_NAV1,
                            .icon_count = 2},
                 ClickSpec{.box = {240, 50, 300, 300}, .tooltip = kTooltip}, source_button_clicked,
                 legend_image>("NAV1-GPS Switch", 50);

}  // namespace orrin
