#include "panel_renderer.h"

#include "panel_layout.h"

#include <algorithm>

namespace orrin::render {

PanelRenderer::PanelRenderer(host::PanelHost& host, BitmapStore& bitmaps, const PanelConfig& config)
    : host_(host), gauges_(host, bitmaps), config_(config) {}

void PanelRenderer::seed_windows() {
    for (const PanelWindow& w : config_.windows)
        if (const auto ident = w.numeric_ident()) host_.set_window_visible(*ident, w.visible);
}

bool PanelRenderer::visible(const PanelWindow& window) const {
    const auto ident = window.numeric_ident();
    return ident ? host_.window_visible(*ident) : window.visible;
}

GAUGEHDR* PanelRenderer::gauge_of(const PanelGauge& gauge) {
    if (const auto it = resolved_.find(&gauge); it != resolved_.end()) return it->second;
    GAUGEHDR* header = nullptr;
    std::string module = gauge.module;
    std::transform(module.begin(), module.end(), module.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (module == "orrin") header = host_.find_gauge(gauge.name);
    if (header == nullptr)
        problems_.push_back(
            {gauge.line, module == "orrin"
                             ? "no gauge named \"" + gauge.name + "\" in the module"
                             : "gauge of another module: " + gauge.module + "!" + gauge.name});
    resolved_.emplace(&gauge, header);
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
    if (config_.windows.empty()) return {};
    return QSize(config_.windows.front().width, config_.windows.front().height);
}

QImage PanelRenderer::render() {
    QImage screen(screen_size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    render_into(screen);
    return screen;
}

std::optional<QRectF> PanelRenderer::gauge_box(GAUGEHDR* header, const PanelGauge& g, QRectF area) {
    const QSize natural = gauges_.gauge_size(header);
    if (natural.isEmpty()) return std::nullopt;
    return render::gauge_box(g, natural, area.topLeft());
}

void PanelRenderer::paint(QImage& screen, const QRegion* dirty) {
    const QRgb desk = qRgb(20, 20, 22);
    if (screen.format() != QImage::Format_ARGB32_Premultiplied &&
        screen.format() != QImage::Format_RGB32)
        screen.convertTo(QImage::Format_ARGB32_Premultiplied);
    Canvas whole(screen, screen.rect());
    const QRegion parts = dirty != nullptr ? *dirty : QRegion(screen.rect());
    QRegion windows;
    for (const PanelWindow& w : config_.windows)
        if (visible(w)) windows += whole_pixels(window_rect(w, screen.size()));
    for (const QRect& bare : parts - windows) whole.fill(bare, desk);
    for (const QRect& part : parts) {
        Canvas canvas = whole.clipped(part);
        for (const PanelWindow& w : config_.windows) {
            if (!visible(w)) continue;
            const QRectF place = window_rect(w, screen.size());
            const QRect area = whole_pixels(place);
            if (!area.intersects(part)) continue;
            Canvas in_window = canvas.clipped(area);
            in_window.fill(area, w.background.rgb());
            for (const PanelGauge& g : w.gauges) {
                GAUGEHDR* header = gauge_of(g);
                if (header == nullptr) continue;
                const auto box = gauge_box(header, g, place);
                if (!box) continue;
                const QRect pixels = whole_pixels(*box);
                if (pixels.intersects(part)) gauges_.draw(in_window, header, pixels);
            }
        }
    }
}

void PanelRenderer::render_into(QImage& screen) {
    paint(screen, nullptr);
    last_screen_key_ = 0;  // render_changes_into starts again from a full frame
}

std::vector<bool> PanelRenderer::visible_windows() const {
    std::vector<bool> out;
    for (const PanelWindow& w : config_.windows) out.push_back(visible(w));
    return out;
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
    const std::vector<bool> shown = visible_windows();
    const bool same_screen =
        last_screen_key_ != 0 && screen.cacheKey() == last_screen_key_ && shown == last_visible_;
    std::vector<const GAUGEHDR*> changed;
    for (const PanelWindow& w : config_.windows) {
        if (!visible(w)) continue;
        for (const PanelGauge& g : w.gauges) {
            GAUGEHDR* header = gauge_of(g);
            if (header == nullptr) continue;
            std::string now = looks(header);
            std::string& before = last_looks_[header];
            if (now == before) continue;
            before = std::move(now);
            changed.push_back(header);
        }
    }
    // A gauge shown twice changes in both places.
    QRegion dirty;
    for (const PanelWindow& w : config_.windows) {
        if (!visible(w)) continue;
        const QRectF area = window_rect(w, screen.size());
        for (const PanelGauge& g : w.gauges) {
            GAUGEHDR* header = gauge_of(g);
            if (header == nullptr ||
                std::find(changed.begin(), changed.end(), header) == changed.end())
                continue;
            if (const auto box = gauge_box(header, g, area))
                dirty += whole_pixels(*box).intersected(whole_pixels(area));
        }
    }
    if (!same_screen) {
        paint(screen, nullptr);
    } else if (!dirty.isEmpty()) {
        paint(screen, &dirty);
    }
    last_visible_ = shown;
    last_screen_key_ = screen.cacheKey();
}

}  // namespace orrin::render
