// audio_panel.cpp - "Audio Panel".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Audio Panel" ----

constinit StaticElement audio_panel_background = static_element(&gauge_audio_panel, {.bitmap = 0x4505});

ElementHeader* audio_panel_elements[] = {&audio_panel_background.header, nullptr};

constexpr MouseArea audio_panel_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_audio_panel = gauge_header("Audio Panel", 300, audio_panel_elements, audio_panel_mouse);

}  // namespace orrin
