// radio_art.cpp - the radio stack: nav/coms, ADF receiver and indicator,
// transponder, audio panels, autopilot and DME. Faces carry dark display
// windows, buttons with their legends and concentric knobs; the lit-legend
// overlays repeat the legends in their lit colour on black (transparent).
#include <QPainterPath>
#include <cmath>

#include "art_table.h"
#include "kit.h"

namespace orrin::artwork {
namespace {

// A text with its box and pixel size; several faces also use the box as the outline of the button
// under it.
struct Legend {
    QRectF box;
    QString text;
    double size;
};

// Paints the whole picture, so it has to run before anything else on the face. Its painter ends on
// return, which lets the caller open its own; Qt allows one active painter on an image at a time.
void face_plate(QImage& image, const QString& model) {
    image.fill(kRadioFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 71, 76), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2, 2, image.width() - 4, image.height() - 4));
    for (QPointF c :
         {QPointF(12, 12), QPointF(image.width() - 12, 12), QPointF(12, image.height() - 12),
          QPointF(image.width() - 12, image.height() - 12)})
        screw(p, c, 6);
    // The model name ends 20 from the right edge and 6 above the bottom; an empty name prints
    // nothing.
    if (!model.isEmpty())
        text_in(p, QRectF(image.width() - 230, image.height() - 34, 210, 28), model, 18, kLegend,
                Qt::AlignRight | Qt::AlignVCenter);
}

void display_window(QPainter& p, const QRectF& box) {
    p.save();
    // The frame straddles the box, reaching 2 pixels outside it and 2 into the glass.
    p.setPen(QPen(QColor(24, 24, 26), 4));
    p.setBrush(kGlass);
    p.drawRoundedRect(box, 6, 6);
    p.restore();
}

// The outer knob goes first, because the inner one is painted over its cap. Neither carries an
// index mark.
void dual_knob(QPainter& p, QPointF centre, double outer, double inner) {
    knob(p, centre, outer, QColor(36, 36, 38), false);
    knob(p, centre, inner, QColor(50, 50, 54), false);
}

// Face and backlight pass the same list with different colours, so the lit words land exactly on
// the unlit ones.
void legends(QPainter& p, const std::vector<Legend>& list, QColor colour) {
    for (const Legend& l : list) text_in(p, l.box, l.text, l.size, colour);
}

void lit_overlay(QImage& image, const std::vector<Legend>& list) {
    // Nothing is cleared here: the overlay counts on the picture arriving black, as write_bitmap
    // hands it over.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    legends(p, list, kLitLegend);
}

void small_knob(QImage& image, double index_angle) {
    QPainter p(&image);
    // The knob fills the shorter side less a pixel all round: a picture of 50 by 48 gets radius
    // 23.
    knob(p, QPointF(image.width() / 2.0, image.height() / 2.0),
         std::min(image.width(), image.height()) / 2.0 - 1, QColor(50, 50, 54), true, index_angle);
}

// ---- KX165A ----

const std::vector<Legend> kNavcomLegends = {
    {{192, 198, 68, 45}, "⇆", 30},           {{150, 160, 130, 30}, "COM", 20},
    {{700, 193, 74, 48}, "⇆", 30},           {{706, 256, 64, 51}, "MODE", 16},
    {{630, 160, 100, 30}, "NAV", 20},        {{20, 290, 160, 28}, "PULL 25K", 14},
    {{540, 290, 140, 28}, "PULL IDENT", 14},
};

void navcom_face(QImage& image) {
    face_plate(image, "");
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    display_window(p, QRectF(15, 28, 470, 118));
    display_window(p, QRectF(495, 28, 490, 132));
    // USE and STBY are printed on the face alone. They are not in kNavcomLegends, so the backlight
    // does not light them.
    text_in(p, QRectF(20, 112, 230, 30), "USE", 16, kLegend);
    text_in(p, QRectF(245, 112, 230, 30), "STBY", 16, kLegend);
    // These three boxes repeat those of the two arrows and MODE in kNavcomLegends and must move
    // with them. The bodies come before the legends, which they would otherwise cover.
    push_button(p, QRectF(192, 198, 68, 45), "", 1);
    push_button(p, QRectF(700, 193, 74, 48), "", 1);
    push_button(p, QRectF(706, 256, 64, 51), "", 1);
    legends(p, kNavcomLegends, kLegend);
    dual_knob(p, QPointF(388, 236), 80, 48);
    dual_knob(p, QPointF(898, 237), 86, 52);
    knob(p, QPointF(104, 256), 40, QColor(36, 36, 38), false);
    knob(p, QPointF(617, 256), 40, QColor(36, 36, 38), false);
}

