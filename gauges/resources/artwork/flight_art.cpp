// flight_art.cpp - the flight instruments: airspeed, altimeter, vertical
// speed, attitude, turn coordinator, heading indicator, compass and the two
// course indicators. Every printed scale is generated from the needle table
// of its pointer, so each mark lies where the pointer aims for its value.
#include <QPainterPath>
#include <cmath>

#include "art_table.h"
#include "kit.h"
#include "needle_scales.h"

namespace orrin::artwork {
namespace {

// ---- the scales of the pointers, from their gauges ----

const Scale& kAirspeed = needle_scale(Needle::airspeed);
// The altimeter's printed scale follows the thousands pointer; the other two altimeter pointers
// are painted without a table.
const Scale& kThousands = needle_scale(Needle::altimeter_thousands);
const Scale& kVerticalSpeed = needle_scale(Needle::vertical_speed);
const Scale& kTurnRate = needle_scale(Needle::turn_rate);
const Scale& kVor1Course = needle_scale(Needle::vor1_course);
const Scale& kVor1Slope = needle_scale(Needle::vor1_glide_slope);
const Scale& kVor2Course = needle_scale(Needle::vor2_course);

// A round instrument's case: black corners (transparent), a bezel ring.
void round_case(QImage& image, QPointF centre, double radius) {
    // The dial covers the inner 90% of the bezel: a radius of 298 leaves a dial of 268.2. The
    // painter closes on return, so a caller can open its own on the same image; callers do this
    // afterwards, as the dial would hide earlier drawing.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    bezel(p, centre, radius, radius * 0.9);
    dial(p, centre, radius * 0.9);
}

// A compass rose: ticks every 5 degrees, numbers every 30, letters at the
// cardinal points; north up.
void compass_rose(QPainter& p, QPointF centre, double radius, double text_size, QColor face) {
    // The dial is filled first because it would cover the marks.
    dial(p, centre, radius, face);
    for (int deg = 0; deg < 360; deg += 5) {
        const double length = deg % 10 == 0 ? radius * 0.1 : radius * 0.06;
        // Angles start at +x and grow clockwise on screen, where y points down. Subtracting 90
        // turns heading 0 to the top and heading 90 to the right.
        tick(p, centre, deg - 90.0, radius - length - 2, radius - 2, deg % 10 == 0 ? 4 : 2);
    }
    static const char* names[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int i = 0; i < 12; ++i) {
        // Each label is drawn at the top of a rotated frame, so its head points outward. Without
        // the save and restore the shifts and rotations would add up from one label to the next.
        // Multiples of three are the cardinal letters, a quarter larger: 34 becomes 42.5.
        p.save();
        p.translate(centre);
        p.rotate(i * 30.0);
        text_at(p, QPointF(0, -radius * 0.72), names[i], i % 3 == 0 ? text_size * 1.25 : text_size,
                kPrint);
        p.restore();
    }
}

// Centre and radius come from the image, so several gauges share this painter. The radius is taken
// from the width, so a picture lower than it is wide would cut the knob off.
void knob_picture(QImage& image) {
    QPainter p(&image);
    knob(p, QPointF(image.width() / 2.0, image.height() / 2.0), image.width() / 2.0 - 2);
}

// The needle lies along +x, with its tip two pixels inside the right edge. The pivot and tail are
// in picture coordinates: the airspeed needle turns about x 75 and its tail starts at x 20, 55
// pixels behind.
void bar_needle(QImage& image, QPointF pivot, double tail_x, double width, double hub) {
    QPainter p(&image);
    pointer_needle(p, pivot, image.width() - 2, tail_x, width, kPointer, hub);
}

// A red and white striped warning flag.
void striped_flag(QPainter& p, const QRectF& box, const QString& text = {}) {
    p.save();
    // The slanted stripes overshoot the box at both ends, and the clip trims them to it.
    p.setClipRect(box);
    p.fillRect(box, QColor(235, 235, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(kRedArc);
    // A stripe leans right by the box height, so the first starts that far to the left to fill the
    // upper left corner. Stripes 8 wide at steps of 16 give equal red and white. A 60 by 17 box
    // starts them at -17, -1, 15, 31 and 47.
    for (double x = box.left() - box.height(); x < box.right(); x += 16) {
        QPainterPath stripe;
        stripe.moveTo(x, box.bottom());
        stripe.lineTo(x + 8, box.bottom());
        stripe.lineTo(x + 8 + box.height(), box.top());
        stripe.lineTo(x + box.height(), box.top());
        p.drawPath(stripe);
    }
    // Drops the clip and the stripe brush before any text is written.
    p.restore();
    if (!text.isEmpty()) text_in(p, box, text, box.height() * 0.8, QColor(20, 20, 20));
}

// ---- airspeed ----

void airspeed_face(QImage& image) {
    round_case(image, QPointF(350, 350), 345);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The knob's centre lies about 361 pixels from the dial's centre, past the case radius of 345,
    // so it straddles the rim and has to be drawn after the case.
    knob(p, QPointF(95, 605), 52, QColor(40, 40, 42), false);
}

void airspeed_scale(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The flap range overlaps the normal range between 44 and 85 knots, so it gets a band of its
    // own further in. Green and yellow share one band because they meet at 129 without
    // overlapping.
    scale_arc(p, kAirspeed, 33, 85, 262, 274, kPrint);        // flap operating range
    scale_arc(p, kAirspeed, 44, 129, 276, 290, kGreenArc);    // normal operating range
    scale_arc(p, kAirspeed, 129, 163, 276, 290, kYellowArc);  // caution range
    // From 250 to 292 the limit line crosses both bands.
    tick(p, kAirspeed.pivot(), kAirspeed.angle_deg(163), 250, 292, 7, kRedArc);
    ticks(p, kAirspeed, 40, 200, 5, 10, 240, 14, 24);
    label_ring(p, kAirspeed, {40, 60, 80, 100, 120, 140, 160, 200}, 198, 40);
    text_at(p, QPointF(360, 290), "AIRSPEED", 24, kPrint);
    text_at(p, QPointF(360, 470), "KNOTS", 26, kPrint);
}

// The true-airspeed ring, turned by the calibration knob, seen through a
// window in the upper part of the dial.
void tas_ring(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(350, 350);
    // The band's radii, 128 and 162, are repeated in tas_mask; change them together or the window
    // will no longer fit the ring.
    arc_band(p, c, 0, 360, 128, 162, QColor(52, 54, 60));
    for (int kt = 60; kt <= 200; kt += 20) {
        // Each number sits 5 degrees anticlockwise of where the airspeed needle points for the
        // same speed, so 100 is printed 5 degrees before the needle's 100.
        const double angle = kAirspeed.angle_deg(kt) - 5.0;
        text_at(p, polar(c, angle, 145), QString::number(kt), 18, QColor(200, 210, 230));
    }
}

// White marks where the ring shows through. From 200 to 340 degrees the window is centred on 270,
// which is straight up, and opens 70 degrees to each side.
void tas_mask(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    arc_band(p, QPointF(350, 350), 200, 340, 128, 162, Qt::white);
}

// ---- altimeter ----

void altimeter_face(QImage& image) {
    round_case(image, QPointF(350, 350), 345);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    knob(p, QPointF(67, 627), 58, QColor(40, 40, 42), false);
}

void altimeter_scale(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF shift(-55, -46);  // the inner face lies at (55, 46)
    ticks(p, kThousands, 0, 10000, 200, 1000, 238, 16, 30, shift);
    // The ticks run on to 10000 but the labels stop at 9000, since a tenth digit would land on the
    // 0 of a ten-digit dial.
    label_ring(p, kThousands, {0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000}, 200, 50,
               1000, shift);
    const QPointF centre = kThousands.pivot() + shift;
    text_at(p, centre + QPointF(0, -95), "ALT", 26, kPrint);
    text_at(p, centre + QPointF(0, 90), "100 FEET", 20, kPrint);
    // The barometric window, a dark slot the setting is printed in.
    p.setPen(QPen(QColor(150, 150, 150), 3));
    p.setBrush(QColor(10, 10, 10));
    // The slot is the area at (481, 316), 116 by 70, in face coordinates, moved by the shift and
    // widened by 4 on each side: (422, 266), 124 by 78. The shift is written out again here, so it
    // must be changed in both places. Drawn last, the slot covers any marks beneath it.
    p.drawRect(QRectF(481 - 55 - 4, 316 - 46 - 4, 116 + 8, 70 + 8));
}

void altimeter_ten_thousands(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kPointer, 4));
    // The shaft runs on to x 300, past the arrowhead's base at 288, so no gap shows between them.
    p.drawLine(QPointF(160, 145), QPointF(300, 145));
    QPainterPath tip;
    tip.moveTo(316, 145);
    tip.lineTo(288, 130);
    tip.lineTo(288, 160);
    tip.closeSubpath();
    // The arrowhead is filled without an outline, or the wide pen would enlarge it and round its
    // point.
    p.setPen(Qt::NoPen);
    p.setBrush(kPointer);
    p.drawPath(tip);
}

// ---- vertical speed ----

void vsi_scale(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF shift(-69, -63);
    ticks(p, kVerticalSpeed, -2000, 2000, 100, 500, 300, 18, 34, shift);
    // Values are divided by 100 for print, which the caption "100 FEET PER MIN" explains: 1500
    // appears as 15.
    label_ring(p, kVerticalSpeed, {-2000, -1500, -1000, -500, 0, 500, 1000, 1500, 2000}, 250, 52,
               100, shift);
    // The captions hang on the shifted pivot and so move with the scale if its table changes.
    const QPointF centre = kVerticalSpeed.pivot() + shift;
    text_at(p, centre + QPointF(-185, -45), "UP", 28, kPrint);
    text_at(p, centre + QPointF(-185, 45), "DOWN", 28, kPrint);
    text_at(p, centre + QPointF(60, -80), "VERTICAL SPEED", 24, kPrint);
    text_at(p, centre + QPointF(60, 80), "100 FEET PER MIN", 22, kPrint);
}

// ---- attitude indicator ----

void attitude_face(QImage& image) {
    round_case(image, QPointF(300, 300), 298);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At 285 below the centre the caption falls on the bezel, between the dial's edge at 268.2 and
    // the rim at 298.
    text_at(p, QPointF(300, 585), "PULL TO CAGE", 14, kPrint);
}

void attitude_ball(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(257.5, 257.5);
    const double r = 257;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 130, 205));
    // Qt counts pie angles in sixteenths of a degree, anticlockwise from three o'clock, unlike the
    // clockwise angles given to tick. A start of 0 with a span of 180 therefore fills the upper
    // half with sky, and the second pie fills the lower half with ground.
    p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    p.setBrush(QColor(130, 82, 40));
    p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180 * 16, 180 * 16);
    p.setPen(QPen(kPrint, 4));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    // Bank scale: 10, 20, 30, 60 and 90 degrees each side of the top.
    for (int bank : {-90, -60, -30, -20, -10, 10, 20, 30, 60, 90}) {
        const bool major = std::abs(bank) == 30 || std::abs(bank) == 60 || std::abs(bank) == 90;
        // A bank of -30 becomes -120, to the left of the top. Zero is missing from the list
        // because the triangle drawn below marks it.
        tick(p, c, -90.0 + bank, r - (major ? 44 : 30), r - 8, major ? 7 : 4);
    }
    QPainterPath index;
    // The point is at the inner end and the base near the rim, so this triangle points inward. The
    // one in bank_index points up.
    index.moveTo(c.x(), c.y() - r + 44);
    index.lineTo(c.x() - 14, c.y() - r + 12);
    index.lineTo(c.x() + 14, c.y() - r + 12);
    index.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kPrint);
    p.drawPath(index);
}

