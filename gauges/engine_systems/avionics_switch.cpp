// avionics_switch.cpp - "Avionics Switch": the avionics master rocker. It
// shows the simulator's switch and toggles it with one key event.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

// Rocker images kAvionicsSwitchOn and kAvionicsSwitchOff.
constexpr double kRockerOn = 0.0;
constexpr double kRockerOff = 1.0;

double ORRIN_CALL rocker_image(ElementHeader* element) {
    return element_as<IconElement>(element).source.var_value.as_float64 != 0.0 ? kRockerOn
                                                                               : kRockerOff;
}

}  // namespace

constinit GAUGEHDR gauge_avionics_switch =
    switch_gauge<&gauge_avionics_switch,
                 SwitchSpec{.face_bitmap = kAvionicsSwitchOn.number,
                            .face_flags = ORRIN_IMAGE_OWN_SURFACE,
                            .lever_bitmap = kAvionicsSwitchOn.number,
                            .lever_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                           ORRIN_IMAGE_OWN_SURFACE,
                            .source = ORRIN_TOKEN_AVIONICS_MASTER_SWITCH,
                            .icon_count = 2},
                 ClickSpec{.box = {0, 0, 140, 240},
                           .help_id = help::kAvionicsSwitch,
                           .event_id = ORRIN_EVENT_TOGGLE_AVIONICS_MASTER},
                 nullptr, rocker_image>("Avionics Switch", 50);

}  // namespace orrin