// ---- KR87 ----

const std::vector<Legend> kAdfLegends = {
    {{40, 150, 90, 50}, "ADF", 20},       {{180, 150, 90, 50}, "BFO", 20},
    {{353, 145, 94, 54}, "FRQ", 20},      {{490, 150, 100, 50}, "FLT/ET", 18},
    {{610, 150, 100, 50}, "SET/RST", 16},
};

void adf_receiver_face(QImage& image) {
    face_plate(image, "");
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    display_window(p, QRectF(17, 26, 672, 97));
    text_in(p, QRectF(160, 100, 171, 22), "ACT", 14, kLegend);
    text_in(p, QRectF(434, 100, 171, 22), "STBY", 14, kLegend);
    // The button bodies take their boxes straight from the legend list, so one edit moves button,
    // legend and lit legend together.
    for (const Legend& l : kAdfLegends) push_button(p, l.box, "", 1);
    legends(p, kAdfLegends, kLegend);
    dual_knob(p, QPointF(906, 135), 78, 46);
    knob(p, QPointF(748, 157), 30, QColor(36, 36, 38), true, -60);
    text_in(p, QRectF(716, 110, 66, 20), "ON", 12, kLegend);
}

// ---- ADF bearing indicator ----

void adf_bezel(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    bezel(p, QPointF(300, 300), 298, 282);
    dial(p, QPointF(300, 300), 282);
    QPainterPath lubber;
    // The marker points down: its tip at y 22 reaches 4 pixels into the dial, whose top edge is at
    // 300 - 282 = 18.
    lubber.moveTo(300, 22);
    lubber.lineTo(290, 4);
    lubber.lineTo(310, 4);
    lubber.closeSubpath();
    p.fillPath(lubber, kBug);
    text_at(p, QPointF(83, 590), "HDG", 14, kPrint);
}

void adf_card(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The card's mask repeats this centre and the radius 278; the two must agree, or the mask
    // would cut the rim or uncover black around it.
    const QPointF c(280.5, 281.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(26, 26, 28));
    p.drawEllipse(c, 278, 278);
    // Taking off 90 degrees puts mark 0 at the top. Multiples of 10 run from 246 to 276 and are 4
    // wide; the fives between them start at 258 and are 2 wide.
    for (int deg = 0; deg < 360; deg += 5)
        tick(p, c, deg - 90.0, deg % 10 ? 258 : 246, 276, deg % 10 ? 2 : 4);
    // Entry i belongs at i * 30 degrees and numbers stand for tens of degrees, so entry 4, "12",
    // sits at 120.
    static const char* names[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(c);
        // Turning the painter about the card's centre lets each label be drawn at 12 o'clock and
        // still stand with its top outwards. The save and restore inside the loop keep the turns
        // from adding up.
        p.rotate(i * 30.0);
        // Every third label is a letter and gets the larger size.
        text_at(p, QPointF(0, -215), names[i], i % 3 ? 30 : 38, kPrint);
        p.restore();
    }
}

void adf_needle(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath n;
    // Lies along +x, the direction of angle 0. Shaft (10 to 17) and head (2 to 25) are both
    // centred on y 13.5, the height of the tip.
    n.moveTo(388, 13.5);
    n.lineTo(330, 2);
    n.lineTo(330, 10);
    n.lineTo(6, 10);
    n.lineTo(6, 17);
    n.lineTo(330, 17);
    n.lineTo(330, 25);
    n.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 190, 40));
    p.drawPath(n);
}

void top_view_aircraft(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBug);
    // All three parts are centred on x 39.5, with the nose at the top; a change to one width needs
    // a matching change of its left edge.
    p.drawRoundedRect(QRectF(35, 2, 9, 70), 4, 4);   // fuselage
    p.drawRoundedRect(QRectF(2, 22, 75, 10), 4, 4);  // wings
    p.drawRoundedRect(QRectF(22, 60, 35, 7), 3, 3);  // tail
}

// ---- KT76C ----

const char* kModeNames[5] = {"OFF", "SBY", "TST", "ON", "ALT"};
// Indexed by mode like kModeNames. The boxes place the legends on the face, and mode_knob aims at
// their centres, so moving one also turns the knob's pointer.
const QRectF kModeAreas[5] = {
    {802, 135, 70, 52}, {776, 98, 89, 37}, {801, 37, 84, 62}, {886, 25, 59, 84}, {945, 51, 51, 97}};