void attitude_pitch_card(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Half of the card's 267 pixels, so the horizon divides it evenly.
    const double cy = 133.5;
    p.fillRect(QRectF(0, 0, 430, cy), QColor(60, 130, 205));
    p.fillRect(QRectF(0, cy, 430, 267 - cy), QColor(130, 82, 40));
    p.setPen(QPen(kPrint, 3));
    p.drawLine(QPointF(0, cy), QPointF(430, cy));
    for (int deg : {-20, -15, -10, -5, 5, 10, 15, 20}) {
        // Four pixels per degree, with nose-up marks above the horizon: 10 gives y 93.5 and -20
        // gives 213.5. Code that moves the card must use the same ratio for the marks to read
        // true.
        const double y = cy - 4.0 * deg;
        // Tens get bars 120 pixels long with numbers at both ends; the fives between them get 60
        // and no numbers.
        const double half = std::abs(deg) % 10 == 0 ? 60 : 30;
        p.drawLine(QPointF(215 - half, y), QPointF(215 + half, y));
        if (std::abs(deg) % 10 == 0) {
            text_at(p, QPointF(215 - half - 22, y), QString::number(std::abs(deg)), 18, kPrint);
            text_at(p, QPointF(215 + half + 22, y), QString::number(std::abs(deg)), 18, kPrint);
        }
    }
}

