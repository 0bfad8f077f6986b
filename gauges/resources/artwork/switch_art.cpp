// switch_art.cpp - switches, the ignition key, the fuel selector and the
// levers: master and avionics rockers in each state, toggle levers up and
// down, the key at its five positions, the selector handle and shutoff knob,
// throttle, mixture, flap lever and indicator, trim wheel and pointer.
#include <QPainterPath>
#include <cmath>

#include "art_table.h"
#include "kit.h"
#include "needle_scales.h"

namespace orrin::artwork {
namespace {

// The face takes both its pivot and its three arrow angles from this scale, so a change to the
// scale moves the arrows with it. The handle picture has its own fixed coordinates and does not
// follow.
const Scale& kFuelHandle = needle_scale(Needle::fuel_selector_handle);

// Angles of the ignition key, clockwise from straight up: OFF, R, L, BOTH, START.
constexpr double kKeyAngles[5] = {-70, -35, 0, 35, 75};

// The halves meet at the box's centre line, 6 pixels inside its edge: a box at y 30, 200 high,
// gives a top from 36 to 130 and a bottom from 130 to 224. The legend goes on the dark, pressed
// half and the state word on the raised one, so the two texts swap places with the switch.
void rocker(QPainter& p, const QRectF& box, bool on, QColor colour, const QString& legend) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), 3));
    p.setBrush(QColor(30, 30, 32));
    p.drawRoundedRect(box, 8, 8);
    // The pressed half is darker; the raised half catches the light.
    const QRectF top(box.left() + 6, box.top() + 6, box.width() - 12, box.height() / 2 - 6);
    const QRectF bottom(box.left() + 6, box.center().y(), box.width() - 12, box.height() / 2 - 6);
    p.setBrush(on ? colour.darker(170) : colour);
    p.drawRoundedRect(top, 6, 6);
    p.setBrush(on ? colour : colour.darker(170));
    p.drawRoundedRect(bottom, 6, 6);
    // Gives the caller its own pen, brush and render hints back before the texts go on, so two
    // rockers can share one painter.
    p.restore();
    text_in(p, on ? top : bottom, legend, 20, kPrint);
    text_in(p, on ? bottom : top, on ? "ON" : "OFF", 16, kPrint);
}

void master(QImage& image, int state) {
    image.fill(kPanel);
    QPainter p(&image);
    // The state works as two bits, 1 for the battery and 2 for the alternator: 0 is both off, 2 is
    // the alternator alone, 3 is both on. The picture numbers follow the same order.
    const bool battery = state == 1 || state == 3, alternator = state == 2 || state == 3;
    rocker(p, QRectF(6, 30, 62, 200), alternator, QColor(190, 40, 36), "ALT");
    rocker(p, QRectF(71, 30, 62, 200), battery, QColor(190, 40, 36), "BAT");
    text_in(p, QRectF(0, 2, 139, 26), "MASTER", 18, kPrint);
}

void avionics(QImage& image, bool on) {
    image.fill(kPanel);
    QPainter p(&image);
    rocker(p, QRectF(30, 30, 79, 200), on, QColor(60, 62, 68), "AVN");
    text_in(p, QRectF(0, 2, 139, 26), "AVIONICS", 18, kPrint);
}

// A toggle switch's plate with the lever up (on) or down (off). The off
// picture is taller: its lever reaches below the plate.
void toggle(QImage& image, bool up) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Only the plate's 309 rows are filled. In a taller picture the rows beneath keep what the
    // image held on entry, and filling the whole image would put panel colour round the lever's
    // end.
    p.fillRect(QRectF(0, 0, image.width(), 309), kPanel);
    text_in(p, QRectF(0, 10, image.width(), 40), "ON", 30, kPrint);
    text_in(p, QRectF(0, 250, image.width(), 40), "OFF", 30, kPrint);
    const QPointF base(image.width() / 2.0, 154);
    QRadialGradient nut(base, 60);
    nut.setColorAt(0, QColor(200, 200, 204));
    nut.setColorAt(1, QColor(70, 70, 74));
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(nut);
    p.drawEllipse(base, 56, 56);
    toggle_lever(p, base, up ? 120 : 130, up, 44);
}

