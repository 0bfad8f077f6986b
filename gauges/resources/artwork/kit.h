// kit.h - the small drawing kit every artwork family shares: faces, bezels,
// scales generated from needle tables, labels, knobs, needles, lamps, buttons
// and levers. Angles are degrees clockwise from the +x axis (3 o'clock), the
// way the panel host turns needles; screen y grows downwards.
//
// Pure black (0, 0, 0) is the transparent colour of the panel host for
// elements that ask for transparency, so every dark colour a picture must
// show is kept a little above black (kInk, kGlass).
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <initializer_list>
#include <vector>

#include "gauge_model.h"

namespace orrin::artwork {

inline const QColor kTransparent(0, 0, 0);
inline const QColor kInk(22, 22, 24);        // instrument face black
inline const QColor kGlass(12, 13, 12);      // radio display glass
inline const QColor kPrint(236, 236, 228);   // scale markings
inline const QColor kPanel(58, 60, 64);      // panel paint
inline const QColor kRadioFace(44, 45, 48);  // avionics face plates
inline const QColor kLegend(200, 200, 196);  // unlit button legends
inline const QColor kLitLegend(255, 244, 214);
inline const QColor kAmber(255, 126, 0);
inline const QColor kGreenArc(40, 170, 70);
inline const QColor kYellowArc(235, 200, 40);
inline const QColor kRedArc(220, 40, 36);
inline const QColor kLampGreen(70, 235, 90);
inline const QColor kLampDark(26, 44, 30);
inline const QColor kPointer(242, 242, 236);
inline const QColor kBug(255, 140, 20);

// A needle's value-to-point table, with the angle the host gives each value.
class Scale {
   public:
    Scale() = default;  // no points: every value at 0 degrees
    Scale(QPointF pivot, std::vector<NeedlePoint> points);
    double angle_deg(double value) const;  // as the panel host aims the needle
    QPointF pivot() const { return pivot_; }

   private:
    QPointF pivot_;
    mutable std::vector<NeedlePoint> points_;
};

QPointF polar(QPointF centre, double angle_deg, double radius);

// A picture of the given size, cleared to the transparent colour.
QImage blank(int width, int height);

void set_font(QPainter& p, double pixel_size, bool bold = true, bool narrow = false);

// Text centred on a point, and text in a box with Qt alignment flags.
void text_at(QPainter& p, QPointF centre, const QString& text, double pixel_size, QColor colour,
             bool bold = true, bool narrow = false);
void text_in(QPainter& p, const QRectF& box, const QString& text, double pixel_size, QColor colour,
             int alignment = Qt::AlignCenter, bool bold = true, bool narrow = false);

// Round instruments.
void bezel(QPainter& p, QPointF centre, double outer_radius, double inner_radius);
void dial(QPainter& p, QPointF centre, double radius, QColor colour = kInk);
void tick(QPainter& p, QPointF pivot, double angle_deg, double inner_radius, double outer_radius,
          double width, QColor colour = kPrint);
// Marks for every step from first to last, long ones every major step.
void ticks(QPainter& p, const Scale& scale, double first, double last, double step, double major,
           double inner_radius, double minor_length, double major_length, QPointF shift = {});
void label_ring(QPainter& p, const Scale& scale, std::initializer_list<double> values,
                double radius, double pixel_size, double divisor = 1.0, QPointF shift = {});
void arc_band(QPainter& p, QPointF pivot, double from_deg, double to_deg, double inner_radius,
              double outer_radius, QColor colour);
void scale_arc(QPainter& p, const Scale& scale, double from_value, double to_value,
               double inner_radius, double outer_radius, QColor colour, QPointF shift = {});
void screw(QPainter& p, QPointF centre, double radius);

// Controls.
void knob(QPainter& p, QPointF centre, double radius, QColor body = QColor(38, 38, 40),
          bool index_mark = true, double index_angle_deg = -90.0);
void lamp(QPainter& p, QPointF centre, double radius, QColor colour);
void push_button(QPainter& p, const QRectF& box, const QString& legend, double pixel_size,
                 QColor legend_colour = kLegend);
void toggle_lever(QPainter& p, QPointF base, double length, bool up, double width = 40.0);

// A needle lying along +x from its pivot: tail behind the pivot, tip at tip_x.
void pointer_needle(QPainter& p, QPointF pivot, double tip_x, double tail_x, double width,
                    QColor colour = kPointer, double hub_radius = 0.0);

// A disc or annulus of white on black: the mask of a moving picture.
void mask_disc(QPainter& p, QPointF centre, double radius, double hole_radius = 0.0);

}  // namespace orrin::artwork
