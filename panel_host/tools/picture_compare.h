// picture_compare.h - a drawn picture held against a reference picture
// (a golden picture of a test): how many pixels differ by more than a few
// levels in any channel, and a picture that shows where.
#pragma once

#include <QImage>
#include <cstdint>

namespace orrin::render {

// A pixel differs when one of its channels (alpha included, colours
// premultiplied) is further than this from the reference's.
inline constexpr int kChannelThreshold = 8;

struct PictureDifference {
    int64_t pixels = 0;  // that differ
    // The picture dimmed to grey, the differing pixels in pure red.
    QImage picture;
};

// Both pictures must be of the same size.
PictureDifference compare_pictures(const QImage& drawn, const QImage& reference);

}  // namespace orrin::render
