// kr87_adf.cpp - "KR87 ADF".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "KR87 ADF" ----

constinit StaticElement kr87_adf_background = static_element(&gauge_kr87_adf, {.bitmap = 0x4600});

ElementHeader* kr87_adf_elements[] = {&kr87_adf_background.header, nullptr};

constexpr MouseArea kr87_adf_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_kr87_adf = gauge_header("KR87 ADF", 300, kr87_adf_elements, kr87_adf_mouse);

}  // namespace orrin
