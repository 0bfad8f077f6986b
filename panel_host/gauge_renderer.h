// gauge_renderer.h - draws a gauge's element tree as the panel host sees it
// after its last update, with QPainter:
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
// The leading run of static elements is cached per gauge and target size, so
// a frame redraws only what moves.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <map>
#include <utility>
#include <vector>

#include "bitmap_store.h"
#include "panel_host.h"

namespace orrin::render {

class GaugeRenderer {
   public:
    GaugeRenderer(host::PanelHost& host, BitmapStore& bitmaps) : host_(host), bitmaps_(bitmaps) {}

    // The gauge's size: that of its background bitmap (an empty size when
    // the bitmap is missing).
    QSize gauge_size(GAUGEHDR* gauge);

    // The gauge at its own size.
    QImage render(GAUGEHDR* gauge);

    // The gauge scaled into target of the painter's device.
    void draw(QPainter& painter, GAUGEHDR* gauge, const QRectF& target);

    // Marks the cached static layers stale: the next frame redraws
    // everything (into the buffers it already has).
    void clear_cache() {
        for (auto& [gauge, layer] : static_layers_) layer.stale = true;
    }

   private:
    struct StaticLayer {
        std::vector<std::pair<const ElementHeader*, bool>> key;  // leading statics, drawn or not
        QImage image;
        bool stale = true;
    };

    // A picture of the given size, cleared, reused from frame to frame.
    QImage& scratch(const ElementHeader* element, QSize size);

    bool drawn(const host::ElementView& view) const;
    void draw_element(QPainter& painter, const host::ElementView& view);
    void draw_needle(QPainter& painter, const host::ElementView& view, const QImage& bitmap);
    void draw_sprite(QPainter& painter, const host::ElementView& view, const QImage& bitmap);
    void draw_moving(QPainter& painter, const host::ElementView& view, const QImage& bitmap);
    void draw_string(QPainter& painter, const host::ElementView& view);
    const QImage* bitmap_for(const ElementHeader& element, uint32_t number);

    host::PanelHost& host_;
    BitmapStore& bitmaps_;
    std::map<std::pair<const GAUGEHDR*, std::pair<int, int>>, StaticLayer> static_layers_;
    std::map<const ElementHeader*, QImage> scratch_;
};

// Panel updates of the gauge until its needles stop moving (at most limit).
void settle(host::PanelHost& host, GAUGEHDR* gauge, int limit = 720);

}  // namespace orrin::render
