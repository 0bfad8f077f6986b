// engine_art.cpp - engine and system instruments, the clock and the
// annunciator strip. The printed scales come from the needle tables of their
// pointers (values after each callback: several scales run through negative
// values so that the needle turns the way the scale is printed).
#include <QPainterPath>
#include <cmath>

#include "art_table.h"
#include "kit.h"
#include "needle_scales.h"

namespace orrin::artwork {
namespace {

// Paints the pictures of the engine and system gauges into images handed in by the caller.
// add_engine_art stores a painter under each picture's number and draws nothing itself. Cases and
// needles are plain shapes, while the scale painters look up pivots and angles in the tables bound
// here, so a changed table moves the printed marks with it. A scale picture has its own origin, so
// its painter adds one constant shift to the pivots, and that shift has to be the same in each
// call of the painter.
const Scale& kRpm = needle_scale(Needle::engine_rpm);
const Scale& kEgt = needle_scale(Needle::exhaust_gas_temperature);
const Scale& kFuelFlow = needle_scale(Needle::fuel_flow);
const Scale& kSuction = needle_scale(Needle::suction);
const Scale& kAmmeter = needle_scale(Needle::ammeter);
const Scale& kLeftTank = needle_scale(Needle::left_tank);
const Scale& kRightTank = needle_scale(Needle::right_tank);
const Scale& kOilTemp = needle_scale(Needle::oil_temperature);
const Scale& kOilPressure = needle_scale(Needle::oil_pressure);

// The fuel-flow needle reads the flow in pounds per hour times two thirds:
// at six pounds a gallon one gallon per hour is 4 units.
constexpr double kFlowUnitsPerGph = 4.0;

// The dial goes on top of the bezel at 92% of its radius: 265 leaves a dial of 243.8. The flight
// instruments have a function of the same name with another ratio; both sit in unnamed namespaces,
// so they don't clash.
void round_case(QImage& image, QPointF centre, double radius) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    bezel(p, centre, radius, radius * 0.92);
    dial(p, centre, radius * 0.92);
}

// Takes its measures from the image, so gauges of different sizes share it. It fills the whole
// case and must therefore run before anything else is drawn there.
void square_case(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, image.width() - 4, image.height() - 4);
    p.setPen(QPen(QColor(90, 90, 94), 6));
    p.setBrush(kInk);
    p.drawRoundedRect(r, 40, 40);
    // QRectF gives the true corners, without the one-pixel offset of QRect, so the four screws sit
    // evenly.
    for (QPointF c : {r.topLeft() + QPointF(26, 26), r.topRight() + QPointF(-26, 26),
                      r.bottomLeft() + QPointF(26, -26), r.bottomRight() + QPointF(-26, -26)})
        screw(p, c, 10);
}

// The needle lies along +x and ends one pixel short of the right edge. Its tail starts two pixels
// behind the pivot, clamped to the picture: a pivot at x 30 gives 28, one at x 1 gives 0 instead
// of -1.
void bar(QImage& image, QPointF pivot, double width) {
    QPainter p(&image);
    pointer_needle(p, pivot, image.width() - 1, std::max(0.0, pivot.x() - 2), width, kPointer, 0);
}

// ---- tachometer ----

void rpm_scale(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF s(-40, -33);
    scale_arc(p, kRpm, 2100, 2700, 196, 212, kGreenArc, s);
    // Reaches from 180 to 214, so it crosses the whole green band (196 to 212) at the band's upper
    // end.
    tick(p, kRpm.pivot() + s, kRpm.angle_deg(2700), 180, 214, 7, kRedArc);
    ticks(p, kRpm, 0, 3000, 100, 500, 178, 12, 20, s);
    label_ring(p, kRpm, {0, 500, 1000, 1500, 2000, 2500, 3000}, 146, 34, 100, s);
    text_at(p, kRpm.pivot() + s + QPointF(0, 60), "RPM", 26, kPrint);
    text_at(p, kRpm.pivot() + s + QPointF(0, 90), "HUNDREDS", 16, kPrint);
}

// ---- exhaust gas temperature and fuel flow ----

void egt_ff_scale(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF s(-197, -86);
    ticks(p, kEgt, -1500, -500, 50, 250, 190, 14, 26, s);
    text_at(p, QPointF(70, 560), "EGT", 26, kPrint);
    text_at(p, QPointF(70, 590), "25°F/DIV", 14, kPrint);
    // The table works in flow units, so gallons are converted first: 6 to 11 gallons per hour
    // become 24 to 44 units. The ticks below run to 72 units, one per gallon, with a long one each
    // 16 units.
    scale_arc(p, kFuelFlow, 6 * kFlowUnitsPerGph, 11 * kFlowUnitsPerGph, 176, 186, kGreenArc, s);
    ticks(p, kFuelFlow, 0, 18 * kFlowUnitsPerGph, kFlowUnitsPerGph, 4 * kFlowUnitsPerGph, 150, 12,
          22, s);
    // The angle needs flow units but the print needs gallons: 12 is looked up at 48 and printed as
    // 12.
    for (int gph : {0, 4, 8, 12, 16})
        text_at(p, polar(kFuelFlow.pivot() + s, kFuelFlow.angle_deg(gph * kFlowUnitsPerGph), 128),
                QString::number(gph), 24, kPrint);
    text_at(p, QPointF(320, 560), "FUEL FLOW", 22, kPrint);
    text_at(p, QPointF(320, 590), "GPH", 16, kPrint);
}

