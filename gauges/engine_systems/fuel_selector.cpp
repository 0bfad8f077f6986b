// fuel_selector.cpp - "Fuel Selector": the tank selector handle (both, left,
// right) with the fuel shutoff knob beside it.
//
// The simulator has one selector for both controls, so the gauge keeps the
// handle's position and the knob's state itself: while the knob is pulled the
// simulator's selector is off and the handle moves on the panel only; pushing
// the knob in sends the handle's selection again. The simulator's selector is
// read once, at the handle's first update. Every instance of the gauge shares
// this state.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

// Integer-valued selector token and its settings.
constexpr int32_t kSelectorOff = 0;
constexpr int32_t kSelectorBoth = 1;
constexpr int32_t kSelectorLeft = 2;
constexpr int32_t kSelectorRight = 3;
constexpr int32_t kSelectorBothAlternate = 16;  // the simulator's other value for both tanks

constexpr uint32_t kNoEvent = 0;

// Handle needle values, at the three points of its table.
constexpr double kHandleLeft = 0.0;
constexpr double kHandleUp = 1.0;
constexpr double kHandleRight = 2.0;

// Shutoff knob images kFuelShutoffPushedIn and kFuelShutoffPulledOut.
constexpr double kKnobPushedIn = 0.0;
constexpr double kKnobPulledOut = 1.0;

constexpr int32_t kNotYetRead = -1;
constexpr int32_t kShutoffOpen = 0;
constexpr int32_t kShutoffClosed = 1;

// The handle as drawn: a selector setting, or kNotYetRead.
int32_t fuel_handle_position = kNotYetRead;
// kShutoffClosed while the knob is pulled, kShutoffOpen while it is pushed
// in, kNotYetRead until the selector is first read or the knob first pulled.
int32_t fuel_shutoff_closed = kNotYetRead;

