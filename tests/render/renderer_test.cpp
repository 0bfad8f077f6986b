// The renderer draws an element tree as the host sees it after an update:
// one small gauge of our own with an element of every kind, solid-colour
// bitmaps, and pixel checks where each element must (or must not) show.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <utility>

#include "bitmap_store.h"
#include "gauge_kit.h"
#include "gauge_renderer.h"
#include "panel_host.h"
#include "render_support.h"
#include "display_face.h"

namespace orrin::test {
namespace {

// Any two of these differ in some channel by far more than the default tolerance of near, so a
// probe cannot mistake one for another.
const QColor kGrey(60, 60, 60), kWhite(255, 255, 255), kRed(220, 0, 0), kGreen(0, 200, 0),
    kBlue(0, 0, 220), kMagenta(200, 0, 200), kYellow(230, 230, 0), kCyan(0, 200, 200);

// Each moving element reads a token of its own, so a test can move one and leave the others alone.
constexpr uint32_t kNeedleToken = 23, kIconToken = 20, kSliderToken = 21, kSpriteToken = 22,
                   kStripToken = 24;
// Equal to kIconToken, but no clash: this number goes to set_failure, not to the token store.
constexpr uint32_t kFailure = 20;

// Declared ahead because the elements below take its address, while its own definition needs their
// list.
extern GAUGEHDR test_gauge;

// Seen from the needle's position (50, 50), value 0 aims at (100, 50), to the right, and 90 at
// (50, 100), straight down, since y grows downwards.
NeedlePoint needle_points[] = {{.x = 100, .y = 50, .value = 0.0, .host_angle_deg = 0.0},
                               {.x = 50, .y = 100, .value = 90.0, .host_angle_deg = 0.0}};
// The two lists differ just in the action, 3 against 1, so the failure test can show that the
// action decides. An all-zero record closes each.
const FailureRecord hide_on_failure[] = {{kFailure, 3, 0}, {0, 0, 0}};
const FailureRecord other_action[] = {{kFailure, 1, 0}, {0, 0, 0}};

// The bitmap is 30 x 6, so offset (0, 3) puts the pivot at the middle of its left edge. At value 0
// the needle covers about x 50 to 80 and y 47 to 53.
NeedleElement needle =
    needle_element(&test_gauge, {.bitmap = 0x51, .position = {50, 50}, .offset = {0, 3}},
                   {.source = kNeedleToken, .table = table_of(needle_points)});
// Two icons take two consecutive bitmaps: 0x52 is red for value 0, 0x53 green for value 1.
IconElement icon = icon_element(&test_gauge, {.bitmap = 0x52, .position = {40, 5}},
                                {.source = kIconToken, .icon_count = 2});
// Shares bitmap 0x54 with black_opaque; the flag is the one difference besides the position, so
// the two probes isolate its effect.
StaticElement black_transparent =
    static_element(&test_gauge, {.bitmap = 0x54, .position = {80, 5}, .image_flags = 0x1});
StaticElement black_opaque = static_element(&test_gauge, {.bitmap = 0x54, .position = {80, 20}});
StaticElement hidden = static_element(
    &test_gauge, {.bitmap = 0x58, .position = {5, 40}, .image_flags = ORRIN_IMAGE_HIDDEN});
SliderElement slider =
    slider_element(&test_gauge, {.bitmap = 0x55, .position = {10, 80}}, {.x = {kSliderToken, 2.0}});
StaticElement failing = static_element(
    &test_gauge, {.bitmap = 0x56, .position = {60, 80}, .failures = hide_on_failure});
StaticElement not_hidden_by_failure =
    static_element(&test_gauge, {.bitmap = 0x57, .position = {80, 80}, .failures = other_action});
// Covers x 35 to 65 and y 60 to 72, across the path of the downward needle. The needle is
// therefore probed at y 75, below this box.
StringElement box = string_element(&test_gauge, {.position = {35, 60}},
                                   {.box_width = 30,
                                    .box_height = 12,
                                    .background_color = rgb(0, 0, 220),
                                    .font_face = "ARIAL NARROW",
                                    .max_chars = 4});
// Offset (15, 15) centres the 20 x 20 texture on that point, so it spans 5 to 25 both ways and
// leaves (2, 2) outside.
SpriteElement sprite =
    sprite_element(&test_gauge, {.bitmap = 0x59, .position = {0, 0}, .offset = {15, 15}},
                   {.rotation = {kSpriteToken, 1.0}});
// The range runs backwards: 360 is its start and shows the left end of the strip, 0 is its end and
// shows the right.
MovingImageElement strip =
    moving_image_element(&test_gauge, {.bitmap = 0x5b, .position = {0, 90}},
                         {.source = kStripToken, .x_min = 360.0, .x_max = 0.0});

// The null pointer ends the list, as it does in elements below; a new child goes before it.
ElementHeader* children[] = {&sprite.header,
                             &needle.header,
                             &icon.header,
                             &black_transparent.header,
                             &black_opaque.header,
                             &hidden.header,
                             &slider.header,
                             &failing.header,
                             &not_hidden_by_failure.header,
                             &box.header,
                             &strip.header,
                             nullptr};
// The root of the tree: its 100 x 100 bitmap gives the rendered image its size, and the other
// elements hang below it.
StaticElement background = static_element(&test_gauge, {.bitmap = 0x50, .children = children});
ElementHeader* elements[] = {&background.header, nullptr};
constexpr MouseArea no_areas[] = {mouse_parent({0, 0, 0, 0}), mouse_end_parent(), mouse_end_list()};
// A header of our own: the host walks its tree; no gauge routine is called.
GAUGEHDR make_header() {
    // Value-initialised, so fields not set here are zero or null.
    GAUGEHDR h{};
    h.name = "Render Test";
    h.element_list = elements;
    h.size_x_mm = 40;
    h.mouse_areas = no_areas;
    return h;
}
GAUGEHDR test_gauge = make_header();

class RendererTest : public ::testing::Test {
   protected:
    // Writes the bitmaps first, then builds host, store and renderer in that order, since the
    // renderer is handed the other two.
    void SetUp() override {
        folder_ = fresh_folder("renderer");
        write_bitmap(folder_, 0x50, 100, 100, kGrey);
        write_bitmap(folder_, 0x51, 30, 6, kWhite);
        write_bitmap(folder_, 0x52, 10, 10, kRed);
        write_bitmap(folder_, 0x53, 10, 10, kGreen);
        write_bitmap(folder_, 0x54, 10, 10, Qt::black);
        write_bitmap(folder_, 0x55, 6, 6, kBlue);
        write_bitmap(folder_, 0x56, 10, 10, kMagenta);
        write_bitmap(folder_, 0x57, 10, 10, kYellow);
        write_bitmap(folder_, 0x58, 10, 10, kCyan);
        QImage halves(20, 20, QImage::Format_RGB32);  // left red, right green
        halves.fill(kRed);
        // The painter is a temporary that ends with the statement, so painting is finished before
        // the image is saved.
        QPainter(&halves).fillRect(10, 0, 10, 20, kGreen);
        write_bitmap(folder_, 0x59, halves);
        // No element above names 0x5a or 0x5c; they are the numbers after the sprite's 0x59 and
        // the strip's 0x5b, as 0x53 follows the icon's 0x52.
        write_bitmap(folder_, 0x5a, 30, 30, kWhite);
        QImage long_strip(60, 10, QImage::Format_RGB32);
        long_strip.fill(kRed);
        QPainter(&long_strip).fillRect(40, 0, 20, 10, kGreen);
        write_bitmap(folder_, 0x5b, long_strip);
        write_bitmap(folder_, 0x5c, 20, 10, kWhite);
        // The host is built on the fixture module, but these tests pass it test_gauge, which does
        // not come from there.
        host_ = std::make_unique<host::PanelHost>(ORRIN_FIXTURE_MODULE_PATH);
        bitmaps_ = std::make_unique<render::BitmapStore>(folder_);
        renderer_ = std::make_unique<render::GaugeRenderer>(*host_, *bitmaps_);
    }

