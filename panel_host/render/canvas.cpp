#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace orrin::render {
namespace {

// Four channels of two neighbouring pixels, as bytes and widened.
typedef uint8_t Bytes8 __attribute__((vector_size(8)));
typedef uint16_t Words8 __attribute__((vector_size(16)));

// The texture between four texels, top[0] and top[1] with below[0] and
// below[1] under them, at fractions fx and fy (0..255, of 256) from the
// first: mixed down the columns, then across; all channels at once.
inline uint32_t bilinear(const uint32_t* top, const uint32_t* below, uint32_t fx, uint32_t fy) {
    Bytes8 upper, lower;
    std::memcpy(&upper, top, sizeof upper);
    std::memcpy(&lower, below, sizeof lower);
    const auto down = static_cast<uint16_t>(fy), up = static_cast<uint16_t>(256 - fy);
    const Words8 columns = (__builtin_convertvector(upper, Words8) * up +
                            __builtin_convertvector(lower, Words8) * down) >>
                           8;
    const auto right = static_cast<uint16_t>(fx), left = static_cast<uint16_t>(256 - fx);
    const Words8 weighted = columns * Words8{left, left, left, left, right, right, right, right};
    const Words8 sum =
        (weighted + __builtin_shufflevector(weighted, weighted, 4, 5, 6, 7, 0, 1, 2, 3)) >> 8;
    const Bytes8 bytes = __builtin_convertvector(sum, Bytes8);
    uint32_t texel;
    std::memcpy(&texel, &bytes, sizeof texel);
    return texel;
}

// Every channel of x times a / 255, rounded (a in 0..255).
inline uint32_t scale(uint32_t x, uint32_t a) {
    uint32_t rb = (x & 0xff00ff) * a;
    rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint32_t ag = ((x >> 8) & 0xff00ff) * a;
    ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return rb | ag;
}

// Premultiplied source over destination.
inline void over(uint32_t& destination, uint32_t source) {
    const uint32_t alpha = source >> 24;
    if (alpha == 255)
        destination = source;
    else if (alpha != 0)
        destination = source + scale(destination, 255 - alpha);
}

struct Span {
    int begin = 0;
    int end = 0;  // one past the last
};

// The whole x of `within` for which lo <= base + slope * x < hi.
Span solve(double base, double slope, double lo, double hi, Span within) {
    if (slope == 0.0) return (base >= lo && base < hi) ? within : Span{within.begin, within.begin};
    const double a = (lo - base) / slope;
    const double b = (hi - base) / slope;
    double first = slope > 0.0 ? std::ceil(a) : std::floor(b) + 1.0;
    double past = slope > 0.0 ? std::ceil(b) : std::floor(a) + 1.0;
    first = std::clamp(first, double(within.begin), double(within.end));
    past = std::clamp(past, first, double(within.end));
    return {static_cast<int>(first), static_cast<int>(past)};
}

// A transform the samplers can walk: finite, and no step larger than this
// many texture pixels per canvas pixel (anything steeper shows nothing).
constexpr double kLargestStep = 1e4;

bool drawable(const QTransform& inverse) {
    const double m[] = {inverse.m11(), inverse.m12(), inverse.m21(), inverse.m22(),
                        inverse.dx(),  inverse.dy()};
    for (double v : m)
        if (!std::isfinite(v)) return false;
    for (int i = 0; i < 4; ++i)
        if (std::abs(m[i]) > kLargestStep) return false;
    return true;
}

}  // namespace

Picture make_picture(const QImage& image) {
    Picture picture{image.convertToFormat(QImage::Format_ARGB32_Premultiplied), {}};
    const int width = picture.pixels.width();
    picture.rows.resize(static_cast<std::size_t>(std::max(0, picture.pixels.height())));
    for (int y = 0; y < picture.pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(picture.pixels.constScanLine(y));
        Picture::Row& row = picture.rows[static_cast<std::size_t>(y)];
        row.begin = width;
        for (int x = 0, run = 0; x < width; ++x) {
            const uint32_t alpha = line[x] >> 24;
            if (alpha != 0) {
                row.begin = std::min(row.begin, x);
                row.end = x + 1;
            }
            run = alpha == 255 ? run + 1 : 0;
            if (run > row.solid_end - row.solid_begin) {
                row.solid_begin = x + 1 - run;
                row.solid_end = x + 1;
            }
        }
        if (row.end == 0) row.begin = 0;
        if (row.solid_end == 0) row.solid_begin = row.solid_end = row.begin;
    }
    return picture;
}

Texture make_texture(const QImage& image) {
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Texture texture{QImage(source.width() + 2, source.height() + 2,
                           QImage::Format_ARGB32_Premultiplied),
                    source.width(), source.height()};
    texture.padded.fill(Qt::transparent);
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(texture.padded.scanLine(y + 1) + 4, source.constScanLine(y),
                    static_cast<std::size_t>(source.width()) * 4);
    return texture;
}

Canvas::Canvas(QImage& image, const QRect& clip) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied &&
        image.format() != QImage::Format_RGB32)
        throw std::invalid_argument("a canvas needs a 32-bit premultiplied or RGB32 image");
    bits_ = image.bits();
    stride_ = image.bytesPerLine();
    clip_ = clip & image.rect();
}

Canvas Canvas::clipped(const QRect& r) const { return Canvas(bits_, stride_, clip_ & r); }

