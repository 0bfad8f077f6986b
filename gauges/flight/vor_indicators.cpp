// vor_indicators.cpp - "VOR1", "VOR2".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "VOR1" ----

constinit StaticElement vor1_background = static_element(&gauge_vor1, {.bitmap = 0x2580});

ElementHeader* vor1_elements[] = {&vor1_background.header, nullptr};

constexpr MouseArea vor1_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "VOR2" ----

constinit StaticElement vor2_background = static_element(&gauge_vor2, {.bitmap = 0x2600});

ElementHeader* vor2_elements[] = {&vor2_background.header, nullptr};

constexpr MouseArea vor2_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_vor1 = gauge_header("VOR1", 100, vor1_elements, vor1_mouse);
constinit GAUGEHDR gauge_vor2 = gauge_header("VOR2", 100, vor2_elements, vor2_mouse);

}  // namespace orrin
