// audio_buttons.h - the audio selector buttons that "KMA28 Audio Panel" and
// "Audio Panel" share: the simulator key event each button sends, the token
// that reports the selection it lights its lamp for, and the lamp element,
// which both panels draw alike.
#pragma once

#include <cstdint>

#include "gauge_kit.h"
#include "radio_display.h"
#include "simulator_numbers.h"

namespace orrin::audio {

struct AudioButton {
    uint32_t select_event;  // key event, value 0
    uint32_t lamp_token;    // float64, non-zero while selected
};

inline constexpr AudioButton kCom1{.select_event = 0x1039f, .lamp_token = 874};
inline constexpr AudioButton kCom2{.select_event = 0x103a0, .lamp_token = 875};
inline constexpr AudioButton kBoth{.select_event = 0x103a1, .lamp_token = 876};
inline constexpr AudioButton kNav1{.select_event = kNav1AudioEvent, .lamp_token = 877};
inline constexpr AudioButton kNav2{.select_event = kNav2AudioEvent, .lamp_token = 878};
inline constexpr AudioButton kMarker{.select_event = 0x103ad, .lamp_token = 881};
inline constexpr AudioButton kDme{.select_event = 0x10134, .lamp_token = 879};
inline constexpr AudioButton kAdf{.select_event = 0x10136, .lamp_token = 880};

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