// The knob's centre on the face: the corner of its picture, 836 and 63, plus the centre inside
// that picture.
const QPointF kModeKnobCentre(836 + 62.5, 63 + 63);

// Builds 16 legends: eight digits, three keys, then five modes. The modes must stay last, because
// transponder_face leaves the last five without a button.
std::vector<Legend> transponder_legends() {
    static const int digit_x[8] = {21, 118, 202, 295, 388, 481, 569, 659};
    std::vector<Legend> out;
    for (int d = 0; d < 8; ++d)
        out.push_back({QRectF(digit_x[d], 181, 78, 50), QString::number(d), 26});
    out.push_back({QRectF(782, 181, 78, 50), "CLR", 20});
    out.push_back({QRectF(904, 176, 76, 56), "VFR", 20});
    out.push_back({QRectF(10, 36, 106, 77), "IDT", 26});
    for (int m = 0; m < 5; ++m) out.push_back({kModeAreas[m], kModeNames[m], 16});
    return out;
}

void transponder_face(QImage& image) {
    face_plate(image, "");
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    display_window(p, QRectF(128, 21, 589, 119));
    const auto legends_of_face = transponder_legends();
    // Covers the first 16 - 5 = 11 entries; the mode names are printed straight on the plate.
    for (std::size_t i = 0; i < legends_of_face.size() - 5; ++i)
        push_button(p, legends_of_face[i].box, "", 1);
    legends(p, legends_of_face, kLegend);
    text_in(p, QRectF(10, 140, 110, 30), "KT 76C", 18, kLegend);
}

void mode_knob(QImage& image, int mode) {
    // The knob's pointer aims at its mode's legend on the face.
    const QPointF at = kModeAreas[mode].center() - (kModeKnobCentre - QPointF(62.5, 63));
    // For mode 0 the legend's centre, 837 and 161, becomes 1 and 98 in the knob's picture. That is
    // 61.5 left of and 35 below the knob's centre, so the angle is about 150.4 degrees, down to
    // the left.
    const double angle = std::atan2(at.y() - 63, at.x() - 62.5) * 180.0 / 3.14159265358979;
    QPainter p(&image);
    knob(p, QPointF(62.5, 63), 44, QColor(40, 40, 44), true, angle);
}

// ---- KMA28 ----

struct Button {
    QRectF box;
    QString legend;
};

// Shared by the face and its backlight, so a button added here appears in both.
const std::vector<Button> kKma28Buttons = {
    {{248, 34, 88, 53}, "COM1"}, {{248, 97, 87, 56}, "COM2"}, {{348, 33, 90, 54}, "NAV1"},
    {{347, 96, 88, 55}, "NAV2"}, {{490, 30, 96, 60}, "MKR"},  {{595, 29, 92, 60}, "ADF"},
    {{696, 28, 94, 60}, "DME"},  {{490, 100, 96, 56}, "ICS"}, {{595, 100, 92, 56}, "AUX"},
    {{696, 100, 94, 56}, "SPR"},
};

void kma28_face(QImage& image) {
    face_plate(image, "KMA 28");
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Legends sit left of the lamps that light at the buttons' right ends.
    for (const Button& b : kKma28Buttons) push_button(p, b.box, "", 1);
    // Cutting 22 off the right moves the centre of the text 11 pixels to the left; kma28_lit has
    // to make the same cut for its words to match.
    for (const Button& b : kKma28Buttons)
        text_in(p, b.box.adjusted(0, 0, -22, 0), b.legend, 18, kLegend);
    p.setPen(QPen(QColor(24, 24, 26), 3));
    p.setBrush(kGlass);
    p.drawRoundedRect(QRectF(14, 31, 150, 42), 6, 6);
    text_in(p, QRectF(14, 6, 150, 24), "MKR", 14, kLegend);
    text_in(p, QRectF(166, 18, 50, 20), "TEST", 12, kLegend);
    knob(p, QPointF(96, 132), 46, QColor(36, 36, 38), true, -60);
    knob(p, QPointF(890, 89), 46, QColor(36, 36, 38), false);
    text_in(p, QRectF(820, 20, 70, 20), "COM1", 14, kLegend);
    text_in(p, QRectF(890, 20, 70, 20), "COM2", 14, kLegend);
}

