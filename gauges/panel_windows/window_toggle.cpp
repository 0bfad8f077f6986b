// window_toggle.cpp - "Window Toggle 20", "Window Toggle 30", "Window Toggle 40", "Window Toggle 0-28".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Window Toggle 20" ----

constinit StaticElement window_toggle_20_background = static_element(&gauge_window_toggle_20, {.bitmap = 0x4019});

ElementHeader* window_toggle_20_elements[] = {&window_toggle_20_background.header, nullptr};

constexpr MouseArea window_toggle_20_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Window Toggle 30" ----

constinit StaticElement window_toggle_30_background = static_element(&gauge_window_toggle_30, {.bitmap = 0x4018});

ElementHeader* window_toggle_30_elements[] = {&window_toggle_30_background.header, nullptr};

constexpr MouseArea window_toggle_30_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Window Toggle 40" ----

constinit StaticElement window_toggle_40_background = static_element(&gauge_window_toggle_40, {.bitmap = 0x401a});

ElementHeader* window_toggle_40_elements[] = {&window_toggle_40_background.header, nullptr};

constexpr MouseArea window_toggle_40_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Window Toggle 0-28" ----

constinit StaticElement window_toggle_0_28_background = static_element(&gauge_window_toggle_0_28, {.bitmap = 0x4017});

ElementHeader* window_toggle_0_28_elements[] = {&window_toggle_0_28_background.header, nullptr};

constexpr MouseArea window_toggle_0_28_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_window_toggle_20 = gauge_header("Window Toggle 20", 30, window_toggle_20_elements, window_toggle_20_mouse);
constinit GAUGEHDR gauge_window_toggle_30 = gauge_header("Window Toggle 30", 30, window_toggle_30_elements, window_toggle_30_mouse);
constinit GAUGEHDR gauge_window_toggle_40 = gauge_header("Window Toggle 40", 30, window_toggle_40_elements, window_toggle_40_mouse);
constinit GAUGEHDR gauge_window_toggle_0_28 = gauge_header("Window Toggle 0-28", 30, window_toggle_0_28_elements, window_toggle_0_28_mouse);

}  // namespace orrin
