// The scenario player: keyframes read from text, values between them, bad
// lines named by file and line.
#include "scenario_player.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orrin::host {
namespace {

// The name given here opens the error messages that the bad-line test expects, as in
// test.flight:2.
Scenario parse(const std::string& text) {
    std::istringstream in(text);
    return Scenario::parse(in, "test.flight");
}

// Shows that comments may fill a line or follow a command, and that several commands may share one
// time.
constexpr const char* kClimb = R"(# a short climb
at 0 note Take-off
at 0 token 74 500          # altitude, ft
at 0 token-int 24 0x1090   # NAV 1 on 110.90
at 10 note Climb
at 60 ramp 74 1500
at 60 token 14 1
)";

TEST(ScenarioPlayer, StepsHoldAndRampsMoveInAStraightLine) {
    const Scenario s = parse(R"(
at 0 token 74 500
at 60 ramp 74 1500
at 90 token 74 2000
at 100 ramp 74 1000
)");
    ASSERT_EQ(s.tracks().size(), 1u);
    const ScenarioTrack& altitude = s.tracks()[0];
    struct Case {
        double time_s;
        double altitude_ft;
    };
    // The result is dereferenced unchecked, so the times must not lie before the first keyframe.
    // The ramp from 500 to 1500 over 60 s gives 1000 at 30; 75 holds 1500 until the step at 90; 95
    // is halfway from 2000 to 1000; 500 keeps the last value.
    for (const Case c : {Case{0, 500}, Case{30, 1000}, Case{60, 1500}, Case{75, 1500},
                         Case{90, 2000}, Case{95, 1500}, Case{100, 1000}, Case{500, 1000}})
        EXPECT_DOUBLE_EQ(*Scenario::value_at(altitude, c.time_s), c.altitude_ft) << c.time_s;
    EXPECT_DOUBLE_EQ(s.duration_s(), 100.0);
}

TEST(ScenarioPlayer, TurnsGoTheShorterWayRound) {
    const Scenario s = parse("at 0 token 84 350\nat 20 turn 84 30\nat 40 turn 84 -90\n");
    const ScenarioTrack& heading = s.tracks()[0];
    // From 350 to 30 is 40 degrees through north in 20 s, or 2 a second: after 5 s the sum is 360,
    // reported as 0.
    EXPECT_DOUBLE_EQ(*Scenario::value_at(heading, 5), 0.0);  // through north, not south
    EXPECT_DOUBLE_EQ(*Scenario::value_at(heading, 10), 10.0);
    EXPECT_DOUBLE_EQ(*Scenario::value_at(heading, 20), 30.0);
    // The target -90 means 270, which is 120 degrees to the left of 30; half of that gives -30,
    // reported as 330.
    EXPECT_DOUBLE_EQ(*Scenario::value_at(heading, 30), 330.0);  // 30 to 270 left, via 0
    EXPECT_DOUBLE_EQ(*Scenario::value_at(heading, 40), 270.0);
}

TEST(ScenarioPlayer, AppliesTokensOnlyFromTheirFirstKeyframeOnWithTheirEncoding) {
    const Scenario s = parse("at 0 token-int 24 0x1090\nat 10 token 14 1\n");
    TokenStore tokens;
    // Set beforehand, so the check at 5 s can tell a token left alone from one written as zero.
    tokens.set_float64(14, 7.0);
    s.apply(5, tokens);
    EXPECT_TRUE(tokens.is_int32(24));
    EXPECT_EQ(tokens.value(24).as_int32, 0x1090);
    EXPECT_EQ(tokens.number(14), 7.0);  // not yet named by the flight
    s.apply(10, tokens);
    EXPECT_EQ(tokens.number(14), 1.0);
}

TEST(ScenarioPlayer, PlayingOnKeepsWhatThePilotChangedUntilTheFlightChangesIt) {
    const Scenario s =
        parse("at 0 token 364 1\nat 0 token 74 0\nat 10 ramp 74 100\nat 20 token 364 0\n");
    TokenStore tokens;
    s.apply(0, tokens);
    tokens.set_float64(364, 0.0);  // the pilot turns the battery off
    // The keyframe of token 364 lies at 0, the start of the interval, and is not applied again.
    // Token 74 is on its ramp and still moves, to 50 halfway.
    s.apply_changes(0, 5, tokens);
    EXPECT_EQ(tokens.number(364), 0.0);
    EXPECT_DOUBLE_EQ(tokens.number(74), 50.0);
    // Switched on again, so that the 0 after the next call can come only from the keyframe at 20,
    // the included end of the interval.
    tokens.set_float64(364, 1.0);
    s.apply_changes(5, 20, tokens);
    EXPECT_EQ(tokens.number(364), 0.0);
}

TEST(ScenarioPlayer, NotesNameThePhaseOfFlight) {
    const Scenario s = parse(kClimb);
    EXPECT_EQ(s.note_at(5), "Take-off");
    // A note counts from its own second on: at exactly 10 the new one already holds.
    EXPECT_EQ(s.note_at(10), "Climb");
    EXPECT_EQ(s.notes().size(), 2u);
}

TEST(ScenarioPlayer, ABadLineIsNamedByFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case c : {
             Case{"at 0 token 74 500\nat ten token 74 1\n",
                  "test.flight:2: time: 'ten' is not a number"},
             Case{"at 5 token 74 1\nat 4 token 74 2\n", "test.flight:2: time 4 goes back"},
             Case{"at -1 token 74 1\n", "test.flight:1: time -1 lies before"},
             Case{"\n\nat 0 ramp 74 1\n", "test.flight:3: 'ramp' of token 74 has no earlier"},
             Case{"at 0 token-int 24 0x1090\nat 1 token 24 3\n",
                  "test.flight:2: token 24 is an integer token"},
             Case{"at 0 token 74 1\nat 0 token 74 2\n", "test.flight:2: token 74 already has"},
             Case{"at 0 token 74 nan\n", "test.flight:1: value: 'nan' is not a finite number"},
             Case{"at 0 token-int 24 1.5\n", "test.flight:1: value: '1.5' is not a whole number"},
             Case{"at 0 token 74\n", "test.flight:1: 'token' takes a token number and a value"},
             Case{"at 0 fly 74 1\n", "test.flight:1: unknown command 'fly'"},
             Case{"token 74 1\n", "test.flight:1: expected 'at SECONDS"},
             Case{"at 0 note\n", "test.flight:1: a note needs a text"},
         }) {
        try {
            parse(c.text);
            // Reached only when parse did not throw; an exception of another type leaves the test
            // and googletest reports it.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScenarioError& e) {
            // Looks for a part of the message, so the cases need not spell out its whole wording.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << e.what() << "\n  expected: " << c.message;
        }
    }
}

TEST(ScenarioPlayer, AMissingFileIsAnError) {
    // EXPECT_THROW also accepts a type derived from HostError.
    EXPECT_THROW(Scenario::load("/nonexistent/none.flight"), HostError);
}

}  // namespace
}  // namespace orrin::host
