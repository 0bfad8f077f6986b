// master_switch.cpp - "Master Switch": the split rocker of the alternator
// (left half) and battery (right half) masters.
//
// The halves are coupled as on the aircraft: switching the alternator on
// brings the battery on with it, and switching the battery off takes the
// alternator off with it. The rocker shows the simulator's two switches.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

// A master token holds exactly 1.0 while its switch is on, 0.0 while off.
constexpr double kSwitchOn = 1.0;
constexpr double kSwitchOff = 0.0;

// Rocker images kMasterSwitchOff..kMasterSwitchBoth.
constexpr double kRockerBothOff = 0.0;
constexpr double kRockerBatteryOnly = 1.0;
constexpr double kRockerAlternatorOnly = 2.0;
constexpr double kRockerBothOn = 3.0;

double ORRIN_CALL rocker_image(ElementHeader* element);
int32_t ORRIN_CALL alternator_half_clicked(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL battery_half_clicked(const PixelPoint*, uint32_t);

// ---- elements: the face and the rocker over it ----

constexpr SwitchSpec kRocker = {.face_bitmap = kMasterSwitchOff.number,
                                .face_flags = ORRIN_IMAGE_OWN_SURFACE,
                                .lever_bitmap = kMasterSwitchOff.number,
                                .lever_flags = ORRIN_IMAGE_OWN_SURFACE,
                                .source = ORRIN_TOKEN_ALTERNATOR_MASTER_SWITCH,
                                .icon_count = 4};

// ---- mouse areas ----

constexpr MouseArea master_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kMasterSwitch),
    mouse_child_handler({0, 0, 70, 240}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT,
                        alternator_half_clicked),
    mouse_child_handler({70, 0, 70, 240}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT,
                        battery_half_clicked),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks and handlers ----

bool battery_on() {
    return read_token(ORRIN_TOKEN_BATTERY_MASTER_SWITCH).var_value.as_float64 == kSwitchOn;
}
bool alternator_on() {
    return read_token(ORRIN_TOKEN_ALTERNATOR_MASTER_SWITCH).var_value.as_float64 == kSwitchOn;
}

double ORRIN_CALL rocker_image(ElementHeader* element) {
    const double battery = read_token(ORRIN_TOKEN_BATTERY_MASTER_SWITCH).var_value.as_float64;
    const double alternator = element_as<IconElement>(element).source.var_value.as_float64;
    if (battery == kSwitchOn && alternator == kSwitchOff) return kRockerBatteryOnly;
    if (battery == kSwitchOff && alternator == kSwitchOn) return kRockerAlternatorOnly;
    if (battery == kSwitchOn && alternator == kSwitchOn) return kRockerBothOn;
    return kRockerBothOff;  // both off, or a value that is neither on nor off
}

int32_t ORRIN_CALL alternator_half_clicked(const PixelPoint*, uint32_t) {
    if (!alternator_on() && !battery_on()) trigger_key_event(ORRIN_EVENT_TOGGLE_BATTERY_MASTER);
    trigger_key_event(ORRIN_EVENT_TOGGLE_ALTERNATOR_MASTER);
    return kClickTaken;
}

int32_t ORRIN_CALL battery_half_clicked(const PixelPoint*, uint32_t) {
    if (battery_on() && alternator_on()) trigger_key_event(ORRIN_EVENT_TOGGLE_ALTERNATOR_MASTER);
    trigger_key_event(ORRIN_EVENT_TOGGLE_BATTERY_MASTER);
    return kClickTaken;
}

}  // namespace

constinit GAUGEHDR gauge_master_switch =
    gauge_header("Master Switch", 50, switch_tree<&gauge_master_switch, kRocker, rocker_image>,
                 master_switch_mouse);

}  // namespace orrin
