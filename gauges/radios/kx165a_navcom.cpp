// kx165a_navcom.cpp - "KX165A Navcom1", "KX165A Navcom2".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "KX165A Navcom1" ----

constinit StaticElement kx165a_navcom1_background = static_element(&gauge_kx165a_navcom1, {.bitmap = 0x4106});

ElementHeader* kx165a_navcom1_elements[] = {&kx165a_navcom1_background.header, nullptr};

constexpr MouseArea kx165a_navcom1_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "KX165A Navcom2" ----

constinit StaticElement kx165a_navcom2_background = static_element(&gauge_kx165a_navcom2, {.bitmap = 0x4106});

ElementHeader* kx165a_navcom2_elements[] = {&kx165a_navcom2_background.header, nullptr};

constexpr MouseArea kx165a_navcom2_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_kx165a_navcom1 = gauge_header("KX165A Navcom1", 300, kx165a_navcom1_elements, kx165a_navcom1_mouse);
constinit GAUGEHDR gauge_kx165a_navcom2 = gauge_header("KX165A Navcom2", 300, kx165a_navcom2_elements, kx165a_navcom2_mouse);

}  // namespace orrin
