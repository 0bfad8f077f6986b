// radio_popup.cpp - "Radio Popup": an invisible strip that shows or hides
// the radio stack.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "radio_stack_toggle.h"

namespace orrin {
namespace {

// All black: the host draws it transparent.
constexpr PictureSpec kHotStrip = {
    .bitmap = kPopupHotStrip.number,
    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE};

constexpr char kTooltip[] = "Display Radio Stack On/Off";

}  // namespace

constinit GAUGEHDR gauge_radio_popup =
    picture_gauge<&gauge_radio_popup, kHotStrip,
                  ClickSpec{.box = {0, 0, 30, 632}, .tooltip = kTooltip}, radio_stack_toggle>(
        "Radio Popup", 60);

}  // namespace orrin
