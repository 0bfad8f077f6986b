// window_actions.h - the panel window idents that the window gauges open,
// close and toggle, and the click handlers they share.
//
// Which window an ident names is fixed by the aircraft's panel
// configuration; the gauges pass the numbers unchanged. The names follow the
// Panel Manager's tile labels; the comments give the other gauges' labels for
// the same ident. Window 30 is the radio stack (radio_stack_toggle.h).
#pragma once

#include <cstdint>

#include "gauge_kit.h"
#include "gauge_model.h"
#include "host_calls.h"

namespace orrin {

inline constexpr uint32_t kTrimWindow = 10;              // Icon Panel: TRIM WHEEL
inline constexpr uint32_t kSwitchPanelWindow = 20;       // the circular S button
inline constexpr uint32_t kRButtonWindow = 40;           // the circular R button
inline constexpr uint32_t kThrottleFlapsWindow = 50;     // Icon Panel: RADIOS AUTO PILOT
inline constexpr uint32_t kFuelSelectWindow = 60;        // Icon Panel: FUEL MGMNT
inline constexpr uint32_t kAudioTransponderWindow = 70;  // Icon Panel: AUDIO XPNDR
inline constexpr uint32_t kWindow80 = 80;                // has a close button only
inline constexpr uint32_t kWindow90 = 90;                // has a close button only
inline constexpr uint32_t kPanelManagerWindow = 110;
inline constexpr uint32_t kGpsWindow = 225;
inline constexpr uint32_t kWindow28 = 28;  // toggled with window 0 as a pair
inline constexpr uint32_t kWindow0 = 0;

// Shows window Ident if hidden, hides it if shown.
template <uint32_t Ident, int32_t Answer>
int32_t ORRIN_CALL toggle_window(const PixelPoint*, uint32_t) {
    panel_window_toggle(Ident);
    return Answer;
}

// Hides window Ident.
template <uint32_t Ident>
int32_t ORRIN_CALL close_window(const PixelPoint*, uint32_t) {
    panel_window_close_ident(Ident);
    return kClickPassed;
}

}  // namespace orrin
