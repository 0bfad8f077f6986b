#include "panel_layout.h"

#include <algorithm>
#include <cmath>

#include "ascii_case.h"
#include "gauge_renderer.h"

namespace orrin::render {
namespace {

// The gauge's box in its window: a missing height keeps the gauge's
// proportions (natural is the gauge's own size), a missing width and height
// draw it at its own size.
QRectF gauge_box(const PanelGauge& gauge, QSize natural) {
    const double width = gauge.width.value_or(natural.width());
    const double height = gauge.height  ? *gauge.height
                          : gauge.width ? width * natural.height() / natural.width()
                                        : natural.height();
    return QRectF(QPointF(gauge.x, gauge.y), QSizeF(width, height));
}

}  // namespace

PanelLayout::PanelLayout(host::PanelHost& host, BitmapStore& bitmaps, const PanelConfig& config)
    : host_(host), config_(config) {
    for (const PanelWindow& w : config_.windows) {
        WindowLayout& laid = windows_.emplace_back();
        laid.window = &w;
        for (const PanelGauge& g : w.gauges) {
            const bool ours = host::equal_ignoring_case(g.module, "orrin");
            GAUGEHDR* header = ours ? host_.find_gauge(g.name) : nullptr;
            const QSize natural = gauge_size(bitmaps, header);
            if (header == nullptr)
                problems_.push_back(
                    {g.line, ours ? "no gauge named \"" + g.name + "\" in the module"
                                  : "gauge of another module: " + g.module + "!" + g.name});
            else if (natural.isEmpty())
                problems_.push_back({g.line, "gauge \"" + g.name + "\" has no background bitmap"});
            else
                laid.gauges.push_back({&g, header, natural, gauge_box(g, natural)});
        }
    }
}

QSize PanelLayout::screen_size() const {
    if (config_.windows.empty()) return {};
    return QSize(config_.windows.front().width, config_.windows.front().height);
}

void PanelLayout::seed_windows() {
    for (const PanelWindow& w : config_.windows)
        if (const auto ident = w.numeric_ident()) host_.set_window_visible(*ident, w.visible);
}

bool PanelLayout::shown(const PanelWindow& window) const {
    if (window.width <= 0) return false;
    const auto ident = window.numeric_ident();
    return ident ? host_.window_visible(*ident) : window.visible;
}

std::vector<bool> PanelLayout::which_shown() const {
    std::vector<bool> out;
    for (const PanelWindow& w : config_.windows) out.push_back(shown(w));
    return out;
}

std::vector<const WindowLayout*> PanelLayout::shown_windows() const {
    std::vector<const WindowLayout*> out;
    for (const WindowLayout& w : windows_)
        if (shown(*w.window)) out.push_back(&w);
    return out;
}

std::vector<GAUGEHDR*> PanelLayout::shown_gauges() const {
    std::vector<GAUGEHDR*> out;
    for (const WindowLayout* w : shown_windows())
        for (const PlacedGauge& g : w->gauges) out.push_back(g.gauge);
    return out;
}

std::vector<GaugeOnScreen> PanelLayout::on_screen(QSize screen) const {
    std::vector<GaugeOnScreen> out;
    for (const WindowLayout* w : shown_windows()) {
        const QRectF window = window_rect(*w->window, screen);
        for (const PlacedGauge& g : w->gauges) out.push_back({&g, window, screen_box(g, window)});
    }
    return out;
}

QRectF window_rect(const PanelWindow& window, QSize screen) {
    const QSizeF size(window.width, window.height);
    if (window.window_pos)
        return QRectF(QPointF(window.window_pos->first * screen.width(),
                              window.window_pos->second * screen.height()),
                      size);
    const int column = window.position % 3, row = window.position / 3;
    return QRectF(QPointF(column * (screen.width() - size.width()) / 2.0,
                          row * (screen.height() - size.height()) / 2.0),
                  size);
}

QRect whole_pixels(const QRectF& r) {
    // Held far inside int so that a wild Panel.cfg line stays defined.
    const auto edge = [](double v) {
        return std::isnan(v) ? 0 : static_cast<int>(std::lround(std::clamp(v, -1e9, 1e9)));
    };
    return QRect(QPoint(edge(r.left()), edge(r.top())),
                 QPoint(edge(r.right()) - 1, edge(r.bottom()) - 1));
}

}  // namespace orrin::render
