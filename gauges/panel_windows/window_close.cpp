// window_close.cpp - the eight close buttons that sit inside pop-up windows:
// "Window Close 10" to "Window Close 90".
//
// The buttons of windows 10 and 20 toggle their window (hiding it, as it is
// open when its button can be clicked); the others close theirs by ident.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "radio_stack_toggle.h"
#include "window_actions.h"

namespace orrin {
namespace {

constexpr PictureSpec kCloseButton = {.bitmap = kWindowCloseButton.number,
                                      .image_flags = ORRIN_IMAGE_OWN_SURFACE};
constexpr ClickSpec kCloseButtonClick = {.box = {0, 0, 27, 27}};

template <GAUGEHDR* Gauge, MouseHandler OnClick>
constexpr GAUGEHDR close_button(const char* name) {
    return picture_gauge<Gauge, kCloseButton, kCloseButtonClick, OnClick>(name, 30);
}

}  // namespace

// ---- one row per gauge: its name and what a click on its button does ----

constinit GAUGEHDR gauge_window_close_10 =
    close_button<&gauge_window_close_10, toggle_window<kTrimWindow, kClickPassed>>(
        "Window Close 10");
constinit GAUGEHDR gauge_window_close_20 =
    close_button<&gauge_window_close_20, toggle_window<kSwitchPanelWindow, kClickPassed>>(
        "Window Close 20");
constinit GAUGEHDR gauge_window_close_30 =
    close_button<&gauge_window_close_30, close_window<kRadioStackWindow>>("Window Close 30");
constinit GAUGEHDR gauge_window_close_50 =
    close_button<&gauge_window_close_50, close_window<kThrottleFlapsWindow>>("Window Close 50");
constinit GAUGEHDR gauge_window_close_60 =
    close_button<&gauge_window_close_60, close_window<kFuelSelectWindow>>("Window Close 60");
constinit GAUGEHDR gauge_window_close_70 =
    close_button<&gauge_window_close_70, close_window<kAudioTransponderWindow>>("Window Close 70");
constinit GAUGEHDR gauge_window_close_80 =
    close_button<&gauge_window_close_80, close_window<kWindow80>>("Window Close 80");
constinit GAUGEHDR gauge_window_close_90 =
    close_button<&gauge_window_close_90, close_window<kWindow90>>("Window Close 90");

}  // namespace orrin
