// canvas.h - the surface a panel is composed on: a 32-bit premultiplied ARGB
// image (or RGB32, whose pixels are kept opaque) and a clip rectangle.
//
// Every operation blends source-over on the calling thread and touches no
// pixel outside the clip. Pictures come prepared: a Picture is drawn at whole
// pixels as it is; a Texture is drawn through an affine transform, sampled
// bilinearly with its outside taken as transparent, so a turned needle's
// edges come out antialiased. Transforms that cannot be drawn (not finite,
// not invertible, perspective) draw nothing.
#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>
#include <cstdint>
#include <vector>

namespace orrin::render {

// A picture drawn at whole pixels. Each row knows where its pixels show and
// its longest opaque stretch, which is copied instead of blended: a round
// dial face blends only its rim.
struct Picture {
    struct Row {
        int begin = 0, end = 0;              // the pixels not fully transparent
        int solid_begin = 0, solid_end = 0;  // the longest opaque stretch in them
    };
    QImage pixels;  // Format_ARGB32_Premultiplied
    std::vector<Row> rows;
};
Picture make_picture(const QImage& image);

// A picture drawn through a transform: its pixels with a one-pixel transparent
// border, so that samples at its edges need no bounds checks.
struct Texture {
    QImage padded;  // Format_ARGB32_Premultiplied, (width + 2) x (height + 2)
    int width = 0;  // the picture's own size
    int height = 0;
};
Texture make_texture(const QImage& image);

class Canvas {
   public:
    // The image must be Format_ARGB32_Premultiplied or Format_RGB32; it is
    // detached once here and must outlive the canvas. The clip is held to the
    // image.
    Canvas(QImage& image, const QRect& clip);

    // The same pixels with the clip narrowed to r.
    Canvas clipped(const QRect& r) const;
    const QRect& clip() const { return clip_; }

    // Replaces the pixels of r with an opaque colour.
    void fill(const QRect& r, QRgb colour);

    // The picture with its top-left corner at the pixel at.
    void draw(const Picture& picture, QPoint at);

    // The texture through a transform from its pixel coordinates (0,0 its
    // top-left corner, (width,height) its bottom-right) to the canvas's.
    void draw(const Texture& texture, const QTransform& to_canvas);

    // The same, shown only through a mask whose top-left corner is at
    // mask_at: each pixel is weighted by the mask's alpha there.
    void draw_masked(const Texture& texture, const QTransform& to_canvas, const Picture& mask,
                     QPoint mask_at);

   private:
    Canvas(uchar* bits, qsizetype stride, const QRect& clip)
        : bits_(bits), stride_(stride), clip_(clip) {}
    uint32_t* row(int y) const { return reinterpret_cast<uint32_t*>(bits_ + y * stride_); }
    void sample(const Texture& texture, const QTransform& to_canvas, const Picture* mask,
                QPoint mask_at);

    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    QRect clip_;
};

}  // namespace orrin::render