// ---- suction and ammeter ----

void vacuum_amps_scale(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF s(-141, -53);
    // This pointer's values are negative, so the green range of 4.5 to 5.5 inches is given as -5.5
    // to -4.5, lower number first.
    scale_arc(p, kSuction, -5.5, -4.5, 170, 182, kGreenArc, s);
    ticks(p, kSuction, -7, -3, 0.5, 1, 150, 12, 20, s);
    label_ring(p, kSuction, {-3, -4, -5, -6, -7}, 130, 22, 1, s);
    ticks(p, kAmmeter, -60, 60, 10, 30, 150, 12, 20, s);
    // Positive currents get an explicit plus sign; zero stays bare and negative numbers bring
    // their own.
    for (int a : {-60, -30, 0, 30, 60})
        text_at(p, polar(kAmmeter.pivot() + s, kAmmeter.angle_deg(a), 130),
                a > 0 ? "+" + QString::number(a) : QString::number(a), 20, kPrint);
    text_at(p, QPointF(70, 440), "SUCTION", 16, kPrint);
    text_at(p, QPointF(70, 462), "IN HG", 14, kPrint);
    text_at(p, QPointF(235, 440), "AMPS", 16, kPrint);
}

// ---- fuel quantity ----

void fuel_scale(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF s(-94, -31);
    // The left table runs from -26 to 0 and the right one from 0 to 26, so both tanks are empty at
    // 0 and fill in opposite directions of value.
    ticks(p, kLeftTank, -26, 0, 2, 10, 96, 8, 14, s);
    ticks(p, kRightTank, 0, 26, 2, 10, 96, 8, 14, s);
    tick(p, kLeftTank.pivot() + s, kLeftTank.angle_deg(0), 90, 112, 6, kRedArc);
    tick(p, kRightTank.pivot() + s, kRightTank.angle_deg(0), 90, 112, 6, kRedArc);
    // Ten gallons lies at -10 on the left and at 10 on the right. The text is made from v itself,
    // so no minus sign is printed.
    for (double v : {0.0, 10.0, 20.0}) {
        text_at(p, polar(kLeftTank.pivot() + s, kLeftTank.angle_deg(-v), 80), QString::number(v),
                15, kPrint);
        text_at(p, polar(kRightTank.pivot() + s, kRightTank.angle_deg(v), 80), QString::number(v),
                15, kPrint);
    }
    text_at(p, QPointF(95, 20), "FUEL QTY", 15, kPrint);
    text_at(p, QPointF(95, 290), "U.S. GAL", 13, kPrint);
    text_at(p, QPointF(20, 150), "L", 16, kPrint);
    text_at(p, QPointF(170, 150), "R", 16, kPrint);
}

// ---- oil temperature and pressure ----

void oil_scale(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF s(-150, -55);
    scale_arc(p, kOilTemp, -245, -100, 150, 162, kGreenArc, s);
    ticks(p, kOilTemp, -245, -75, 10, 50, 130, 10, 18, s);
    // Looked up negated and printed positive: 200 degrees is found at -200.
    for (double v : {100.0, 150.0, 200.0, 245.0})
        text_at(p, polar(kOilTemp.pivot() + s, kOilTemp.angle_deg(-v), 108), QString::number(v), 18,
                kPrint);
    scale_arc(p, kOilPressure, 60, 90, 150, 162, kGreenArc, s);
    // The red line stands at 115, where the pressure ticks end.
    tick(p, kOilPressure.pivot() + s, kOilPressure.angle_deg(115), 126, 164, 6, kRedArc);
    ticks(p, kOilPressure, 0, 115, 5, 20, 130, 10, 18, s);
    for (double v : {0.0, 20.0, 60.0, 100.0})
        text_at(p, polar(kOilPressure.pivot() + s, kOilPressure.angle_deg(v), 108),
                QString::number(v), 18, kPrint);
    text_at(p, QPointF(60, 440), "OIL °F", 18, kPrint);
    text_at(p, QPointF(240, 440), "OIL PSI", 18, kPrint);
}

// ---- clock ----

