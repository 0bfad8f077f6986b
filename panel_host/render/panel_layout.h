// panel_layout.h - where a Panel.cfg window stands on the screen and where
// each of its gauges stands in it, for everything that draws or clicks a
// panel.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include "panel_config.h"

namespace orrin::render {

// The window's place: at its window_pos (fractions of the screen), or
// anchored by its position code (0..8: top-left, top-centre, ..., bottom-right).
QRectF window_rect(const PanelWindow& window, QSize screen);

// The gauge's box in its window, whose top-left is window_origin: a missing
// height keeps the gauge's proportions (natural is the gauge's own size), a
// missing width and height draw it at its own size.
QRectF gauge_box(const PanelGauge& gauge, QSize natural, QPointF window_origin);

// The whole pixels whose centres lie inside r, where drawing and change
// tracking place a window or a gauge.
QRect whole_pixels(const QRectF& r);

}  // namespace orrin::render
