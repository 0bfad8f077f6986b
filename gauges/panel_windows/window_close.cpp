// window_close.cpp - "Window Close 10", "Window Close 20", "Window Close 30", "Window Close 50", "Window Close 60", "Window Close 70", "Window Close 80", "Window Close 90".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Window Close 10" ----

constinit StaticElement window_close_10_background = static_element(&gauge_window_close_10, {.bitmap = 0x4013});

ElementHeader* window_close_10_elements[] = {&window_close_10_background.header, nullptr};

constexpr MouseArea window_close_10_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Window Close 20" ----

constinit StaticElement window_close_20_background = static_element(&gauge_window_close_20, {.bitmap = 0x4013});

ElementHeader* window_close_20_elements[] = {&window_close_20_background.header, nullptr};

constexpr MouseArea window_close_20_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Window Close 30" ----

constinit StaticElement window_close_30_background = static_element(&gauge_window_close_30, {.bitmap = 0x4013});

ElementHeader* window_close_30_elements[] = {&window_close_30_background.header, nullptr};

constexpr MouseArea window_close_30_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Window Close 50" ----

constinit StaticElement window_close_50_background = static_element(&gauge_window_close_50, {.bitmap = 0x4013});

ElementHeader* window_close_50_elements[] = {&window_close_50_background.header, nullptr};

constexpr MouseArea window_close_50_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Window Close 60" ----

constinit StaticElement window_close_60_background = static_element(&gauge_window_close_60, {.bitmap = 0x4013});

ElementHeader* window_close_60_elements[] = {&window_close_60_background.header, nullptr};

constexpr MouseArea window_close_60_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Window Close 70" ----

constinit StaticElement window_close_70_background = static_element(&gauge_window_close_70, {.bitmap = 0x4013});

ElementHeader* window_close_70_elements[] = {&window_close_70_background.header, nullptr};

constexpr MouseArea window_close_70_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Window Close 80" ----

constinit StaticElement window_close_80_background = static_element(&gauge_window_close_80, {.bitmap = 0x4013});

ElementHeader* window_close_80_elements[] = {&window_close_80_background.header, nullptr};

constexpr MouseArea window_close_80_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- "Window Close 90" ----

constinit StaticElement window_close_90_background = static_element(&gauge_window_close_90, {.bitmap = 0x4013});

ElementHeader* window_close_90_elements[] = {&window_close_90_background.header, nullptr};

constexpr MouseArea window_close_90_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_window_close_10 = gauge_header("Window Close 10", 30, window_close_10_elements, window_close_10_mouse);
constinit GAUGEHDR gauge_window_close_20 = gauge_header("Window Close 20", 30, window_close_20_elements, window_close_20_mouse);
constinit GAUGEHDR gauge_window_close_30 = gauge_header("Window Close 30", 30, window_close_30_elements, window_close_30_mouse);
constinit GAUGEHDR gauge_window_close_50 = gauge_header("Window Close 50", 30, window_close_50_elements, window_close_50_mouse);
constinit GAUGEHDR gauge_window_close_60 = gauge_header("Window Close 60", 30, window_close_60_elements, window_close_60_mouse);
constinit GAUGEHDR gauge_window_close_70 = gauge_header("Window Close 70", 30, window_close_70_elements, window_close_70_mouse);
constinit GAUGEHDR gauge_window_close_80 = gauge_header("Window Close 80", 30, window_close_80_elements, window_close_80_mouse);
constinit GAUGEHDR gauge_window_close_90 = gauge_header("Window Close 90", 30, window_close_90_elements, window_close_90_mouse);

}  // namespace orrin
