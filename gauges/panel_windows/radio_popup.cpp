// radio_popup.cpp - "Radio Popup".
#include "gauge_kit.h"

namespace orrin {
namespace {

// ---- "Radio Popup" ----

constinit StaticElement radio_popup_background = static_element(&gauge_radio_popup, {.bitmap = 0x4509});

ElementHeader* radio_popup_elements[] = {&radio_popup_background.header, nullptr};

constexpr MouseArea radio_popup_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR gauge_radio_popup = gauge_header("Radio Popup", 60, radio_popup_elements, radio_popup_mouse);

}  // namespace orrin
