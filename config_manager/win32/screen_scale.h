// The display's logical resolution and the ratio that keeps the window's
// layout in the pixels of the background picture. Positions and sizes are
// given in pixels already; only fonts, which are sized in points, grow with
// the resolution (Tahoma 9.75 pt is 13 pixels at 96 dpi, 16 at 120) and are
// brought back by the ratio.
#pragma once

namespace trimset::win32 {

struct ScreenScale {
    int screen_dpi = 96;       // LOGPIXELSX of the desktop
    float scale_ratio = 1.0f;  // 96 / the resolution in use
};

// Reads the desktop's resolution; 96 when it cannot be read.
ScreenScale ReadScreenScale();

// The pixel height of a font given by its pixel height at 96 dpi: converted
// to the display's resolution, as a point size would be, and scaled back.
int ScaledFontPixels(int pixels_at_96_dpi, const ScreenScale& scale);

}  // namespace trimset::win32
