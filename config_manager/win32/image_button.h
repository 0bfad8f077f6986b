// The window's image buttons: child windows that paint one band of their
// bitmap for their state. The Reset, Save and Exit buttons hold three
// 211 x 51 pictures stacked without gaps (normal, pointer over it, pressed);
// the close button three 18 x 18 pictures 20 pixels apart.
//
// The state shown and the clicks are the core's tracker's answers
// (button_tracker.h). The pointer's arrival is seen on the first mouse move,
// its leaving through the mouse-leave notification asked for with
// TrackMouseEvent. A press captures the mouse; releasing it over the button
// is a click, which the button sends to its window as WM_COMMAND with its
// control id.
//
// Without its bitmap, or when told to, a button draws itself plainly, in the
// same three states: a rounded face in the button's colour, lighter under
// the pointer, darker while pressed.
#pragma once

#include <windows.h>

#include <string>

#include "button_looks.h"

namespace trimset::win32 {

struct ImageButtonSetup {
    ButtonKind kind;
    int control_id;
    RECT place;            // on the parent window, pixels
    std::wstring picture;  // full path of the bitmap file
    std::wstring caption;  // drawn on the plain button
    HFONT font;            // of the caption
};

// The window class; registered once per program.
bool RegisterImageButtonClass(HINSTANCE instance);

// Creates the button; nullptr when the window cannot be made.
HWND CreateImageButton(HWND parent, HINSTANCE instance, const ImageButtonSetup& setup);

// Whether the button's bitmap was loaded.
bool ImageButtonHasPicture(HWND button);

// Draws the button in the plain look from now on, its bitmap or not.
void SetImageButtonPlain(HWND button);

// Caption of the messages that drawing failures show.
inline constexpr wchar_t kProgramTitle[] = L"Trimset";

}  // namespace trimset::win32
