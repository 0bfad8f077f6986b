// kap140_autopilot.cpp - "KAP140 Autopilot".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "KAP140 Autopilot" ----

constinit StaticElement kap140_autopilot_background = static_element(&gauge_kap140_autopilot, {.bitmap = 0x4140});

ElementHeader* kap140_autopilot_elements[] = {&kap140_autopilot_background.header, nullptr};

constexpr MouseArea kap140_autopilot_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_kap140_autopilot = gauge_header("KAP140 Autopilot", 300, kap140_autopilot_elements, kap140_autopilot_mouse);

}  // namespace orrin
