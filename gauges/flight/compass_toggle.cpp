// compass_toggle.cpp - "Compass Toggle": a small button that shows or hides
// the panel window holding the magnetic compass.
#include "bitmap_list.h"
#include "compass_window.h"
#include "gauge_kit.h"
#include "host_calls.h"

namespace orrin {
namespace {

constexpr PictureSpec kInvisible = {
    .bitmap = kInvisibleButton.number,
    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE};

constexpr char kTooltip[] = "Display Compass";

int32_t ORRIN_CALL toggle_compass_window(const PixelPoint*, uint32_t) {
    panel_window_toggle(kCompassWindow);
    return kClickPassed;
}

}  // namespace

constinit GAUGEHDR gauge_compass_toggle =
    picture_gauge<&gauge_compass_toggle, kInvisible,
                  ClickSpec{.box = {0, 0, 100, 100}, .tooltip = kTooltip}, toggle_compass_window>(
        "Compass Toggle", 75);

}  // namespace orrin
