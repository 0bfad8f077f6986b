// kap140_controls.h - the KAP140's buttons and altitude knob.
//
// Every control sends the simulator's autopilot key events whatever the bus
// state: the autopilot itself is the simulator's and keeps running unlit.
// Each handler answers kClickPassed.
#pragma once

#include <cstdint>

#include "gauge_kit.h"
#include "gauge_model.h"

namespace orrin::kap140 {

// Key events the controls send, each with value 0 unless noted.
inline constexpr uint32_t kKeyAutopilotOff = 0x100ff;       // AP while engaged
inline constexpr uint32_t kKeyAutopilotOn = 0x10100;        // AP while disengaged
inline constexpr uint32_t kKeyHeadingFromRoll = 0x10106;    // HDG while ROL flies
inline constexpr uint32_t kKeyHeadingToRoll = 0x10117;      // HDG while HDG flies
inline constexpr uint32_t kKeyHeadingSelect = 0x100bf;      // HDG with neither
inline constexpr uint32_t kKeyNavSelect = 0x100c1;          // NAV
inline constexpr uint32_t kKeyApproachSelect = 0x100bc;     // APR
inline constexpr uint32_t kKeyBackCourseSelect = 0x100c0;   // REV
inline constexpr uint32_t kKeyApproachFollowUp = 0x10119;   // after APR and after REV
inline constexpr uint32_t kKeyAltitudeHold = 0x10107;       // ALT
inline constexpr uint32_t kKeyVerticalSpeedUp = 0x10166;    // UP
inline constexpr uint32_t kKeyVerticalSpeedDown = 0x10167;  // DN
inline constexpr uint32_t kKeyAltitudeSet = 0x1024c;        // knob; value: the new altitude, ft

int32_t ORRIN_CALL ap_button(const PixelPoint* point, uint32_t mouse_flags);
int32_t ORRIN_CALL hdg_button(const PixelPoint* point, uint32_t mouse_flags);
int32_t ORRIN_CALL nav_button(const PixelPoint* point, uint32_t mouse_flags);
int32_t ORRIN_CALL apr_button(const PixelPoint* point, uint32_t mouse_flags);
int32_t ORRIN_CALL rev_button(const PixelPoint* point, uint32_t mouse_flags);
int32_t ORRIN_CALL alt_button(const PixelPoint* point, uint32_t mouse_flags);
int32_t ORRIN_CALL up_button(const PixelPoint* point, uint32_t mouse_flags);
int32_t ORRIN_CALL dn_button(const PixelPoint* point, uint32_t mouse_flags);

// The altitude knob: the selected altitude, truncated to whole feet, moved by
// step_ft. Turning it first disarms the outside altitude alerter, when one is
// known.
void turn_altitude_knob(int32_t step_ft);

template <int32_t StepFt>
int32_t ORRIN_CALL altitude_knob(const PixelPoint*, uint32_t) {
    turn_altitude_knob(StepFt);
    return kClickPassed;
}

// Looks for another module's "ALTITUDE_ALERTER_ARMED" until one provides it.
void find_altitude_alerter();

}  // namespace orrin::kap140
