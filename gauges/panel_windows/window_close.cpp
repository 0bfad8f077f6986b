// window_close.cpp - the eight close buttons that sit inside pop-up windows:
// "Window Close 10" to "Window Close 90".
//
// The buttons of windows 10 and 20 toggle their window (hiding it, as it is
// open when its button can be clicked); the others close theirs by ident.
#include <array>

#include "bitmap_list.h"
#include "gauge_kit.h"
#include "radio_stack_toggle.h"
#include "window_actions.h"

namespace orrin {
namespace {

constexpr StaticElement close_button(GAUGEHDR* gauge) {
    return static_element(
        gauge, {.bitmap = kWindowCloseButton.number, .image_flags = ORRIN_IMAGE_OWN_SURFACE});
}

using CloseButtonMouse = std::array<MouseArea, 4>;

constexpr CloseButtonMouse close_button_calls(MouseHandler handler) {
    return {mouse_parent({0, 0, 0, 0}),
            mouse_child_handler({0, 0, 27, 27}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, handler),
            mouse_end_parent(), mouse_end_list()};
}

// ---- one row per gauge: its button and what a click on it does ----

constinit StaticElement close_10_button = close_button(&gauge_window_close_10);
ElementHeader* close_10_elements[] = {&close_10_button.header, nullptr};
constexpr CloseButtonMouse close_10_mouse =
    close_button_calls(toggle_window<kTrimWindow, kClickPassed>);

constinit StaticElement close_20_button = close_button(&gauge_window_close_20);
ElementHeader* close_20_elements[] = {&close_20_button.header, nullptr};
constexpr CloseButtonMouse close_20_mouse =
    close_button_calls(toggle_window<kSwitchPanelWindow, kClickPassed>);

constinit StaticElement close_30_button = close_button(&gauge_window_close_30);
ElementHeader* close_30_elements[] = {&close_30_button.header, nullptr};
constexpr CloseButtonMouse close_30_mouse = close_button_calls(close_window<kRadioStackWindow>);

constinit StaticElement close_50_button = close_button(&gauge_window_close_50);
ElementHeader* close_50_elements[] = {&close_50_button.header, nullptr};
constexpr CloseButtonMouse close_50_mouse = close_button_calls(close_window<kThrottleFlapsWindow>);

constinit StaticElement close_60_button = close_button(&gauge_window_close_60);
ElementHeader* close_60_elements[] = {&close_60_button.header, nullptr};
constexpr CloseButtonMouse close_60_mouse = close_button_calls(close_window<kFuelSelectWindow>);

constinit StaticElement close_70_button = close_button(&gauge_window_close_70);
ElementHeader* close_70_elements[] = {&close_70_button.header, nullptr};
constexpr CloseButtonMouse close_70_mouse =
    close_button_calls(close_window<kAudioTransponderWindow>);

constinit StaticElement close_80_button = close_button(&gauge_window_close_80);
ElementHeader* close_80_elements[] = {&close_80_button.header, nullptr};
constexpr CloseButtonMouse close_80_mouse = close_button_calls(close_window<kWindow80>);

constinit StaticElement close_90_button = close_button(&gauge_window_close_90);
ElementHeader* close_90_elements[] = {&close_90_button.header, nullptr};
constexpr CloseButtonMouse close_90_mouse = close_button_calls(close_window<kWindow90>);

}  // namespace

constinit GAUGEHDR gauge_window_close_10 =
    gauge_header("Window Close 10", 30, close_10_elements, close_10_mouse.data());
constinit GAUGEHDR gauge_window_close_20 =
    gauge_header("Window Close 20", 30, close_20_elements, close_20_mouse.data());
constinit GAUGEHDR gauge_window_close_30 =
    gauge_header("Window Close 30", 30, close_30_elements, close_30_mouse.data());
constinit GAUGEHDR gauge_window_close_50 =
    gauge_header("Window Close 50", 30, close_50_elements, close_50_mouse.data());
constinit GAUGEHDR gauge_window_close_60 =
    gauge_header("Window Close 60", 30, close_60_elements, close_60_mouse.data());
constinit GAUGEHDR gauge_window_close_70 =
    gauge_header("Window Close 70", 30, close_70_elements, close_70_mouse.data());
constinit GAUGEHDR gauge_window_close_80 =
    gauge_header("Window Close 80", 30, close_80_elements, close_80_mouse.data());
constinit GAUGEHDR gauge_window_close_90 =
    gauge_header("Window Close 90", 30, close_90_elements, close_90_mouse.data());

}  // namespace orrin
