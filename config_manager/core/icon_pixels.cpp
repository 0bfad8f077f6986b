/*
 * Computes the window icon without any image file, deciding each position of the 32 x 32 grid
 * separately. Three rectangles take precedence; elsewhere the distance from the centre picks disc,
 * rim or transparent. Nothing is kept between calls.
 */
#include "icon_pixels.h"

#include <cmath>

#include "form_layout.h"

namespace trimset {
namespace {

constexpr std::uint32_t kDisc = 0xFF1E3C78;
constexpr std::uint32_t kRim = 0xFFC8D2E6;
constexpr std::uint32_t kSilhouette = 0xFFFFFFFF;

// The disc's centre and radius, and the rim's width, in pixels.
constexpr double kCentre = 16.0;
constexpr double kRadius = 15.0;
constexpr double kRimWidth = 1.0;

// The silhouette, drawn over the disc.
constexpr std::array<layout::Rect, 3> kSilhouetteParts = {{
    {6, 12, 20, 3},   // wing
    {15, 6, 3, 20},   // fuselage
    {11, 23, 10, 2},  // tail
}};

// The right and bottom edges are exclusive: the wing covers x 6 to 25 and y 12 to 14.
bool InPart(int x, int y) {
    for (const layout::Rect& part : kSilhouetteParts) {
        if (x >= part.left && x < part.left + part.width && y >= part.top &&
            y < part.top + part.height)
            return true;
    }
    return false;
}

}  // namespace

IconPixels WindowIconPixels() {
    IconPixels pixels{};
    for (int y = 0; y < kIconPixels; ++y) {
        for (int x = 0; x < kIconPixels; ++x) {
            // Measured from the pixel's centre.
            const double from_centre = std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre);
            std::uint32_t colour = 0;
            if (InPart(x, y)) {
                colour = kSilhouette;
            } else if (from_centre <= kRadius - kRimWidth) {
                // Along row 16, x = 2 lies about 13.5 pixels out and is disc, x = 1 at 14.5 is
                // rim, and x = 0 at 15.5 stays 0.
                colour = kDisc;
            } else if (from_centre <= kRadius) {
                colour = kRim;
            }
            pixels[static_cast<std::size_t>(y * kIconPixels + x)] = colour;
        }
    }
    return pixels;
}

}  // namespace trimset
