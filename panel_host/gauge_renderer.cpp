/*
 * Paints a gauge through QPainter from the element views the host reports, in the host's order, so
 * later elements cover earlier ones. draw works in the gauge's own pixels, as given by its
 * background bitmap, and lets the painter's transform scale them to the target. The unbroken run
 * of statics at the front comes from a cached layer; the rest is dispatched by kind on each draw.
 * Sprites and moving pictures are first composed with their mask in a scratch image. Drawing does
 * not advance the gauge; settle does, through the host's update.
 */
#include "gauge_renderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "segment_font.h"

namespace orrin::render {
namespace {

constexpr uint32_t kImageTransparentBlack = 0x1;
constexpr uint32_t kFailureHidesElement = 3;
constexpr uint32_t kDtRight = 0x2;
constexpr uint32_t kDtBottom = 0x8;

// The colour holds red in the low byte, then green, then blue: 0x0000ff is pure red.
QColor from_colorref(uint32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

// The length is bounded by max, so a name that fills its array without a terminating zero is not
// read past the end. The cast to unsigned char keeps toupper defined for bytes above 127.
std::string upper(const char* text, std::size_t max) {
    std::string out(text, strnlen(text, max));
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool is_display_face(const std::string& face) { return face == "U4_Q580_A"; }

// The installed face that stands in for a Windows font name.
QString installed_face(const std::string& face) {
    if (face == "ARIAL NARROW") return "Liberation Sans Narrow";
    if (face == "ARIAL" || face.empty()) return "Liberation Sans";
    return QString::fromStdString(face);
}

// The string's text size: a little over half its box, shrunk until the text fits.
constexpr double kTextHeightPerBox = 0.6;

}  // namespace

// Two updates in a row with equal angles end the loop: 10, 20, 20 stops after the third. The first
// pass has nothing to compare with, so even a gauge at rest takes two. Other values than angles
// are not compared and may still be changing.
void settle(host::PanelHost& host, GAUGEHDR* gauge, int limit) {
    std::vector<std::optional<double>> before;
    for (int i = 0; i < limit; ++i) {
        host.update(gauge);
        std::vector<std::optional<double>> angles;
        for (const auto& view : host.elements(gauge)) angles.push_back(view.angle_deg);
        if (i > 0 && angles == before) return;
        before = std::move(angles);
    }
}

QSize GaugeRenderer::gauge_size(GAUGEHDR* gauge) {
    if (gauge == nullptr || gauge->element_list == nullptr || gauge->element_list[0] == nullptr)
        return {};
    const QImage* background = bitmaps_.opaque(gauge->element_list[0]->bitmap);
    return background ? background->size() : QSize();
}

QImage GaugeRenderer::render(GAUGEHDR* gauge) {
    const QSize size = gauge_size(gauge);
    // A gauge without a background still gives a valid image, one transparent pixel, since
    // QPainter cannot paint on a null image.
    QImage image(size.isEmpty() ? QSize(1, 1) : size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter, gauge, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

bool GaugeRenderer::drawn(const host::ElementView& view) const {
    if (view.hidden) return false;
    if (view.element->failures == nullptr) return true;
    for (const FailureRecord* f = view.element->failures; f->key != 0; ++f)
        if (f->action == kFailureHidesElement && host_.failure_active(f->key)) return false;
    return true;
}

void GaugeRenderer::draw(QPainter& painter, GAUGEHDR* gauge, const QRectF& target) {
    const QSize size = gauge_size(gauge);
    if (size.isEmpty() || target.isEmpty()) return;
    const std::vector<host::ElementView> views = host_.elements(gauge);

    // The layer stops at the first element that is not static, because a static further back must
    // be painted over whatever comes before it. The key records each one's visibility, so a static
    // that is hidden or shown again causes a redraw.
    std::size_t first_moving = 0;
    std::vector<std::pair<const ElementHeader*, bool>> key;
    while (first_moving < views.size() &&
           views[first_moving].element->kind == ORRIN_ELEMENT_STATIC) {
        key.emplace_back(views[first_moving].element, drawn(views[first_moving]));
        ++first_moving;
    }

    const QSize layer_size(static_cast<int>(std::lround(target.width())),
                           static_cast<int>(std::lround(target.height())));
    StaticLayer& layer = static_layers_[{gauge, {layer_size.width(), layer_size.height()}}];
    if (layer.stale || layer.key != key) {
        layer.key = key;
        layer.stale = false;
        if (layer.image.size() != layer_size)
            layer.image = QImage(layer_size, QImage::Format_ARGB32_Premultiplied);
        layer.image.fill(Qt::transparent);
        QPainter p(&layer.image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        p.scale(layer_size.width() / double(size.width()),
                layer_size.height() / double(size.height()));
        for (std::size_t i = 0; i < first_moving; ++i)
            if (key[i].second) draw_element(p, views[i]);
    }

    painter.save();
    // The layer already has the target's size, so it is placed before the scaling below, which
    // would enlarge or shrink it a second time. Whole coordinates keep it from being blurred
    // between pixels.
    painter.drawImage(QPointF(std::round(target.x()), std::round(target.y())), layer.image);
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
    painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(size)));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (std::size_t i = first_moving; i < views.size(); ++i)
        if (drawn(views[i])) draw_element(painter, views[i]);
    painter.restore();
}

// There is one image per element, and the next call for the same element wipes it, so the caller
// must paint it out before then.
QImage& GaugeRenderer::scratch(const ElementHeader* element, QSize size) {
    QImage& image = scratch_[element];
    if (image.size() != size) image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

const QImage* GaugeRenderer::bitmap_for(const ElementHeader& element, uint32_t number) {
    return (element.image_flags & kImageTransparentBlack) ? bitmaps_.black_transparent(number)
                                                          : bitmaps_.opaque(number);
}

void GaugeRenderer::draw_element(QPainter& painter, const host::ElementView& view) {
    const ElementHeader& e = *view.element;
    const QPointF position(e.position_x, e.position_y);
    switch (e.kind) {
        case ORRIN_ELEMENT_STATIC:
            if (const QImage* b = bitmap_for(e, e.bitmap)) painter.drawImage(position, *b);
            break;
        case ORRIN_ELEMENT_NEEDLE:
            if (const QImage* b = bitmap_for(e, e.bitmap)) draw_needle(painter, view, *b);
            break;
        case ORRIN_ELEMENT_STRING:
            draw_string(painter, view);
            break;
        case ORRIN_ELEMENT_SLIDER: {
            // The cast relies on kind naming the real record type. A missing value counts as 0,
            // which leaves the slider at its position.
            const auto& s = reinterpret_cast<const SliderElement&>(e);
            const double dx = view.value.value_or(0.0) * s.x.axis.scale;
            const double dy = view.y.value_or(0.0) * s.y.axis.scale;
            if (const QImage* b = bitmap_for(e, e.bitmap);
                b && std::isfinite(dx) && std::isfinite(dy))
                painter.drawImage(position + QPointF(dx, dy), *b);
            break;
        }
        case ORRIN_ELEMENT_ICON:
            // The icon's pictures are numbered consecutively: bitmap 40 with icon 2 draws 42, and
            // with no icon value 40.
            if (const QImage* b =
                    bitmap_for(e, e.bitmap + static_cast<uint32_t>(view.icon.value_or(0))))
                painter.drawImage(position, *b);
            break;
        case ORRIN_ELEMENT_MOVING:
            if (const QImage* b = bitmap_for(e, e.bitmap)) draw_moving(painter, view, *b);
            break;
        case ORRIN_ELEMENT_SPRITE:
            if (const QImage* b = bitmap_for(e, e.bitmap)) draw_sprite(painter, view, *b);
            break;
        default:
            break;
    }
}

void GaugeRenderer::draw_needle(QPainter& painter, const host::ElementView& view,
                                const QImage& bitmap) {
    const ElementHeader& e = *view.element;
    painter.save();
    painter.translate(e.position_x, e.position_y);
    // Qt turns clockwise for positive angles, as the host's angles do. The bitmap is then drawn
    // with its pivot at the origin, which translate has put on the position.
    painter.rotate(view.angle_deg.value_or(0.0));
    painter.drawImage(QPointF(-e.offset_x, -e.offset_y), bitmap);
    painter.restore();
}

void GaugeRenderer::draw_sprite(QPainter& painter, const host::ElementView& view,
                                const QImage& bitmap) {
    const auto& s = reinterpret_cast<const SpriteElement&>(*view.element);
    const QImage* mask = bitmaps_.mask(s.header.bitmap + 1);
    if (mask == nullptr) return;
    const double dx = view.value.value_or(0.0) * s.x.scale;
    const double dy = view.y.value_or(0.0) * s.y.scale;
    const double turn = view.rotation.value_or(0.0) * s.rotation.scale;
    if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(turn)) return;

    QImage& layer = scratch(&s.header, mask->size());
    QPainter p(&layer);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The layer's origin is the mask's corner, so the position is taken off: offset 60, position
    // 50 and a shift of 3 give 13. Qt applies these calls to the bitmap in reverse: centred on the
    // origin, scaled, turned, then moved. The scale therefore follows the texture's own axes.
    p.translate(s.header.offset_x - s.header.position_x + dx,
                s.header.offset_y - s.header.position_y + dy);
    p.rotate(-turn);
    p.scale(s.texture_scale_x, s.texture_scale_y);
    p.drawImage(QPointF(-bitmap.width() / 2.0, -bitmap.height() / 2.0), bitmap);
    // DestinationIn keeps the layer in proportion to the mask's alpha. The mask must lie unturned
    // and unscaled over the layer, hence the reset.
    p.resetTransform();
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, *mask);
    p.end();
    painter.drawImage(QPointF(s.header.position_x, s.header.position_y), layer);
}

void GaugeRenderer::draw_moving(QPainter& painter, const host::ElementView& view,
                                const QImage& bitmap) {
    const auto& m = reinterpret_cast<const MovingImageElement&>(*view.element);
    const QImage* mask = bitmaps_.mask(m.header.bitmap + 1);
    if (mask == nullptr) return;
    const double span = m.x_max - m.x_min;
    // A missing value stands at the start of the range, and an empty range gives 0 instead of a
    // division by zero. A range with x_max below x_min works too, since the signs cancel.
    double fraction = span != 0.0 ? (view.value.value_or(m.x_min) - m.x_min) / span : 0.0;
    // Must come before the clamp, which lets a NaN through.
    if (!std::isfinite(fraction)) fraction = 0.0;
    fraction = std::clamp(fraction, 0.0, 1.0);

    QImage& layer = scratch(&m.header, mask->size());
    QPainter p(&layer);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // At fraction 0.25 a picture 300 wide behind a mask 100 wide moves left by 0.25 x 200 = 50
    // pixels.
    p.drawImage(QPointF(-fraction * (bitmap.width() - mask->width()),
                        (mask->height() - bitmap.height()) / 2.0),
                bitmap);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, *mask);
    p.end();
    painter.drawImage(QPointF(m.header.position_x, m.header.position_y), layer);
}

void GaugeRenderer::draw_string(QPainter& painter, const host::ElementView& view) {
    const auto& s = reinterpret_cast<const StringElement&>(*view.element);
    const QRectF box(s.header.position_x, s.header.position_y, s.box_width, s.box_height);
    if (box.isEmpty()) return;
    painter.save();
    // Intersecting keeps the gauge's clip set by draw in force; replacing it would let a box reach
    // outside the gauge.
    painter.setClipRect(box, Qt::IntersectClip);
    if (!((s.header.image_flags & kImageTransparentBlack) && (s.background_color & 0xffffff) == 0))
        painter.fillRect(box, from_colorref(s.background_color));

    const std::string text = view.text.value_or("");
    const std::string face = upper(s.font_face, sizeof s.font_face);
    const QColor colour = from_colorref(s.foreground_color);
    double height = box.height() * kTextHeightPerBox;
    double width = 0.0;
    QFont font;
    if (is_display_face(face)) {
        // Text too wide shrinks by the ratio of box to text: a box 90 wide and 20 high starts at
        // height 12, and text 120 wide brings it to 9. The width is measured again because the
        // alignment below uses it.
        width = segment_text_width(text, height);
        if (width > box.width()) {
            height *= box.width() / width;
            width = segment_text_width(text, height);
        }
    } else {
        font = QFont(installed_face(face));
        font.setBold(s.font_weight >= 600);
        font.setPixelSize(std::max(1, static_cast<int>(height)));
        width = QFontMetricsF(font).horizontalAdvance(QString::fromLatin1(text.c_str()));
        if (width > box.width()) {
            font.setPixelSize(std::max(1, static_cast<int>(height * box.width() / width)));
            width = QFontMetricsF(font).horizontalAdvance(QString::fromLatin1(text.c_str()));
        }
    }

    // Windows measures the whole string, blanks included, so words keep
    // their places when neighbours are blanked.
    double x = box.left();
    if (s.draw_text_flags & ORRIN_DT_CENTER)
        x = box.center().x() - width / 2;
    else if (s.draw_text_flags & kDtRight)
        x = box.right() - width;
    const bool vcenter = s.draw_text_flags & ORRIN_DT_VCENTER;
    const bool bottom = s.draw_text_flags & kDtBottom;

    if (is_display_face(face)) {
        double y = box.top();
        if (vcenter)
            y = box.center().y() - height / 2;
        else if (bottom)
            y = box.bottom() - height;
        draw_segment_text(painter, QPointF(x, y), text, height, colour);
    } else {
        const QFontMetricsF metrics(font);
        // drawText takes the baseline, not the top. With ascent 10, descent 2 and the box centre
        // at 20, the centred baseline is 24, so the text spans 14 to 26.
        double baseline = box.top() + metrics.ascent();
        if (vcenter)
            baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
        else if (bottom)
            baseline = box.bottom() - metrics.descent();
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QPointF(x, baseline), QString::fromLatin1(text.c_str()));
    }
    painter.restore();
}

}  // namespace orrin::render