void starter_face(QImage& image) {
    image.fill(kPanel);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(78, 87);
    // Must stay in the order of kKeyAngles, since one index picks both the label and its angle.
    // Those angles count from straight up, so 90 comes off for polar: L, at 0, is placed at -90.
    // The radius of 70 keeps the labels outside the 52 pixel disc.
    static const char* labels[5] = {"OFF", "R", "L", "BOTH", "START"};
    for (int i = 0; i < 5; ++i)
        text_at(p, polar(c, kKeyAngles[i] - 90.0, 70), labels[i], 14, kPrint);
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(QColor(150, 150, 156));
    p.drawEllipse(c, 52, 52);
}

void key(QImage& image, int position) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(57, 57);
    // The origin moves to the centre first and turns second; the other way round, the offset
    // itself would swing about the image's corner. After this all shapes are drawn as for a key
    // standing upright. At START, 75 degrees, the dot at (0, -34) lands near (90, 48).
    p.translate(c);
    p.rotate(kKeyAngles[position]);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(60, 60, 64));
    p.drawEllipse(QPointF(0, 0), 40, 40);
    p.setBrush(QColor(210, 200, 160));
    p.drawRoundedRect(QRectF(-14, -48, 28, 96), 10, 10);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(0, -34), 5, 5);
}

// Draws one arrow for each handle value, 0 for left, 1 for both and 2 for right, at the angle the
// scale gives for it. Unlike the key's angles, these go to polar as they are.
void fuel_selector_face(QImage& image) {
    image.fill(kPanel);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = kFuelHandle.pivot();
    p.setPen(QPen(kPrint, 10, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (double v : {0.0, 1.0, 2.0}) {
        const double a = kFuelHandle.angle_deg(v);
        p.drawLine(polar(c, a, 360), polar(c, a, 420));
        // The head's tip is at radius 440 and its base corners are 5 degrees to either side at
        // 400, about 35 pixels off the axis. The line runs on to 420, so its round end is hidden
        // under the head.
        QPainterPath head;
        head.moveTo(polar(c, a, 440));
        head.lineTo(polar(c, a - 5, 400));
        head.lineTo(polar(c, a + 5, 400));
        head.closeSubpath();
        p.fillPath(head, kPrint);
    }
    // The offsets are in picture pixels, not along the arrow, so the tank's name stays 50 pixels
    // above its quantity whatever angle the scale gives.
    text_at(p, polar(c, kFuelHandle.angle_deg(0), 300) + QPointF(0, -60), "LEFT", 48, kPrint);
    text_at(p, polar(c, kFuelHandle.angle_deg(0), 300) + QPointF(0, -10), "24 GAL", 30, kPrint);
    text_at(p, polar(c, kFuelHandle.angle_deg(1), 320) + QPointF(-130, 0), "BOTH", 48, kPrint);
    text_at(p, polar(c, kFuelHandle.angle_deg(2), 300) + QPointF(0, -60), "RIGHT", 48, kPrint);
    text_at(p, polar(c, kFuelHandle.angle_deg(2), 300) + QPointF(0, -10), "24 GAL", 30, kPrint);
    text_at(p, c + QPointF(0, 250), "FUEL SELECTOR", 44, kPrint);
    text_at(p, QPointF(857, 200), "FUEL SHUTOFF", 22, kPrint);
    text_at(p, QPointF(857, 226), "PUSH ON", 18, kPrint);
    p.setPen(QPen(QColor(20, 20, 20), 3));
    p.setBrush(QColor(36, 36, 38));
    p.drawEllipse(c, 110, 110);
}

void fuel_handle(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath handle;
    // The handle lies along the x axis with its tip to the right, mirrored about y 78. The hub
    // drawn below at (178, 78) is on that axis, 332 pixels from the tip; keep the two halves and
    // the hub in line when changing the outline.
    handle.moveTo(10, 78);
    handle.quadTo(60, 20, 178, 30);
    handle.lineTo(500, 64);
    handle.lineTo(510, 78);
    handle.lineTo(500, 92);
    handle.lineTo(178, 126);
    handle.quadTo(60, 136, 10, 78);
    QLinearGradient g(QPointF(0, 30), QPointF(0, 126));
    g.setColorAt(0, QColor(210, 210, 214));
    g.setColorAt(1, QColor(90, 90, 94));
    p.setPen(QPen(QColor(30, 30, 30), 3));
    p.setBrush(g);
    p.drawPath(handle);
    p.setBrush(QColor(60, 60, 64));
    p.drawEllipse(QPointF(178, 78), 22, 22);
}

void shutoff_knob(QImage& image, bool pulled) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The shaft's length also places the knob, so the two always meet at y 40 + shaft. Pushed in,
    // the shaft ends and the knob begins at 50; pulled out, at 100.
    const double shaft = pulled ? 60 : 10;
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(QColor(180, 180, 184));
    p.drawRect(QRectF(57, 20, 20, shaft + 20));
    p.setBrush(QColor(200, 34, 30));
    p.drawRoundedRect(QRectF(17, 40 + shaft, 100, 60), 20, 20);
}

// The slot's centre is passed in because it need not be the middle of the image. The label sits
// under the same centre, 30 pixels above the bottom edge.
void lever_slot(QImage& image, const QString& label, double slot_top, double slot_bottom,
                double centre_x) {
    image.fill(kPanel);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 16, 18));
    p.drawRoundedRect(QRectF(centre_x - 14, slot_top, 28, slot_bottom - slot_top), 12, 12);
    text_at(p, QPointF(centre_x, image.height() - 30), label, 28, kPrint);
}

