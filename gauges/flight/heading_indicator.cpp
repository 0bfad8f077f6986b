// heading_indicator.cpp - "Heading Indicator".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Heading Indicator" ----

constinit StaticElement heading_indicator_background = static_element(&gauge_heading_indicator, {.bitmap = 0x1c00});

ElementHeader* heading_indicator_elements[] = {&heading_indicator_background.header, nullptr};

constexpr MouseArea heading_indicator_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_heading_indicator = gauge_header("Heading Indicator", 100, heading_indicator_elements, heading_indicator_mouse);

}  // namespace orrin
