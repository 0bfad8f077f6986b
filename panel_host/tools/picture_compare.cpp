/*
 * Counts the pixels in which two pictures differ visibly and paints a map of them, going through
 * both row by row in one common pixel format.
 */
#include "picture_compare.h"

#include <cstdlib>

namespace orrin::render {
namespace {

bool channels_differ(QRgb a, QRgb b) {
    // Shifts 0, 8, 16 and 24 take blue, green, red and alpha; a distance of 8 still passes, 9 does
    // not.
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xff) -
                     static_cast<int>((b >> shift) & 0xff)) > kChannelThreshold)
            return true;
    return false;
}

}  // namespace

PictureDifference compare_pictures(const QImage& drawn, const QImage& reference) {
    const QImage a = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = reference.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    PictureDifference out;
    out.picture = QImage(a.size(), QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        auto* pd = reinterpret_cast<QRgb*>(out.picture.scanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (channels_differ(pa[x], pb[x])) {
                ++out.pixels;
                pd[x] = qRgb(255, 0, 0);
            } else {
                // Between 40 and 125 (255 / 3 is 85, plus 40), so the red marks stand out even on
                // white.
                const int grey = 40 + qGray(pa[x]) / 3;
                pd[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return out;
}

}  // namespace orrin::render
