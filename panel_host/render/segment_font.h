// segment_font.h - the radios' display face "U4_Q580_A", drawn as a
// fourteen-segment display: digits, capital letters, '-', '|', '<', '>' and
// blanks, each in a fixed-width cell. The codes 'b' to 'k' show the digits 0
// to 9 followed by a decimal point, which sits in the gap after the digit and
// takes no cell of its own (so "11j500" reads 118.500); a '.' after a
// character lights that character's point in the same way ("12.4").
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <string_view>

namespace orrin::render {

// Width of text drawn with cells of the given height.
double segment_text_width(std::string_view text, double height);

// Draws text with the top-left corner of its first cell at origin.
void draw_segment_text(QPainter& painter, QPointF origin, std::string_view text, double height,
                       QColor colour);

}  // namespace orrin::render
