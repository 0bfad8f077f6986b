/*
 * Paints panel windows and their gauges into a QImage, either whole or only where something
 * changed. All drawing goes through paint, which takes a picture, a list of placed windows and an
 * optional dirty region, and touches only pixels inside that region. render_changes_into finds the
 * region by comparing the looks bytes of the shown gauges with those it kept from its previous
 * frame. That works only on the picture it finished last, so last_screen_key_ identifies that
 * picture and the other drawing calls reset it to 0.
 */
#include "panel_renderer.h"

#include <algorithm>
#include <cmath>

namespace orrin::render {

PanelRenderer::PanelRenderer(host::PanelHost& host, BitmapStore& bitmaps, const PanelLayout& layout)
    : host_(host), gauges_(host, bitmaps), layout_(layout) {}

namespace {

QRectF scaled(const QRectF& r, double scale) {
    return QRectF(r.topLeft() * scale, r.size() * scale);
}

QSize scaled_size(QSize size, double scale) {
    // Keeps at least one pixel each way, because a QImage with a zero side is null: 3 x 100 at
    // scale 0.1 rounds to 0 x 10 and becomes 1 x 10.
    return QSize(static_cast<int>(std::lround(size.width() * scale)),
                 static_cast<int>(std::lround(size.height() * scale)))
        .expandedTo(QSize(1, 1));
}

}  // namespace

QImage PanelRenderer::render(double scale) {
    QImage screen(scaled_size(layout_.screen_size(), scale), QImage::Format_ARGB32_Premultiplied);
    paint(screen, nullptr, placed(layout_.screen_size(), scale), scale);
    last_screen_key_ = 0;
    return screen;
}

QImage PanelRenderer::render_window(const WindowLayout& window, double scale) {
    const QSize units(window.window->width, window.window->height);
    QImage screen(scaled_size(units, scale), QImage::Format_ARGB32_Premultiplied);
    paint(screen, nullptr, {{&window, QRectF(QPointF(0, 0), QSizeF(units) * scale)}}, scale);
    last_screen_key_ = 0;
    return screen;
}

std::vector<PanelRenderer::Placed> PanelRenderer::placed(QSize screen_units, double scale) const {
    std::vector<Placed> out;
    for (const WindowLayout* w : layout_.shown_windows())
        out.push_back({w, scaled(window_rect(*w->window, screen_units), scale)});
    return out;
}

void PanelRenderer::paint(QImage& screen, const QRegion* dirty, const std::vector<Placed>& windows,
                          double scale) {
    const QRgb desk = qRgb(20, 20, 22);
    // Conversion can give the picture new pixel data, so it comes before any Canvas is made on it.
    if (screen.format() != QImage::Format_ARGB32_Premultiplied &&
        screen.format() != QImage::Format_RGB32)
        screen.convertTo(QImage::Format_ARGB32_Premultiplied);
    Canvas whole(screen, screen.rect());
    const QRegion parts = dirty != nullptr ? *dirty : QRegion(screen.rect());
    QRegion covered;
    for (const Placed& w : windows) covered += whole_pixels(w.place);
    for (const QRect& bare : parts - covered) whole.fill(bare, desk);
    for (const QRect& part : parts) {
        Canvas canvas = whole.clipped(part);
        // Later windows paint over earlier ones, so even a small dirty part is rebuilt from the
        // bottom window up.
        for (const Placed& w : windows) {
            const QRect area = whole_pixels(w.place);
            if (!area.intersects(part)) continue;
            Canvas in_window = canvas.clipped(area);
            const host::RgbColour& background = w.window->window->background;
            in_window.fill(area, qRgb(background.red, background.green, background.blue));
            for (const PlacedGauge& g : w.window->gauges) {
                // A gauge's box is relative to its window, whose place is already scaled. At scale
                // 2, a box at (10, 20) in a window placed at (200, 100) lands at (220, 140).
                const QRect pixels =
                    whole_pixels(scaled(g.box, scale).translated(w.place.topLeft()));
                if (pixels.intersects(part)) gauges_.draw(in_window, g.gauge, pixels);
            }
        }
    }
}

void PanelRenderer::render_into(QImage& screen) {
    paint(screen, nullptr, placed(screen.size(), 1.0), 1.0);
    last_screen_key_ = 0;  // render_changes_into starts again from a full frame
}

// Everything of a gauge's elements that decides its pixels, as bytes.
std::string PanelRenderer::looks(GAUGEHDR* gauge) const {
    std::string out;
    const auto put = [&out](const auto& v) {
        out.append(reinterpret_cast<const char*>(&v), sizeof v);
    };
    const auto put_optional = [&](const std::optional<double>& v) {
        // The flag keeps an absent value apart from a stored 0.0, which would otherwise give the
        // same bytes.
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
    // QImage changes its cache key when its pixels are altered, so an equal key means the last
    // frame is still there untouched.
    const bool same_screen =
        last_screen_key_ != 0 && screen.cacheKey() == last_screen_key_ && shown_now == last_shown_;
    std::vector<const GAUGEHDR*> changed;
    for (GAUGEHDR* gauge : layout_.shown_gauges()) {
        std::string now = looks(gauge);
        // A gauge seen for the first time starts from an empty string. The looks are stored even
        // when the whole screen is painted below, so the next call compares with what is then on
        // the screen.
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
        paint(screen, nullptr, placed(screen.size(), 1.0), 1.0);
    } else if (!dirty.isEmpty()) {
        paint(screen, &dirty, placed(screen.size(), 1.0), 1.0);
    }
    last_shown_ = shown_now;
    // Read after painting, because painting itself changes the key.
    last_screen_key_ = screen.cacheKey();
}

}  // namespace orrin::render
