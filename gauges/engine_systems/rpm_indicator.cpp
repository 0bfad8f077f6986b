// rpm_indicator.cpp - "RPM Indicator".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "RPM Indicator" ----

constinit StaticElement rpm_indicator_background = static_element(&gauge_rpm_indicator, {.bitmap = 0x1400});

ElementHeader* rpm_indicator_elements[] = {&rpm_indicator_background.header, nullptr};

constexpr MouseArea rpm_indicator_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_rpm_indicator = gauge_header("RPM Indicator", 100, rpm_indicator_elements, rpm_indicator_mouse);

}  // namespace orrin
