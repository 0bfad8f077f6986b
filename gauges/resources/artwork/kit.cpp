/*
 * Paints instrument parts onto a painter the caller already holds. Scale turns a value into an
 * angle, and polar turns that angle and a radius into a point; ticks, label_ring and scale_arc all
 * place their marks along this path. Shape routines save the painter and restore it, so their pens
 * and brushes do not leak out, while the text routines leave their font and pen set on it. Smooth
 * edges depend on the caller's Antialiasing hint, except in knob and pointer_needle, which switch
 * it on for themselves.
 */
#include "kit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <utility>

#include "needle_geometry.h"

namespace orrin::artwork {

// The scale owns its points: they are moved in from the by-value parameter, so later changes to
// the caller's table do not reach it.
Scale::Scale(QPointF pivot, std::vector<NeedlePoint> points)
    : pivot_(pivot), points_(std::move(points)) {}

double Scale::angle_deg(double value) const {
    // The casts drop any fraction of the pivot, so 280.5 goes in as 280, while pivot() still
    // returns 280.5 for placing marks. points_ is mutable, which lets this const method pass a
    // non-const pointer.
    return host::table_angle_deg(static_cast<int32_t>(pivot_.x()), static_cast<int32_t>(pivot_.y()),
                                 points_.data(), static_cast<uint32_t>(points_.size()), value);
}

// With y growing downwards, a positive sine moves the point down, which makes rising angles run
// clockwise. At -90 degrees and radius 10 the point lies 10 above the centre.
QPointF polar(QPointF centre, double angle_deg, double radius) {
    const double a = angle_deg * std::numbers::pi / 180.0;
    return centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
}

QImage blank(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill must come before any drawing that leaves
    // parts uncovered.
    image.fill(kTransparent);
    return image;
}

void set_font(QPainter& p, double pixel_size, bool bold, bool narrow) {
    QFont font(narrow ? "Liberation Sans Narrow" : "Liberation Sans");
    // Qt takes whole pixel sizes above zero, so the size is rounded and held at 1 or more: 17.6
    // becomes 18 and 0.3 becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel_size))));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(font);
}

void text_at(QPainter& p, QPointF centre, const QString& text, double pixel_size, QColor colour,
             bool bold, bool narrow) {
    // The box reaches 400 to each side and one text size above and below, so centring in it
    // centres on the point.
    const QRectF box(centre.x() - 400, centre.y() - pixel_size, 800, 2 * pixel_size);
    text_in(p, box, text, pixel_size, colour, Qt::AlignCenter, bold, narrow);
}

void text_in(QPainter& p, const QRectF& box, const QString& text, double pixel_size, QColor colour,
             int alignment, bool bold, bool narrow) {
    // Font and pen stay on the painter after the call; a caller that draws outlines next must set
    // its own pen.
    set_font(p, pixel_size, bold, narrow);
    p.setPen(colour);
    p.drawText(box, alignment, text);
}

void bezel(QPainter& p, QPointF centre, double outer_radius, double inner_radius) {
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient ring(centre, outer_radius);
    ring.setColorAt(0.0, QColor(70, 70, 74));
    // Gradient stops must lie between 0 and 1, so inner_radius may not exceed outer_radius. With
    // 282 and 298 the darkest stop falls at about 0.946, and the metal brightens from there to the
    // rim.
    ring.setColorAt(inner_radius / outer_radius, QColor(30, 30, 32));
    ring.setColorAt(1.0, QColor(86, 86, 90));
    p.setBrush(ring);
    p.drawEllipse(centre, outer_radius, outer_radius);
    p.setBrush(QColor(16, 16, 18));
    // Reaches 3 past the inner radius, so a dial drawn afterwards at inner_radius leaves a thin
    // dark lip around it.
    p.drawEllipse(centre, inner_radius + 3, inner_radius + 3);
    p.restore();
}

void dial(QPainter& p, QPointF centre, double radius, QColor colour) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void tick(QPainter& p, QPointF pivot, double angle_deg, double inner_radius, double outer_radius,
          double width, QColor colour) {
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(polar(pivot, angle_deg, inner_radius), polar(pivot, angle_deg, outer_radius));
    p.restore();
}

void ticks(QPainter& p, const Scale& scale, double first, double last, double step, double major,
           double inner_radius, double minor_length, double major_length, QPointF shift) {
    // Marks are counted in whole steps and each value is computed from first, so rounding errors
    // do not add up and the last mark is not lost. step must not be zero.
    const int count = static_cast<int>(std::lround((last - first) / step));
    for (int i = 0; i <= count; ++i) {
        const double value = first + i * step;
        // Long marks are counted from first, not from zero: first 5, step 5 and major 10 give long
        // marks at 5, 15 and 25.
        const double in_major = std::fmod(std::fabs(value - first), major);
        // The remainder of an inexact value can land just above 0 or just below major, so both
        // ends are accepted within a hundredth of a step.
        const bool is_major = in_major < step * 0.01 || major - in_major < step * 0.01;
        const double length = is_major ? major_length : minor_length;
        tick(p, scale.pivot() + shift, scale.angle_deg(value), inner_radius, inner_radius + length,
             is_major ? 5.0 : 2.5);
    }
}

void label_ring(QPainter& p, const Scale& scale, std::initializer_list<double> values,
                double radius, double pixel_size, double divisor, QPointF shift) {
    for (double value : values) {
        const QPointF at = polar(scale.pivot() + shift, scale.angle_deg(value), radius);
        // Labels show magnitude only, as whole numbers: -500 with a divisor of 100 prints 5, so
        // both sides of a zero mark read alike.
        text_at(p, at, QString::number(std::lround(std::fabs(value) / divisor)), pixel_size,
                kPrint);
    }
}

void arc_band(QPainter& p, QPointF pivot, double from_deg, double to_deg, double inner_radius,
              double outer_radius, QColor colour) {
    // Turns beyond a full circle are taken off, but a sweep of exactly 360 survives as a full
    // ring.
    double sweep = to_deg - from_deg;
    while (sweep > 360.0) sweep -= 360.0;
    while (sweep < -360.0) sweep += 360.0;
    QPainterPath band;
    const QRectF outer(pivot.x() - outer_radius, pivot.y() - outer_radius, 2 * outer_radius,
                       2 * outer_radius);
    const QRectF inner(pivot.x() - inner_radius, pivot.y() - inner_radius, 2 * inner_radius,
                       2 * inner_radius);
    // Qt counts angles counter-clockwise; ours run clockwise on the screen.
    band.arcMoveTo(outer, -from_deg);
    // Both start angle and sweep change sign for Qt. A band from -90 to 0 starts at Qt's 90, the
    // top, and sweeps -90 to 3 o'clock.
    band.arcTo(outer, -from_deg, -sweep);
    // Runs back along the inner edge with the opposite sweep. arcTo joins the two arcs with a
    // straight line at the far end, and closeSubpath adds the one at the start.
    band.arcTo(inner, -(from_deg + sweep), sweep);
    band.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(band);
    p.restore();
}

void scale_arc(QPainter& p, const Scale& scale, double from_value, double to_value,
               double inner_radius, double outer_radius, QColor colour, QPointF shift) {
    // Short sections follow the needle's own interpolation, so the band
    // bends exactly as the needle travels between table points.
    const int steps = 48;
    // A section's end uses the same formula as the next one's start, so neighbours meet at the
    // same value. from_value may be above to_value.
    for (int i = 0; i < steps; ++i) {
        const double a = from_value + (to_value - from_value) * i / steps;
        const double b = from_value + (to_value - from_value) * (i + 1) / steps;
        double from = scale.angle_deg(a);
        double to = scale.angle_deg(b);
        double turn = host::shortest_turn_deg(from, to);
        // A negative turn starts the band at its far end, so arc_band gets rising angles: from 10
        // with turn -3 gives 7 to 10.3. The extra 0.3 degrees laps over the neighbour and hides
        // seams between sections.
        arc_band(p, scale.pivot() + shift, turn >= 0 ? from : from + turn,
                 (turn >= 0 ? from : from + turn) + std::fabs(turn) + 0.3, inner_radius,
                 outer_radius, colour);
    }
}

void screw(QPainter& p, QPointF centre, double radius) {
    p.save();
    // The bright centre sits up and to the left, as if lit from there; lamp and the cap of knob
    // shift theirs the same way.
    QRadialGradient g(centre - QPointF(radius / 3, radius / 3), radius * 1.5);
    g.setColorAt(0, QColor(170, 170, 172));
    g.setColorAt(1, QColor(60, 60, 64));
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(40, 40, 42), std::max(1.0, radius / 4)));
    p.drawLine(centre + QPointF(-radius * 0.7, 0), centre + QPointF(radius * 0.7, 0));
    p.restore();
}

