/*
 * Answers what lies under a screen point and turns mouse presses into clicks on the panel host.
 * Each query finds the topmost gauge, converts the point to that gauge's own pixels and asks the
 * host's mouse layout about it. A press that hits an area is kept in held_, so that repeat() can
 * send it again until release(), a new press or the hiding of its gauge ends it.
 */
#include "panel_pointer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "simulator_model.h"

namespace orrin::workbench {

PanelPointer::PanelPointer(host::PanelHost& host, const render::PanelLayout& layout)
    : host_(host), layout_(layout) {}

std::optional<render::GaugeOnScreen> PanelPointer::on_screen_at(QPointF screen) const {
    // Later windows and later gauges are drawn over earlier ones.
    const std::vector<render::GaugeOnScreen> gauges = layout_.on_screen(layout_.screen_size());
    // Searched from the back, so the topmost gauge wins. The window test leaves out the part of a
    // gauge that hangs over its window's edge.
    for (auto g = gauges.rbegin(); g != gauges.rend(); ++g)
        if (g->box.contains(screen) && g->window.contains(screen)) return *g;
    return std::nullopt;
}

std::optional<GaugePoint> PanelPointer::gauge_at(QPointF screen) const {
    const auto g = on_screen_at(screen);
    if (!g) return std::nullopt;
    const QSize natural = g->placed->natural;
    // Undoes the drawing scale: for a gauge 100 wide drawn 150 wide at x 20, screen x 57 gives 37
    // * 100 / 150 = 24.67, which is pixel 24 after the floor.
    const double gx = (screen.x() - g->box.x()) * natural.width() / g->box.width();
    const double gy = (screen.y() - g->box.y()) * natural.height() / g->box.height();
    return GaugePoint{g->placed->gauge, static_cast<int32_t>(std::floor(gx)),
                      static_cast<int32_t>(std::floor(gy))};
}

// The way back from gauge_at, without the rounding: pixel 10 of that same gauge gives 20 + 10 *
// 150 / 100 = 35. It gives nothing for a gauge not on screen, but does not check whether the point
// is covered or outside the window.
std::optional<QPointF> PanelPointer::screen_point(GAUGEHDR* gauge, QPointF gauge_pixel) const {
    for (const render::GaugeOnScreen& g : layout_.on_screen(layout_.screen_size()))
        if (g.placed->gauge == gauge) {
            const QSize natural = g.placed->natural;
            return g.box.topLeft() + QPointF(gauge_pixel.x() * g.box.width() / natural.width(),
                                             gauge_pixel.y() * g.box.height() / natural.height());
        }
    return std::nullopt;
}

std::optional<int32_t> PanelPointer::cursor_at(QPointF screen) const {
    const auto point = gauge_at(screen);
    if (!point) return std::nullopt;
    const host::MouseLayout& layout = host_.mouse_layout(point->gauge);
    // Either button will do, so an area that answers just one of them still sets the cursor.
    const host::ClickArea* area =
        host::area_at(layout, point->x, point->y, ORRIN_MOUSE_LEFT | ORRIN_MOUSE_RIGHT);
    if (area == nullptr) return std::nullopt;
    return area->cursor;
}

std::optional<std::string> PanelPointer::tooltip_at(QPointF screen) const {
    const auto point = gauge_at(screen);
    if (!point) return std::nullopt;
    const host::HelpGroup* group =
        host::help_at(host_.mouse_layout(point->gauge), point->x, point->y);
    if (group == nullptr) return std::nullopt;
    if (group->tooltip != nullptr) return std::string(group->tooltip);
    return "Help id " + std::to_string(group->help_id);
}

// The mouse layout is described on the first call for a gauge and the list reused after that.
// Entries so keep their addresses between calls, which paint_click_areas needs when it compares
// them.
const std::vector<host::AreaDescription>& PanelPointer::areas(GAUGEHDR* gauge) {
    auto it = areas_.find(gauge);
    if (it == areas_.end())
        it = areas_
                 .emplace(gauge, host::describe_areas(host_.mouse_layout(gauge),
                                                      host::simulator_event_name))
                 .first;
    return it->second;
}

// Compares addresses, so placed must be the object inside layout_ itself; a copy would find no
// window.
const host::PanelWindow* PanelPointer::window_of(const render::PlacedGauge& placed) const {
    for (const render::WindowLayout& w : layout_.windows())
        for (const render::PlacedGauge& p : w.gauges)
            if (&p == &placed) return w.window;
    return nullptr;
}

std::optional<PointerInfo> PanelPointer::pointer_at(QPointF screen) {
    const auto g = on_screen_at(screen);
    const auto point = gauge_at(screen);
    if (!g || !point) return std::nullopt;
    PointerInfo info;
    info.gauge = g->placed->line->name;
    info.point = *point;
    info.drawn_size = g->placed->box.size();
    info.area = host::described_area_at(areas(point->gauge), point->x, point->y);
    if (const host::PanelWindow* w = window_of(*g->placed)) {
        info.window = w->section;
        if (!w->title.empty()) info.window += " (" + w->title + ")";
        // The window's own Panel.cfg units, whatever size it is drawn at.
        const double per_x = w->width / g->window.width();
        const double per_y = w->height / g->window.height();
        info.panel_units =
            QPointF((screen.x() - g->window.x()) * per_x, (screen.y() - g->window.y()) * per_y);
    }
    return info;
}

// Lets go of an earlier press first, so a press that hits no gauge or no area leaves nothing held.
host::ClickResult PanelPointer::press(QPointF screen, host::MouseButton button, int64_t now_ms) {
    release();
    const auto point = gauge_at(screen);
    if (!point) return {};
    const host::ClickResult result = host_.click(point->gauge, point->x, point->y, button);
    if (result.area != nullptr) {
        held_ = HeldClick{*point, result.area, button};
        // The repeater is told of each press that hit, with whether its area asks for repeats.
        repeater_.press(now_ms, (result.area->mouse_flags & ORRIN_MOUSE_REPEAT) != 0);
    }
    return result;
}

void PanelPointer::release() {
    held_.reset();
    repeater_.release();
}

// Sends the click to the held area at the point of the press, without a new search, so moving the
// pointer meanwhile changes nothing. Timing is left to the caller.
void PanelPointer::repeat() {
    if (!held_) return;
    // A copy, so the click keeps its values even if held_ is reset while it runs.
    const HeldClick held = *held_;
    host_.click(held.point.gauge, *held.area, held.point.x, held.point.y, held.button);
}

// For use after the shown windows change: a held click must not go on repeating into a gauge no
// longer on view.
void PanelPointer::release_if_hidden() {
    if (!held_) return;
    const std::vector<GAUGEHDR*> shown = layout_.shown_gauges();
    if (std::find(shown.begin(), shown.end(), held_->point.gauge) == shown.end()) release();
}

// Gives text such as "Main | Clock | no area | gauge 24, 10 | Panel.cfg 50.0, 20.0 | drawn 150 x
// 150". Only the numbers pass through the fixed buffer, where snprintf would cut them short; names
// of any length are joined as strings.
std::string pointer_text(const PointerInfo& info) {
    char places[160];
    std::snprintf(places, sizeof places, "gauge %d, %d | Panel.cfg %.1f, %.1f | drawn %.0f x %.0f",
                  info.point.x, info.point.y, info.panel_units.x(), info.panel_units.y(),
                  info.drawn_size.width(), info.drawn_size.height());
    const std::string area = info.area != nullptr ? "area " + std::to_string(info.area->number) +
                                                        ": " + info.area->action
                                                  : std::string("no area");
    return info.window + " | " + info.gauge + " | " + area + " | " + places;
}

}  // namespace orrin::workbench
