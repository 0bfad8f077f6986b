#include "window_icon.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "icon_pixels.h"

namespace trimset::win32 {
namespace {

// One bit a pixel, rows of 32 pixels padded to whole words: set where the
// icon is transparent, so that the desktop shows through.
constexpr std::size_t kMaskRowBytes = kIconPixels / 8;

std::array<std::uint8_t, kMaskRowBytes * kIconPixels> MaskBits(const IconPixels& pixels) {
    std::array<std::uint8_t, kMaskRowBytes * kIconPixels> bits{};
    for (int y = 0; y < kIconPixels; ++y) {
        for (int x = 0; x < kIconPixels; ++x) {
            if ((pixels[static_cast<std::size_t>(y * kIconPixels + x)] >> 24) != 0) continue;
            bits[static_cast<std::size_t>(y) * kMaskRowBytes + static_cast<std::size_t>(x / 8)] |=
                static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
    return bits;
}

// A 32-bit top-down bitmap with alpha; 0xAARRGGBB in memory is the blue,
// green, red, alpha order such a bitmap holds.
HBITMAP ColourBitmap(const IconPixels& pixels) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kIconPixels;
    info.bmiHeader.biHeight = -kIconPixels;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) std::memcpy(bits, pixels.data(), sizeof pixels);
    return bitmap;
}

}  // namespace

HICON CreateWindowIcon() {
    const IconPixels pixels = WindowIconPixels();
    const auto mask_bits = MaskBits(pixels);
    const HBITMAP mask = CreateBitmap(kIconPixels, kIconPixels, 1, 1, mask_bits.data());
    const HBITMAP colour = ColourBitmap(pixels);
    HICON icon = nullptr;
    if (mask && colour) {
        ICONINFO info{TRUE, 0, 0, mask, colour};
        icon = CreateIconIndirect(&info);
    }
    if (mask) DeleteObject(mask);
    if (colour) DeleteObject(colour);
    return icon;
}

}  // namespace trimset::win32
