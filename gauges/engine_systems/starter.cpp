// starter.cpp - "Starter".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Starter" ----

constinit StaticElement starter_background = static_element(&gauge_starter, {.bitmap = 0x28});

ElementHeader* starter_elements[] = {&starter_background.header, nullptr};

constexpr MouseArea starter_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_starter = gauge_header("Starter", 50, starter_elements, starter_mouse);

}  // namespace orrin
