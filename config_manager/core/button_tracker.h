// What an image button shows as the pointer and the mouse buttons act on it,
// and when they make a click, for every window that draws the buttons.
//
// The pointer coming onto the button shows Hover; the window then asks to
// hear the pointer leave, and the leave shows Normal. A press shows Pressed
// and holds the pointer: while held, the button shows Pressed only while the
// pointer is over it, Normal elsewhere. The release shows Normal, even with
// the pointer still over the button (Hover comes back only after the pointer
// has left and returned), and is a click when it comes over the button.
#pragma once

#include "button_looks.h"

namespace trimset {

class ButtonTracker {
   public:
    explicit ButtonTracker(ButtonKind kind) : kind_(kind) {}

    // The pointer moved over the button, or anywhere while a press holds it;
    // `inside` tells whether it is over the button. Answers true when the
    // window must now ask to hear the pointer leave.
    bool Moved(bool inside);
    // The window could not ask to hear the pointer leave: the next move asks
    // again.
    void LeaveUnheard() { hearing_leave_ = false; }
    void Left();
    void Pressed();
    // Answers whether the release ends a press that makes a click.
    bool Released(bool inside);
    // The press was taken away by another window: no click.
    void PressLost();
    // The second press of a double click: answers whether it is a click of
    // its own (push buttons) or nothing (the close button).
    bool DoubleClicked() const { return LookOf(kind_).double_click_clicks; }

    ButtonState state() const { return state_; }
    bool held() const { return held_; }

   private:
    ButtonKind kind_;
    ButtonState state_ = ButtonState::Normal;
    bool hearing_leave_ = false;  // the pointer's leaving has been asked for
    bool held_ = false;           // a press on the button holds the pointer
};

}  // namespace trimset
