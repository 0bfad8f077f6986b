// kn62a_dme.cpp - "KN62A DME".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "KN62A DME" ----

constinit StaticElement kn62a_dme_background = static_element(&gauge_kn62a_dme, {.bitmap = 0x5060});

ElementHeader* kn62a_dme_elements[] = {&kn62a_dme_background.header, nullptr};

constexpr MouseArea kn62a_dme_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_kn62a_dme = gauge_header("KN62A DME", 300, kn62a_dme_elements, kn62a_dme_mouse);

}  // namespace orrin
