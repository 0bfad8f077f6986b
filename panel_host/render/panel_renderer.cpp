#include "panel_renderer.h"

#include <algorithm>

namespace orrin::render {

PanelRenderer::PanelRenderer(host::PanelHost& host, BitmapStore& bitmaps, const PanelLayout& layout)
    : host_(host), gauges_(host, bitmaps), layout_(layout) {}

QImage PanelRenderer::render() {
    QImage screen(layout_.screen_size().expandedTo(QSize(1, 1)),
                  QImage::Format_ARGB32_Premultiplied);
    render_into(screen);
    return screen;
}

void PanelRenderer::paint(QImage& screen, const QRegion* dirty) {
    const QRgb desk = qRgb(20, 20, 22);
    if (screen.format() != QImage::Format_ARGB32_Premultiplied &&
        screen.format() != QImage::Format_RGB32)
        screen.convertTo(QImage::Format_ARGB32_Premultiplied);
    Canvas whole(screen, screen.rect());
    const QRegion parts = dirty != nullptr ? *dirty : QRegion(screen.rect());
    const std::vector<const WindowLayout*> shown = layout_.shown_windows();
    QRegion windows;
    for (const WindowLayout* w : shown)
        windows += whole_pixels(window_rect(*w->window, screen.size()));
    for (const QRect& bare : parts - windows) whole.fill(bare, desk);
    for (const QRect& part : parts) {
        Canvas canvas = whole.clipped(part);
        for (const WindowLayout* w : shown) {
            const QRectF place = window_rect(*w->window, screen.size());
            const QRect area = whole_pixels(place);
            if (!area.intersects(part)) continue;
            Canvas in_window = canvas.clipped(area);
            in_window.fill(area, w->window->background.rgb());
            for (const PlacedGauge& g : w->gauges) {
                const QRect pixels = whole_pixels(screen_box(g, place));
                if (pixels.intersects(part)) gauges_.draw(in_window, g.gauge, pixels);
            }
        }
    }
}

void PanelRenderer::render_into(QImage& screen) {
    paint(screen, nullptr);
    last_screen_key_ = 0;  // render_changes_into starts again from a full frame
}

// Everything of a gauge's elements that decides its pixels, as bytes.
std::string PanelRenderer::looks(GAUGEHDR* gauge) const {
    std::string out;
    const auto put = [&out](const auto& v) {
        out.append(reinterpret_cast<const char*>(&v), sizeof v);
    };
    const auto put_optional = [&](const std::optional<double>& v) {
        put(v.has_value());
        put(v.value_or(0.0));
    };
    for (const host::ElementView& view : host_.elements(gauge)) {
        put(view.element);
        put(view.hidden);
        put_optional(view.value);
        put_optional(view.angle_deg);
        put_optional(view.y);
        put_optional(view.rotation);
        put(view.icon.value_or(-1));
        if (view.text) out += *view.text;
        out.push_back('\0');
        if (view.element->failures != nullptr)
            for (const FailureRecord* f = view.element->failures; f->key != 0; ++f)
                put(host_.failure_active(f->key));
    }
    return out;
}

void PanelRenderer::render_changes_into(QImage& screen) {
    const std::vector<bool> shown_now = layout_.which_shown();
    const bool same_screen =
        last_screen_key_ != 0 && screen.cacheKey() == last_screen_key_ && shown_now == last_shown_;
    std::vector<const GAUGEHDR*> changed;
    for (GAUGEHDR* gauge : layout_.shown_gauges()) {
        std::string now = looks(gauge);
        std::string& before = last_looks_[gauge];
        if (now == before) continue;
        before = std::move(now);
        changed.push_back(gauge);
    }
    // A gauge shown twice changes in both places.
    QRegion dirty;
    for (const GaugeOnScreen& g : layout_.on_screen(screen.size()))
        if (std::find(changed.begin(), changed.end(), g.placed->gauge) != changed.end())
            dirty += whole_pixels(g.box).intersected(whole_pixels(g.window));
    if (!same_screen) {
        paint(screen, nullptr);
    } else if (!dirty.isEmpty()) {
        paint(screen, &dirty);
    }
    last_shown_ = shown_now;
    last_screen_key_ = screen.cacheKey();
}

}  // namespace orrin::render
