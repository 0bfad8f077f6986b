// window_toggle.cpp - the circular window buttons: "Window Toggle 20" (S),
// "Window Toggle 30" (F, the radio stack), "Window Toggle 40" (R) and the
// invisible "Window Toggle 0-28", which toggles windows 28 and 0 in turn.
#include <array>

#include "bitmap_list.h"
#include "gauge_kit.h"
#include "radio_stack_toggle.h"
#include "window_actions.h"

namespace orrin {
namespace {

int32_t ORRIN_CALL toggle_windows_28_and_0(const PixelPoint*, uint32_t);

constexpr StaticElement round_button(GAUGEHDR* gauge, uint32_t bitmap) {
    return static_element(
        gauge,
        {.bitmap = bitmap, .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE});
}

using RoundButtonMouse = std::array<MouseArea, 4>;

constexpr RoundButtonMouse round_button_calls(MouseHandler handler) {
    return {mouse_parent({0, 0, 0, 0}),
            mouse_child_handler({0, 0, 100, 100}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, handler),
            mouse_end_parent(), mouse_end_list()};
}

// ---- one row per gauge: its button and what a click on it does ----

constinit StaticElement toggle_20_button =
    round_button(&gauge_window_toggle_20, kWindowToggleSwitchPanel.number);  // S
ElementHeader* toggle_20_elements[] = {&toggle_20_button.header, nullptr};
constexpr RoundButtonMouse toggle_20_mouse =
    round_button_calls(toggle_window<kSwitchPanelWindow, kClickPassed>);

constinit StaticElement toggle_30_button =
    round_button(&gauge_window_toggle_30, kWindowToggleRadioStack.number);  // F
ElementHeader* toggle_30_elements[] = {&toggle_30_button.header, nullptr};
constexpr RoundButtonMouse toggle_30_mouse = round_button_calls(radio_stack_toggle);

constinit StaticElement toggle_40_button =
    round_button(&gauge_window_toggle_40, kWindowToggleRadios.number);  // R
ElementHeader* toggle_40_elements[] = {&toggle_40_button.header, nullptr};
constexpr RoundButtonMouse toggle_40_mouse =
    round_button_calls(toggle_window<kRButtonWindow, kClickPassed>);

// All black: the host draws it transparent.
constinit StaticElement toggle_0_28_button =
    round_button(&gauge_window_toggle_0_28, kInvisibleButton.number);
ElementHeader* toggle_0_28_elements[] = {&toggle_0_28_button.header, nullptr};
constexpr RoundButtonMouse toggle_0_28_mouse = round_button_calls(toggle_windows_28_and_0);

// ---- handlers ----

int32_t ORRIN_CALL toggle_windows_28_and_0(const PixelPoint*, uint32_t) {
    panel_window_toggle(kWindow28);
    panel_window_toggle(kWindow0);
    return kClickPassed;
}

}  // namespace

constinit GAUGEHDR gauge_window_toggle_20 =
    gauge_header("Window Toggle 20", 30, toggle_20_elements, toggle_20_mouse.data());
constinit GAUGEHDR gauge_window_toggle_30 =
    gauge_header("Window Toggle 30", 30, toggle_30_elements, toggle_30_mouse.data());
constinit GAUGEHDR gauge_window_toggle_40 =
    gauge_header("Window Toggle 40", 30, toggle_40_elements, toggle_40_mouse.data());
constinit GAUGEHDR gauge_window_toggle_0_28 =
    gauge_header("Window Toggle 0-28", 30, toggle_0_28_elements, toggle_0_28_mouse.data());

}  // namespace orrin
