#include "panel_layout.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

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

// A gauge drawn this many times its window's width or height is a typo, not
// a placement.
constexpr double kMaxTimesWindow = 4.0;

// The window idents that the window gauges open and close, as their mouse
// handlers pass them to the host.
struct WindowGaugeIdents {
    const char* gauge;
    std::vector<uint32_t> idents;
};

const std::vector<WindowGaugeIdents>& window_gauge_idents() {
    static const std::vector<WindowGaugeIdents> table = {
        {"Panel Manager", {20, 50, 10, 60, 225, 30}},
        {"Panel Manager2", {20, 50, 10, 60, 225, 30}},
        {"Panel Manager Switch", {110}},
        {"Radio Popup", {30}},
        {"Icon Panel", {10, 20, 30, 50, 70, 60}},
        {"Window Close 10", {10}},
        {"Window Close 20", {20}},
        {"Window Close 30", {30}},
        {"Window Close 50", {50}},
        {"Window Close 60", {60}},
        {"Window Close 70", {70}},
        {"Window Close 80", {80}},
        {"Window Close 90", {90}},
        {"Window Toggle 20", {20}},
        {"Window Toggle 30", {30}},
        {"Window Toggle 40", {40}},
        {"Window Toggle 0-28", {28, 0}},
        {"Compass Toggle", {200}},
    };
    return table;
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

std::string size_text(double width, double height) {
    return std::to_string(std::lround(std::min(width, 1e15))) + " x " +
           std::to_string(std::lround(std::min(height, 1e15)));
}

}  // namespace

PanelLayout::PanelLayout(host::PanelHost& host, BitmapStore& bitmaps, const PanelConfig& config)
    : host_(host), config_(config), problems_(config.problems) {
    bool any_visible = false;
    for (const PanelWindow& w : config_.windows) {
        WindowLayout& laid = windows_.emplace_back();
        laid.window = &w;
        if (w.width <= 0)
            problems_.push_back(
                {w.line, "[" + w.section + "] has no size_mm; the window is not shown"});
        any_visible = any_visible || (w.visible && w.width > 0);
        place_gauges(laid, bitmaps);
    }
    if (!config_.windows.empty() && !any_visible)
        problems_.push_back({config_.windows.front().line,
                             "no window has visible=1 and a size; the panel shows no window"});
    check_window_idents();
    std::stable_sort(problems_.begin(), problems_.end(),
                     [](const PanelProblem& a, const PanelProblem& b) { return a.line < b.line; });
}

void PanelLayout::place_gauges(WindowLayout& laid, BitmapStore& bitmaps) {
    const PanelWindow& w = *laid.window;
    const QRect window_pixels(0, 0, w.width, w.height);
    for (const PanelGauge& g : w.gauges) {
        const bool ours = host::equal_ignoring_case(g.module, "orrin");
        GAUGEHDR* header = ours ? host_.find_gauge(g.name) : nullptr;
        const QSize natural = gauge_size(bitmaps, header);
        const auto problem = [&](const std::string& message) {
            problems_.push_back({g.line, message});
        };
        if (header == nullptr) {
            problem(ours ? "no gauge named " + quoted(g.name) + " in the module"
                         : "gauge of another module: " + g.module + "!" + g.name);
            continue;
        }
        if (natural.isEmpty()) {
            problem("gauge " + quoted(g.name) + " has no background bitmap");
            continue;
        }
        const QRectF box = gauge_box(g, natural);
        const std::string drawn = size_text(box.width(), box.height());
        if (box.width() > kMaxPanelPixels || box.height() > kMaxPanelPixels) {
            problem("gauge " + quoted(g.name) + " would be drawn " + drawn + ", more than " +
                    std::to_string(kMaxPanelPixels) + " pixels; left out");
            continue;
        }
        if (w.width > 0 && (box.width() > kMaxTimesWindow * w.width ||
                            box.height() > kMaxTimesWindow * w.height)) {
            problem("gauge " + quoted(g.name) + " would be drawn " + drawn +
                    ", many times its window (" + size_text(w.width, w.height) + "); left out");
            continue;
        }
        if (w.width > 0) {
            const QRect pixels = whole_pixels(box);
            const std::string where = "gauge " + quoted(g.name) + " at " + std::to_string(g.x) +
                                      ", " + std::to_string(g.y) + " (" + drawn + ")";
            if (!pixels.intersects(window_pixels))
                problem(where + " lies outside its window (" + size_text(w.width, w.height) +
                        "); not seen");
            else if (!window_pixels.contains(pixels))
                problem(where + " reaches past its window (" + size_text(w.width, w.height) +
                        "); cut off");
        }
        laid.gauges.push_back({&g, header, natural, box});
    }
}

void PanelLayout::check_window_idents() {
    std::set<uint32_t> idents;
    for (const PanelWindow& w : config_.windows)
        if (const auto ident = w.numeric_ident()) idents.insert(*ident);
    for (const WindowLayout& laid : windows_) {
        for (const PlacedGauge& g : laid.gauges) {
            for (const WindowGaugeIdents& known : window_gauge_idents()) {
                if (!host::equal_ignoring_case(g.gauge->name, known.gauge)) continue;
                std::string missing;
                for (uint32_t ident : known.idents)
                    if (idents.count(ident) == 0)
                        missing += (missing.empty() ? "" : ", ") + std::to_string(ident);
                if (!missing.empty())
                    problems_.push_back({g.line->line, quoted(known.gauge) +
                                                           " opens and closes window ident " +
                                                           missing + ", but no window has it"});
            }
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
