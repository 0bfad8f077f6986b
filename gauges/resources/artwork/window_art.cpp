// window_art.cpp - the panel-window gauges: labelled tiles, close and toggle
// buttons, and the all-black pictures that the host draws transparent.
#include <QPainterPath>

#include "art_table.h"
#include "kit.h"

namespace orrin::artwork {
namespace {

// The plate is inset by 3 pixels on each side, which leaves a gap between neighbouring tiles, and
// the label by 6, so long labels wrap inside the border.
void tile(QPainter& p, const QRectF& box, const QString& label, double pixel_size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(78, 82, 90));
    g.setColorAt(1, QColor(44, 46, 52));
    p.setPen(QPen(QColor(140, 144, 150), 2));
    p.setBrush(g);
    p.drawRoundedRect(box.adjusted(3, 3, -3, -3), 8, 8);
    p.restore();
    text_in(p, box.adjusted(6, 6, -6, -6), label, pixel_size, kLitLegend,
            Qt::AlignCenter | Qt::TextWordWrap);
}

// Places the labels row by row. With 3 columns of 90 by 94, label 4 goes to column 1, row 1, at
// (90, 94). The background is left to the caller, columns must not be 0, and the image has to be
// large enough for all the rows.
void tiles(QImage& image, int columns, double width, double height, const QStringList& labels,
           double pixel_size) {
    QPainter p(&image);
    for (int i = 0; i < labels.size(); ++i)
        tile(p, QRectF((i % columns) * width, (i / columns) * height, width, height), labels[i],
             pixel_size);
}

void round_button(QImage& image, const QString& letter) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), kPanel);
    // The gradient is centred up and left of the button's own centre at (50, 50), which gives a
    // raised look.
    QRadialGradient g(QPointF(40, 38), 60);
    g.setColorAt(0, QColor(96, 100, 108));
    g.setColorAt(1, QColor(34, 36, 40));
    p.setPen(QPen(QColor(170, 170, 176), 3));
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 50), 44, 44);
    text_at(p, QPointF(50, 51), letter, 50, kLitLegend);
}

}  // namespace

void add_window_art(ArtTable& table) {
    table[kPanelManagerTiles.number] = [](QImage& image) {
        // The fill comes before the tiles because they leave the gaps between them untouched.
        image.fill(kPanel);
        tiles(image, 1, 89, 90,
              {"SWITCH PANEL", "THROTTLE FLAPS", "TRIM", "FUEL SELECT", "GPS", "AVIONICS",
               "CHECK LIST"},
              15);
    };
    // The block of "Panel Manager2" is black (drawn transparent) until its
    // tiles are unlocked.
    table[kPanelManager2Background.number] = [](QImage&) {};
    // Has no fill, unlike the other two tile pictures, so the gaps keep the image's black and are
    // drawn transparent.
    table[kPanelManager2Tiles.number] = [](QImage& image) {
        tiles(image, 3, 90, 94,
              {"SWITCH PANEL", "THROTTLE FLAPS", "TRIM", "FUEL SELECT", "GPS", "AVIONICS"}, 15);
    };
    // An empty function leaves the image as it was handed over, so this relies on images arriving
    // black.
    table[kPopupHotStrip.number] = [](QImage&) {};    // invisible hot strip
    table[kInvisibleButton.number] = [](QImage&) {};  // invisible toggle
    table[kWindowCloseButton.number] = [](QImage& image) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(230, 230, 230), 1.5));
        p.setBrush(QColor(170, 30, 30));
        p.drawRoundedRect(QRectF(1, 1, 25, 25), 4, 4);
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        // Both strokes run from 8 to 19, which centres the cross on 13.5, the middle of the red
        // square.
        p.drawLine(QPointF(8, 8), QPointF(19, 19));
        p.drawLine(QPointF(19, 8), QPointF(8, 19));
    };
    table[kWindowToggleSwitchPanel.number] = [](QImage& image) { round_button(image, "S"); };
    table[kWindowToggleRadioStack.number] = [](QImage& image) { round_button(image, "F"); };
    table[kWindowToggleRadios.number] = [](QImage& image) { round_button(image, "R"); };
    // Tiles 70 wide leave 58 pixels for text, hence the smaller type and the shortened words,
    // which break at the spaces.
    table[kIconPanelTiles.number] = [](QImage& image) {
        image.fill(kPanel);
        tiles(image, 3, 70, 81,
              {"TRIM WHEEL", "SWITCH PANEL", "THROT MIXT FLAPS", "RADIOS AUTO PILOT", "AUDIO XPNDR",
               "FUEL MGMNT"},
              13);
    };
}

}  // namespace orrin::artwork
