// toggle_switches.cpp - the seven toggle switches of the switch panel: fuel
// pump, beacon, landing light, taxi light, navigation lights, strobe and
// pitot heat.
//
// Each draws its lever over a shared switch face; the lever shows its
// token as it is (image 0 lever down and off, image 1 lever up and on), and a
// click anywhere on the switch sends the simulator's toggle event. The
// navigation-light switch has a handler of its own that sends three events.
#include <array>

#include "bitmap_list.h"
#include "gauge_kit.h"
#include "host_calls.h"

namespace orrin {
namespace {

// A switch's two pictures. Its face is the switch drawn on; its lever's two
// images are the switch off and on, in that order.
struct SwitchPictures {
    uint32_t off;
    uint32_t on;
};
constexpr SwitchPictures kPlainSwitch{kToggleSwitchOff.number, kToggleSwitchOn.number};
constexpr SwitchPictures kLightSwitch{kLightSwitchOff.number, kLightSwitchOn.number};
static_assert(kPlainSwitch.on == kPlainSwitch.off + 1 && kLightSwitch.on == kLightSwitch.off + 1,
              "a lever's images are consecutive bitmaps");

constexpr uint32_t kFuelPumpToken = 367;
constexpr uint32_t kBeaconToken = 368;
constexpr uint32_t kLandingLightToken = 14;
constexpr uint32_t kTaxiLightToken = 369;
constexpr uint32_t kNavigationLightsToken = 619;
constexpr uint32_t kStrobeToken = 11;
constexpr uint32_t kPitotHeatToken = 13;

constexpr uint32_t kToggleFuelPumpEvent = 0x10323;
constexpr uint32_t kToggleBeaconEvent = 0x102bf;
constexpr uint32_t kToggleLandingLightEvent = 0x100d7;
constexpr uint32_t kToggleTaxiLightEvent = 0x102c0;
constexpr uint32_t kToggleStrobeEvent = 0x10018;
constexpr uint32_t kTogglePitotHeatEvent = 0x10142;

// The navigation-light switch sends these three, in this order.
constexpr uint32_t kNavigationLightEvents[] = {0x1034b, 0x10413, 0x100d6};

constexpr Box kWholeSwitch = {0, 0, 305, 305};

int32_t ORRIN_CALL navigation_lights_clicked(const PixelPoint*, uint32_t);

// A lever that shows its token without a callback.
constexpr IconElement lever(GAUGEHDR* gauge, SwitchPictures pictures, uint32_t switch_token) {
    return icon_element(
        gauge,
        {.bitmap = pictures.off,
         .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE},
        {.source = switch_token, .icon_count = 2});
}

constexpr StaticElement switch_face(GAUGEHDR* gauge, SwitchPictures pictures,
                                    ElementHeader** lever_layer) {
    return static_element(gauge, {.bitmap = pictures.on,
                                  .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                                  .children = lever_layer});
}

using SwitchMouse = std::array<MouseArea, 4>;

constexpr SwitchMouse switch_sends(uint32_t help_id, uint32_t event_id) {
    return {mouse_parent({0, 0, 0, 0}, help_id),
            mouse_child_event(kWholeSwitch, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, event_id),
            mouse_end_parent(), mouse_end_list()};
}

constexpr SwitchMouse switch_calls(uint32_t help_id, MouseHandler handler) {
    return {mouse_parent({0, 0, 0, 0}, help_id),
            mouse_child_handler(kWholeSwitch, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, handler),
            mouse_end_parent(), mouse_end_list()};
}

// ---- "Fuel Pump Switch" ----

constinit IconElement fuel_pump_lever =
    lever(&gauge_fuel_pump_switch, kPlainSwitch, kFuelPumpToken);
ElementHeader* fuel_pump_layer[] = {&fuel_pump_lever.header, nullptr};
constinit StaticElement fuel_pump_face =
    switch_face(&gauge_fuel_pump_switch, kPlainSwitch, fuel_pump_layer);
ElementHeader* fuel_pump_elements[] = {&fuel_pump_face.header, nullptr};
constexpr SwitchMouse fuel_pump_mouse = switch_sends(0xab67, kToggleFuelPumpEvent);

// ---- "Beacon Switch" ----

constinit IconElement beacon_lever = lever(&gauge_beacon_switch, kPlainSwitch, kBeaconToken);
ElementHeader* beacon_layer[] = {&beacon_lever.header, nullptr};
constinit StaticElement beacon_face = switch_face(&gauge_beacon_switch, kPlainSwitch, beacon_layer);
ElementHeader* beacon_elements[] = {&beacon_face.header, nullptr};
constexpr SwitchMouse beacon_mouse = switch_sends(0xab3d, kToggleBeaconEvent);

// ---- "Landing Light Switch" ----

constinit IconElement landing_light_lever =
    lever(&gauge_landing_light_switch, kLightSwitch, kLandingLightToken);
ElementHeader* landing_light_layer[] = {&landing_light_lever.header, nullptr};
constinit StaticElement landing_light_face =
    switch_face(&gauge_landing_light_switch, kLightSwitch, landing_light_layer);
ElementHeader* landing_light_elements[] = {&landing_light_face.header, nullptr};
constexpr SwitchMouse landing_light_mouse = switch_sends(0xab3e, kToggleLandingLightEvent);

// ---- "Taxi Light Switch" ----

constinit IconElement taxi_light_lever =
    lever(&gauge_taxi_light_switch, kLightSwitch, kTaxiLightToken);
ElementHeader* taxi_light_layer[] = {&taxi_light_lever.header, nullptr};
constinit StaticElement taxi_light_face =
    switch_face(&gauge_taxi_light_switch, kLightSwitch, taxi_light_layer);
ElementHeader* taxi_light_elements[] = {&taxi_light_face.header, nullptr};
constexpr SwitchMouse taxi_light_mouse = switch_sends(0xab43, kToggleTaxiLightEvent);

// ---- "Nav Switch" ----

constinit IconElement nav_lever = lever(&gauge_nav_switch, kPlainSwitch, kNavigationLightsToken);
ElementHeader* nav_layer[] = {&nav_lever.header, nullptr};
constinit StaticElement nav_face = switch_face(&gauge_nav_switch, kPlainSwitch, nav_layer);
ElementHeader* nav_elements[] = {&nav_face.header, nullptr};
constexpr SwitchMouse nav_mouse = switch_calls(0xab3f, navigation_lights_clicked);

// ---- "Strobe Switch" ----

constinit IconElement strobe_lever = lever(&gauge_strobe_switch, kPlainSwitch, kStrobeToken);
ElementHeader* strobe_layer[] = {&strobe_lever.header, nullptr};
constinit StaticElement strobe_face = switch_face(&gauge_strobe_switch, kPlainSwitch, strobe_layer);
ElementHeader* strobe_elements[] = {&strobe_face.header, nullptr};
constexpr SwitchMouse strobe_mouse = switch_sends(0xab42, kToggleStrobeEvent);

// ---- "Pitot Heat Switch" ----

constinit IconElement pitot_heat_lever =
    lever(&gauge_pitot_heat_switch, kPlainSwitch, kPitotHeatToken);
ElementHeader* pitot_heat_layer[] = {&pitot_heat_lever.header, nullptr};
constinit StaticElement pitot_heat_face =
    switch_face(&gauge_pitot_heat_switch, kPlainSwitch, pitot_heat_layer);
ElementHeader* pitot_heat_elements[] = {&pitot_heat_face.header, nullptr};
constexpr SwitchMouse pitot_heat_mouse = switch_sends(0xab57, kTogglePitotHeatEvent);

// ---- handlers ----

int32_t ORRIN_CALL navigation_lights_clicked(const PixelPoint*, uint32_t) {
    for (const uint32_t event_id : kNavigationLightEvents) trigger_key_event(event_id);
    return 1;
}

}  // namespace

constinit GAUGEHDR gauge_fuel_pump_switch =
    gauge_header("Fuel Pump Switch", 50, fuel_pump_elements, fuel_pump_mouse.data());
constinit GAUGEHDR gauge_beacon_switch =
    gauge_header("Beacon Switch", 50, beacon_elements, beacon_mouse.data());
constinit GAUGEHDR gauge_landing_light_switch =
    gauge_header("Landing Light Switch", 50, landing_light_elements, landing_light_mouse.data());
constinit GAUGEHDR gauge_taxi_light_switch =
    gauge_header("Taxi Light Switch", 50, taxi_light_elements, taxi_light_mouse.data());
constinit GAUGEHDR gauge_nav_switch =
    gauge_header("Nav Switch", 50, nav_elements, nav_mouse.data());
constinit GAUGEHDR gauge_strobe_switch =
    gauge_header("Strobe Switch", 50, strobe_elements, strobe_mouse.data());
constinit GAUGEHDR gauge_pitot_heat_switch =
    gauge_header("Pitot Heat Switch", 50, pitot_heat_elements, pitot_heat_mouse.data());

}  // namespace orrin