void push_pull_knob(QImage& image, QPointF knob_centre, double radius, QColor colour,
                    double shaft_to) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(QColor(170, 170, 174));
    // The shaft starts at the knob's centre and is drawn first, so the knob covers its upper end.
    // shaft_to is a y position and not a length: from a centre at 60 to 320 the shaft is 260 long,
    // and shaft_to has to lie below the centre.
    p.drawRect(QRectF(knob_centre.x() - 9, knob_centre.y(), 18, shaft_to - knob_centre.y()));
    // Shifting the gradient's centre up and left by a third of the radius puts the highlight there
    // and makes the knob look round.
    QRadialGradient g(knob_centre - QPointF(radius / 3, radius / 3), radius * 1.3);
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.drawEllipse(knob_centre, radius, radius);
    p.setPen(QPen(colour.darker(150), 3));
    for (int r = 1; r <= 3; ++r) p.drawEllipse(knob_centre, radius * r / 4.0, radius * r / 4.0);
}

// ---- flaps ----

// The pointer's tip is 25 pixels below its top; it starts at y 68 and moves
// 0.012 pixel per unit of flap position (0 .. 16383 for 0 .. 30 degrees).
double flap_mark_y(int degrees) { return 68 + 25 + degrees / 30.0 * 16383 * 0.012; }

void flaps_face(QImage& image) {
    image.fill(kPanel);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int d : {0, 10, 20, 30}) {
        // Full travel is 16383 * 0.012, about 196.6 pixels, so the marks fall at about 93, 158.5,
        // 224.1 and 289.6.
        const double y = flap_mark_y(d);
        p.setPen(QPen(kPrint, 4));
        p.drawLine(QPointF(60, y), QPointF(104, y));
        text_in(p, QRectF(0, y - 14, 58, 28), d == 0 ? "UP" : QString::number(d) + "°", 20, kPrint);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 16, 18));
    p.drawRoundedRect(QRectF(196, 70, 30, 290), 12, 12);
    text_at(p, QPointF(210, 385), "FLAPS", 26, kPrint);
}

