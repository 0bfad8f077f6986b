/*
 * Implements a child-window button drawn from bands of a bitmap, or in plain GDI shapes when no
 * bitmap could be loaded or the plain look was asked for. The class must be registered before a
 * button is created. Creation passes a heap-allocated Button through CreateWindowExW; the window
 * keeps its pointer in GWLP_USERDATA, where each message finds it, until WM_NCDESTROY frees it.
 * Mouse messages feed the button's tracker, a changed tracker state invalidates the window, and
 * the next WM_PAINT draws that state. A completed click reaches the parent as WM_COMMAND.
 */
#include "image_button.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>

#include "button_tracker.h"

namespace trimset::win32 {
namespace {

constexpr wchar_t kClassName[] = L"TrimsetImageButton";

// State of one button, tied to one window. The picture is owned here and deleted on WM_NCDESTROY,
// while the setup's font is only selected for drawing and never deleted, so the caller must keep
// it alive as long as the button can paint.
struct Button {
    explicit Button(const ImageButtonSetup& button_setup)
        : setup(button_setup), tracker(button_setup.kind) {}
    ImageButtonSetup setup;
    HBITMAP picture = nullptr;
    // Stays all zero when no picture was loaded; SourceBand is only reached with a picture.
    BITMAP picture_size{};
    bool plain = false;  // drawn in the plain look
    ButtonTracker tracker;
    bool reporting = false;  // a drawing failure's message is open
};

// Gives null before WM_NCCREATE has stored the pointer and again after WM_NCDESTROY has cleared
// it. The value is cast unchecked, so the handle must be one made by CreateImageButton.
Button* ButtonOf(HWND window) {
    return reinterpret_cast<Button*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The band of the bitmap for a state; the whole bitmap when it is too small
// for the band.
RECT SourceBand(const Button& button) {
    // A band at left 0, top 40, 100 wide and 20 high needs a bitmap of at least 100 by 60; with
    // one of 100 by 50 the whole bitmap is stretched over the button in that state.
    const layout::Rect& band = BandOf(button.setup.kind, button.tracker.state());
    if (button.picture_size.bmWidth < band.left + band.width ||
        button.picture_size.bmHeight < band.top + band.height)
        return RECT{0, 0, button.picture_size.bmWidth, button.picture_size.bmHeight};
    return RECT{band.left, band.top, band.left + band.width, band.top + band.height};
}

// Blocks until the user closes the message, running a message loop meanwhile, so the button can be
// sent further messages before this returns.
void ShowDrawingFailure(HWND window, const wchar_t* routine) {
    std::wstring text = L"We have an error in ";
    text += routine;
    text += L" sub, FormControl.ocx";
    MessageBoxW(GetParent(window), text.c_str(), kProgramTitle, MB_OK);
}

// A colour scaled by percent, each channel kept within 0..255.
COLORREF Shade(COLORREF colour, int percent) {
    // Integer arithmetic, rounded down: a channel of 200 becomes 132 at 66 percent, and at 140
    // percent it would be 280 and is cut to 255. Without the cap, RGB would keep only the low byte
    // and a bright channel would turn dark.
    auto channel = [percent](int value) { return std::min(255, value * percent / 100); };
    return RGB(channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour)));
}

// Fills the whole area first, since the rounded face leaves the corners uncovered and the back
// buffer starts with undefined content.
void DrawPlain(const Button& button, HDC dc, const RECT& area) {
    const HBRUSH ground = CreateSolidBrush(layout::kPlainGround);
    FillRect(dc, &area, ground);
    DeleteObject(ground);
    COLORREF face_colour = LookOf(button.setup.kind).plain_face;
    if (button.tracker.state() == ButtonState::Pressed) face_colour = Shade(face_colour, 66);
    if (button.tracker.state() == ButtonState::Hover) face_colour = Shade(face_colour, 140);
    const HBRUSH face = CreateSolidBrush(face_colour);
    const HPEN rim = CreatePen(PS_SOLID, 1, kPlainButtonRim);
    const HGDIOBJ old_brush = SelectObject(dc, face);
    const HGDIOBJ old_pen = SelectObject(dc, rim);
    // Two fifths of the height, at most 18: a button 30 high gets 12, and from 45 upwards it stays
    // 18.
    const int corner = std::min(18, static_cast<int>((area.bottom - area.top) * 2 / 5));
    RoundRect(dc, area.left + 1, area.top + 1, area.right - 1, area.bottom - 1, corner, corner);
    // The old objects go back in before the deletes, because GDI objects must not be deleted while
    // selected into a device context.
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    DeleteObject(rim);
    DeleteObject(face);

    // A pressed button moves its caption or cross one pixel right and down, while the face stays
    // where it is.
    const int shift = button.tracker.state() == ButtonState::Pressed ? 1 : 0;
    if (button.setup.kind == ButtonKind::Push) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(255, 255, 255));
        const HGDIOBJ old_font = SelectObject(dc, button.setup.font);
        RECT text_area{area.left + shift, area.top + shift, area.right + shift,
                       area.bottom + shift};
        DrawTextW(dc, button.setup.caption.c_str(), -1, &text_area,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, old_font);
    } else {
        // A white cross.
        const HPEN cross = CreatePen(PS_SOLID, 2, RGB(255, 255, 255));
        const HGDIOBJ old_cross = SelectObject(dc, cross);
        const int inset = 5;
        // In a 20 by 20 area, unpressed, the strokes run from (5,5) to (15,15) and from (14,5) to
        // (4,15). The extra 1 makes the second an exact mirror of the first, as the area's right
        // edge lies one past its last pixel.
        MoveToEx(dc, area.left + inset + shift, area.top + inset + shift, nullptr);
        LineTo(dc, area.right - inset + shift, area.bottom - inset + shift);
        MoveToEx(dc, area.right - inset - 1 + shift, area.top + inset + shift, nullptr);
        LineTo(dc, area.left + inset - 1 + shift, area.bottom - inset + shift);
        SelectObject(dc, old_cross);
        DeleteObject(cross);
    }
}

