/*
 * Puts the core's panel placement into Qt geometry. The constructor copies the placed gauges into
 * windows_ once, while the visibility queries ask placement_ again on each call and so follow the
 * host's current state. on_screen combines the two: it takes the windows shown now, places each on
 * the screen and moves its gauges along.
 */
#include "panel_layout.h"

#include "gauge_renderer.h"

namespace orrin::render {
namespace {

// The sizes of the gauges' backgrounds as the renderer decodes them.
host::GaugeSizes decoded_sizes(BitmapStore& bitmaps) {
    // The lambda holds bitmaps by reference, so the store must outlive whatever keeps these sizes.
    return {[&bitmaps](GAUGEHDR* gauge) {
                const QSize size = gauge_size(bitmaps, gauge);
                return host::PixelSize{size.width(), size.height()};
            },
            bitmaps.files().missing_folder()};
}

}  // namespace

PanelLayout::PanelLayout(host::PanelHost& host, BitmapStore& bitmaps,
                         const host::PanelConfig& config)
    : placement_(host, config, decoded_sizes(bitmaps)) {
    for (const host::WindowPlaces& w : placement_.windows()) {
        WindowLayout& laid = windows_.emplace_back();
        laid.window = w.window;
        for (const host::GaugePlace& g : w.gauges)
            laid.gauges.push_back({g.line, g.gauge, QSize(g.natural.width, g.natural.height),
                                   QRectF(g.box.x, g.box.y, g.box.width, g.box.height)});
    }
}

QSize PanelLayout::screen_size() const {
    const host::PixelSize size = placement_.screen_size();
    return QSize(size.width, size.height);
}

std::vector<bool> PanelLayout::which_shown() const {
    std::vector<bool> out;
    for (const WindowLayout& w : windows_) out.push_back(shown(*w.window));
    return out;
}

std::vector<const WindowLayout*> PanelLayout::shown_windows() const {
    std::vector<const WindowLayout*> out;
    for (const WindowLayout& w : windows_)
        if (shown(*w.window)) out.push_back(&w);
    return out;
}

// The results point into windows_, so they must not outlive the layout.
std::vector<GaugeOnScreen> PanelLayout::on_screen(QSize screen) const {
    std::vector<GaugeOnScreen> out;
    for (const WindowLayout* w : shown_windows()) {
        const QRectF window = window_rect(*w->window, screen);
        for (const PlacedGauge& g : w->gauges) out.push_back({&g, window, screen_box(g, window)});
    }
    return out;
}

QRectF window_rect(const host::PanelWindow& window, QSize screen) {
    const QSizeF size(window.width, window.height);
    if (window.window_pos)
        return QRectF(QPointF(window.window_pos->first * screen.width(),
                              window.window_pos->second * screen.height()),
                      size);
    // The code is read as a 3 by 3 grid, each step being half the free space. Position 7 is column
    // 1, row 2: an 800 by 300 window on a 1600 by 1200 screen lands at 400, 900. A window larger
    // than the screen gets a negative offset when centred.
    const int column = window.position % 3, row = window.position / 3;
    return QRectF(QPointF(column * (screen.width() - size.width()) / 2.0,
                          row * (screen.height() - size.height()) / 2.0),
                  size);
}

QRect whole_pixels(const QRectF& r) {
    const host::PixelRect pixels = host::whole_pixels({r.x(), r.y(), r.width(), r.height()});
    return QRect(pixels.x, pixels.y, pixels.width, pixels.height);
}

}  // namespace orrin::render
