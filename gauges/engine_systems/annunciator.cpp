// annunciator.cpp - "Annunciator", "Annunciator Switch".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Annunciator" ----

constinit StaticElement annunciator_background = static_element(&gauge_annunciator, {.bitmap = 0x2f08});

ElementHeader* annunciator_elements[] = {&annunciator_background.header, nullptr};

constexpr MouseArea annunciator_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Annunciator Switch" ----

constinit StaticElement annunciator_switch_background = static_element(&gauge_annunciator_switch, {.bitmap = 0x2f10});

ElementHeader* annunciator_switch_elements[] = {&annunciator_switch_background.header, nullptr};

constexpr MouseArea annunciator_switch_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_annunciator = gauge_header("Annunciator", 70, annunciator_elements, annunciator_mouse);
constinit GAUGEHDR gauge_annunciator_switch = gauge_header("Annunciator Switch", 50, annunciator_switch_elements, annunciator_switch_mouse);

}  // namespace orrin
