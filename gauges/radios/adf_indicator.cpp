// adf_indicator.cpp - "ADF".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "ADF" ----

constinit StaticElement adf_background = static_element(&gauge_adf, {.bitmap = 0x4700});

ElementHeader* adf_elements[] = {&adf_background.header, nullptr};

constexpr MouseArea adf_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_adf = gauge_header("ADF", 300, adf_elements, adf_mouse);

}  // namespace orrin