void knob(QPainter& p, QPointF centre, double radius, QColor body, bool index_mark,
          double index_angle_deg) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Knurled rim, then the cap.
    const int teeth = std::max(12, static_cast<int>(radius * 0.9));
    // The wedges run all the way to the centre, but the cap at 0.82 of the radius covers them and
    // leaves the alternating shades as a rim. Radius 80 gives 72 wedges, and small knobs keep at
    // least 12.
    for (int i = 0; i < teeth; ++i) {
        const double a = 360.0 * i / teeth;
        p.setBrush(i % 2 ? body.lighter(150) : body.darker(110));
        QPainterPath wedge;
        wedge.moveTo(centre);
        wedge.lineTo(polar(centre, a, radius));
        wedge.lineTo(polar(centre, a + 360.0 / teeth, radius));
        wedge.closeSubpath();
        p.drawPath(wedge);
    }
    QRadialGradient cap(centre - QPointF(radius * 0.3, radius * 0.3), radius);
    cap.setColorAt(0, body.lighter(190));
    cap.setColorAt(1, body);
    p.setBrush(cap);
    p.drawEllipse(centre, radius * 0.82, radius * 0.82);
    if (index_mark) {
        p.setPen(QPen(kPrint, std::max(2.0, radius / 9), Qt::SolidLine, Qt::RoundCap));
        // The mark ends at 0.78 of the radius, short of the cap's edge at 0.82.
        p.drawLine(polar(centre, index_angle_deg, radius * 0.25),
                   polar(centre, index_angle_deg, radius * 0.78));
    }
    p.restore();
}