    void TearDown() override {
        // The renderer goes first because it was built on the host.
        renderer_.reset();
        host_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Tokens must be set before this call: update brings the elements up to date with them, and
    // render then draws the elements as they stand.
    QImage frame() {
        host_->update(&test_gauge);
        return renderer_->render(&test_gauge);
    }

    void token(uint32_t id, double value) { host_->tokens().set_float64(id, value); }

    std::filesystem::path folder_;
    std::unique_ptr<host::PanelHost> host_;
    std::unique_ptr<render::BitmapStore> bitmaps_;
    std::unique_ptr<render::GaugeRenderer> renderer_;
};

TEST_F(RendererTest, DrawsEachElementKindWhereTheHostPlacesIt) {
    token(kNeedleToken, 90.0);  // the table aims 90 straight down
    token(kIconToken, 1.0);
    token(kSliderToken, 5.0);    // 10 pixels right
    token(kSpriteToken, 180.0);  // half a turn: the halves swap
    token(kStripToken, 0.0);     // the end of the range: the strip's right end
    const QImage image = frame();
    // An ASSERT, because the pixel reads below need an image of this size.
    ASSERT_EQ(image.size(), QSize(100, 100));

    EXPECT_TRUE(near(image.pixel(50, 75), kWhite)) << "needle turned to its table's angle";
    EXPECT_TRUE(near(image.pixel(75, 50), kGrey));
    EXPECT_TRUE(near(image.pixel(45, 10), kGreen)) << "icon 1 is the next bitmap";
    EXPECT_TRUE(near(image.pixel(85, 10), kGrey)) << "black drawn transparent with flag 0x1";
    EXPECT_TRUE(near(image.pixel(85, 25), Qt::black)) << "black kept without it";
    EXPECT_TRUE(near(image.pixel(10, 45), kGrey)) << "hidden element not drawn";
    // Value 5 times scale 2.0 moves the 6 x 6 square from x 10 to x 20, so (23, 83) lies inside it
    // and (13, 83), its unmoved place, shows the face.
    EXPECT_TRUE(near(image.pixel(23, 83), kBlue)) << "slider moved by value x scale";
    EXPECT_TRUE(near(image.pixel(13, 83), kGrey));
    EXPECT_TRUE(near(image.pixel(37, 62), kBlue)) << "string box filled with its background";
    // Unturned, the left half is red; after 180 degrees x 10 falls in the green half and x 20 in
    // the red one.
    EXPECT_TRUE(near(image.pixel(10, 15), kGreen)) << "sprite turned about its texture centre";
    EXPECT_TRUE(near(image.pixel(20, 15), kRed));
    EXPECT_TRUE(near(image.pixel(2, 2), kGrey)) << "sprite shows only inside its texture";
    // Green fills just the last 20 of the strip's 60 columns, so it can show here only after
    // panning.
    EXPECT_TRUE(near(image.pixel(10, 95), kGreen)) << "moving image panned to the end of its range";
}

TEST_F(RendererTest, MovingImageStartsAtTheLeftEdgeAtTheStartOfItsRange) {
    token(kStripToken, 360.0);
    EXPECT_TRUE(near(frame().pixel(10, 95), kRed));
}

TEST_F(RendererTest, FailureWithActionThreeHidesOnlyItsElement) {
    // Drawn without the failure first, so that the grey afterwards is due to the failure and not
    // to a missing bitmap.
    EXPECT_TRUE(near(frame().pixel(65, 85), kMagenta));
    host_->set_failure(kFailure, true);
    const QImage failed = frame();
    EXPECT_TRUE(near(failed.pixel(65, 85), kGrey));
    EXPECT_TRUE(near(failed.pixel(85, 85), kYellow)) << "other actions leave the element drawn";
}

TEST_F(RendererTest, PreparedFacesFollowMovingPartsAndHiddenStatics) {
    token(kNeedleToken, 0.0);
    EXPECT_TRUE(near(frame().pixel(75, 50), kWhite));
    token(kNeedleToken, 90.0);
    const QImage moved = frame();
    EXPECT_TRUE(near(moved.pixel(75, 50), kGrey)) << "the needle is redrawn over the prepared face";
    EXPECT_TRUE(near(moved.pixel(50, 75), kWhite));

    // The element is a global shared by the tests, so the flag is restored right after the frame
    // is taken and before the check.
    background.header.image_flags |= ORRIN_IMAGE_HIDDEN;
    const QImage without_face = frame();
    background.header.image_flags &= ~ORRIN_IMAGE_HIDDEN;
    // No child covers (75, 40), so with the background hidden nothing is left there and the pixel
    // stays transparent.
    EXPECT_EQ(qAlpha(without_face.pixel(75, 40)), 0)
        << "a hidden background is not drawn from what was prepared";
}

TEST_F(RendererTest, MissingBitmapsAreSkippedAndListed) {
    // Removed after SetUp built the store, so this relies on the store not having read the file by
    // then.
    std::filesystem::remove(folder_ / "55.bmp");
    token(kSliderToken, 5.0);
    EXPECT_TRUE(near(frame().pixel(23, 83), kGrey));
    // Compares the whole set, so another bitmap that was asked for and not found would fail the
    // test too.
    EXPECT_EQ(bitmaps_->missing(), std::set<uint32_t>{0x55});
}

// The display face, from the font file built into the host, draws 'b'..'k'
// as the digits 0..9 with a decimal point in the digit's own cell.
TEST(DisplayFace, ShiftedDigitsAreTheDigitWithItsPoint) {
    QFont font(render::display_face_family());
    // Without this Qt may fill a missing glyph from another font, and the test would then examine
    // the wrong face.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPixelSize(40);
    // QFontInfo reports the family really in use, so a silent fallback to another font stops the
    // test here.
    ASSERT_EQ(QFontInfo(font).family(), "U4_Q580_A");
    // White on black, so the red channel alone tells how strongly a pixel is lit.
    auto draw = [&font](const char* text) {
        QImage image(120, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QPointF(5, 45), QString::fromLatin1(text));
        return image;
    };
    // Counting from b as 0, f is 4 and j is 8.
    for (const auto& [digit, shifted] : {std::pair{"4", "f"}, {"8", "j"}, {"0", "b"}}) {
        const QImage plain = draw(digit), with_point = draw(shifted);
        // Lit, or lit next to: grid fitting may move an edge by a pixel.
        const auto lit = [](const QImage& image, int x, int y, int slack) {
            // With slack 0 this tests the pixel itself, with slack 1 also its eight neighbours;
            // valid keeps the search inside the image.
            for (int dy = -slack; dy <= slack; ++dy)
                for (int dx = -slack; dx <= slack; ++dx)
                    if (image.valid(x + dx, y + dy) && qRed(image.pixel(x + dx, y + dy)) > 128)
                        return true;
            return false;
        };
        int lost = 0, added = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 120; ++x) {
                // Each comparison adds 0 or 1. A pixel counts as lost or added when the other
                // image has nothing lit at that place or beside it.
                lost += lit(plain, x, y, 0) && !lit(with_point, x, y, 1);
                added += lit(with_point, x, y, 0) && !lit(plain, x, y, 1);
            }
        EXPECT_EQ(lost, 0) << shifted << " draws all of " << digit;
        EXPECT_GT(added, 10) << shifted << " adds the point to " << digit;
    }
    const QFontMetricsF metrics(font);
    // The shifted f must be as wide as a plain digit, and the full stop in the next line must add
    // no width, so that figures stay in their columns.
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance("11f500"), metrics.horizontalAdvance("118500"));
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance("12.4"), metrics.horizontalAdvance("124"));
}

}  // namespace
}  // namespace orrin::test
