#include "segment_font.h"

#include <QLineF>
#include <QPen>
#include <array>
#include <cstdint>

namespace orrin::render {
namespace {

// Segments, one bit each: the outer seven, the split middle bar, the two
// centre verticals and the four diagonals.
enum : uint16_t {
    A = 1 << 0,
    B = 1 << 1,
    C = 1 << 2,
    D = 1 << 3,
    E = 1 << 4,
    F = 1 << 5,
    G1 = 1 << 6,
    G2 = 1 << 7,
    // upper and lower centre verticals
    I = 1 << 8,
    L = 1 << 9,
    // upper diagonals, to the left and the right corner
    H = 1 << 10,
    J = 1 << 11,
    // lower diagonals, to the left and the right corner
    K = 1 << 12,
    M = 1 << 13,
};

// Where each segment lies in a unit cell (x right, y down).
constexpr std::array<std::array<double, 4>, 14> kSegmentLines = {{
    {0.10, 0.00, 0.90, 0.00},  // A
    {1.00, 0.06, 1.00, 0.46},  // B
    {1.00, 0.54, 1.00, 0.94},  // C
    {0.10, 1.00, 0.90, 1.00},  // D
    {0.00, 0.54, 0.00, 0.94},  // E
    {0.00, 0.06, 0.00, 0.46},  // F
    {0.10, 0.50, 0.44, 0.50},  // G1
    {0.56, 0.50, 0.90, 0.50},  // G2
    {0.50, 0.08, 0.50, 0.42},  // I
    {0.50, 0.58, 0.50, 0.92},  // L
    {0.14, 0.10, 0.42, 0.42},  // H
    {0.86, 0.10, 0.58, 0.42},  // J
    {0.42, 0.58, 0.14, 0.90},  // K
    {0.58, 0.58, 0.86, 0.90},  // M
}};

constexpr uint16_t kDigits[10] = {
    A | B | C | D | E | F,
    B | C,
    A | B | G1 | G2 | E | D,
    A | B | C | D | G2 | G1,
    F | G1 | G2 | B | C,
    A | F | G1 | G2 | C | D,
    A | F | E | D | C | G1 | G2,
    A | B | C,
    A | B | C | D | E | F | G1 | G2,
    A | B | C | D | F | G1 | G2,
};

constexpr uint16_t kLetters[26] = {
    A | B | C | E | F | G1 | G2,  // A
    A | B | C | D | G2 | I | L,   // B
    A | D | E | F,                // C
    A | B | C | D | I | L,        // D
    A | D | E | F | G1,           // E
    A | E | F | G1,               // F
    A | C | D | E | F | G2,       // G
    B | C | E | F | G1 | G2,      // H
    A | D | I | L,                // I
    B | C | D | E,                // J
    E | F | G1 | J | M,           // K
    D | E | F,                    // L
    B | C | E | F | H | J,        // M
    B | C | E | F | H | M,        // N
    A | B | C | D | E | F,        // O
    A | B | E | F | G1 | G2,      // P
    A | B | C | D | E | F | M,    // Q
    A | B | E | F | G1 | G2 | M,  // R
    A | C | D | F | G1 | G2,      // S
    A | I | L,                    // T
    B | C | D | E | F,            // U
    E | F | K | J,                // V
    B | C | E | F | K | M,        // W
    H | J | K | M,                // X
    H | J | L,                    // Y
    A | D | J | K,                // Z
};

struct Glyph {
    uint16_t segments = 0;
    bool point = false;
};

Glyph glyph(char c) {
    if (c >= '0' && c <= '9') return {kDigits[c - '0'], false};
    if (c >= 'b' && c <= 'k') return {kDigits[c - 'b'], true};  // digit with its decimal point
    if (c >= 'A' && c <= 'Z') return {kLetters[c - 'A'], false};
    if (c >= 'a' && c <= 'z') return {kLetters[c - 'a'], false};
    switch (c) {
        case '-':
            return {G1 | G2, false};
        case '|':
            return {I | L, false};
        case '>':
            return {H | K, false};
        case '<':
            return {J | M, false};
        case '/':
            return {J | K, false};
        case '+':
            return {G1 | G2 | I | L, false};
        case '.':
            return {0, true};
        default:
            return {0, false};
    }
}

constexpr double kCellAspect = 0.56;  // cell width per height
constexpr double kGapAspect = 0.22;   // gap after each cell, per height

}  // namespace

namespace {

// A '.' after a character takes no cell: it lights that cell's point.
bool joins_previous(std::string_view text, std::size_t n) { return text[n] == '.' && n > 0; }

std::size_t cells(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t n = 0; n < text.size(); ++n) count += !joins_previous(text, n);
    return count;
}

}  // namespace

double segment_text_width(std::string_view text, double height) {
    if (text.empty()) return 0.0;
    return cells(text) * (kCellAspect + kGapAspect) * height - kGapAspect * height;
}

void draw_segment_text(QPainter& painter, QPointF origin, std::string_view text, double height,
                       QColor colour) {
    const double width = kCellAspect * height;
    const double advance = width + kGapAspect * height;
    const double stroke = height * 0.1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(colour);
    const double inset = stroke / 2;
    std::size_t column = 0;
    for (std::size_t n = 0; n < text.size(); ++n) {
        const Glyph g = glyph(text[n]);
        if (!joins_previous(text, n)) ++column;
        const QPointF cell = origin + QPointF((column - 1) * advance + inset, inset);
        const double w = width - stroke, h = height - stroke;
        for (std::size_t s = 0; s < kSegmentLines.size(); ++s) {
            if (!(g.segments & (1u << s))) continue;
            const auto& line = kSegmentLines[s];
            // A slight forward slant, as on the real display.
            auto at = [&](double x, double y) {
                return cell + QPointF(x * w + (1.0 - y) * h * 0.08, y * h);
            };
            painter.drawLine(at(line[0], line[1]), at(line[2], line[3]));
        }
        if (g.point) {
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(cell + QPointF(w + kGapAspect * height * 0.5, h), stroke * 0.8,
                                stroke * 0.8);
            painter.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap));
        }
    }
    painter.restore();
}

}  // namespace orrin::render
