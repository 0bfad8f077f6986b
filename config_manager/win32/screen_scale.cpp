/*
 * Reads the desktop's resolution into a scale and sizes fonts with it.
 */
#include "screen_scale.h"

#include <windows.h>

#include <cmath>

namespace trimset::win32 {

ScreenScale ReadScreenScale() {
    ScreenScale scale;
    const HWND desktop = GetDesktopWindow();
    if (const HDC dc = GetDC(desktop)) {
        const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
        ReleaseDC(desktop, dc);
        if (dpi > 0) scale.screen_dpi = dpi;
    }
    scale.scale_ratio = static_cast<float>(96.0 / scale.screen_dpi);
    return scale;
}

int ScaledFontPixels(int pixels_at_96_dpi, const ScreenScale& scale) {
    const double at_screen = pixels_at_96_dpi * static_cast<double>(scale.screen_dpi) / 96.0;
    // Rounded only after both steps: 13 pixels at 120 dpi become 16.25, and times 0.8 that is 13
    // again.
    return static_cast<int>(std::lround(at_screen * scale.scale_ratio));
}

}  // namespace trimset::win32
