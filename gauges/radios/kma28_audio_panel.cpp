// kma28_audio_panel.cpp - "KMA28 Audio Panel".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "KMA28 Audio Panel" ----

constinit StaticElement kma28_audio_panel_background = static_element(&gauge_kma28_audio_panel, {.bitmap = 0x4500});

ElementHeader* kma28_audio_panel_elements[] = {&kma28_audio_panel_background.header, nullptr};

constexpr MouseArea kma28_audio_panel_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_kma28_audio_panel = gauge_header("KMA28 Audio Panel", 300, kma28_audio_panel_elements, kma28_audio_panel_mouse);

}  // namespace orrin