void miniature_aircraft(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor wing(255, 150, 30);
    p.setPen(QPen(QColor(60, 30, 0), 2));
    p.setBrush(wing);
    p.drawRect(QRectF(4, 11, 96, 9));
    p.drawRect(QRectF(177, 11, 96, 9));
    // An inverted V: the path runs from the top down the outer edges of both legs and back up to
    // the notch at y 40. The circle comes last and covers the apex.
    QPainterPath body;
    body.moveTo(130, 15);
    body.lineTo(88, 70);
    body.lineTo(104, 70);
    body.lineTo(130, 40);
    body.lineTo(156, 70);
    body.lineTo(172, 70);
    body.closeSubpath();
    p.drawPath(body);
    p.drawEllipse(QPointF(130, 15), 7, 7);
}

void bank_index(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath index;
    index.moveTo(12, 2);
    index.lineTo(2, 30);
    index.lineTo(22, 30);
    index.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 150, 30));
    p.drawPath(index);
}

void gyro_flag(QImage& image) {
    QPainter p(&image);
    p.fillRect(QRectF(2, 2, 38, 176), kRedArc);
    // The word is set letter by letter to read downwards, with the letters centred at y 40, 74,
    // 108 and 142.
    for (int i = 0; i < 4; ++i)
        text_at(p, QPointF(21, 40 + i * 34), QString("GYRO")[i], 28, QColor(250, 250, 250));
}