double ORRIN_CALL handle_value(ElementHeader* element);
double ORRIN_CALL knob_image(ElementHeader* element);
int32_t ORRIN_CALL both_tanks_clicked(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL left_tank_clicked(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL right_tank_clicked(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL shutoff_knob_clicked(const PixelPoint*, uint32_t);

// ---- elements, face first ----

NeedlePoint handle_points[] = {
    {.x = 0, .y = 503, .value = kHandleLeft, .host_angle_deg = 0.0},
    {.x = 493, .y = 92, .value = kHandleUp, .host_angle_deg = 0.0},
    {.x = 1136, .y = 503, .value = kHandleRight, .host_angle_deg = 0.0},
};

extern ElementHeader* selector_face_children[2];
extern ElementHeader* handle_children[2];

constinit StaticElement selector_face = static_element(
    &gauge_fuel_selector, {.bitmap = kFuelSelectorFace.number,
                           .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                           .children = selector_face_children});

// clang-format off
constinit NeedleElement selector_handle = needle_element(
    &gauge_fuel_selector,
    {.bitmap = kFuelSelectorHandle.number, .position = {507, 503}, .offset = {178, 78}, .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE,
     .children = handle_children},
    {.source = ORRIN_TOKEN_FUEL_SELECTOR, .table = table_of(handle_points),
     .max_degrees_per_update = 6, .update = handle_value});
// clang-format on

constinit IconElement shutoff_knob = icon_element(
    &gauge_fuel_selector,
    {.bitmap = kFuelShutoffPushedIn.number,
     .position = {792, 0},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE},
    {.source = ORRIN_TOKEN_FUEL_SELECTOR, .icon_count = 2, .update = knob_image});

ElementHeader* selector_face_children[2] = {&selector_handle.header, nullptr};
ElementHeader* handle_children[2] = {&shutoff_knob.header, nullptr};

ElementHeader* fuel_selector_elements[] = {&selector_face.header, nullptr};

// ---- mouse areas ----

constexpr Box kShutoffKnobBox = {780, 0, 134, 176};

constexpr MouseArea fuel_selector_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kFuelSelector),
    mouse_child_handler({0, 0, 780, 340}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, both_tanks_clicked),
    mouse_child_handler({0, 340, 568, 538}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, left_tank_clicked),
    mouse_child_handler({568, 340, 568, 538}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT,
                        right_tank_clicked),
    mouse_parent(kShutoffKnobBox, help::kFuelShutoffKnob),  // the knob's own help
    mouse_end_parent(),
    mouse_child_handler(kShutoffKnobBox, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, shutoff_knob_clicked),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks and handlers ----

int32_t simulator_selector() { return read_token(ORRIN_TOKEN_FUEL_SELECTOR).var_value.as_int32; }

int32_t shutoff_state_for(int32_t selector) {
    return selector == kSelectorOff ? kShutoffClosed : kShutoffOpen;
}

// The event that gives the simulator the handle's selection, or kNoEvent.
uint32_t selection_event(int32_t position) {
    switch (position) {
        case kSelectorBoth:
        case kSelectorBothAlternate:
            return ORRIN_EVENT_FUEL_SELECT_BOTH;
        case kSelectorLeft:
            return ORRIN_EVENT_FUEL_SELECT_LEFT;
        case kSelectorRight:
            return ORRIN_EVENT_FUEL_SELECT_RIGHT;
        default:
            return kNoEvent;
    }
}

double ORRIN_CALL handle_value(ElementHeader*) {
    if (fuel_handle_position == kNotYetRead) {
        fuel_handle_position = simulator_selector();
        fuel_shutoff_closed = shutoff_state_for(fuel_handle_position);
    } else if (fuel_shutoff_closed == kNotYetRead) {
        // The handle was moved before its first update: the knob still needs
        // the simulator's state, or the handle would never reach the simulator.
        fuel_shutoff_closed = shutoff_state_for(simulator_selector());
    }
    switch (fuel_handle_position) {
        case kSelectorBoth:
        case kSelectorBothAlternate:
            return kHandleUp;
        case kSelectorLeft:
            return kHandleLeft;
        case kSelectorRight:
            return kHandleRight;
        default:
            return fuel_handle_position;  // off (drawn at the left stop) or unknown
    }
}

double ORRIN_CALL knob_image(ElementHeader* element) {
    const int32_t selector = element_as<IconElement>(element).source.var_value.as_int32;
    return selector == kSelectorOff ? kKnobPulledOut : kKnobPushedIn;
}

// The handle moves on the panel; the simulator hears of it only while the
// knob is pushed in.
int32_t move_handle(int32_t position) {
    fuel_handle_position = position;
    if (fuel_shutoff_closed == kShutoffOpen) trigger_key_event(selection_event(position));
    return kClickPassed;
}

int32_t ORRIN_CALL both_tanks_clicked(const PixelPoint*, uint32_t) {
    return move_handle(kSelectorBoth);
}
int32_t ORRIN_CALL left_tank_clicked(const PixelPoint*, uint32_t) {
    return move_handle(kSelectorLeft);
}
int32_t ORRIN_CALL right_tank_clicked(const PixelPoint*, uint32_t) {
    return move_handle(kSelectorRight);
}

int32_t ORRIN_CALL shutoff_knob_clicked(const PixelPoint*, uint32_t) {
    if (fuel_shutoff_closed != kShutoffClosed) {
        fuel_shutoff_closed = kShutoffClosed;
        trigger_key_event(ORRIN_EVENT_FUEL_SELECT_OFF);
        return kClickPassed;
    }
    fuel_shutoff_closed = kShutoffOpen;
    const uint32_t restore = selection_event(fuel_handle_position);
    if (restore != kNoEvent) trigger_key_event(restore);
    return kClickPassed;
}

}  // namespace

constinit GAUGEHDR gauge_fuel_selector =
    gauge_header("Fuel Selector", 150, fuel_selector_elements, fuel_selector_mouse);

}  // namespace orrin
