/*
 * Draws a panel from its PanelConfig: each visible window gets a rectangle on the screen, is
 * filled, and has its gauges drawn clipped to it. Windows with a numeric ident take their
 * visibility from the host, so seed_windows has to run before the configured flags count for them.
 * Settling and painting look gauges up the same way, so whichever first meets an unusable gauge
 * line records the problem.
 */
#include "panel_renderer.h"

#include <QPainter>
#include <algorithm>

namespace orrin::render {

PanelRenderer::PanelRenderer(host::PanelHost& host, BitmapStore& bitmaps, const PanelConfig& config)
    : host_(host), gauges_(host, bitmaps), config_(config) {}

void PanelRenderer::seed_windows() {
    // Windows without a numeric ident are skipped because visible() reads their flag straight from
    // the config.
    for (const PanelWindow& w : config_.windows)
        if (const auto ident = w.numeric_ident()) host_.set_window_visible(*ident, w.visible);
}

bool PanelRenderer::visible(const PanelWindow& window) const {
    const auto ident = window.numeric_ident();
    return ident ? host_.window_visible(*ident) : window.visible;
}

GAUGEHDR* PanelRenderer::gauge_of(const PanelGauge& gauge) {
    GAUGEHDR* header = nullptr;
    std::string module = gauge.module;
    std::transform(module.begin(), module.end(), module.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (module == "orrin") header = host_.find_gauge(gauge.name);
    // The lookup runs on every repaint, so the config line number is remembered to keep problems_
    // from growing with each frame.
    if (header == nullptr && std::find(reported_lines_.begin(), reported_lines_.end(),
                                       gauge.line) == reported_lines_.end()) {
        reported_lines_.push_back(gauge.line);
        problems_.push_back(
            {gauge.line, module == "orrin"
                             ? "no gauge named \"" + gauge.name + "\" in the module"
                             : "gauge of another module: " + gauge.module + "!" + gauge.name});
    }
    return header;
}

void PanelRenderer::settle_visible() {
    for (const PanelWindow& w : config_.windows) {
        if (!visible(w)) continue;
        for (const PanelGauge& g : w.gauges)
            if (GAUGEHDR* header = gauge_of(g)) settle(host_, header);
    }
}

QSize PanelRenderer::screen_size() const {
    // With no windows the returned size is invalid; render() widens it to 1x1 so that there is an
    // image to paint on.
    if (config_.windows.empty()) return {};
    return QSize(config_.windows.front().width, config_.windows.front().height);
}

QRectF PanelRenderer::window_rect(const PanelWindow& window, QSize screen) const {
    const QSizeF size(window.width, window.height);
    if (window.window_pos)
        return QRectF(QPointF(window.window_pos->first * screen.width(),
                              window.window_pos->second * screen.height()),
                      size);
    // Codes 0 to 8 form a 3x3 grid read row by row. Code 5 is column 2, row 1: a 200x100 window on
    // a 1000x800 screen lands at x = 2 * 800 / 2 = 800 and y = 700 / 2 = 350.
    const int column = window.position % 3, row = window.position / 3;
    const double x = column * (screen.width() - size.width()) / 2.0;
    const double y = row * (screen.height() - size.height()) / 2.0;
    return QRectF(QPointF(x, y), size);
}

QImage PanelRenderer::render() {
    QImage screen(screen_size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    render_into(screen);
    return screen;
}

void PanelRenderer::render_into(QImage& screen) {
    screen.fill(QColor(20, 20, 22));
    QPainter painter(&screen);
    // Windows are painted in config order, so a later one covers an earlier one where they
    // overlap.
    for (const PanelWindow& w : config_.windows) {
        if (!visible(w)) continue;
        const QRectF area = window_rect(w, screen.size());
        painter.fillRect(area, w.background);
        painter.save();
        painter.setClipRect(area);
        for (const PanelGauge& g : w.gauges) {
            GAUGEHDR* header = gauge_of(g);
            if (header == nullptr) continue;
            const QSize natural = gauges_.gauge_size(header);
            // This also keeps the division below from meeting a zero width. For a natural size of
            // 200x150, a given width of 100 alone yields a height of 100 * 150 / 200 = 75.
            if (natural.isEmpty()) continue;
            const double width = g.width.value_or(natural.width());
            const double height = g.height  ? *g.height
                                  : g.width ? width * natural.height() / natural.width()
                                            : natural.height();
            gauges_.draw(painter, header,
                         QRectF(area.topLeft() + QPointF(g.x, g.y), QSizeF(width, height)));
        }
        painter.restore();
    }
}

}  // namespace orrin::render
