// panel_geometry.h - sizes and boxes of a placed panel in plain numbers:
// a gauge's own size in pixels, its box in its window's units, and the
// whole pixels a box covers, which drawing, change tracking and the check
// of a gauge against its window's edges share.
#pragma once

#include <algorithm>
#include <cmath>

namespace orrin::host {

struct PixelSize {
    int width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

// A box with its top-left corner at (x, y).
struct PanelRect {
    double x = 0, y = 0, width = 0, height = 0;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool intersects(const PixelRect& r) const {
        return !empty() && !r.empty() && x < r.x + r.width && r.x < x + width &&
               y < r.y + r.height && r.y < y + height;
    }
    bool contains(const PixelRect& r) const {
        return !r.empty() && r.x >= x && r.y >= y && r.x + r.width <= x + width &&
               r.y + r.height <= y + height;
    }
};

// The whole pixels whose centres lie inside r.
inline PixelRect whole_pixels(const PanelRect& r) {
    // Held far inside int so that a wild Panel.cfg line stays defined.
    const auto edge = [](double v) {
        return std::isnan(v) ? 0 : static_cast<int>(std::lround(std::clamp(v, -1e9, 1e9)));
    };
    const int left = edge(r.x), top = edge(r.y);
    return {left, top, edge(r.x + r.width) - left, edge(r.y + r.height) - top};
}

}  // namespace orrin::host
