// panel_layout.h - a Panel.cfg laid out on the screen for the loaded module:
// the placement of the core (panel_placement.h: each gauge line resolved
// once, at its own size and its box in its window, which windows are shown,
// and the panel's findings), with the sizes the renderer decodes, in Qt's
// geometry. The renderer draws this layout and the workbench hit-tests it,
// so a click lands on the gauge drawn under it.
#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <vector>

#include "bitmap_store.h"
#include "panel_config.h"
#include "panel_host.h"
#include "panel_placement.h"

namespace orrin::render {

// A gauge line that names a gauge of the loaded module with a background to
// draw.
struct PlacedGauge {
    const host::PanelGauge* line = nullptr;
    GAUGEHDR* gauge = nullptr;
    QSize natural;  // the gauge's own pixels
    QRectF box;     // in its window, whose top-left corner is (0, 0)
};

// A window of the Panel.cfg with the gauges it draws, in drawing order
// (later ones over earlier ones).
struct WindowLayout {
    const host::PanelWindow* window = nullptr;
    std::vector<PlacedGauge> gauges;
};

// A gauge of a shown window, with its window, placed on a screen.
struct GaugeOnScreen {
    const PlacedGauge* placed = nullptr;
    QRectF window;  // the window on the screen
    QRectF box;     // the gauge on the screen
};

class PanelLayout {
   public:
    // Places every gauge line of every window for the host's module (see
    // host::PanelPlacement), each at the size of its background in bitmaps.
    // The host, bitmaps and config outlive the layout.
    PanelLayout(host::PanelHost& host, BitmapStore& bitmaps, const host::PanelConfig& config);

    const host::PanelConfig& config() const { return placement_.config(); }
    // Everything about the panel that is not drawn as written, the reader's
    // findings included, in file order, each an error or a warning: only an
    // error (host::has_errors) leaves nothing to draw.
    const std::vector<host::PanelFinding>& findings() const { return placement_.findings(); }
    // One per window of the Panel.cfg, in file order.
    const std::vector<WindowLayout>& windows() const { return windows_; }

    // The screen is the size of the first window (the main panel).
    QSize screen_size() const;

    // Shows or hides windows as the Panel.cfg says, for the host's window
    // operations to start from.
    void seed_windows() { placement_.seed_windows(); }

    // Whether the window is shown now: it has a size, and is open by the
    // host's state for a numeric ident, by its Panel.cfg line otherwise.
    bool shown(const host::PanelWindow& window) const { return placement_.shown(window); }
    // shown() for each window of the Panel.cfg, in file order.
    std::vector<bool> which_shown() const;
    // The windows shown now, in drawing order.
    std::vector<const WindowLayout*> shown_windows() const;
    // The gauges of the windows shown now, in drawing order (a gauge placed
    // twice comes twice).
    std::vector<GAUGEHDR*> shown_gauges() const { return placement_.shown_gauges(); }
    // The gauges of the windows shown now, placed on a screen of that size,
    // in drawing order.
    std::vector<GaugeOnScreen> on_screen(QSize screen) const;

   private:
    host::PanelPlacement placement_;
    std::vector<WindowLayout> windows_;  // one per window of the Panel.cfg
};

// The window's place: at its window_pos (fractions of the screen), or
// anchored by its position code (0..8: top-left, top-centre, ..., bottom-right).
QRectF window_rect(const host::PanelWindow& window, QSize screen);

// The gauge's box on the screen, in the window placed at window.
inline QRectF screen_box(const PlacedGauge& gauge, const QRectF& window) {
    return gauge.box.translated(window.topLeft());
}

// The whole pixels whose centres lie inside r, where drawing and change
// tracking place a window or a gauge (host::whole_pixels).
QRect whole_pixels(const QRectF& r);

}  // namespace orrin::render
