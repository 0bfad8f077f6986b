// audio_buttons.h - the audio selector buttons that "KMA28 Audio Panel" and
// "Audio Panel" share: the simulator key event each button sends, the token
// that reports the selection it lights its lamp for, and the lamp element,
// which both panels draw alike.
#pragma once

#include <cstdint>

#include "gauge_kit.h"
#include "radio_display.h"
#include "simulator_variables.h"

namespace orrin::audio {

struct AudioButton {
    uint32_t select_event;  // key event, value 0
    uint32_t lamp_token;    // float64, non-zero while selected
};

inline constexpr AudioButton kCom1{.select_event = ORRIN_EVENT_TRANSMIT_COM1,
                                   .lamp_token = ORRIN_TOKEN_AUDIO_COM1};
inline constexpr AudioButton kCom2{.select_event = ORRIN_EVENT_TRANSMIT_COM2,
                                   .lamp_token = ORRIN_TOKEN_AUDIO_COM2};
inline constexpr AudioButton kBoth{.select_event = ORRIN_EVENT_TOGGLE_BOTH_COMS_AUDIO,
                                   .lamp_token = ORRIN_TOKEN_AUDIO_BOTH_COMS};
inline constexpr AudioButton kNav1{.select_event = ORRIN_EVENT_TOGGLE_NAV1_AUDIO,
                                   .lamp_token = ORRIN_TOKEN_AUDIO_NAV1};
inline constexpr AudioButton kNav2{.select_event = ORRIN_EVENT_TOGGLE_NAV2_AUDIO,
                                   .lamp_token = ORRIN_TOKEN_AUDIO_NAV2};
inline constexpr AudioButton kMarker{.select_event = ORRIN_EVENT_TOGGLE_MARKER_AUDIO,
                                     .lamp_token = ORRIN_TOKEN_AUDIO_MARKER};
inline constexpr AudioButton kDme{.select_event = ORRIN_EVENT_TOGGLE_DME_AUDIO,
                                  .lamp_token = ORRIN_TOKEN_AUDIO_DME};
inline constexpr AudioButton kAdf{.select_event = ORRIN_EVENT_TOGGLE_ADF_AUDIO,
                                  .lamp_token = ORRIN_TOKEN_AUDIO_ADF};

// Lamp images of both panels.
inline constexpr int32_t kLampLitImage = 0;
inline constexpr int32_t kLampDarkImage = 1;

// A button's lamp at position: lamp_image picks kLampLitImage or
// kLampDarkImage of lit_bitmap from the button's selection token.
constexpr IconElement button_lamp(GAUGEHDR* gauge, uint32_t lit_bitmap, Point position,
                                  const AudioButton& button, UpdateCallback lamp_image,
                                  ElementHeader** children) {
    return icon_element(gauge,
                        {.bitmap = lit_bitmap,
                         .position = position,
                         .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                        ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                         .failures = kRadioStackFailures,
                         .children = children},
                        {.source = button.lamp_token, .icon_count = 2, .update = lamp_image});
}

}  // namespace orrin::audio