void kma28_lit(QImage& image) {
    QPainter p(&image);
    for (const Button& b : kKma28Buttons)
        text_in(p, b.box.adjusted(0, 0, -22, 0), b.legend, 18, kLitLegend);
}

// lit is 0 for all dark, 1 to 3 for a single lamp from the left, and 4 for all three together.
void marker_lamps(QImage& image, int lit) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[3] = {QColor(60, 110, 255), QColor(255, 170, 30), QColor(245, 245, 245)};
    const char* letters[3] = {"O", "M", "I"};
    for (int i = 0; i < 3; ++i) {
        const bool on = lit == 4 || lit == i + 1;
        // The lamps are 42 wide at a pitch of 46, so they start at 4, 50 and 96 with 4 pixels
        // between them.
        const QRectF box(4 + i * 46, 3, 42, 28);
        p.setPen(QPen(QColor(20, 20, 20), 2));
        // darker(500) divides the brightness by five, which keeps a hint of the lamp's own colour
        // when it is off.
        p.setBrush(on ? colours[i] : colours[i].darker(500));
        p.drawRoundedRect(box, 5, 5);
        text_in(p, box, letters[i], 20, on ? QColor(30, 30, 30) : QColor(90, 90, 90));
    }
}

void test_switch(QImage& image, bool up) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (!up) return;  // blank: the lever is held down while the test runs
    // The lever stands on y 34 and its tip is 28 higher, at y 6, which leaves room for the rounded
    // end.
    toggle_lever(p, QPointF(16.5, 34), 28, true, 12);
}

void selector_knob(QImage& image, bool com1) {
    QPainter p(&image);
    // The mark leans 30 degrees left or right of straight up, towards the COM1 and COM2 labels
    // that the face prints on either side of its knob.
    knob(p, QPointF(image.width() / 2.0, image.height() / 2.0), 44, QColor(44, 44, 48), true,
         com1 ? -120 : -60);
}

// ---- Audio panel ----

const char* kAudioLegends[8] = {"COM1", "COM2", "BOTH", "NAV1", "NAV2", "MKR", "DME", "ADF"};
// Left edges, paired by index with kAudioLegends. The spacing is uneven, 180 to 195, and must stay
// above the button width of 175.
constexpr int kAudioX[8] = {23, 203, 393, 588, 771, 959, 1150, 1337};

void audio_face(QImage& image) {
    face_plate(image, "");
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 8; ++i) push_button(p, QRectF(kAudioX[i], 66, 175, 152), "", 1);
    // The legends take the band from y 80 to 140, in the upper part of buttons that run from 66 to
    // 218. audio_lit repeats the same boxes.
    for (int i = 0; i < 8; ++i)
        text_in(p, QRectF(kAudioX[i], 80, 175, 60), kAudioLegends[i], 34, kLegend);
    text_in(p, QRectF(20, 10, 400, 40), "AUDIO CONTROL", 26, kLegend,
            Qt::AlignLeft | Qt::AlignVCenter);
}

void audio_lit(QImage& image) {
    QPainter p(&image);
    for (int i = 0; i < 8; ++i)
        text_in(p, QRectF(kAudioX[i], 80, 175, 60), kAudioLegends[i], 34, kLitLegend);
}

void bar_lamp(QImage& image, bool lit) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(lit ? kLampGreen : kLampDark);
    // Inset by 1, so the outline, 2 wide, stays wholly inside the picture.
    p.drawRoundedRect(QRectF(1, 1, image.width() - 2, image.height() - 2), 5, 5);
}

// ---- KAP140 ----

const std::vector<Legend> kAutopilotLegends = {
    {{9, 170, 115, 88}, "AP", 26},    {{210, 170, 99, 85}, "HDG", 22},
    {{310, 170, 110, 85}, "NAV", 22}, {{419, 170, 103, 86}, "APR", 22},
    {{522, 170, 105, 88}, "REV", 22}, {{627, 170, 100, 91}, "ALT", 22},
    {{733, 98, 87, 74}, "UP", 20},    {{732, 171, 86, 84}, "DN", 20},
};

void autopilot_face(QImage& image) {
    face_plate(image, "");
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    display_window(p, QRectF(116, 19, 605, 125));
    // The boxes in the list touch or overlap slightly, so each body is drawn 4 smaller on every
    // side. HDG then ends at 305 and NAV starts at 314, while the legends keep their centres.
    for (const Legend& l : kAutopilotLegends) push_button(p, l.box.adjusted(4, 4, -4, -4), "", 1);
    legends(p, kAutopilotLegends, kLegend);
    dual_knob(p, QPointF(912, 171), 80, 46);
    text_in(p, QRectF(830, 40, 164, 40), "BARO", 18, kLegend);
}