void Canvas::fill(const QRect& r, QRgb colour) {
    const QRect area = r & clip_;
    if (area.isEmpty()) return;
    uint32_t* first = row(area.top()) + area.left();
    std::fill_n(first, area.width(), colour | 0xff000000u);
    for (int y = area.top() + 1; y <= area.bottom(); ++y)
        std::memcpy(row(y) + area.left(), first, static_cast<std::size_t>(area.width()) * 4);
}

void Canvas::draw(const Picture& picture, QPoint at) {
    const QRect area = QRect(at, picture.pixels.size()) & clip_;
    if (area.isEmpty()) return;
    // The clip's columns in the picture's own x.
    const int left = area.left() - at.x(), right = area.right() + 1 - at.x();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const Picture::Row& run = picture.rows[static_cast<std::size_t>(y - at.y())];
        const auto* source =
            reinterpret_cast<const uint32_t*>(picture.pixels.constScanLine(y - at.y()));
        uint32_t* line = row(y);
        const auto blend = [&](int from, int to) {
            for (int x = std::max(from, left); x < std::min(to, right); ++x)
                over(line[at.x() + x], source[x]);
        };
        blend(run.begin, run.solid_begin);
        const int solid_from = std::max(run.solid_begin, left);
        const int solid_to = std::min(run.solid_end, right);
        if (solid_from < solid_to)
            std::memcpy(line + at.x() + solid_from, source + solid_from,
                        static_cast<std::size_t>(solid_to - solid_from) * 4);
        blend(run.solid_end, run.end);
    }
}

void Canvas::draw(const Texture& texture, const QTransform& to_canvas) {
    sample(texture, to_canvas, nullptr, {});
}

void Canvas::draw_masked(const Texture& texture, const QTransform& to_canvas,
                         const Picture& mask, QPoint mask_at) {
    sample(texture, to_canvas, &mask, mask_at);
}

// Walks the canvas pixels of the clip (and mask) row by row; each pixel's
// centre is taken back into the padded texture, where the four texels around
// it are mixed. Positions run in 16.16 fixed point along a row, from a start
// worked out in floating point for every row; the row's ends are trimmed
// until both lie in the texture, so every position between them does too.
void Canvas::sample(const Texture& texture, const QTransform& to_canvas, const Picture* mask,
                    QPoint mask_at) {
    if (texture.padded.isNull() || !to_canvas.isAffine()) return;
    bool invertible = false;
    const QTransform inverse = to_canvas.inverted(&invertible);
    if (!invertible || !drawable(inverse)) return;

    QRect area = clip_;
    if (mask != nullptr) area &= QRect(mask_at, mask->pixels.size());
    if (area.isEmpty()) return;

    const double u_limit = texture.width + 1.0;  // padded index positions [0, width + 1)
    const double v_limit = texture.height + 1.0;
    const int64_t u_last = (int64_t{texture.width} + 1) * 65536 - 1;
    const int64_t v_last = (int64_t{texture.height} + 1) * 65536 - 1;
    const int64_t du = std::llround(inverse.m11() * 65536.0);
    const int64_t dv = std::llround(inverse.m12() * 65536.0);
    const auto inside = [&](int64_t u, int64_t v) {
        return u >= 0 && u <= u_last && v >= 0 && v <= v_last;
    };
    const auto* texels = reinterpret_cast<const uint32_t*>(texture.padded.constBits());
    const qsizetype texel_stride = texture.padded.bytesPerLine() / 4;

    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Texture position of pixel x's centre, plus half a pixel to move
        // from pixel centres to padded indices: base + step * x.
        const double centre_y = y + 0.5;
        const double u_base = inverse.m11() * 0.5 + inverse.m21() * centre_y + inverse.dx() + 0.5;
        const double v_base = inverse.m12() * 0.5 + inverse.m22() * centre_y + inverse.dy() + 0.5;
        Span span{area.left(), area.right() + 1};
        span = solve(u_base, inverse.m11(), 0.0, u_limit, span);
        span = solve(v_base, inverse.m12(), 0.0, v_limit, span);
        if (span.begin >= span.end) continue;

        int64_t u = std::llround((u_base + inverse.m11() * span.begin) * 65536.0);
        int64_t v = std::llround((v_base + inverse.m12() * span.begin) * 65536.0);
        while (span.begin < span.end && !inside(u, v)) {
            ++span.begin;
            u += du;
            v += dv;
        }
        while (span.begin < span.end && !inside(u + du * (span.end - 1 - span.begin),
                                                 v + dv * (span.end - 1 - span.begin)))
            --span.end;

        uint32_t* destination = row(y);
        const uint32_t* mask_row =
            mask != nullptr
                ? reinterpret_cast<const uint32_t*>(mask->pixels.constScanLine(y - mask_at.y()))
                : nullptr;
        for (int x = span.begin; x < span.end; ++x, u += du, v += dv) {
            const uint32_t weight = mask_row != nullptr ? mask_row[x - mask_at.x()] >> 24 : 255;
            if (weight == 0) continue;
            const uint32_t* top = texels + (v >> 16) * texel_stride + (u >> 16);
            const uint32_t* below = top + texel_stride;
            uint32_t texel = bilinear(top, below, static_cast<uint32_t>(u >> 8) & 0xff,
                                      static_cast<uint32_t>(v >> 8) & 0xff);
            if (weight != 255) texel = scale(texel, weight);
            over(destination[x], texel);
        }
    }
}

}  // namespace orrin::render
