// panel_renderer.h - draws the visible windows of a Panel.cfg on one screen:
// the screen is the size of the first window (the main panel); each visible
// window is filled with its background colour at its window_pos, or at the
// place its position code anchors it, and each gauge is drawn scaled into its
// box (a missing height keeps the gauge's proportions, a missing width and
// height draw it at its own size).
#pragma once

#include <QImage>
#include <QRegion>
#include <map>
#include <optional>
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

    // The next frame into the screen this renderer drew last: only the boxes
    // of gauges whose elements changed since then (a needle turned, a text or
    // icon changed, an element hidden or shown) are drawn again, with what
    // overlaps them; the pixels are those render_into would give. Falls back
    // to render_into when the screen is another image, was drawn on since,
    // changed size, or a window was shown or hidden.
    void render_changes_into(QImage& screen);
    GaugeRenderer& gauges() { return gauges_; }

    // Gauge lines that name no gauge of the loaded module (reported once).
    const std::vector<PanelProblem>& problems() const { return problems_; }

   private:
    GAUGEHDR* gauge_of(const PanelGauge& gauge);
    std::optional<QRectF> gauge_box(GAUGEHDR* header, const PanelGauge& gauge, QRectF area);
    void paint(QImage& screen, const QRegion* dirty);
    std::string looks(GAUGEHDR* gauge) const;
    std::vector<bool> visible_windows() const;

    host::PanelHost& host_;
    GaugeRenderer gauges_;
    const PanelConfig& config_;
    std::vector<PanelProblem> problems_;
    // Each gauge line's gauge, looked up (and any problem reported) once.
    std::map<const PanelGauge*, GAUGEHDR*> resolved_;

    // What the last frame of render_changes_into showed.
    qint64 last_screen_key_ = 0;
    std::vector<bool> last_visible_;
    std::map<const GAUGEHDR*, std::string> last_looks_;
};

}  // namespace orrin::render