void annunciation_box(QImage& image, const QString& text, bool vertical) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (vertical) {
        // One character to a row of 22 from y 2 down, without a frame: ARM takes the rows at 2, 24
        // and 46.
        for (int i = 0; i < text.size(); ++i)
            text_in(p, QRectF(0, 2 + i * 22, image.width(), 22), text.mid(i, 1), 20, kAmber);
        return;
    }
    p.setPen(QPen(kAmber, 3));
    p.drawRect(QRectF(3, 3, image.width() - 6, image.height() - 6));
    text_in(p, QRectF(0, 0, image.width(), image.height()), text, 22, kAmber);
}

// ---- KN62A ----

void dme_face(QImage& image) {
    face_plate(image, "KN 62A  TSO");
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    display_window(p, QRectF(30, 18, 590, 120));
    // The two dark slots are drawn without an outline; text_in sets a pen, so this must come
    // before them and the labels after.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 16, 18));
    p.drawRoundedRect(QRectF(626, 150, 89, 37), 8, 8);
    p.drawRoundedRect(QRectF(626, 60, 104, 36), 8, 8);
    // The two labels split the 104 pixels of the upper slot into halves of 52.
    text_in(p, QRectF(626, 30, 52, 26), "NAV 1", 14, kLegend);
    text_in(p, QRectF(678, 30, 52, 26), "NAV 2", 14, kLegend);
    text_in(p, QRectF(626, 190, 40, 24), "OFF", 14, kLegend);
    text_in(p, QRectF(675, 190, 40, 24), "ON", 14, kLegend);
}

// The boxes are written out again here rather than shared, so a label moved on the face must be
// moved here as well.
void dme_lit(QImage& image) {
    QPainter p(&image);
    text_in(p, QRectF(626, 30, 52, 26), "NAV 1", 14, kLitLegend);
    text_in(p, QRectF(678, 30, 52, 26), "NAV 2", 14, kLitLegend);
    text_in(p, QRectF(626, 190, 40, 24), "OFF", 14, kLitLegend);
}

void slide_switch(QImage& image, double fraction) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = image.width(), h = image.height();
    const double thumb = w * 0.42;
    // Keeps the thumb 2 pixels from either end. In a picture 100 wide the thumb is 42 and x runs
    // over 54: fraction 0 gives 2, 0.5 gives 29 and 1 gives 56.
    const double x = 2 + fraction * (w - thumb - 4);
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(QColor(200, 200, 204));
    p.drawRoundedRect(QRectF(x, 3, thumb, h - 6), 4, 4);
    p.setPen(QPen(QColor(110, 110, 114), 2));
    for (int k = 1; k <= 3; ++k)
        p.drawLine(QPointF(x + thumb * k / 4, 7), QPointF(x + thumb * k / 4, h - 7));
}

}  // namespace

