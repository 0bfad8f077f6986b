/*
 * Turns a drag's start and offset into new line numbers, and those numbers into a box. Each result
 * is worked out from the start and not from the previous result, so rounding does not build up.
 * Values are snapped as doubles and made int last.
 */
#include "placement_drag.h"

#include <algorithm>
#include <cmath>

namespace orrin::workbench {
namespace {

double on_grid(double value, int grid) {
    if (!std::isfinite(value)) return 0.0;
    const double step = grid > 0 ? grid : 1;
    // Halves go up, also below zero: on a grid of 10, 15 becomes 20 and -15 becomes -10.
    return std::clamp(std::floor(value / step + 0.5) * step, double{-kMaxDraggedUnits},
                      double{kMaxDraggedUnits});
}

int whole(double value) {
    return static_cast<int>(
        std::clamp(std::round(value), double{-kMaxDraggedUnits}, double{kMaxDraggedUnits}));
}

}  // namespace

int snapped(double value, int grid) { return whole(on_grid(value, grid)); }

GaugeNumbers dragged(const DragStart& start, DragKind kind, double dx, double dy,
                     const DragRule& rule) {
    GaugeNumbers out = start.line;
    if (kind == DragKind::move) {
        out.x = snapped(start.line.x + dx, rule.grid);
        out.y = snapped(start.line.y + dy, rule.grid);
        return out;
    }
    const double smallest = std::max(rule.grid, 1);
    const double x = start.line.x, y = start.line.y;
    // The edge is snapped, not the width: x 13, drawn width 50, dx 4 and grid 10 put the edge at
    // 70, so the width is 57.
    const double width = std::max(on_grid(x + start.drawn_width + dx, rule.grid) - x, smallest);
    out.width = whole(width);
    if (!rule.keep_aspect) {
        out.height = whole(std::max(on_grid(y + start.drawn_height + dy, rule.grid) - y, smallest));
    } else if (start.line.height && start.drawn_width > 0.0) {
        // A width of 57 for a gauge drawn 50 by 25 gives 28.5, rounded to 29.
        out.height = std::max(whole(*out.width * start.drawn_height / start.drawn_width), 1);
    }
    return out;
}

DrawnBox drawn_box(const DragStart& start, const GaugeNumbers& numbers) {
    const double width = numbers.width ? *numbers.width : start.drawn_width;
    double height = start.drawn_height;
    if (numbers.height)
        height = *numbers.height;
    else if (numbers.width && start.drawn_width > 0.0)
        height = width * start.drawn_height / start.drawn_width;
    return {double(numbers.x), double(numbers.y), width, height};
}

}  // namespace orrin::workbench
