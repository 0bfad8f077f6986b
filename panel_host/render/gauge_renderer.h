// gauge_renderer.h - draws a gauge's element tree as the panel host sees it
// after its last update, onto a canvas:
//   static      the bitmap at its position;
//   needle      the bitmap turned about its pivot (offset) placed at the
//               position, to the host's angle (degrees clockwise from +x);
//   sprite      the texture's centre at the texture-centre point, moved by
//               value x scale pixels and turned by rotation x scale degrees
//               (counter-clockwise on the screen), shown only through the
//               mask (bitmap + 1) whose top-left corner is the position;
//   slider      moved by value x scale pixels along x and y;
//   icon        bitmap + icon index;
//   moving      the picture panned across the mask from the start of its
//               range (left edge) to its end (right edge), centred vertically;
//   string      the text in its box, font, weight, colours, DrawText flags.
// Image flag 0x1 draws pure black transparent (string boxes too: a black
// background is then not filled). Elements hidden by their callback, or under
// an active failure with action 3, are not drawn; their children are.
//
// A gauge is drawn into a box of whole pixels. What does not move with the
// frame is prepared once for the box's scale and kept: bitmaps scaled
// smoothly to the size they are drawn at (so a frame only copies or blends
// them), textures for the turning parts (shrunk first when the gauge is drawn
// smaller than its bitmaps), and each string's text as a picture for as long
// as its text stays the same.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <map>
#include <string>
#include <tuple>

#include "bitmap_store.h"
#include "canvas.h"
#include "panel_host.h"

namespace orrin::render {

class GaugeRenderer {
   public:
    GaugeRenderer(host::PanelHost& host, BitmapStore& bitmaps) : host_(host), bitmaps_(bitmaps) {}

    // The gauge at its own size, on a transparent picture.
    QImage render(GAUGEHDR* gauge);

    // The gauge scaled into box, clipped to it and to the canvas's clip.
    void draw(Canvas& canvas, GAUGEHDR* gauge, const QRect& box);

   private:
    // Where the gauge's own pixels land in the box.
    struct Placement {
        QRect box;
        double sx = 1.0, sy = 1.0;
        QPoint at(double x, double y) const;
        // The whole pixels of a rectangle of the gauge's own pixels.
        QRect pixels(double x, double y, double width, double height) const;
        QTransform transform() const { return QTransform(sx, 0, 0, sy, box.x(), box.y()); }
    };
    struct PreparedTexture {
        Texture texture;
        double kx = 1.0, ky = 1.0;  // its scale against the bitmap
    };
    struct PreparedText {
        std::string key;  // text, size, colours, font and flags it was drawn with
        Picture picture;
    };

    bool drawn(const host::ElementView& view) const;
    void draw_element(Canvas& canvas, const Placement& place, const host::ElementView& view);
    void draw_picture(Canvas& canvas, const Placement& place, const QImage& bitmap, double x,
                      double y);
    void draw_needle(Canvas& canvas, const Placement& place, const host::ElementView& view,
                     const QImage& bitmap);
    void draw_sprite(Canvas& canvas, const Placement& place, const host::ElementView& view,
                     const QImage& bitmap);
    void draw_moving(Canvas& canvas, const Placement& place, const host::ElementView& view,
                     const QImage& bitmap);
    void draw_through_mask(Canvas& canvas, const Placement& place,
                           const PreparedTexture& prepared, const QTransform& to_canvas,
                           const QImage& mask, const ElementHeader& element);
    void draw_string(Canvas& canvas, const Placement& place, const host::ElementView& view);
    const QImage* bitmap_for(const ElementHeader& element, uint32_t number);

    // The bitmap scaled smoothly to size, kept for the next frames.
    const Picture& scaled(const QImage& bitmap, QSize size);
    // The bitmap as a texture for a gauge drawn at scale sx, sy.
    const PreparedTexture& texture(const QImage& bitmap, double sx, double sy);

    host::PanelHost& host_;
    BitmapStore& bitmaps_;
    std::map<std::tuple<const QImage*, int, int>, Picture> pictures_;
    std::map<std::tuple<const QImage*, int, int>, PreparedTexture> textures_;
    std::map<std::tuple<const ElementHeader*, int, int>, PreparedText> texts_;
};

// A string element's box and text, drawn in the gauge's own pixels with its
// font, colours and DrawText flags, as the gauge renderer draws it.
void paint_string(QPainter& painter, const StringElement& s, const std::string& text);

// The gauge's size: that of its background bitmap (an empty size when the
// gauge is null or the bitmap is missing).
QSize gauge_size(BitmapStore& bitmaps, GAUGEHDR* gauge);

}  // namespace orrin::render