void flap_lever(QImage& image, int detent) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Each detent is 85 pixels lower, giving y 30, 115, 200 and 285 for 0 to 3. The grip starts 30
    // above y, so detent 0 just touches the image's top edge. These steps are separate from the
    // indicator's 65.5 pixels per mark.
    const double y = 30 + detent * 85.0;
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(QColor(150, 150, 154));
    p.drawRect(QRectF(94, y, 12, 40));
    p.setBrush(QColor(235, 235, 238));
    p.drawRoundedRect(QRectF(52, y - 30, 96, 44), 14, 14);
    p.setPen(QPen(QColor(120, 120, 124), 3));
    p.drawLine(QPointF(62, y - 8), QPointF(138, y - 8));
}

void flap_pointer(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath t;
    // The tip, at y 25, is the 25 added in flap_mark_y; move one without the other and the pointer
    // no longer meets the marks.
    t.moveTo(2, 25);
    t.lineTo(29, 8);
    t.lineTo(29, 42);
    t.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kBug);
    p.drawPath(t);
}

// ---- trim ----

constexpr double kTakeOffMarkY = 711 + 11.5;

void trim_face(QImage& image) {
    image.fill(kPanel);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 16, 18));
    p.drawRoundedRect(QRectF(136, 2, 140, 1110), 24, 24);
    p.setPen(QPen(kPrint, 3));
    // Draws 21 ticks, from 322.5 to 1122.5, with the eleventh on the take-off mark. These steps
    // are exact in a double, so the last tick is not lost to rounding.
    for (double y = kTakeOffMarkY - 400; y <= kTakeOffMarkY + 400; y += 40)
        p.drawLine(QPointF(96, y), QPointF(124, y));
    // The thicker, longer take-off line goes on after the ticks and covers the one at its own
    // height.
    p.setPen(QPen(kBug, 6));
    p.drawLine(QPointF(80, kTakeOffMarkY), QPointF(126, kTakeOffMarkY));
    text_in(p, QRectF(0, kTakeOffMarkY - 60, 96, 50), "TAKE\nOFF", 18, kPrint);
    text_in(p, QRectF(0, 1120, 331, 40), "ELEVATOR TRIM", 26, kPrint);
    text_in(p, QRectF(280, 40, 50, 200), "N\nO\nS\nE\n\nD\nN", 20, kPrint);
    text_in(p, QRectF(280, 860, 50, 200), "N\nO\nS\nE\n\nU\nP", 20, kPrint);
}

void trim_wheel(QImage& image, int phase) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = image.width(), h = image.height();
    QLinearGradient g(QPointF(0, 0), QPointF(w, 0));
    g.setColorAt(0, QColor(30, 30, 32));
    g.setColorAt(0.5, QColor(92, 92, 96));
    g.setColorAt(1, QColor(30, 30, 32));
    p.fillRect(QRectF(4, 0, w - 8, h), g);
    // Ridges one third of their spacing apart from one image to the next.
    const double spacing = 36;
    p.setPen(QPen(QColor(18, 18, 20), 6));
    // The first ridge is at 0, 12 or 24 for phases 0 to 2. A fourth step would be 36, the full
    // spacing, which is phase 0 again, so the three pictures can repeat in a ring without a jump.
    for (double y = phase * spacing / 3; y < h; y += spacing)
        p.drawLine(QPointF(8, y), QPointF(w - 8, y));
}

void trim_pointer(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath t;
    // The tip is halfway between the back corners at 2 and 21. Its 11.5 is the one in
    // kTakeOffMarkY: with the picture's top at 711, the tip is on the mark.
    t.moveTo(48, 11.5);
    t.lineTo(4, 2);
    t.lineTo(4, 21);
    t.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kPointer);
    p.drawPath(t);
}

}  // namespace