void clock_face(QImage& image) {
    // The case comes first because it would cover the buttons. Its painter is closed when the call
    // returns, which matters since a QImage can have one active QPainter at a time.
    square_case(image);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    push_button(p, QRectF(230, 40, 140, 60), "", 1);
    text_at(p, QPointF(300, 120), "O.A.T./VOLTS", 22, kPrint);
    push_button(p, QRectF(90, 470, 140, 60), "", 1);
    text_at(p, QPointF(160, 450), "SELECT", 22, kPrint);
    push_button(p, QRectF(370, 470, 140, 60), "", 1);
    text_at(p, QPointF(440, 450), "CONTROL", 22, kPrint);
}

void clock_window(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Half of the 4-pixel pen falls outside the rectangle, so the inset of 2 lets the border start
    // exactly at the picture's edge.
    p.setPen(QPen(QColor(70, 70, 70), 4));
    p.setBrush(QColor(150, 160, 140));
    p.drawRoundedRect(QRectF(2, 2, 484, 257), 14, 14);
}

// ---- annunciator ----

void annunciator_strip(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 94), 3));
    p.setBrush(QColor(18, 14, 14));
    p.drawRoundedRect(QRectF(2, 2, 321, 83), 8, 8);
    p.setPen(QPen(QColor(50, 40, 40), 1));
    p.drawLine(QPointF(8, 43), QPointF(317, 43));
}

// A negative position paints the lettered plate and returns before the lever is drawn. Position 0
// puts the lever up, 1 in the middle and any other value down; the ends at y 7, 25 and 43 match
// the plate's letters, centred at 8, 25 and 42.
void annunciator_switch(QImage& image, int position) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (position < 0) {
        p.fillRect(image.rect(), kPanel);
        text_in(p, QRectF(0, 0, 14, 16), "T", 10, kPrint);
        text_in(p, QRectF(0, 17, 14, 16), "B", 10, kPrint);
        text_in(p, QRectF(0, 34, 14, 16), "D", 10, kPrint);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 32));
    p.drawEllipse(QPointF(29, 25), 9, 9);
    const double y = position == 0 ? 7 : position == 1 ? 25 : 43;
    p.setPen(QPen(QColor(210, 210, 214), 6, Qt::SolidLine, Qt::RoundCap));
    // In the middle position both ends coincide, and the round cap alone gives the lever its
    // shape.
    p.drawLine(QPointF(29, 25), QPointF(29, y));
}

}  // namespace

// Assigning to a number already in use replaces its painter. The lambdas bind the extra arguments
// so that each entry takes just the image.
void add_engine_art(ArtTable& t) {
    t[kRpmFace.number] = [](QImage& i) { round_case(i, QPointF(268, 268), 265); };
    t[kRpmScale.number] = rpm_scale;
    t[kRpmNeedle.number] = [](QImage& i) {
        // The bar is drawn first, so the round cap covers its tail and root.
        bar(i, QPointF(30, 24), 12);
        QPainter p(&i);
        p.setBrush(QColor(40, 40, 42));
        p.setPen(QPen(QColor(120, 120, 120), 2));
        p.drawEllipse(QPointF(30, 24), 18, 18);
    };
    t[kEgtFuelFlowFace.number] = square_case;
    t[kEgtFuelFlowScale.number] = egt_ff_scale;
    t[kEgtFuelFlowNeedle.number] = [](QImage& i) { bar(i, QPointF(5, 14), 9); };
    t[kVacuumAmpsFace.number] = square_case;
    t[kVacuumAmpsScale.number] = vacuum_amps_scale;
    t[kVacuumAmpsNeedle.number] = [](QImage& i) { bar(i, QPointF(5, 12), 9); };
    t[kFuelGaugeFace.number] = square_case;
    t[kFuelGaugeScale.number] = fuel_scale;
    t[kFuelGaugeNeedle.number] = [](QImage& i) {
        // Calls pointer_needle directly because the tip is fixed at x 71 instead of following the
        // image width.
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        pointer_needle(p, QPointF(0, 5), 71, 0, 7);
    };
    t[kOilFace.number] = square_case;
    t[kOilScale.number] = oil_scale;
    t[kOilNeedle.number] = [](QImage& i) { bar(i, QPointF(1, 9), 8); };
    t[kClockFace.number] = clock_face;
    t[kClockDisplay.number] = clock_window;
    t[kAnnunciatorLamps.number] = annunciator_strip;
    t[kAnnunciatorSwitchPlate.number] = [](QImage& i) { annunciator_switch(i, -1); };
    t[kAnnunciatorSwitchTest.number] = [](QImage& i) { annunciator_switch(i, 0); };
    t[kAnnunciatorSwitchBright.number] = [](QImage& i) { annunciator_switch(i, 1); };
    t[kAnnunciatorSwitchDim.number] = [](QImage& i) { annunciator_switch(i, 2); };
}

}  // namespace orrin::artwork