// ---- turn coordinator ----

void turn_scale(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF shift(-45, -39);
    const QPointF pivot = kTurnRate.pivot() + shift;
    for (double rate : {0.0, 1.0}) {
        const double right = kTurnRate.angle_deg(rate);
        // Subtracting from 180 mirrors an angle about the vertical: 20 would become 160, which is
        // at the same height on the other side. The table is asked for the right wing alone.
        const double left = 180.0 - right;  // the mirror image of the right wing's mark
        tick(p, pivot, right, 200, 240, 9);
        tick(p, pivot, left, 200, 240, 9);
    }
    // The letters use the angles of the rate-one marks, at a radius of 182, just inside where
    // those marks begin at 200.
    text_at(p, polar(pivot, 180.0 - kTurnRate.angle_deg(1.0), 182), "L", 34, kPrint);
    text_at(p, polar(pivot, kTurnRate.angle_deg(1.0), 182), "R", 34, kPrint);
    text_at(p, pivot + QPointF(0, -120), "TURN COORDINATOR", 22, kPrint);
    text_at(p, pivot + QPointF(0, 70), "2 MIN", 24, kPrint);
    text_at(p, pivot + QPointF(0, 200), "NO PITCH INFORMATION", 15, kPrint);
    text_at(p, pivot + QPointF(0, -90), "D.C. ELEC.", 16, kPrint);
    // The inclinometer's glass tube, with the two reference wires.
    const QPointF ball(275 + 27 - 45, 375 + 35 - 39);
    // The tube is centred on (257, 371). That is the ball picture's corner (275, 375) plus the
    // ball's centre within its picture (27, 35), less the scale's offset (45, 39). Moving any of
    // these means moving the tube.
    p.setPen(QPen(QColor(120, 120, 120), 3));
    p.setBrush(QColor(200, 200, 190, 255));
    p.drawRoundedRect(QRectF(ball.x() - 130, ball.y() - 30, 260, 60), 30, 30);
    p.setPen(QPen(QColor(20, 20, 20), 4));
    // The wires stand 31 to each side of the centre, so a centred ball of radius 25 sits between
    // them with 6 pixels to spare on each side, measured to the middle of the wire.
    p.drawLine(QPointF(ball.x() - 31, ball.y() - 30), QPointF(ball.x() - 31, ball.y() + 30));
    p.drawLine(QPointF(ball.x() + 31, ball.y() - 30), QPointF(ball.x() + 31, ball.y() + 30));
}

