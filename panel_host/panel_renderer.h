// panel_renderer.h - draws the visible windows of a Panel.cfg on one screen:
// the screen is the size of the first window (the main panel); each visible
// window is filled with its background colour at its window_pos, or at the
// place its position code anchors it, and each gauge is drawn scaled into its
// box (a missing height keeps the gauge's proportions, a missing width and
// height draw it at its own size).
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "gauge_renderer.h"
#include "panel_config.h"

namespace orrin::render {

class PanelRenderer {
   public:
    PanelRenderer(host::PanelHost& host, BitmapStore& bitmaps, const PanelConfig& config);

    // Shows or hides windows as the Panel.cfg says, for the host's window
    // operations to start from.
    void seed_windows();

    // Whether the window is shown now: the host's state for numeric idents.
    bool visible(const PanelWindow& window) const;

    // Runs panel updates of every gauge of the visible windows until their
    // needles rest.
    void settle_visible();

    QSize screen_size() const;
    QImage render();
    void render_into(QImage& screen);
    GaugeRenderer& gauges() { return gauges_; }

    // Gauge lines that name no gauge of the loaded module (reported once).
    const std::vector<PanelProblem>& problems() const { return problems_; }

   private:
    QRectF window_rect(const PanelWindow& window, QSize screen) const;
    GAUGEHDR* gauge_of(const PanelGauge& gauge);

    host::PanelHost& host_;
    GaugeRenderer gauges_;
    const PanelConfig& config_;
    std::vector<PanelProblem> problems_;
    std::vector<int> reported_lines_;
};

}  // namespace orrin::render
