// panel_manager_switch.cpp - "Panel Manager Switch": an invisible strip
// that shows or hides the Panel Manager window.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "window_actions.h"

namespace orrin {
namespace {

// All black: the host draws it transparent.
constexpr PictureSpec kHotStrip = {
    .bitmap = kPopupHotStrip.number,
    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE};

constexpr char kTooltip[] = "Panel Manager";

}  // namespace

constinit GAUGEHDR gauge_panel_manager_switch =
    picture_gauge<&gauge_panel_manager_switch, kHotStrip,
                  ClickSpec{.box = {0, 0, 30, 632}, .tooltip = kTooltip},
                  toggle_window<kPanelManagerWindow, kClickTaken>>("Panel Manager Switch", 30);

}  // namespace orrin
