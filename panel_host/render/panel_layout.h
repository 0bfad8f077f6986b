// panel_layout.h - a Panel.cfg laid out for the loaded module: each gauge
// line resolved to its gauge once, which windows are shown, and where windows
// and gauges stand on the screen. The renderer draws this layout and the
// workbench hit-tests it, so a click lands on the gauge drawn under it.
//
// The layout also holds the one diagnosis of the panel that `render` prints
// and the workbench shows, in file order: the lines the reader could not
// use, windows without a size, no visible window, gauges the module lacks or
// that have no background, gauges too large to draw, gauges wholly or partly
// outside their window, and window idents that a window gauge opens or
// closes but no window has.
#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <vector>

#include "bitmap_store.h"
#include "panel_config.h"
#include "panel_host.h"

namespace orrin::render {

// A gauge line that names a gauge of the loaded module with a background to
// draw.
struct PlacedGauge {
    const PanelGauge* line = nullptr;
    GAUGEHDR* gauge = nullptr;
    QSize natural;  // the gauge's own pixels
    QRectF box;     // in its window, whose top-left corner is (0, 0)
};

// A window of the Panel.cfg with the gauges it draws, in drawing order
// (later ones over earlier ones).
struct WindowLayout {
    const PanelWindow* window = nullptr;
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
    // Resolves every gauge line of every window against the host's module;
    // the lines that name no gauge of it, a gauge without its background
    // bitmap, or a gauge larger than kMaxPanelPixels or many times its
    // window, are left out. The host, bitmaps and config outlive the layout.
    PanelLayout(host::PanelHost& host, BitmapStore& bitmaps, const PanelConfig& config);

    const PanelConfig& config() const { return config_; }
    // Everything about the panel that is not drawn as written, the reader's
    // problems included, in file order (stable by line).
    const std::vector<PanelProblem>& problems() const { return problems_; }
    // One per window of the Panel.cfg, in file order.
    const std::vector<WindowLayout>& windows() const { return windows_; }

    // The screen is the size of the first window (the main panel).
    QSize screen_size() const;

    // Shows or hides windows as the Panel.cfg says, for the host's window
    // operations to start from.
    void seed_windows();

    // Whether the window is shown now: it has a size, and is open by the
    // host's state for a numeric ident, by its Panel.cfg line otherwise.
    bool shown(const PanelWindow& window) const;
    // shown() for each window of the Panel.cfg, in file order.
    std::vector<bool> which_shown() const;
    // The windows shown now, in drawing order.
    std::vector<const WindowLayout*> shown_windows() const;
    // The gauges of the windows shown now, in drawing order (a gauge placed
    // twice comes twice).
    std::vector<GAUGEHDR*> shown_gauges() const;
    // The gauges of the windows shown now, placed on a screen of that size,
    // in drawing order.
    std::vector<GaugeOnScreen> on_screen(QSize screen) const;

   private:
    void place_gauges(WindowLayout& laid, BitmapStore& bitmaps);
    void check_window_idents();

    host::PanelHost& host_;
    const PanelConfig& config_;
    std::vector<WindowLayout> windows_;  // one per window of the Panel.cfg
    std::vector<PanelProblem> problems_;
};

// The window's place: at its window_pos (fractions of the screen), or
// anchored by its position code (0..8: top-left, top-centre, ..., bottom-right).
QRectF window_rect(const PanelWindow& window, QSize screen);

// The gauge's box on the screen, in the window placed at window.
inline QRectF screen_box(const PlacedGauge& gauge, const QRectF& window) {
    return gauge.box.translated(window.topLeft());
}

// The whole pixels whose centres lie inside r, where drawing and change
// tracking place a window or a gauge.
QRect whole_pixels(const QRectF& r);

}  // namespace orrin::render
