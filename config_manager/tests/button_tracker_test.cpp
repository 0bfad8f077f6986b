/*
 * Plays scripted pointer and mouse events into a ButtonTracker and checks both the answer of each
 * call and the state shown after it. Apply maps an Event to the tracker call it stands for, so a
 * sequence can be written as plain data. The later tests cover the unheard leave and the double
 * click, which have no Event of their own.
 */
#include "button_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trimset {
namespace {

// One thing the pointer or a mouse button does to the button.
enum class Event { MoveOver, MoveAway, Leave, Press, ReleaseOver, ReleaseAway, PressLost };

struct Step {
    Event event;
    ButtonState state;    // shown afterwards
    bool answer = false;  // asks to hear the leave (moves), or is a click (releases)
};

// Only Moved and Released hand back an answer; for the other events Apply returns false, which is
// why their steps leave `answer` at its default.
bool Apply(ButtonTracker& tracker, Event event) {
    switch (event) {
        case Event::MoveOver:
            return tracker.Moved(true);
        case Event::MoveAway:
            return tracker.Moved(false);
        case Event::Leave:
            tracker.Left();
            return false;
        case Event::Press:
            tracker.Pressed();
            return false;
        case Event::ReleaseOver:
            return tracker.Released(true);
        case Event::ReleaseAway:
            return tracker.Released(false);
        case Event::PressLost:
            tracker.PressLost();
            return false;
    }
    return false;
}

TEST(ButtonTrackerTest, StatesAndClicksFollowThePointer) {
    using S = ButtonState;
    // A true answer on a move means that a leave notice is wanted, so a second MoveOver in a row
    // expects false. A Leave during a held press does not renew the request: in the second
    // sequence, step 4 returns over the button and still expects false.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"hover, press, release, leave and return",
         {{Event::MoveOver, S::Hover, true},
          {Event::MoveOver, S::Hover},
          {Event::Press, S::Pressed},
          {Event::ReleaseOver, S::Normal, true},
          // The pointer stays over it: no hover until it has left.
          {Event::MoveOver, S::Normal},
          {Event::Leave, S::Normal},
          {Event::MoveOver, S::Hover, true},
          {Event::Leave, S::Normal}}},
        {"a held press shows Pressed only over the button",
         {{Event::MoveOver, S::Hover, true},
          {Event::Press, S::Pressed},
          {Event::MoveAway, S::Normal},
          {Event::Leave, S::Normal},
          {Event::MoveOver, S::Pressed},
          {Event::MoveAway, S::Normal},
          {Event::MoveOver, S::Pressed},
          {Event::ReleaseOver, S::Normal, true}}},
        {"released away from the button: no click",
         {{Event::Press, S::Pressed},
          {Event::MoveAway, S::Normal},
          {Event::ReleaseAway, S::Normal, false},
          {Event::Leave, S::Normal}}},
        {"a release without a press changes nothing",
         {{Event::MoveOver, S::Hover, true}, {Event::ReleaseOver, S::Hover, false}}},
        {"a press taken away by another window is no click",
         {{Event::Press, S::Pressed},
          {Event::PressLost, S::Normal},
          {Event::ReleaseOver, S::Normal, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Steps build on the state left by earlier ones, so every sequence needs a tracker of its
        // own.
        ButtonTracker tracker(ButtonKind::Push);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            EXPECT_EQ(Apply(tracker, c.steps[i].event), c.steps[i].answer);
            EXPECT_EQ(tracker.state(), c.steps[i].state);
        }
    }
}

TEST(ButtonTrackerTest, AnUnheardLeaveIsAskedForAgain) {
    ButtonTracker tracker(ButtonKind::Close);
    EXPECT_TRUE(tracker.Moved(true));
    // The state stays Hover, but the request for a leave notice is open again: the next move
    // answers true once, and the one after it false.
    tracker.LeaveUnheard();
    EXPECT_EQ(tracker.state(), ButtonState::Hover);
    EXPECT_TRUE(tracker.Moved(true));
    EXPECT_FALSE(tracker.Moved(true));
}

TEST(ButtonTrackerTest, OnlyPushButtonsClickAgainOnADoubleClick) {
    EXPECT_TRUE(ButtonTracker(ButtonKind::Push).DoubleClicked());
    EXPECT_FALSE(ButtonTracker(ButtonKind::Close).DoubleClicked());
}

}  // namespace
}  // namespace trimset