void inclinometer_ball(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre lies up and to the left of the ball's centre at (27, 35), which makes
    // a highlight and so a rounded look. The tube in turn_scale relies on that ball centre.
    QRadialGradient g(QPointF(20, 28), 30);
    g.setColorAt(0, QColor(90, 90, 90));
    g.setColorAt(1, QColor(14, 14, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(27, 35), 25, 25);
}

// The miniature aircraft seen from behind, wings along +x.
void turn_aircraft(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kPointer);
    p.drawRoundedRect(QRectF(2, 34, 349, 12), 6, 6);
    // The body covers the middle of the wing, so it follows the wing; the dark centre comes last
    // for the same reason.
    p.drawEllipse(QPointF(175, 40), 24, 24);
    p.drawRect(QRectF(171, 4, 8, 30));
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(175, 40), 8, 8);
}

void off_flag(QImage& image) {
    QPainter p(&image);
    p.fillRect(QRectF(1, 1, 27, 19), kRedArc);
    text_in(p, QRectF(1, 1, 27, 19), "OFF", 11, Qt::white);
}

// ---- heading indicator ----

void heading_face(QImage& image) {
    round_case(image, QPointF(300, 300), 298);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    knob(p, QPointF(57, 543), 44, QColor(40, 40, 42), false);
    text_at(p, QPointF(57, 543), "PUSH", 13, kPrint);
    // Lubber marks every 45 degrees and the aircraft, which the card's mask
    // leaves uncovered.
    for (int a = 0; a < 360; a += 45) {
        QPainterPath mark;
        // Each mark has its point at radius 248 and a base six degrees wide at 272, so it points
        // inward at the card. The top one takes the bug's colour to single out the current
        // heading.
        mark.moveTo(polar(QPointF(300, 300), a - 90.0, 248));
        mark.lineTo(polar(QPointF(300, 300), a - 93.0, 272));
        mark.lineTo(polar(QPointF(300, 300), a - 87.0, 272));
        mark.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(a == 0 ? kBug : kPrint);
        p.drawPath(mark);
    }
    p.setBrush(kBug);
    // These three rectangles are repeated in heading_mask, 45 less in x and y because the card's
    // centre is (255, 255) and the face's (300, 300). Here (294, 230) is (249, 185) there. A
    // changed shape needs both edits.
    p.drawRect(QRectF(294, 230, 12, 110));
    p.drawRect(QRectF(250, 270, 100, 12));
    p.drawRect(QRectF(280, 328, 40, 8));
}

void heading_card(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    compass_rose(p, QPointF(255, 255), 252, 34, QColor(26, 26, 28));
}

void heading_mask(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Six pixels smaller than the card's radius of 252, so the card's outermost edge stays hidden.
    mask_disc(p, QPointF(255, 255), 246);
    p.setPen(Qt::NoPen);
    p.setBrush(kTransparent);
    // The cut-outs have to follow the disc, which would fill them again. Each is 4 pixels larger
    // on each side than the aircraft part it uncovers, leaving a narrow border.
    p.drawRect(QRectF(249 - 4, 185 - 4, 12 + 8, 110 + 8));
    p.drawRect(QRectF(205 - 4, 225 - 4, 100 + 8, 12 + 8));
    p.drawRect(QRectF(235 - 4, 283 - 4, 40 + 8, 8 + 8));
}

