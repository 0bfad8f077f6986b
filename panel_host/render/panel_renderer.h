// panel_renderer.h - draws a panel layout's shown windows on one screen:
// each window filled with its background colour at its place, each of its
// gauges drawn scaled into its box.
#pragma once

#include <QImage>
#include <QRegion>
#include <map>
#include <string>
#include <vector>

#include "gauge_renderer.h"
#include "panel_layout.h"

namespace orrin::render {

class PanelRenderer {
   public:
    // The host, bitmaps and layout outlive the renderer.
    PanelRenderer(host::PanelHost& host, BitmapStore& bitmaps, const PanelLayout& layout);

    // A screen of the layout's screen size, drawn whole; scale draws every
    // window and gauge that many times larger (or smaller), as crisply as at
    // its own size. The caller keeps the scaled size within kMaxPanelPixels.
    QImage render(double scale = 1.0);
    // One window alone, whether shown or not, on a picture of its size
    // times scale.
    QImage render_window(const WindowLayout& window, double scale = 1.0);
    // The screen drawn whole; windows are placed for the screen's size.
    void render_into(QImage& screen);

    // The next frame into the screen this renderer drew last: only the boxes
    // of gauges whose elements changed since then (a needle turned, a text or
    // icon changed, an element hidden or shown) are drawn again, with what
    // overlaps them; the pixels are those render_into would give. Falls back
    // to render_into when the screen is another image, was drawn on since,
    // changed size, or a window was shown or hidden.
    void render_changes_into(QImage& screen);

   private:
    // A window and where it lands on the picture.
    struct Placed {
        const WindowLayout* window = nullptr;
        QRectF place;
    };
    // The shown windows placed on a screen of the given size in panel units,
    // everything scaled by scale.
    std::vector<Placed> placed(QSize screen_units, double scale) const;
    void paint(QImage& screen, const QRegion* dirty, const std::vector<Placed>& windows,
               double scale);
    std::string looks(GAUGEHDR* gauge) const;

    host::PanelHost& host_;
    GaugeRenderer gauges_;
    const PanelLayout& layout_;

    // What the last frame of render_changes_into showed.
    qint64 last_screen_key_ = 0;
    std::vector<bool> last_shown_;
    std::map<const GAUGEHDR*, std::string> last_looks_;
};

}  // namespace orrin::render
