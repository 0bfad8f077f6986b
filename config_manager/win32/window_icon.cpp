#include "window_icon.h"

namespace trimset::win32 {
namespace {

constexpr int kIconPixels = 32;

void FillRectangle(HDC dc, int left, int top, int width, int height, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    const RECT area{left, top, left + width, top + height};
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

}  // namespace

HICON CreateWindowIcon() {
    const HDC screen = GetDC(nullptr);
    if (!screen) return nullptr;
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP colour = CreateCompatibleBitmap(screen, kIconPixels, kIconPixels);
    const HBITMAP mask = CreateBitmap(kIconPixels, kIconPixels, 1, 1, nullptr);
    ReleaseDC(nullptr, screen);
    HICON icon = nullptr;
    if (dc && colour && mask) {
        // The mask: white (the desktop shows through) outside the disc.
        HGDIOBJ old = SelectObject(dc, mask);
        FillRectangle(dc, 0, 0, kIconPixels, kIconPixels, RGB(255, 255, 255));
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        SelectObject(dc, GetStockObject(BLACK_PEN));
        Ellipse(dc, 1, 1, 31, 31);
        // The picture: black outside the disc, so that the mask shows there.
        SelectObject(dc, colour);
        FillRectangle(dc, 0, 0, kIconPixels, kIconPixels, RGB(0, 0, 0));
        const HBRUSH disc = CreateSolidBrush(RGB(30, 60, 120));
        const HPEN rim = CreatePen(PS_SOLID, 1, RGB(200, 210, 230));
        SelectObject(dc, disc);
        SelectObject(dc, rim);
        Ellipse(dc, 1, 1, 31, 31);
        FillRectangle(dc, 6, 12, 20, 3, RGB(255, 255, 255));   // wing
        FillRectangle(dc, 15, 6, 3, 20, RGB(255, 255, 255));   // fuselage
        FillRectangle(dc, 11, 23, 10, 2, RGB(255, 255, 255));  // tail
        SelectObject(dc, old);
        DeleteObject(rim);
        DeleteObject(disc);
        ICONINFO info{TRUE, 0, 0, mask, colour};
        icon = CreateIconIndirect(&info);
    }
    if (mask) DeleteObject(mask);
    if (colour) DeleteObject(colour);
    if (dc) DeleteDC(dc);
    return icon;
}

}  // namespace trimset::win32
