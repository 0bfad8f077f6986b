// pitch_trim.cpp - "Pitch Trim".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Pitch Trim" ----

constinit StaticElement pitch_trim_background = static_element(&gauge_pitch_trim, {.bitmap = 0x4210});

ElementHeader* pitch_trim_elements[] = {&pitch_trim_background.header, nullptr};

constexpr MouseArea pitch_trim_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_pitch_trim = gauge_header("Pitch Trim", 70, pitch_trim_elements, pitch_trim_mouse);

}  // namespace orrin
