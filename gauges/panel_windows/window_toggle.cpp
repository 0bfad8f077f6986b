// window_toggle.cpp - the circular window buttons: "Window Toggle 20" (S),
// "Window Toggle 30" (F, the radio stack), "Window Toggle 40" (R) and the
// invisible "Window Toggle 0-28", which toggles windows 28 and 0 in turn.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "radio_stack_toggle.h"
#include "window_actions.h"

namespace orrin {
namespace {

int32_t ORRIN_CALL toggle_windows_28_and_0(const PixelPoint*, uint32_t) {
    panel_window_toggle(kWindow28);
    panel_window_toggle(kWindow0);
    return kClickPassed;
}

constexpr PictureSpec round_button(uint32_t bitmap) {
    return {.bitmap = bitmap, .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE};
}

constexpr ClickSpec kRoundButtonClick = {.box = {0, 0, 100, 100}};

}  // namespace

// ---- one row per gauge: name, button and what a click on it does ----

constinit GAUGEHDR gauge_window_toggle_20 =
    picture_gauge<&gauge_window_toggle_20, round_button(kWindowToggleSwitchPanel.number),  // S
                  kRoundButtonClick, toggle_window<kSwitchPanelWindow, kClickPassed>>(
        "Window Toggle 20", 30);
constinit GAUGEHDR gauge_window_toggle_30 =
    picture_gauge<&gauge_window_toggle_30, round_button(kWindowToggleRadioStack.number),  // F
                  kRoundButtonClick, radio_stack_toggle>("Window Toggle 30", 30);
constinit GAUGEHDR gauge_window_toggle_40 =
    picture_gauge<&gauge_window_toggle_40, round_button(kWindowToggleRadios.number),  // R
                  kRoundButtonClick, toggle_window<kRButtonWindow, kClickPassed>>(
        "Window Toggle 40", 30);
// All black: the host draws it transparent.
constinit GAUGEHDR gauge_window_toggle_0_28 =
    picture_gauge<&gauge_window_toggle_0_28, round_button(kInvisibleButton.number),
                  kRoundButtonClick, toggle_windows_28_and_0>("Window Toggle 0-28", 30);

}  // namespace orrin