// Stores a drawing function under each picture's number; nothing is drawn until an entry is
// called. The loops count up from a first number, so those pictures must be numbered in a row, in
// the order of the state, key position or detent. The loop variable is captured by value because
// it is gone by the time of the call.
void add_switch_art(ArtTable& t) {
    for (int s = 0; s < 4; ++s) t[kMasterSwitchOff.number + s] = [s](QImage& i) { master(i, s); };
    t[kAvionicsSwitchOn.number] = [](QImage& i) { avionics(i, true); };
    t[kAvionicsSwitchOff.number] = [](QImage& i) { avionics(i, false); };

    t[kNav1GpsSwitchFace.number] = [](QImage& i) {
        i.fill(kPanel);
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        push_button(p, QRectF(240, 50, 300, 300), "", 1);
        text_in(p, QRectF(240, 80, 300, 110), "NAV", 80, QColor(90, 90, 90));
        text_in(p, QRectF(240, 210, 300, 110), "GPS", 80, QColor(90, 90, 90));
        text_in(p, QRectF(10, 150, 220, 100), "NAV1 / GPS", 36, kPrint);
    };
    // Redraws just the legend, with the same box and size as on the face, so that the bright
    // letters cover the grey ones exactly. A change to the face's boxes must be made here and in
    // the GPS picture too.
    t[kNav1GpsSwitchNavLit.number] = [](QImage& i) {
        QPainter p(&i);
        text_in(p, QRectF(240, 80, 300, 110), "NAV", 80, QColor(250, 250, 250));
    };
    t[kNav1GpsSwitchGpsLit.number] = [](QImage& i) {
        QPainter p(&i);
        text_in(p, QRectF(240, 210, 300, 110), "GPS", 80, kLampGreen);
    };

    t[kStarterFace.number] = starter_face;
    for (int k = 0; k < 5; ++k) t[kIgnitionKeyOff.number + k] = [k](QImage& i) { key(i, k); };

    // The toggle and light switches share one drawing, which takes its width from the image.
    t[kToggleSwitchOff.number] = [](QImage& i) { toggle(i, false); };
    t[kToggleSwitchOn.number] = [](QImage& i) { toggle(i, true); };
    t[kLightSwitchOff.number] = [](QImage& i) { toggle(i, false); };
    t[kLightSwitchOn.number] = [](QImage& i) { toggle(i, true); };

    t[kFuelSelectorFace.number] = fuel_selector_face;
    t[kFuelSelectorHandle.number] = fuel_handle;
    t[kFuelShutoffPushedIn.number] = [](QImage& i) { shutoff_knob(i, false); };
    t[kFuelShutoffPulledOut.number] = [](QImage& i) { shutoff_knob(i, true); };

    t[kThrottleSlot.number] = [](QImage& i) {
        // Has to come first: it fills the whole image, and its painter must have ended before
        // another one can be opened on the same image.
        lever_slot(i, "THROTTLE", 40, 580, 145);
        QPainter p(&i);
        text_at(p, QPointF(40, 60), "OPEN", 20, kPrint);
    };
    t[kThrottleKnob.number] = [](QImage& i) {
        push_pull_knob(i, QPointF(145, 60), 56, QColor(44, 44, 46), 320);
    };
    t[kMixtureSlot.number] = [](QImage& i) {
        lever_slot(i, "MIXTURE", 60, 520, 221);
        QPainter p(&i);
        text_at(p, QPointF(330, 80), "RICH", 22, kPrint);
        text_at(p, QPointF(330, 480), "LEAN", 22, kPrint);
    };
    t[kMixtureKnob.number] = [](QImage& i) {
        push_pull_knob(i, QPointF(136, 60), 54, QColor(190, 36, 32), 287);
    };

    t[kFlapsFace.number] = flaps_face;
    t[kFlapsPointer.number] = flap_pointer;
    for (int d = 0; d < 4; ++d) t[kFlapsLeverUp.number + d] = [d](QImage& i) { flap_lever(i, d); };

    t[kPitchTrimFace.number] = trim_face;
    t[kPitchTrimWheelFirst.number] = [](QImage& i) { trim_wheel(i, 0); };
    t[kPitchTrimWheelSecond.number] = [](QImage& i) { trim_wheel(i, 1); };
    t[kPitchTrimWheelThird.number] = [](QImage& i) { trim_wheel(i, 2); };
    t[kPitchTrimPointer.number] = trim_pointer;
}

}  // namespace orrin::artwork
