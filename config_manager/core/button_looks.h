// How the window's image buttons look and answer the mouse, for every window
// that draws them. A button's bitmap holds one picture per state, stacked
// from the top; the state picks the band drawn. The pictures have no band
// for a disabled button: it keeps the band of the state it had and ignores
// the mouse. Colours are Windows colour values, 0x00BBGGRR.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "form_layout.h"

namespace trimset {

// Normal: the pointer is elsewhere (or the button was just released under
// it); Hover: the pointer came onto the button; Pressed: a mouse button is
// down on it.
enum class ButtonState { Normal, Hover, Pressed };
inline constexpr std::size_t kButtonStateCount = 3;

// Push: Reset, Save and Exit, 211 x 51 pixels, bands stacked without gaps.
// Close: the window's close button, 18 x 18 pixels, bands 20 pixels apart.
enum class ButtonKind { Push, Close };

struct ButtonLook {
    // The band of the bitmap for each state, in ButtonState order.
    std::array<layout::Rect, kButtonStateCount> bands;
    // The second press of a double click is a click of its own.
    bool double_click_clicks;
    // The pointer turns into a hand over the button.
    bool hand_pointer;
    // The ground painted until the button is ready to draw its picture.
    std::uint32_t first_paint;
    // The face of the plain look, drawn when a picture is missing.
    std::uint32_t plain_face;
};

inline constexpr std::array<ButtonLook, 2> kButtonLooks = {{
    // Push
    {{{{0, 0, 211, 51}, {0, 51, 211, 51}, {0, 102, 211, 51}}}, true, true, 0x00C000, 0x824E32},
    // Close
    {{{{0, 0, 18, 18}, {0, 20, 18, 18}, {0, 40, 18, 18}}}, false, false, 0x0000FF, 0x1E1EAA},
}};

// The rim of a button in the plain look; its corners show layout::kPlainGround.
inline constexpr std::uint32_t kPlainButtonRim = 0xD2AA96;

constexpr const ButtonLook& LookOf(ButtonKind kind) {
    return kButtonLooks[static_cast<std::size_t>(kind)];
}

constexpr const layout::Rect& BandOf(ButtonKind kind, ButtonState state) {
    return LookOf(kind).bands[static_cast<std::size_t>(state)];
}

// The close button is the one whose click closes the window; every other
// image button of the table is a push button.
constexpr ButtonKind KindOf(const layout::ImageButton& row) {
    return row.command == ButtonCommand::Close ? ButtonKind::Close : ButtonKind::Push;
}

}  // namespace trimset
