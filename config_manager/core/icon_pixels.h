// The window's 32 x 32 icon as pixels, drawn once for every window: a
// trainer's silhouette (wing, fuselage, tail) in white on a blue disc with a
// light rim, transparent outside the disc.
#pragma once

#include <array>
#include <cstdint>

namespace trimset {

inline constexpr int kIconPixels = 32;

// Rows from the top, each pixel 0xAARRGGBB with straight (not premultiplied)
// alpha; a transparent pixel is 0.
using IconPixels = std::array<std::uint32_t, kIconPixels * kIconPixels>;

IconPixels WindowIconPixels();

}  // namespace trimset
