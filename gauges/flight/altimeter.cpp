// altimeter.cpp - "Altimeter".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Altimeter" ----

constinit StaticElement altimeter_background = static_element(&gauge_altimeter, {.bitmap = 0x1e00});

ElementHeader* altimeter_elements[] = {&altimeter_background.header, nullptr};

constexpr MouseArea altimeter_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_altimeter = gauge_header("Altimeter", 100, altimeter_elements, altimeter_mouse);

}  // namespace orrin
