/*
 * Turns pointer and mouse events into the state drawn and into clicks, with held_ and
 * hearing_leave_ carrying what earlier events left behind.
 */
#include "button_tracker.h"

namespace trimset {

bool ButtonTracker::Moved(bool inside) {
    if (held_) {
        state_ = inside ? ButtonState::Pressed : ButtonState::Normal;
        return false;
    }
    if (hearing_leave_) return false;
    hearing_leave_ = true;
    state_ = ButtonState::Hover;
    return true;
}

void ButtonTracker::Left() {
    // Cleared even during a press, so the first move after the release can show Hover again.
    hearing_leave_ = false;
    if (!held_) state_ = ButtonState::Normal;
}

void ButtonTracker::Pressed() {
    held_ = true;
    state_ = ButtonState::Pressed;
}

bool ButtonTracker::Released(bool inside) {
    if (!held_) return false;
    held_ = false;
    state_ = ButtonState::Normal;
    return inside;
}

void ButtonTracker::PressLost() {
    if (!held_) return;
    held_ = false;
    state_ = ButtonState::Normal;
}

}  // namespace trimset
