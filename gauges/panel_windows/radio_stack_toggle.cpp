/*
 * Click handler that flips the radio stack window and always answers kClickPassed.
 */
#include "radio_stack_toggle.h"

#include "gauge_kit.h"
#include "host_calls.h"

namespace orrin {

int32_t ORRIN_CALL radio_stack_toggle(const PixelPoint*, uint32_t) {
    panel_window_toggle(kRadioStackWindow);
    return kClickPassed;
}

}  // namespace orrin