void lamp(QPainter& p, QPointF centre, double radius, QColor colour) {
    p.save();
    QRadialGradient g(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    g.setColorAt(0, colour.lighter(160));
    g.setColorAt(1, colour.darker(140));
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void push_button(QPainter& p, const QRectF& box, const QString& legend, double pixel_size,
                 QColor legend_colour) {
    p.save();
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(74, 75, 80));
    g.setColorAt(1, QColor(30, 30, 34));
    p.setPen(QPen(QColor(16, 16, 18), 2));
    p.setBrush(g);
    p.drawRoundedRect(box, 6, 6);
    p.restore();
    // Drawn after the restore, so the legend's font and pen stay on the painter. Callers that
    // print legends from a list pass an empty string and get the body alone.
    text_in(p, box, legend, pixel_size, legend_colour);
}

void toggle_lever(QPainter& p, QPointF base, double length, bool up, double width) {
    p.save();
    const QPointF tip = base + QPointF(0, up ? -length : length);
    // The gradient spans the lever's full width at the tip, dark at both sides and bright in the
    // middle, which makes the flat shape look round.
    QLinearGradient g(base - QPointF(width / 2, 0), base + QPointF(width / 2, 0));
    g.setColorAt(0, QColor(120, 120, 124));
    g.setColorAt(0.5, QColor(235, 235, 238));
    g.setColorAt(1, QColor(100, 100, 104));
    QPainterPath lever;
    lever.moveTo(base + QPointF(-width * 0.35, 0));
    lever.lineTo(tip + QPointF(-width * 0.5, 0));
    lever.lineTo(tip + QPointF(width * 0.5, 0));
    lever.lineTo(base + QPointF(width * 0.35, 0));
    lever.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(g);
    p.drawPath(lever);
    p.drawEllipse(tip, width * 0.55, width * 0.3);
    p.restore();
}

void pointer_needle(QPainter& p, QPointF pivot, double tip_x, double tail_x, double width,
                    QColor colour, double hub_radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath needle;
    // Only the height comes from the pivot; tip_x and tail_x are picture coordinates, not
    // distances from it. The head takes up the last two widths before the tip.
    const double y = pivot.y();
    needle.moveTo(tail_x, y - width * 0.5);
    needle.lineTo(tip_x - width * 2.0, y - width * 0.5);
    needle.lineTo(tip_x, y);
    needle.lineTo(tip_x - width * 2.0, y + width * 0.5);
    needle.lineTo(tail_x, y + width * 0.5);
    needle.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(colour);
    p.drawPath(needle);
    if (hub_radius > 0) {
        p.setBrush(QColor(40, 40, 42));
        p.setPen(QPen(QColor(120, 120, 120), 2));
        p.drawEllipse(pivot, hub_radius, hub_radius);
    }
    p.restore();
}

void mask_disc(QPainter& p, QPointF centre, double radius, double hole_radius) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
    if (hole_radius > 0) {
        // The hole is painted over the white disc in the transparent black, so it has to come
        // second.
        p.setBrush(kTransparent);
        p.drawEllipse(centre, hole_radius, hole_radius);
    }
    p.restore();
}

}  // namespace orrin::artwork
