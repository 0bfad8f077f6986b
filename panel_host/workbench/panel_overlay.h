// panel_overlay.h - what the panel view draws over the panel, in widget
// pixels: each gauge's outline and name and its click areas with what a
// click does, and in edit mode each gauge's corner handle, the gauge picked
// and where a drag puts it. An area's label is drawn only where it fits whole
// inside the area, broken between words at most; the area under the pointer
// shows its label whole beside it.
#pragma once

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

#include "panel_session.h"

namespace orrin::workbench {

// A rectangle of the screen (in screen units) in widget pixels.
using ToWidget = std::function<QRectF(const QRectF&)>;

// Whether the text fits in a box of that size, lines broken only between
// words.
bool label_fits(const QFontMetricsF& metrics, const QSizeF& room, const QString& text);

// The handle in a gauge's bottom-right corner that resizes it (box in widget
// pixels).
QRectF corner_handle(const QRectF& box);

// The click areas of every shown gauge; the area under the pointer (of the
// pointed gauge) is highlighted, with its label whole.
void paint_click_areas(QPainter& painter, PanelSession& session, const ToWidget& to_widget,
                       const GAUGEHDR* pointed_gauge, const host::AreaDescription* pointed_area);

// Each shown gauge's outline and corner handle, the gauge on Panel.cfg line
// selected_line (0 for none) picked out, and while a drag goes on the box it
// puts the gauge in (widget pixels) with the numbers it writes.
void paint_placements(QPainter& painter, PanelSession& session, const ToWidget& to_widget,
                      int selected_line, const std::optional<QRectF>& dragged,
                      const QString& dragged_text);

}  // namespace orrin::workbench
