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
