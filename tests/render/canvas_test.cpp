// The canvas the panel is composed on: pictures blended at whole pixels,
// textures sampled through transforms (checked against Qt's own smooth
// transform), masks, the clip, and transforms that must draw nothing.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <limits>

#include "canvas.h"
#include "render_support.h"

namespace orrin::test {
namespace {

using render::Canvas;

constexpr QRgb kSentinel = 0xff102030;

QImage screen(int width = 40, int height = 40) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(kSentinel);
    return image;
}

// A picture of premultiplied pixels, row by row.
QImage pixels(int width, std::initializer_list<QRgb> values) {
    QImage image(width, static_cast<int>(values.size()) / width,
                 QImage::Format_ARGB32_Premultiplied);
    auto it = values.begin();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, *it++);
    return image;
}

QImage checkerboard(int size, int square) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, ((x / square + y / square) % 2) ? 0xffffffff : 0xff0000c0);
    return image;
}

int channel_difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

bool untouched_outside(const QImage& image, const QRect& drawn) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!drawn.contains(x, y) && image.pixel(x, y) != kSentinel) return false;
    return true;
}

TEST(Canvas, PicturesBlendSourceOverAndCopyTheirOpaqueStretches) {
    // Opaque pixels on both sides of a transparent one, so that the row's
    // longest opaque stretch is not all of its opaque pixels.
    const render::Picture picture = render::make_picture(
        pixels(5, {0xffff0000, 0x00000000, 0x80800000, 0xff00ff00, 0xff0000ff}));
    QImage image = screen();
    Canvas canvas(image, image.rect());
    canvas.draw(picture, QPoint(3, 4));

    EXPECT_EQ(image.pixel(3, 4), 0xffff0000);
    EXPECT_EQ(image.pixel(4, 4), kSentinel) << "a transparent pixel leaves the screen";
    EXPECT_TRUE(near(image.pixel(5, 4), QColor(0x88, 0x10, 0x18), 1)) << "half alpha: mixed";
    EXPECT_EQ(image.pixel(6, 4), 0xff00ff00);
    EXPECT_EQ(image.pixel(7, 4), 0xff0000ff);
    EXPECT_TRUE(untouched_outside(image, QRect(3, 4, 5, 1)));
}

TEST(Canvas, DrawingStaysInsideTheClipAndTheImage) {
    const render::Picture picture = render::make_picture(checkerboard(30, 3));
    const render::Texture texture = render::make_texture(checkerboard(30, 3));
    const QRect clip(10, 12, 9, 7);
    for (const QPoint at : {QPoint(5, 5), QPoint(-20, -20), QPoint(30, 35)}) {
        QImage image = screen();
        Canvas canvas = Canvas(image, image.rect()).clipped(clip);
        canvas.draw(picture, at);
        canvas.draw(texture, QTransform().translate(at.x(), at.y()).rotate(20));
        canvas.fill(QRect(0, 0, 12, 14), 0xff445566);
        EXPECT_TRUE(untouched_outside(image, clip)) << "at " << at.x() << "," << at.y();
    }
    QImage image = screen();
    Canvas(image, QRect(-50, -50, 500, 500)).draw(picture, QPoint(25, 25));  // past every edge
    EXPECT_EQ(image.pixel(39, 39), picture.pixels.pixel(14, 14));
}

TEST(Canvas, TexturesAtWholePixelsAndQuarterTurnsKeepEveryPixel) {
    const QImage source = pixels(3, {0xffff0000, 0xff00ff00, 0xff0000ff,  //
                                     0xffffffff, 0xff000000, 0xff808080});
    const render::Texture texture = render::make_texture(source);

    QImage shifted = screen();
    Canvas(shifted, shifted.rect()).draw(texture, QTransform::fromTranslate(7, 9));
    QImage turned = screen();
    // A quarter turn clockwise about the texture's top-left, moved back on screen.
    Canvas(turned, turned.rect()).draw(texture, QTransform().translate(20, 10).rotate(90));

    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            EXPECT_EQ(shifted.pixel(7 + x, 9 + y), source.pixel(x, y));
            EXPECT_EQ(turned.pixel(19 - y, 10 + x), source.pixel(x, y));
        }
    EXPECT_TRUE(untouched_outside(shifted, QRect(7, 9, 3, 2)));
    EXPECT_TRUE(untouched_outside(turned, QRect(18, 10, 2, 3)));
}

