/*
 * Paints a gauge by walking the elements the host reports for it and putting each one's bitmap or
 * text on a Canvas. Element coordinates are in pixels of the gauge's background bitmap, and a
 * Placement maps them to the box being drawn. Prepared pictures, textures and texts are cached
 * between frames; the first two are keyed by the address of the store's QImage, so they rely on
 * the store keeping it in place. Sprites and moving images also need a mask, the bitmap numbered
 * one above their own.
 */
#include "gauge_renderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "ascii_case.h"
#include "display_face.h"

namespace orrin::render {
namespace {

// A Windows COLORREF holds red in its low byte, the reverse of QRgb: 0x0000ff is red and 0xff0000
// is blue.
QColor from_colorref(uint32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

// The face Qt draws for a Windows font name: the radios' display face from
// the font file built with the module, the others from the installed fonts
// that stand in for them.
constexpr const char* kDisplayFace = "U4_Q580_A";

// The comparisons are with upper-case names, so the caller must upper-case the face first, as
// paint_string does. A name not listed goes to Qt unchanged.
QString installed_face(const std::string& face) {
    if (face == kDisplayFace) return display_face_family();
    if (face == "ARIAL NARROW") return "Liberation Sans Narrow";
    if (face == "ARIAL" || face.empty()) return "Liberation Sans";
    return QString::fromStdString(face);
}

// The string's text size: a little over half its box, shrunk until the text fits.
constexpr double kTextHeightPerBox = 0.6;

// Where text width wide starts in the box: Windows measures the whole
// string, blanks included, so words keep their places when neighbours are
// blanked.
double text_left(const QRectF& box, double width, uint32_t flags) {
    // For a box from x = 10 to 110 and text 40 wide, centring starts at 60 - 20 = 40 and right
    // alignment at 110 - 40 = 70. Centring wins if both flags are set.
    if (flags & ORRIN_DT_CENTER) return box.center().x() - width / 2;
    if (flags & ORRIN_DT_RIGHT) return box.right() - width;
    return box.left();
}

// The text in the face that stands for the element's font: a little over
// half the box high, smaller until the text fits its width. A character the
// display face lacks is not taken from another font, as Windows would not.
void paint_font_text(QPainter& painter, const QRectF& box, const StringElement& s,
                     const std::string& face, const std::string& text, const QColor& colour) {
    // A box 20 high starts at 12 pixels. If the text then measures 100 in a box 80 wide, the size
    // becomes 12 * 80 / 100 = 9.6, cut to 9. The floor of 1 is there because Qt takes only pixel
    // sizes above zero.
    const double height = box.height() * kTextHeightPerBox;
    const QString latin1 = QString::fromLatin1(text.c_str());
    QFont font(installed_face(face));
    if (face == kDisplayFace) font.setStyleStrategy(QFont::NoFontMerging);
    font.setBold(s.font_weight >= 600);
    font.setPixelSize(std::max(1, static_cast<int>(height)));
    double width = QFontMetricsF(font).horizontalAdvance(latin1);
    if (width > box.width()) {
        font.setPixelSize(std::max(1, static_cast<int>(height * box.width() / width)));
        // The width is measured again because centring and right alignment depend on the size
        // finally used.
        width = QFontMetricsF(font).horizontalAdvance(latin1);
    }
    const QFontMetricsF metrics(font);
    double baseline = box.top() + metrics.ascent();
    // drawText takes the baseline, not the top. With ascent 9, descent 3 and a box centre at 10,
    // the baseline is 13 and the text spans 4 to 16, evenly about the centre.
    if (s.draw_text_flags & ORRIN_DT_VCENTER)
        baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    else if (s.draw_text_flags & ORRIN_DT_BOTTOM)
        baseline = box.bottom() - metrics.descent();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(text_left(box, width, s.draw_text_flags), baseline), latin1);
}

}  // namespace

// Works in gauge coordinates, so the caller scales and shifts the painter beforehand. Clip, font
// and pen are restored on return.
void paint_string(QPainter& painter, const StringElement& s, const std::string& text) {
    const QRectF box(s.header.position_x, s.header.position_y, s.box_width, s.box_height);
    if (box.isEmpty()) return;
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    // The background is left out only when the element is flagged transparent and its background
    // colour is black; any other combination fills the box.
    if (!((s.header.image_flags & ORRIN_IMAGE_TRANSPARENT) && (s.background_color & 0xffffff) == 0))
        painter.fillRect(box, from_colorref(s.background_color));
    // strnlen bounds the read to the array, so a face name that fills it without a terminating
    // zero is still handled.
    const std::string face =
        host::ascii_upper(std::string_view(s.font_face, strnlen(s.font_face, sizeof s.font_face)));
    paint_font_text(painter, box, s, face, text, from_colorref(s.foreground_color));
    painter.restore();
}

QPoint GaugeRenderer::Placement::at(double x, double y) const {
    // Whole pixels, held far inside int so that wild positions stay defined.
    const auto whole = [](double v) {
        // The clamp comes before the rounding, so infinities become plus or minus 1e9. Even the
        // distance between those two extremes, 2e9, fits a 32-bit int, which pixels() relies on
        // when it subtracts corners.
        return std::isnan(v) ? 0 : static_cast<int>(std::lround(std::clamp(v, -1e9, 1e9)));
    };
    return {whole(box.x() + x * sx), whole(box.y() + y * sy)};
}

// Both corners are rounded and the size is their difference, so neighbours share an edge without
// gap or overlap. At scale 1.5 from origin 0, two 5-wide elements at x = 0 and 5 get edges 0, 8
// and 15, hence widths 8 and 7.
QRect GaugeRenderer::Placement::pixels(double x, double y, double width, double height) const {
    const QPoint top_left = at(x, y);
    const QPoint bottom_right = at(x + width, y + height);
    return QRect(top_left, QSize(bottom_right.x() - top_left.x(), bottom_right.y() - top_left.y()));
}

// The first element's bitmap sets the gauge's size; the result is empty when there is no such
// element or its bitmap cannot be read.
QSize gauge_size(BitmapStore& bitmaps, GAUGEHDR* gauge) {
    if (gauge == nullptr || gauge->element_list == nullptr || gauge->element_list[0] == nullptr)
        return {};
    const QImage* background = bitmaps.opaque(gauge->element_list[0]->bitmap);
    return background ? background->size() : QSize();
}

// A gauge without a size yields a single transparent pixel, since draw() returns early for it.
QImage GaugeRenderer::render(GAUGEHDR* gauge) {
    const QSize size = gauge_size(bitmaps_, gauge);
    QImage image(size.isEmpty() ? QSize(1, 1) : size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Canvas canvas(image, image.rect());
    draw(canvas, gauge, image.rect());
    return image;
}

bool GaugeRenderer::drawn(const host::ElementView& view) const {
    if (view.hidden) return false;
    if (view.element->failures == nullptr) return true;
    // The list ends at a record whose key is 0. One active failure with the hide action is enough
    // to drop the element.
    for (const FailureRecord* f = view.element->failures; f->key != 0; ++f)
        if (f->action == ORRIN_FAILURE_HIDE && host_.failure_active(f->key)) return false;
    return true;
}

void GaugeRenderer::draw(Canvas& canvas, GAUGEHDR* gauge, const QRect& box) {
    const QSize size = gauge_size(bitmaps_, gauge);
    if (size.isEmpty() || box.isEmpty()) return;
    Canvas inside = canvas.clipped(box);
    if (inside.clip().isEmpty()) return;
    // The scale comes from the whole box, not from the clipped part, so a gauge that is partly cut
    // off keeps its proportions. The empty-size check above protects these divisions.
    const Placement place{box, box.width() / double(size.width()),
                          box.height() / double(size.height())};
    // Elements are drawn in the order the host gives them, later ones over earlier ones.
    for (const host::ElementView& view : host_.elements(gauge))
        if (drawn(view)) draw_element(inside, place, view);
}

const QImage* GaugeRenderer::bitmap_for(const ElementHeader& element, uint32_t number) {
    return (element.image_flags & ORRIN_IMAGE_TRANSPARENT) ? bitmaps_.black_transparent(number)
                                                           : bitmaps_.opaque(number);
}

const Picture& GaugeRenderer::scaled(const QImage& bitmap, QSize size) {
    // The opaque, black-transparent and mask forms of one bitmap are separate images with separate
    // addresses, so they never share an entry.
    const auto key = std::make_tuple(&bitmap, size.width(), size.height());
    auto it = pictures_.find(key);
    if (it == pictures_.end())
        it = pictures_
                 .emplace(key, make_picture(size == bitmap.size()
                                                ? bitmap
                                                : bitmap.scaled(size, Qt::IgnoreAspectRatio,
                                                                Qt::SmoothTransformation)))
                 .first;
    return it->second;
}

const GaugeRenderer::PreparedTexture& GaugeRenderer::texture(const QImage& bitmap, double sx,
                                                             double sy) {
    // Drawn larger, the bitmap itself is sampled; drawn smaller, it is first
    // shrunk smoothly so the turning picture keeps its fine lines.
    const double k = std::min(1.0, std::max(sx, sy));
    // One factor serves both axes, so the bitmap keeps its proportions and the transform does any
    // uneven stretching. A 100x40 bitmap at scales 0.5 and 0.25 is shrunk by 0.5 to 50x20.
    const QSize size(std::max(1, static_cast<int>(std::lround(bitmap.width() * k))),
                     std::max(1, static_cast<int>(std::lround(bitmap.height() * k))));
    const auto key = std::make_tuple(&bitmap, size.width(), size.height());
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        // The ratios are taken from the rounded size, not from k: a width of 3 at k = 0.5 becomes
        // 2, so kx is 0.667. Using k in the transforms would draw the picture at a slightly wrong
        // size.
        PreparedTexture prepared{
            make_texture(size == bitmap.size()
                             ? bitmap
                             : bitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
            size.width() / double(bitmap.width()), size.height() / double(bitmap.height())};
        it = textures_.emplace(key, std::move(prepared)).first;
    }
    return it->second;
}

void GaugeRenderer::draw_picture(Canvas& canvas, const Placement& place, const QImage& bitmap,
                                 double x, double y) {
    const QRect drawn = place.pixels(x, y, bitmap.width(), bitmap.height());
    if (!drawn.isEmpty()) canvas.draw(scaled(bitmap, drawn.size()), drawn.topLeft());
}

void GaugeRenderer::draw_element(Canvas& canvas, const Placement& place,
                                 const host::ElementView& view) {
    const ElementHeader& e = *view.element;
    switch (e.kind) {
        case ORRIN_ELEMENT_STATIC:
            if (const QImage* b = bitmap_for(e, e.bitmap))
                draw_picture(canvas, place, *b, e.position_x, e.position_y);
            break;
        case ORRIN_ELEMENT_NEEDLE:
            if (const QImage* b = bitmap_for(e, e.bitmap)) draw_needle(canvas, place, view, *b);
            break;
        case ORRIN_ELEMENT_STRING:
            draw_string(canvas, place, view);
            break;
        case ORRIN_ELEMENT_SLIDER: {
            // The element's kind is what justifies this cast from the common header to the full
            // element; the other draw functions depend on the same switch.
            const auto& s = reinterpret_cast<const SliderElement&>(e);
            // A missing value counts as 0 and leaves the slider at its own position, while a value
            // that is not finite draws nothing.
            const double dx = view.value.value_or(0.0) * s.x.axis.scale;
            const double dy = view.y.value_or(0.0) * s.y.axis.scale;
            if (const QImage* b = bitmap_for(e, e.bitmap);
                b && std::isfinite(dx) && std::isfinite(dy))
                draw_picture(canvas, place, *b, e.position_x + dx, e.position_y + dy);
            break;
        }
        case ORRIN_ELEMENT_ICON:
            // Icon states are consecutive bitmap numbers: base 20 with state 3 shows bitmap 23.
            // Without a state the base bitmap is shown.
            if (const QImage* b =
                    bitmap_for(e, e.bitmap + static_cast<uint32_t>(view.icon.value_or(0))))
                draw_picture(canvas, place, *b, e.position_x, e.position_y);
            break;
        case ORRIN_ELEMENT_MOVING:
            if (const QImage* b = bitmap_for(e, e.bitmap)) draw_moving(canvas, place, view, *b);
            break;
        case ORRIN_ELEMENT_SPRITE:
            if (const QImage* b = bitmap_for(e, e.bitmap)) draw_sprite(canvas, place, view, *b);
            break;
        default:
            break;
    }
}

void GaugeRenderer::draw_needle(Canvas& canvas, const Placement& place,
                                const host::ElementView& view, const QImage& bitmap) {
    const ElementHeader& e = *view.element;
    const double angle = view.angle_deg.value_or(0.0);
    if (!std::isfinite(angle)) return;
    const PreparedTexture& prepared = texture(bitmap, place.sx, place.sy);
    // Each call acts on a point before the calls above it, so read these from the bottom: texture
    // pixel to bitmap pixel, pivot (offset) to the origin, turn, move to position, then onto the
    // canvas. The pivot therefore stays at position whatever the angle. With y pointing down,
    // positive angles turn clockwise.
    QTransform to_canvas = place.transform();
    to_canvas.translate(e.position_x, e.position_y);
    to_canvas.rotate(angle);
    to_canvas.translate(-e.offset_x, -e.offset_y);
    to_canvas.scale(1.0 / prepared.kx, 1.0 / prepared.ky);
    canvas.draw(prepared.texture, to_canvas);
}

void GaugeRenderer::draw_sprite(Canvas& canvas, const Placement& place,
                                const host::ElementView& view, const QImage& bitmap) {
    const auto& s = reinterpret_cast<const SpriteElement&>(*view.element);
    const QImage* mask = bitmaps_.mask(s.header.bitmap + 1);
    // Without its mask the sprite is not drawn at all, rather than shown uncut.
    if (mask == nullptr) return;
    const double dx = view.value.value_or(0.0) * s.x.scale;
    const double dy = view.y.value_or(0.0) * s.y.scale;
    const double turn = view.rotation.value_or(0.0) * s.rotation.scale;
    if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(turn)) return;

    const PreparedTexture& prepared = texture(bitmap, place.sx, place.sy);
    // Read from the bottom, the bitmap is centred on the origin, scaled, turned and only then
    // shifted, so the shift follows the gauge's axes and not the turned picture's. The centre
    // lands at offset plus (dx, dy). The angle is negated, so a positive turn runs opposite to a
    // needle's.
    QTransform to_canvas = place.transform();
    to_canvas.translate(s.header.offset_x + dx, s.header.offset_y + dy);
    to_canvas.rotate(-turn);
    to_canvas.scale(s.texture_scale_x, s.texture_scale_y);
    to_canvas.translate(-bitmap.width() / 2.0, -bitmap.height() / 2.0);
    to_canvas.scale(1.0 / prepared.kx, 1.0 / prepared.ky);
    draw_through_mask(canvas, place, prepared, to_canvas, *mask, s.header);
}

void GaugeRenderer::draw_moving(Canvas& canvas, const Placement& place,
                                const host::ElementView& view, const QImage& bitmap) {
    const auto& m = reinterpret_cast<const MovingImageElement&>(*view.element);
    const QImage* mask = bitmaps_.mask(m.header.bitmap + 1);
    if (mask == nullptr) return;
    const double span = m.x_max - m.x_min;
    // Equal limits or a missing value give 0, the start of the travel. With limits -10 and 10, a
    // value of 5 gives 15 / 20 = 0.75.
    double fraction = span != 0.0 ? (view.value.value_or(m.x_min) - m.x_min) / span : 0.0;
    // This has to precede the clamp, which would let a NaN through.
    if (!std::isfinite(fraction)) fraction = 0.0;
    fraction = std::clamp(fraction, 0.0, 1.0);

    const PreparedTexture& prepared = texture(bitmap, place.sx, place.sy);
    QTransform to_canvas = place.transform();
    // The bitmap slides left behind a fixed window: 300 wide with a 100-wide mask at fraction 0.75
    // it moves 0.75 * 200 = 150. Vertically the two are centred on each other, so a 60-high bitmap
    // behind a 40-high mask starts 10 above it.
    to_canvas.translate(m.header.position_x - fraction * (bitmap.width() - mask->width()),
                        m.header.position_y + (mask->height() - bitmap.height()) / 2.0);
    to_canvas.scale(1.0 / prepared.kx, 1.0 / prepared.ky);
    draw_through_mask(canvas, place, prepared, to_canvas, *mask, m.header);
}

void GaugeRenderer::draw_through_mask(Canvas& canvas, const Placement& place,
                                      const PreparedTexture& prepared,
                                      const QTransform& to_canvas, const QImage& mask,
                                      const ElementHeader& element) {
    // The mask is placed by the element's position alone, so it stays still while the texture
    // moves beneath it. It is scaled to exactly the rounded rectangle, which gives one mask pixel
    // for each canvas pixel.
    const QRect drawn =
        place.pixels(element.position_x, element.position_y, mask.width(), mask.height());
    if (!drawn.isEmpty())
        canvas.draw_masked(prepared.texture, to_canvas, scaled(mask, drawn.size()),
                           drawn.topLeft());
}

void GaugeRenderer::draw_string(Canvas& canvas, const Placement& place,
                                const host::ElementView& view) {
    const auto& s = reinterpret_cast<const StringElement&>(*view.element);
    // The box sizes are divisors in the painter's scale below, so zero must not get past here.
    if (s.box_width <= 0 || s.box_height <= 0) return;
    const QRect drawn =
        place.pixels(s.header.position_x, s.header.position_y, s.box_width, s.box_height);
    if (drawn.isEmpty()) return;
    const QSize size = drawn.size();

    const std::string text = view.text.value_or("");
    // The key joins the text with the raw bytes of the colours, flags and weight, and the face
    // name, so a change in one of them causes a repaint. The zero byte marks where the text ends.
    std::string key = text;
    key.push_back('\0');
    const auto put = [&key](const auto& v) {
        key.append(reinterpret_cast<const char*>(&v), sizeof v);
    };
    put(s.foreground_color);
    put(s.background_color);
    put(s.header.image_flags);
    put(s.draw_text_flags);
    put(s.font_weight);
    key.append(s.font_face, strnlen(s.font_face, sizeof s.font_face));

    // There is one slot per element and pixel size. A new slot has null pixels, which forces the
    // first painting; changed text replaces the picture in its slot, so a running counter does not
    // make the cache grow.
    PreparedText& prepared = texts_[{&s.header, size.width(), size.height()}];
    if (prepared.picture.pixels.isNull() || prepared.key != key) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Maps the element's box onto the whole image: its top-left corner goes to (0,0) and its
        // size to the pixel size, so paint_string can keep using gauge coordinates.
        painter.scale(size.width() / double(s.box_width), size.height() / double(s.box_height));
        painter.translate(-s.header.position_x, -s.header.position_y);
        paint_string(painter, s, text);
        // Painting has to be finished before make_picture reads the image.
        painter.end();
        prepared = {std::move(key), make_picture(image)};
    }
    canvas.draw(prepared.picture, drawn.topLeft());
}

}  // namespace orrin::render
