// audio_buttons.h - the audio selector buttons that "KMA28 Audio Panel" and
// "Audio Panel" share: the simulator key event each button sends and the
// token that reports the selection it lights its lamp for.
#pragma once

#include <cstdint>

namespace orrin::audio {

struct AudioButton {
    uint32_t select_event;  // key event, value 0
    uint32_t lamp_token;    // float64, non-zero while selected
};

inline constexpr AudioButton kCom1{.select_event = 0x1039f, .lamp_token = 874};
inline constexpr AudioButton kCom2{.select_event = 0x103a0, .lamp_token = 875};
inline constexpr AudioButton kBoth{.select_event = 0x103a1, .lamp_token = 876};
inline constexpr AudioButton kNav1{.select_event = 0x10132, .lamp_token = 877};
inline constexpr AudioButton kNav2{.select_event = 0x10133, .lamp_token = 878};
inline constexpr AudioButton kMarker{.select_event = 0x103ad, .lamp_token = 881};
inline constexpr AudioButton kDme{.select_event = 0x10134, .lamp_token = 879};
inline constexpr AudioButton kAdf{.select_event = 0x10136, .lamp_token = 880};

// Lamp images of both panels.
inline constexpr int32_t kLampLitImage = 0;
inline constexpr int32_t kLampDarkImage = 1;

}  // namespace orrin::audio
