// kt76c_transponder.cpp - "KT76C Transponder".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "KT76C Transponder" ----

constinit StaticElement kt76c_transponder_background = static_element(&gauge_kt76c_transponder, {.bitmap = 0x4120});

ElementHeader* kt76c_transponder_elements[] = {&kt76c_transponder_background.header, nullptr};

constexpr MouseArea kt76c_transponder_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_kt76c_transponder = gauge_header("KT76C Transponder", 300, kt76c_transponder_elements, kt76c_transponder_mouse);

}  // namespace orrin
