// placement_drag.h - a gauge moved or resized with the mouse, worked out in
// its window's Panel.cfg units: the numbers its line gets for a drag, snapped
// to a grid, and the box those numbers draw it in. A move takes the gauge by
// its body; a resize by its bottom-right corner, keeping the proportions it
// is drawn in unless asked not to. No Qt.
#pragma once

#include "gauge_line.h"

namespace orrin::workbench {

enum class DragKind { move, resize };

// A gauge as the drag found it: its line's numbers and the size it is drawn
// at (which a line without a width or height leaves to the gauge).
struct DragStart {
    GaugeNumbers line;
    double drawn_width = 0.0, drawn_height = 0.0;
};

struct DragRule {
    int grid = 0;  // Panel.cfg units between grid lines; 0 for none
    bool keep_aspect = true;
};

// The farthest from 0 a dragged number goes, so that a runaway drag never
// overflows an int; the panel refuses such a place anyway.
inline constexpr int kMaxDraggedUnits = 1'000'000;

// The nearest grid line to value (the nearest whole number for a grid of
// 0), within kMaxDraggedUnits; a value that is not a number is 0.
int snapped(double value, int grid);

// The numbers of the gauge's line after a drag by dx, dy units.
//   move:   x and y snapped, the size as the line had it.
//   resize: the right edge snapped, the width at least one grid step (one
//           unit without a grid); keeping the aspect, the height follows the
//           width (written only when the line gives a height); otherwise the
//           bottom edge is snapped too and both are written.
GaugeNumbers dragged(const DragStart& start, DragKind kind, double dx, double dy,
                     const DragRule& rule);

// The box the numbers draw the gauge in, in its window's units.
struct DrawnBox {
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
};
DrawnBox drawn_box(const DragStart& start, const GaugeNumbers& numbers);

}  // namespace orrin::workbench