void heading_bug(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBug);
    // The two blocks leave a 9-pixel gap centred on y 26.5, and the heading is read at that gap.
    p.drawRect(QRectF(232, 6, 20, 16));
    p.drawRect(QRectF(232, 31, 20, 16));
}

// ---- magnetic compass ----

constexpr double kStripWidth = 2360, kWindowWidth = 600;

// Where the strip shows heading h at the window's centre line.
double strip_x(double heading_deg) {
    // The strip runs backwards: 0 is at x 2060, 90 at 1620, 180 at 1180 and 360 at 300, about 4.9
    // pixels per degree. Half a window is kept free at each end, so the window is still filled at
    // 0 (up to 2360) and at 360 (from 0).
    return kWindowWidth / 2 + (1.0 - heading_deg / 360.0) * (kStripWidth - kWindowWidth);
}

void compass_plate(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 94), 4));
    p.setBrush(QColor(40, 40, 44));
    p.drawRoundedRect(QRectF(250, 0, 100, 110), 12, 12);
    screw(p, QPointF(300, 40), 12);
}

void compass_body(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(QPointF(0, 100), QPointF(0, 560));
    g.setColorAt(0, QColor(58, 58, 62));
    g.setColorAt(1, QColor(28, 28, 30));
    p.setPen(QPen(QColor(100, 100, 104), 4));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(40, 100, 520, 460), 60, 60);
    p.setBrush(QColor(16, 16, 18));
    p.drawRoundedRect(QRectF(110, 190, 380, 250), 30, 30);
    // The lubber line stands at x 300, the middle of the 600-wide window, which is the line
    // strip_x measures from.
    p.setPen(QPen(kRedArc, 6));
    p.drawLine(QPointF(300, 180), QPointF(300, 450));
    text_at(p, QPointF(300, 510), "COMPASS", 26, kPrint);
}

void compass_strip(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    image.fill(QColor(30, 30, 32));
    static const char* names[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    // The range goes past a full circle because the half windows at the ends show headings beyond
    // 0 and 360. Heading -60 falls at about x 2353 and is printed as 30; heading 420 falls at
    // about x 7 and is printed as 6.
    for (int deg = -180; deg <= 540; deg += 5) {
        const double x = strip_x(deg);
        // The 40-pixel margin keeps numbers whose centre is just off the strip but whose edge
        // still reaches into it.
        if (x < -40 || x > kStripWidth + 40) continue;
        // In C++ the remainder of a negative number is negative, so a turn is added before the
        // second remainder: -60 becomes 300, which picks entry 10 of the names.
        const int wrapped = ((deg % 360) + 360) % 360;
        const bool ten = wrapped % 10 == 0;
        p.setPen(QPen(kPrint, ten ? 4 : 2));
        p.drawLine(QPointF(x, 250), QPointF(x, ten ? 200 : 222));
        if (wrapped % 30 == 0)
            text_at(p, QPointF(x, 150), names[wrapped / 30], wrapped % 90 == 0 ? 70 : 54, kPrint);
    }
}

void compass_mask(QImage& image) {
    QPainter p(&image);
    // The opening is the recess drawn by compass_body, (110, 190) and 380 by 250, drawn in by 4 on
    // each side so that its edge stays visible.
    p.fillRect(QRectF(114, 194, 372, 242), Qt::white);
    p.fillRect(QRectF(296, 190, 8, 250), kTransparent);  // the lubber line stays in front
}

// ---- course indicators ----

void vor_face(QImage& image, const Scale& course, const Scale* slope) {
    // The slope may be null, as it is for the second indicator, and then no glide-slope dots are
    // drawn. The radius of 262 is measured from each needle's own pivot and not from the centre of
    // the face.
    round_case(image, QPointF(300, 300), 298);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kPrint);
    // Deviation dots every fifth of full scale, where the needles point.
    for (int k = -5; k <= 5; ++k) {
        // Full deflection is 127 either way: one dot is 25.4 and five are 127. The floating-point
        // constant keeps the division from rounding down.
        const double value = k * 127.0 / 5;
        // A radius of zero skips the middle dot, because the open circle drawn after the loop
        // marks zero on the course scale.
        const double r = k == 0 ? 0 : 6;
        if (r > 0) p.drawEllipse(polar(course.pivot(), course.angle_deg(value), 262), r, r);
        if (slope && r > 0)
            p.drawEllipse(polar(slope->pivot(), slope->angle_deg(value), 262), r, r);
    }
    p.setPen(QPen(kPrint, 3));
    // The brush still holds the dots' colour and would fill the circle.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(polar(course.pivot(), course.angle_deg(0), 262), 22, 22);
    text_at(p, QPointF(300, 220), "NAV", 24, kPrint);
    text_at(p, QPointF(89, 548), "OBS", 16, kPrint);
    // The index at the top, left clear by the card's mask.
    QPainterPath index;
    index.moveTo(300, 72);
    index.lineTo(286, 50);
    index.lineTo(314, 50);
    index.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kPrint);
    p.drawPath(index);
}