// Paints the state into a back buffer, then the buffer onto the button.
void Paint(HWND window, Button& button) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    if (!dc) return;
    RECT area;
    GetClientRect(window, &area);
    const HDC back = CreateCompatibleDC(dc);
    // Made compatible with the window's context, not with the new memory context, which still
    // holds a one-pixel monochrome bitmap and would yield a monochrome buffer.
    const HBITMAP back_bitmap = CreateCompatibleBitmap(dc, area.right, area.bottom);
    bool drawn = back && back_bitmap;
    if (drawn) {
        const HGDIOBJ old_back = SelectObject(back, back_bitmap);
        if (button.picture && !button.plain) {
            const HDC source = CreateCompatibleDC(dc);
            const HGDIOBJ old_source = source ? SelectObject(source, button.picture) : nullptr;
            const RECT band = SourceBand(button);
            drawn = source &&
                    StretchBlt(back, 0, 0, area.right, area.bottom, source, band.left, band.top,
                               band.right - band.left, band.bottom - band.top, SRCCOPY);
            if (source) {
                // Deselected here because a bitmap can be in only one device context at a time,
                // and the next paint selects it into a new one.
                SelectObject(source, old_source);
                DeleteDC(source);
            }
        } else {
            DrawPlain(button, back, area);
        }
        drawn = drawn && BitBlt(dc, 0, 0, area.right, area.bottom, back, 0, 0, SRCCOPY);
        SelectObject(back, old_back);
    }
    if (back_bitmap) DeleteObject(back_bitmap);
    if (back) DeleteDC(back);
    // Ends the paint before any message is opened, so that the message's own loop does not run
    // inside an unfinished paint.
    EndPaint(window, &paint);
    // One message at a time: the open message makes the button paint again,
    // which must not stack a second message on the first.
    if (!drawn && !button.reporting) {
        button.reporting = true;
        ShowDrawingFailure(window, L"redraw_screen");
        button.reporting = false;
    }
}

// Repaints when the tracker's answer changed the state.
void Follow(HWND window, const Button& button, ButtonState before) {
    if (button.tracker.state() != before) InvalidateRect(window, nullptr, FALSE);
}

bool PointerInside(HWND window, LPARAM position) {
    RECT area;
    GetClientRect(window, &area);
    // The casts to short keep the sign: with the mouse captured, a pointer 3 pixels left of the
    // button arrives as 65533 and must read as -3. PtInRect counts the right and bottom edges as
    // outside.
    const POINT point{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    return PtInRect(&area, point) != FALSE;
}

void MouseMoved(HWND window, Button& button, LPARAM position) {
    const ButtonState before = button.tracker.state();
    // A true answer from the tracker asks for a WM_MOUSELEAVE notice. Windows sends one notice per
    // request, so it has to be requested anew after each leave; if the request fails, the tracker
    // is told that no notice will come.
    if (button.tracker.Moved(PointerInside(window, position))) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
        if (!_TrackMouseEvent(&track)) button.tracker.LeaveUnheard();
    }
    Follow(window, button, before);
}

void MouseLeft(HWND window, Button& button) {
    const ButtonState before = button.tracker.state();
    button.tracker.Left();
    Follow(window, button, before);
}

// A press captures the mouse, so that the release comes here wherever it is.
void MousePressed(HWND window, Button& button) {
    const ButtonState before = button.tracker.state();
    button.tracker.Pressed();
    SetCapture(window);
    Follow(window, button, before);
}

