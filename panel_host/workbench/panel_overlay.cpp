/*
 * Draws the two overlays, click areas and placement handles, on top of a panel already painted.
 * Both walk the shown gauges through each_gauge_seen, which scales boxes to widget pixels and sets
 * the clip, so marks of a covered window do not show on the one above it. What must not be cut
 * off, the hover label and the dragged box, is drawn after that walk, when clipping is off.
 */
#include "panel_overlay.h"

#include <QRegion>
#include <utility>
#include <vector>

namespace orrin::workbench {
namespace {

constexpr double kHandlePixels = 9.0;
constexpr double kHoverLabelWidth = 260.0;

const QColor kOutline(255, 210, 60);
const QColor kAreaLine(90, 220, 255);
const QColor kHighlight(90, 220, 255, 90);
const QColor kLabelBack(0, 0, 0, 190);
const QColor kPicked(255, 120, 60);

constexpr int kWrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Calls paint(gauge, its box in widget pixels) for each shown gauge in
// drawing order, clipped to its window and kept off the windows drawn after
// it.
template <typename Paint>
void each_gauge_seen(QPainter& painter, PanelSession& session, const ToWidget& to_widget,
                     Paint paint) {
    const std::vector<render::GaugeOnScreen> gauges =
        session.layout().on_screen(session.screen_size());
    for (std::size_t i = 0; i < gauges.size(); ++i) {
        // Starts as the gauge's whole window and loses each later window with a different
        // rectangle. Gauges with equal window rectangles count as sharing a window and do not cut
        // each other out.
        QRegion visible(to_widget(gauges[i].window).toAlignedRect());
        for (std::size_t later = i + 1; later < gauges.size(); ++later)
            if (gauges[later].window != gauges[i].window)
                visible -= QRegion(to_widget(gauges[later].window).toAlignedRect());
        // Replaces the clip of the gauge before, and one set by the caller too; after the loop the
        // painter has no clipping at all.
        painter.setClipRegion(visible);
        paint(gauges[i], to_widget(gauges[i].box));
    }
    painter.setClipping(false);
}

// A label on a dark ground at the top-left of the box.
void paint_name(QPainter& painter, const QRectF& box, const QString& name, const QColor& colour) {
    // Measured without word wrap, so a long name may run past the box; the dark ground follows the
    // text's size, not the box's.
    const QRectF label = painter.boundingRect(box, Qt::AlignLeft | Qt::AlignTop, name);
    painter.fillRect(label.adjusted(-1, 0, 1, 0), kLabelBack);
    painter.setPen(colour);
    painter.drawText(label, Qt::AlignLeft | Qt::AlignTop, name);
}

// The pointed area's label whole, below the area (above it near the widget's
// bottom), kept inside the widget.
void paint_hover_label(QPainter& painter, const QRectF& area, const QString& text) {
    const QRectF bounds(QPointF(0, 0),
                        QSizeF(painter.device()->width(), painter.device()->height()));
    // Wrapped at kHoverLabelWidth, then widened by a margin that drawText takes off again below.
    QRectF label =
        painter.boundingRect(QRectF(0, 0, kHoverLabelWidth, bounds.height()), kWrapped, text)
            .adjusted(-3, -2, 3, 2);
    label.moveTopLeft(area.bottomLeft() + QPointF(0, 2));
    if (label.bottom() > bounds.bottom()) label.moveBottom(area.top() - 2);
    // Right edge before left: a label wider than the widget ends up at the left edge, with its
    // beginning in view.
    if (label.right() > bounds.right()) label.moveRight(bounds.right());
    if (label.left() < bounds.left()) label.moveLeft(bounds.left());
    painter.fillRect(label, kLabelBack);
    painter.setPen(kAreaLine);
    painter.drawText(label.adjusted(3, 2, -3, -2), kWrapped, text);
}

}  // namespace

// Word wrap does not break a single long word, so the width needs its own test besides the height.
// The caller's margins can make the room of a thin area negative: 3 pixels less 4 is -1.
bool label_fits(const QFontMetricsF& metrics, const QSizeF& room, const QString& text) {
    if (room.width() <= 0 || room.height() <= 0) return false;
    const QRectF needed = metrics.boundingRect(QRectF(QPointF(0, 0), room), kWrapped, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// Its size is fixed in widget pixels, whatever scale the panel is drawn at. A box from (100, 50)
// to (160, 90) has its handle's top-left at (151, 81).
QRectF corner_handle(const QRectF& box) {
    return QRectF(box.bottomRight() - QPointF(kHandlePixels, kHandlePixels),
                  QSizeF(kHandlePixels, kHandlePixels));
}

void paint_click_areas(QPainter& painter, PanelSession& session, const ToWidget& to_widget,
                       const GAUGEHDR* pointed_gauge, const host::AreaDescription* pointed_area) {
    QFont small = painter.font();
    small.setPointSizeF(7.0);
    painter.setFont(small);
    const QFontMetricsF metrics(small, painter.device());
    // Kept until all gauges are drawn, since inside the loop the label would be clipped to the
    // window and painted over by later gauges.
    std::optional<std::pair<QRectF, QString>> hover;
    each_gauge_seen(painter, session, to_widget, [&](const render::GaugeOnScreen& g, QRectF box) {
        const QSize natural = g.placed->natural;
        for (const host::AreaDescription& area : session.pointer().areas(g.placed->gauge)) {
            const QRectF in_gauge = area.box.whole_gauge ? QRectF(QPointF(0, 0), QSizeF(natural))
                                                         : QRectF(area.box.x, area.box.y,
                                                                  area.box.width, area.box.height);
            // Areas are in the gauge's natural pixels. For a gauge 100 wide drawn 150 wide at x
            // 20, an area at x 10 and 40 wide lands at 20 + 10 * 150 / 100 = 35 and is 60 wide.
            const QRectF r(box.x() + in_gauge.x() * box.width() / natural.width(),
                           box.y() + in_gauge.y() * box.height() / natural.height(),
                           in_gauge.width() * box.width() / natural.width(),
                           in_gauge.height() * box.height() / natural.height());
            // Matched by address: pointed_area must be an entry of the list that areas() returns
            // here, as a copy with the same contents would not match.
            const bool pointed = &area == pointed_area && g.placed->gauge == pointed_gauge;
            if (pointed) painter.fillRect(r, kHighlight);
            painter.setPen(QPen(kAreaLine, 1));
            painter.drawRect(r);
            const QString label = QString::fromStdString(area.action);
            const QRectF inside = r.adjusted(2, 1, -2, -1);
            if (label_fits(metrics, inside.size(), label))
                painter.drawText(inside, kWrapped, label);
            else if (pointed)
                hover.emplace(r, label);
        }
        painter.setPen(QPen(kOutline, 1.5, Qt::DashLine));
        painter.drawRect(box);
        paint_name(painter, box, QString::fromStdString(g.placed->line->name), kOutline);
    });
    if (hover) paint_hover_label(painter, hover->first, hover->second);
}

void paint_placements(QPainter& painter, PanelSession& session, const ToWidget& to_widget,
                      int selected_line, const std::optional<QRectF>& dragged,
                      const QString& dragged_text) {
    each_gauge_seen(painter, session, to_widget, [&](const render::GaugeOnScreen& g, QRectF box) {
        const bool picked = g.placed->line->line == selected_line;
        painter.setPen(picked ? QPen(kPicked, 2) : QPen(kOutline, 1, Qt::DotLine));
        painter.drawRect(box);
        painter.fillRect(corner_handle(box), picked ? kPicked : kOutline);
    });
    // Past the loop, so the dragged box shows in full even over other windows.
    if (!dragged) return;
    painter.setPen(QPen(kPicked, 2, Qt::DashLine));
    painter.drawRect(*dragged);
    // Moved in by 2 pixels to keep the label off the dashed outline.
    paint_name(painter, dragged->adjusted(2, 2, 0, 0), dragged_text, kPicked);
}

}  // namespace orrin::workbench