// Only fills the table: each entry is a function that draws when write_bitmap calls it with a
// black picture of the listed size. Assigning to a number that is already present replaces its
// drawing.
void add_radio_art(ArtTable& t) {
    t[kNavcomFace.number] = navcom_face;
    t[kNavcomBacklight.number] = [](QImage& i) { lit_overlay(i, kNavcomLegends); };
    t[kNavcomKnobPushedIn.number] = [](QImage& i) { small_knob(i, -90); };
    t[kNavcomKnobTurned.number] = [](QImage& i) { small_knob(i, -150); };

    t[kAdfReceiverFace.number] = adf_receiver_face;
    t[kAdfReceiverBacklight.number] = [](QImage& i) { lit_overlay(i, kAdfLegends); };
    t[kAdfReceiverPowerKnobOff.number] = [](QImage& i) {
        QPainter p(&i);
        // The mark stands a quarter turn back from the -60 at which the face draws this knob
        // beside its ON label.
        knob(p, QPointF(26.5, 26), 25, QColor(36, 36, 38), true, -150);
    };

    t[kAdfBezel.number] = adf_bezel;
    t[kAdfCard.number] = adf_card;
    t[kAdfCardMask.number] = [](QImage& i) {
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        // Same centre and radius as the disc in adf_card.
        mask_disc(p, QPointF(280.5, 281.5), 278);
    };
    t[kAdfNeedle.number] = adf_needle;
    t[kAdfCardKnob.number] = [](QImage& i) {
        QPainter p(&i);
        knob(p, QPointF(55, 55), 52, QColor(40, 40, 42));
    };
    t[kAdfAircraft.number] = top_view_aircraft;

    t[kTransponderFace.number] = transponder_face;
    t[kTransponderBacklight.number] = [](QImage& i) { lit_overlay(i, transponder_legends()); };
    // Needs five consecutive bitmap numbers in the order of kModeNames. m is captured by value
    // because the functions run long after the loop has ended.
    for (int m = 0; m < 5; ++m)
        t[kTransponderKnobOff.number + m] = [m](QImage& i) { mode_knob(i, m); };

    t[kKma28Face.number] = kma28_face;
    t[kKma28Backlight.number] = kma28_lit;
    t[kKma28TestSwitchHeld.number] = [](QImage& i) { test_switch(i, false); };
    t[kKma28TestSwitchUp.number] = [](QImage& i) { test_switch(i, true); };
    t[kKma28VolumeKnobPushedIn.number] = [](QImage& i) {
        QPainter p(&i);
        knob(p, QPointF(48.5, 48), 36, QColor(30, 30, 32), true, -150);
    };
    // Draws nothing and so leaves the picture black, but the entry is still needed: write_bitmap
    // reports a listed number without a drawing as a failure. The two autopilot blanks work the
    // same way.
    t[kKma28VolumeKnobBlank.number] = [](QImage&) {};
    // Lit and dark lamps share centre and radius, so swapping the pictures changes only the
    // colour.
    t[kKma28LampLit.number] = [](QImage& i) {
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        lamp(p, QPointF(8, 8), 7, kLampGreen);
    };
    t[kKma28LampDark.number] = [](QImage& i) {
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        lamp(p, QPointF(8, 8), 7, kLampDark);
    };
    // Five consecutive numbers again, with m passed on as the lit code of marker_lamps: 0 dark, 4
    // all on.
    for (int m = 0; m < 5; ++m)
        t[kKma28MarkerLampsDark.number + m] = [m](QImage& i) { marker_lamps(i, m); };
    t[kKma28SelectorCom1.number] = [](QImage& i) { selector_knob(i, true); };
    t[kKma28SelectorOther.number] = [](QImage& i) { selector_knob(i, false); };

    t[kAudioPanelFace.number] = audio_face;
    t[kAudioPanelBacklight.number] = audio_lit;
    t[kAudioPanelLampLit.number] = [](QImage& i) { bar_lamp(i, true); };
    t[kAudioPanelLampDark.number] = [](QImage& i) { bar_lamp(i, false); };

    t[kAutopilotFace.number] = autopilot_face;
    t[kAutopilotBacklight.number] = [](QImage& i) { lit_overlay(i, kAutopilotLegends); };
    t[kAutopilotLampGreen.number] = [](QImage& i) {
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        lamp(p, QPointF(16, 16.5), 14, kLampGreen);
    };
    t[kAutopilotLampDark.number] = [](QImage& i) {
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        lamp(p, QPointF(16, 16.5), 14, kLampDark);
    };
    t[kAutopilotApAnnunciation.number] = [](QImage& i) { annunciation_box(i, "AP", false); };
    t[kAutopilotApBlank.number] = [](QImage&) {};
    t[kAutopilotArmAnnunciation.number] = [](QImage& i) { annunciation_box(i, "ARM", true); };
    t[kAutopilotArmBlank.number] = [](QImage&) {};

    t[kDmeFace.number] = dme_face;
    t[kDmeBacklight.number] = dme_lit;
    // Fraction 1 puts the thumb at the right, towards the face's ON label, and 0 at the left,
    // towards OFF.
    t[kDmePowerSwitchOn.number] = [](QImage& i) { slide_switch(i, 1.0); };
    t[kDmePowerSwitchOff.number] = [](QImage& i) { slide_switch(i, 0.0); };
    t[kDmeSelectorNav1.number] = [](QImage& i) { slide_switch(i, 0.0); };
    // Half the travel centres the thumb between the NAV 1 and NAV 2 ends.
    t[kDmeSelectorMiddle.number] = [](QImage& i) { slide_switch(i, 0.5); };
    t[kDmeSelectorNav2.number] = [](QImage& i) { slide_switch(i, 1.0); };
}

}  // namespace orrin::artwork
