// mixture_control.cpp - "Mixture Control".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Mixture Control" ----

constinit StaticElement mixture_control_background = static_element(&gauge_mixture_control, {.bitmap = 0x4400});

ElementHeader* mixture_control_elements[] = {&mixture_control_background.header, nullptr};

constexpr MouseArea mixture_control_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_mixture_control = gauge_header("Mixture Control", 100, mixture_control_elements, mixture_control_mouse);

}  // namespace orrin