void course_card(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A ring and not a disc: inside radius 198 nothing is painted, which leaves the middle free
    // for the face and its needles.
    arc_band(p, QPointF(256, 256), 0, 360, 198, 254, QColor(30, 30, 32));
    for (int deg = 0; deg < 360; deg += 5)
        tick(p, QPointF(256, 256), deg - 90.0, deg % 10 ? 238 : 228, 252, deg % 10 ? 2 : 4);
    static const char* names[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(256, 256);
        p.rotate(i * 30.0);
        // At radius 210 the numbers fit between the ring's inner edge at 198 and the long ticks,
        // which begin at 228.
        text_at(p, QPointF(0, -210), names[i], 22, kPrint);
        p.restore();
    }
}

void course_mask(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The same radii as the ring in course_card, so the mask uncovers the ring and leaves the
    // middle of the face alone.
    mask_disc(p, QPointF(256, 256), 254, 198);
    QPainterPath notch;
    // Leaves room for the index on the face. With the centres (256, 256) and (300, 300) laid on
    // each other, the index has its point at y 28 and its 28-pixel base at y 6. The notch is about
    // 34 wide at y 6 and reaches down to 40, so the index fits inside.
    notch.moveTo(256, 40);
    notch.lineTo(236, 0);
    notch.lineTo(276, 0);
    notch.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kTransparent);
    p.drawPath(notch);
}

// Both directions fill the same box, x 10 to 50 and y 1 to 16, so the flag keeps its place when it
// flips. Up serves as TO and down as FROM.
void triangle_flag(QImage& image, bool up) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath t;
    if (up) {
        t.moveTo(30, 1);
        t.lineTo(10, 16);
        t.lineTo(50, 16);
    } else {
        t.moveTo(30, 16);
        t.lineTo(10, 1);
        t.lineTo(50, 1);
    }
    t.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kPointer);
    p.drawPath(t);
}

}  // namespace

