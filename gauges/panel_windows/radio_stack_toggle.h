// radio_stack_toggle.h - the one handler that shows or hides the radio-stack
// window (ident 30). Besides the window gauges it serves the display areas
// of the radio faces and the autopilot.
#pragma once

#include "gauge_model.h"

namespace orrin {

inline constexpr uint32_t kRadioStackWindow = 30;

// Toggles window 30; returns 0.
int32_t ORRIN_CALL radio_stack_toggle(const PixelPoint* point, uint32_t mouse_flags);

}  // namespace orrin