// A release over the button is a click, sent to the window as WM_COMMAND.
void MouseReleased(HWND window, Button& button, LPARAM position) {
    // A release without a held press, such as one begun on another window, is ignored.
    if (!button.tracker.held()) return;
    const ButtonState before = button.tracker.state();
    // Must come before ReleaseCapture, which sends WM_CAPTURECHANGED straight back into this
    // window; CaptureChanged would then report the press as lost before the click was judged.
    const bool clicked = button.tracker.Released(PointerInside(window, position));
    ReleaseCapture();
    Follow(window, button, before);
    if (clicked) {
        // Sent last, with the state settled and the capture free, since the parent's handler runs
        // to its end inside this call. The control id travels in the low word, so it must fit 16
        // bits.
        SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(button.setup.control_id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(window));
    }
}

// Ends a press when another window takes the capture. Pressing a second mouse button calls
// SetCapture again for the same window, and that must not cancel the press already held.
void CaptureChanged(HWND window, Button& button, HWND new_capture) {
    if (new_capture == window) return;
    const ButtonState before = button.tracker.state();
    button.tracker.PressLost();
    Follow(window, button, before);
}

void SetPointer(const Button& button) {
    SetCursor(LoadCursorW(nullptr, LookOf(button.setup.kind).hand_pointer ? IDC_HAND : IDC_ARROW));
}

// The button's state goes with its window.
LRESULT Destroyed(HWND window, Button* button, WPARAM wparam, LPARAM lparam) {
    std::unique_ptr<Button> owned(button);
    // Cleared before the default handling, so that a later message finds no button instead of a
    // freed one.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (owned->picture) DeleteObject(owned->picture);
    return DefWindowProcW(window, WM_NCDESTROY, wparam, lparam);
}

// The button's state, handed over by CreateImageButton, is kept with its window.
Button* Attached(HWND window, UINT message, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    return ButtonOf(window);
}

// WM_NCCREATE attaches the button and still goes on to DefWindowProcW, whose result lets the
// creation continue. Messages arriving with no button attached get default handling only.
LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    Button* button = Attached(window, message, lparam);
    if (!button) return DefWindowProcW(window, message, wparam, lparam);
    switch (message) {
        case WM_PAINT:
            Paint(window, *button);
            return 0;
        case WM_ERASEBKGND:
            // Claims the erase as done: Paint covers the whole client area, and a separate erase
            // would flicker.
            return 1;
        case WM_SETCURSOR:
            SetPointer(*button);
            return TRUE;
        case WM_MOUSEMOVE:
            MouseMoved(window, *button, lparam);
            return 0;
        case WM_MOUSELEAVE:
            MouseLeft(window, *button);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            MousePressed(window, *button);
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            MouseReleased(window, *button, lparam);
            return 0;
        case WM_CAPTURECHANGED:
            CaptureChanged(window, *button, reinterpret_cast<HWND>(lparam));
            return 0;
        case WM_NCDESTROY:
            return Destroyed(window, button, wparam, lparam);
        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

}  // namespace

// Returns false when the registration fails, which includes a class already registered for this
// instance.
bool RegisterImageButtonClass(HINSTANCE instance) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = ButtonProc;
    window_class.hInstance = instance;
    window_class.lpszClassName = kClassName;
    return RegisterClassExW(&window_class) != 0;
}

HWND CreateImageButton(HWND parent, HINSTANCE instance, const ImageButtonSetup& setup) {
    auto button = std::make_unique<Button>(setup);
    // A missing or unreadable file does not fail the creation: the picture stays null and the
    // button paints plain. Zero width and height keep the bitmap's own size, which the bands are
    // measured against.
    button->picture = static_cast<HBITMAP>(LoadImageW(nullptr, setup.picture.c_str(), IMAGE_BITMAP,
                                                      0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (button->picture)
        GetObjectW(button->picture, sizeof button->picture_size, &button->picture_size);
    const HWND window = CreateWindowExW(
        0, kClassName, setup.caption.c_str(), WS_CHILD | WS_VISIBLE, setup.place.left,
        setup.place.top, setup.place.right - setup.place.left, setup.place.bottom - setup.place.top,
        parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(setup.control_id)), instance,
        button.get());
    if (!window) {
        if (button->picture) DeleteObject(button->picture);
        return nullptr;
    }
    button.release();  // owned by the window from now on (freed on WM_NCDESTROY)
    return window;
}

bool ImageButtonHasPicture(HWND button) {
    const Button* state = ButtonOf(button);
    return state && state->picture;
}

// One-way: nothing here clears the flag again. The loaded picture is kept, so
// ImageButtonHasPicture still answers true afterwards.
void SetImageButtonPlain(HWND button) {
    if (Button* state = ButtonOf(button)) {
        state->plain = true;
        InvalidateRect(button, nullptr, FALSE);
    }
}

}  // namespace trimset::win32