// Fills the table without painting. Painters that need just the image are stored directly; shared
// ones such as bar_needle and vor_face are wrapped in lambdas that supply the pivot, sizes or
// scales of one instrument.
void add_flight_art(ArtTable& t) {
    t[kAirspeedFace.number] = airspeed_face;
    t[kAirspeedScale.number] = airspeed_scale;
    t[kAirspeedTrueAirspeedRing.number] = tas_ring;
    t[kAirspeedTrueAirspeedRingMask.number] = tas_mask;
    t[kAirspeedKnob.number] = knob_picture;
    t[kAirspeedNeedle.number] = [](QImage& i) { bar_needle(i, QPointF(75, 24), 20, 12, 22); };

    t[kAltimeterFace.number] = altimeter_face;
    t[kAltimeterScale.number] = altimeter_scale;
    t[kAltimeterTenThousandsPointer.number] = altimeter_ten_thousands;
    t[kAltimeterThousandsPointer.number] = [](QImage& i) {
        bar_needle(i, QPointF(95, 25), 50, 22, 24);
    };
    t[kAltimeterHundredsPointer.number] = [](QImage& i) {
        bar_needle(i, QPointF(80, 20), 30, 12, 18);
    };

    t[kVerticalSpeedFace.number] = [](QImage& i) { round_case(i, QPointF(425, 425), 420); };
    t[kVerticalSpeedScale.number] = vsi_scale;
    t[kVerticalSpeedNeedle.number] = [](QImage& i) { bar_needle(i, QPointF(91, 28), 40, 16, 26); };

    t[kAttitudeFace.number] = attitude_face;
    t[kAttitudeKnob.number] = knob_picture;
    t[kAttitudeBall.number] = attitude_ball;
    t[kAttitudeBallMask.number] = [](QImage& i) {
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        // One pixel more than the ball's radius of 257, so the ball's edge is not cut.
        mask_disc(p, QPointF(300, 300), 258);
    };
    t[kAttitudePitchCard.number] = attitude_pitch_card;
    t[kAttitudePitchCardMask.number] = [](QImage& i) {
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        // Limits the rectangular pitch card to a circle of radius 150, leaving the bank marks on
        // the ball around it in view.
        mask_disc(p, QPointF(300, 300), 150);
    };
    t[kAttitudeMiniatureAircraft.number] = miniature_aircraft;
    t[kAttitudeBankIndex.number] = bank_index;
    t[kAttitudeGyroFlag.number] = gyro_flag;
    // An empty painter leaves the picture as it was handed in, yet the number still has an entry
    // in the table. The other blank flags work the same way.
    t[kAttitudeGyroFlagBlank.number] = [](QImage&) {};

    t[kTurnCoordinatorFace.number] = [](QImage& i) { round_case(i, QPointF(300, 300), 298); };
    t[kTurnCoordinatorScale.number] = turn_scale;
    t[kInclinometerBall.number] = inclinometer_ball;
    t[kTurnCoordinatorAircraft.number] = turn_aircraft;
    t[kTurnCoordinatorOffFlag.number] = off_flag;
    t[kTurnCoordinatorOffFlagBlank.number] = [](QImage&) {};

    t[kHeadingFace.number] = heading_face;
    t[kHeadingBugKnob.number] = [](QImage& i) {
        QPainter p(&i);
        knob(p, QPointF(45, 45), 43, QColor(40, 40, 42));
        // The coloured dot ties this knob to the bug it moves, and it must follow the knob, which
        // would cover it.
        p.setBrush(kBug);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(45, 45), 8, 8);
    };
    t[kHeadingCard.number] = heading_card;
    t[kHeadingCardMask.number] = heading_mask;
    t[kHeadingBug.number] = heading_bug;

    t[kCompassPlate.number] = compass_plate;
    t[kCompassBody.number] = compass_body;
    t[kCompassCardStrip.number] = compass_strip;
    t[kCompassCardMask.number] = compass_mask;

    // Taking the address of the reference gives the address of the scale it is bound to, so
    // nothing local to the lambda is pointed at.
    t[kVor1Face.number] = [](QImage& i) { vor_face(i, kVor1Course, &kVor1Slope); };
    t[kVor2Face.number] = [](QImage& i) { vor_face(i, kVor2Course, nullptr); };
    t[kVorFlagOff.number] = [](QImage& i) {
        QPainter p(&i);
        striped_flag(p, QRectF(0, 0, 60, 17));
    };
    t[kVorFlagBlank.number] = [](QImage&) {};
    t[kVorFlagFrom.number] = [](QImage& i) { triangle_flag(i, false); };
    t[kVorFlagTo.number] = [](QImage& i) { triangle_flag(i, true); };
    t[kGlideSlopeFlagStriped.number] = [](QImage& i) {
        QPainter p(&i);
        striped_flag(p, QRectF(0, 0, 60, 17));
    };
    t[kGlideSlopeFlagGs.number] = [](QImage& i) {
        QPainter p(&i);
        text_in(p, QRectF(0, 0, 60, 17), "GS", 16, kPointer);
    };
    t[kVorCourseCard.number] = course_card;
    t[kVorCourseCardMask.number] = course_mask;
    t[kVorCourseKnob.number] = knob_picture;
    t[kVorDeviationNeedle.number] = [](QImage& i) {
        QPainter p(&i);
        // A plain strip without a hub or a point, unlike the needles made by bar_needle.
        p.fillRect(QRectF(0, 2, 274, 7), kPointer);
    };
}

}  // namespace orrin::artwork
