// panel_pointer.h - what a point of the screen means to the mouse, over one
// layout of the panel: the topmost gauge there and the point in its pixels,
// the click area with its cursor, the tool tip, the window and the place in
// its Panel.cfg units; and a button pressed there, its click going through
// the gauge's mouse list and repeating while held where the area asks for it.
//
// Screen units are those of the main panel (the first window's size_mm). The
// host and the layout outlive the pointer: the session makes a new one with
// every layout it adopts.
#pragma once

#include <QPointF>
#include <QSizeF>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "click_repeater.h"
#include "gauge_areas.h"
#include "panel_host.h"
#include "panel_layout.h"

namespace orrin::workbench {

// A screen point over a gauge, in that gauge's pixels.
struct GaugePoint {
    GAUGEHDR* gauge = nullptr;
    int32_t x = 0, y = 0;
};

// What lies under the pointer: the window and gauge, the pointer's place in
// the gauge's pixels and in the window's Panel.cfg units, the size the gauge
// is drawn at in those units, and the click area there (null outside every
// area; it lasts as long as the pointer).
struct PointerInfo {
    std::string window;  // "Window01 (Radio Stack)"
    std::string gauge;   // as its Panel.cfg line names it
    GaugePoint point;
    QPointF panel_units;
    QSizeF drawn_size;
    const host::AreaDescription* area = nullptr;
};

class PanelPointer {
   public:
    PanelPointer(host::PanelHost& host, const render::PanelLayout& layout);

    // The topmost gauge shown under a screen point, with its window.
    std::optional<render::GaugeOnScreen> on_screen_at(QPointF screen) const;
    // The Panel.cfg window a placed gauge stands in.
    const host::PanelWindow* window_of(const render::PlacedGauge& placed) const;
    // The topmost gauge under a screen point, in its pixels.
    std::optional<GaugePoint> gauge_at(QPointF screen) const;
    // A gauge pixel of a placed gauge back on the screen (for tests and
    // front ends that point at a known area).
    std::optional<QPointF> screen_point(GAUGEHDR* gauge, QPointF gauge_pixel) const;

    // The cursor number of the area under the point (for the left or right
    // button), or nothing outside every area.
    std::optional<int32_t> cursor_at(QPointF screen) const;
    // The tool tip of the innermost help group under the point: its text,
    // or "Help id N" when it has only a help id.
    std::optional<std::string> tooltip_at(QPointF screen) const;

    // The click areas of a gauge, described once.
    const std::vector<host::AreaDescription>& areas(GAUGEHDR* gauge);
    // The window, gauge and area under a screen point, or nothing outside
    // every gauge shown.
    std::optional<PointerInfo> pointer_at(QPointF screen);

    // ---- clicks ---------------------------------------------------------
    // A button pressed at a screen point: the click goes through the gauge's
    // mouse list and, when it reached an area, the button is held there.
    // A module fault (host::ModuleFault) passes through.
    host::ClickResult press(QPointF screen, host::MouseButton button, int64_t now_ms);
    void release();
    bool held() const { return held_.has_value(); }
    // How many repeats of the held click are due by now_ms (counted as done).
    int repeats_due(int64_t now_ms) { return held_ ? repeater_.due(now_ms) : 0; }
    // One repeat: the held click sent again to the area it reached, without
    // looking it up again. A module fault passes through.
    void repeat();
    // Lets go of a button held on a gauge that is no longer shown.
    void release_if_hidden();

   private:
    // A button held down on an area: where, the area the press reached and
    // which button.
    struct HeldClick {
        GaugePoint point;
        const host::ClickArea* area = nullptr;
        host::MouseButton button = host::MouseButton::left;
    };

    host::PanelHost& host_;
    const render::PanelLayout& layout_;
    ClickRepeater repeater_;
    std::optional<HeldClick> held_;
    std::unordered_map<const GAUGEHDR*, std::vector<host::AreaDescription>> areas_;
};

// The status line's text for what lies under the pointer: "Window01 (Radio
// Stack) | KX165A Navcom1 | area 4: COM1 standby whole up | gauge 340, 190 |
// Panel.cfg 512.0, 88.5 | drawn 500 x 161" (the last two in the window's
// Panel.cfg units).
std::string pointer_text(const PointerInfo& info);

}  // namespace orrin::workbench