// A turned and enlarged checkerboard against Qt's smooth transform: the same
// place, turn and scale, within the rounding of two bilinear samplers (a few
// levels where squares meet; half a pixel off would be a hundred).
TEST(Canvas, TurnedTexturesMatchQtsSmoothTransform) {
    const QImage board = checkerboard(40, 5);
    const render::Texture texture = render::make_texture(board);
    const QTransform to_canvas = QTransform().translate(60, 20).rotate(30).scale(1.5, 1.5);

    QImage ours = screen(120, 120);
    Canvas(ours, ours.rect()).draw(texture, to_canvas);
    QImage qt = screen(120, 120);
    {
        QPainter painter(&qt);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(to_canvas);
        painter.drawImage(0, 0, board);
    }
    // Inside the board (away from its antialiased edges, drawn differently).
    const QTransform back = to_canvas.inverted();
    int compared = 0, far_apart = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QPointF p = back.map(QPointF(x + 0.5, y + 0.5));
            if (p.x() < 1 || p.y() < 1 || p.x() > 39 || p.y() > 39) continue;
            ++compared;
            if (channel_difference(ours.pixel(x, y), qt.pixel(x, y)) > 16) ++far_apart;
        }
    EXPECT_GT(compared, 2000);
    EXPECT_EQ(far_apart, 0);
}

TEST(Canvas, MasksWeightTheTextureAndBoundIt) {
    QImage white(20, 20, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    const render::Texture texture = render::make_texture(white);
    // Left column shows fully, the middle one at half, the right one not at all.
    const render::Picture mask =
        render::make_picture(pixels(3, {0xffffffff, 0x80808080, 0x00000000}));
    QImage image = screen();
    Canvas(image, image.rect()).draw_masked(texture, QTransform::fromTranslate(0, 0), mask,
                                            QPoint(4, 6));
    EXPECT_EQ(image.pixel(4, 6), 0xffffffff);
    EXPECT_TRUE(near(image.pixel(5, 6), QColor(0x88, 0x90, 0x98), 2));
    EXPECT_TRUE(untouched_outside(image, QRect(4, 6, 2, 1))) << "nothing outside the mask";
}

TEST(Canvas, TransformsThatCannotBeDrawnDrawNothing) {
    const render::Texture texture = render::make_texture(checkerboard(20, 2));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QTransform cases[] = {
        QTransform::fromScale(0, 1),                   // flat: no inverse
        QTransform(1, 0, 0, 1, nan, 0),                // NaN position
        QTransform(1, 0, 0, 1, inf, 0),                // infinite position
        QTransform::fromScale(1e-300, 1e-300),         // steps beyond any texture
        QTransform(1, 0, 0.001, 0, 1, 0.001, 0, 0, 1)  // perspective
    };
    for (const QTransform& t : cases) {
        QImage image = screen();
        Canvas(image, image.rect()).draw(texture, t);
        EXPECT_TRUE(untouched_outside(image, QRect())) << t.m11() << " " << t.dx();
    }
    QImage image = screen();
    Canvas(image, image.rect()).draw(texture, QTransform::fromTranslate(1e300, -1e300));
    EXPECT_TRUE(untouched_outside(image, QRect())) << "far off the screen";
}

TEST(Canvas, RefusesImagesItCannotBlendInto) {
    QImage straight_alpha(4, 4, QImage::Format_ARGB32);
    EXPECT_THROW(Canvas(straight_alpha, straight_alpha.rect()), std::invalid_argument);
    QImage opaque(4, 4, QImage::Format_RGB32);
    EXPECT_NO_THROW(Canvas(opaque, opaque.rect()));
}

}  // namespace
}  // namespace orrin::test
