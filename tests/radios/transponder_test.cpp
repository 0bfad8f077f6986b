// "KT76C Transponder" through the panel host: typing a code and the per-digit
// events it sends, the mode knob and its resets, VFR, IDT and the reply
// light, the test pattern and the altitude readout.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host_fixture.h"

namespace orrin::test::transponder {
namespace {

constexpr const char* kXpdr = "KT76C Transponder";

// Element indices in drawing order.
constexpr int kBacklight = 2;
constexpr int kModeKnob = 3;
constexpr int kCodeWindow = 4;
constexpr int kFlightLevelLabel = 5;
constexpr int kReplyLight = 6;
constexpr int kAltitudeLabel = 7;
constexpr int kAltitude = 8;

// A point inside each control of the face.
constexpr Spot kVfr{940, 200};
// Clears the digits typed so far. It sends no event and leaves the simulator's code alone.
constexpr Spot kClear{820, 205};
constexpr Spot kIdent{60, 70};
constexpr Spot kDisplay{400, 60};
// The index is the digit itself. A squawk code is octal, so there are eight buttons and no 8 or 9.
constexpr Spot kDigit[8] = {{60, 205},  {157, 205}, {241, 205}, {334, 205},
                            {427, 205}, {520, 205}, {608, 205}, {698, 205}};
// Each knob position has its own spot, so one press goes straight to it without passing through
// those between.
constexpr Spot kKnobOff{835, 160};
constexpr Spot kKnobStandby{820, 115};
constexpr Spot kKnobTest{840, 65};
constexpr Spot kKnobOn{915, 65};
constexpr Spot kKnobAltitude{970, 100};

// Key events as runs: (event, how many times in a row).
using Runs = RadioTest::EventRuns;

class Transponder : public RadioTest {
   protected:
    void SetUp() override {
        RadioTest::SetUp();
        // These are the defaults the tests rely on: code 1200, and a clock that stands still until
        // a test moves it.
        token_int(ORRIN_TOKEN_SQUAWK_CODE, 0x1200);
        host().set_clock(1'000'000);
    }

    // Answers what the mouse handler returned: the tests expect 1 from OFF, VFR and IDT, and 0
    // from the display.
    int32_t press(Spot spot) { return click(kXpdr, spot.x, spot.y).handler_result; }

    // Takes the characters 0 to 7 only, since each one indexes the eight entries of kDigit.
    void type(const std::string& digits) {
        for (char d : digits) press(kDigit[d - '0']);
    }

    std::string text(int index) {
        update_and_show(kXpdr);
        return element(kXpdr, index).text.value_or("<none>");
    }

    // All five display texts: code, "FL", reply light, "ALT", altitude.
    std::vector<std::string> display() {
        // One update serves all five texts, so they belong to the same moment.
        update_and_show(kXpdr);
        std::vector<std::string> texts;
        for (int index : {kCodeWindow, kFlightLevelLabel, kReplyLight, kAltitudeLabel, kAltitude})
            texts.push_back(element(kXpdr, index).text.value_or("<none>"));
        return texts;
    }
};

struct EntryCase {
    int32_t code_before;  // SQUAWK_CODE, one digit per nibble
    const char* typed;
    Runs sent;
};

TEST_F(Transponder, TypedCodeIsSetDigitByDigitOnesFirst) {
    // Each digit moves by its plain difference, without wrapping. From 1200 to 7700, hundreds go 2
    // to 7 (five up), thousands 1 to 7 (six up), and equal digits send nothing. From 7 to 0 is
    // seven steps down, not one up.
    const EntryCase cases[] = {
        {0x1200,
         "7700",
         {{ORRIN_EVENT_SQUAWK_HUNDREDS_UP, 5}, {ORRIN_EVENT_SQUAWK_THOUSANDS_UP, 6}}},
        {0x7700,
         "0012",
         {{ORRIN_EVENT_SQUAWK_ONES_UP, 2},
          {ORRIN_EVENT_SQUAWK_TENS_UP, 1},
          {ORRIN_EVENT_SQUAWK_HUNDREDS_DOWN, 7},
          {ORRIN_EVENT_SQUAWK_THOUSANDS_DOWN, 7}}},
        {0x0042,
         "1200",
         {{ORRIN_EVENT_SQUAWK_ONES_DOWN, 2},
          {ORRIN_EVENT_SQUAWK_TENS_DOWN, 4},
          {ORRIN_EVENT_SQUAWK_HUNDREDS_UP, 2},
          {ORRIN_EVENT_SQUAWK_THOUSANDS_UP, 1}}},
        {0x4321, "4321", {}},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.typed);
        token_int(ORRIN_TOKEN_SQUAWK_CODE, c.code_before);
        type(c.typed);
        // Reading the runs also empties them, so each case sees only its own events.
        EXPECT_EQ(event_runs(), c.sent);
        EXPECT_EQ(text(kCodeWindow).size(), 4u) << "the simulator's code shows again";
    }
}

TEST_F(Transponder, EntryShowsTypedDigitsPaddedWithDashes) {
    // Leading zeros show as blanks, which keeps the window four characters wide.
    token_int(ORRIN_TOKEN_SQUAWK_CODE, 0x0042);
    EXPECT_EQ(text(kCodeWindow), "  42");
    type("1");
    EXPECT_EQ(text(kCodeWindow), "1---");
    type("2");
    EXPECT_EQ(text(kCodeWindow), "12--");
    type("3");
    EXPECT_EQ(text(kCodeWindow), "123-");
    // Nothing may be sent before the fourth digit completes the code.
    EXPECT_TRUE(events().empty());
    type("4");
    EXPECT_EQ(text(kCodeWindow), "  42");  // the simulator has not answered yet
    // From 0042 to 1234: ones 2 to 4, tens 4 to 3, hundreds 0 to 2, thousands 0 to 1.
    EXPECT_EQ(event_runs(), (Runs{{ORRIN_EVENT_SQUAWK_ONES_UP, 2},
                                  {ORRIN_EVENT_SQUAWK_TENS_DOWN, 1},
                                  {ORRIN_EVENT_SQUAWK_HUNDREDS_UP, 2},
                                  {ORRIN_EVENT_SQUAWK_THOUSANDS_UP, 1}}));
}

TEST_F(Transponder, ClearAbandonsEntryWhileStandbyKeepsIt) {
    type("12");
    press(kClear);
    EXPECT_EQ(text(kCodeWindow), "1200");
    type("7");
    EXPECT_EQ(text(kCodeWindow), "7---") << "a new entry starts at the first digit";

    // This is the second digit of the entry begun above, so standby has "77" to keep and "00"
    // completes 7700.
    type("7");
    press(kKnobStandby);
    EXPECT_EQ(text(kCodeWindow), "77--");
    type("00");
    // The events are read only here, so this also shows that the cleared "12" sent nothing.
    EXPECT_EQ(event_runs(),
              (Runs{{ORRIN_EVENT_SQUAWK_HUNDREDS_UP, 5}, {ORRIN_EVENT_SQUAWK_THOUSANDS_UP, 6}}));
}

TEST_F(Transponder, TestPositionShowsAllSegmentsWhileEntryGoesOn) {
    press(kKnobTest);
    EXPECT_EQ(display(), (std::vector<std::string>{"8888", "88", "8", "888", "888"}));
    // The digits are taken but stay hidden behind the test pattern. Had the entry outlived the
    // turn to ON, the window would read "12--".
    type("12");
    EXPECT_EQ(text(kCodeWindow), "8888");
    press(kKnobOn);
    EXPECT_EQ(text(kCodeWindow), "1200") << "ON from TST abandons the entry";
}

TEST_F(Transponder, TextsByModeAndPower) {
    token(ORRIN_TOKEN_INDICATED_ALTITUDE_FT, 4520.0);
    EXPECT_EQ(display(), (std::vector<std::string>{"1200", "", "", "", ""})) << "starts in ON";
    press(kKnobAltitude);
    EXPECT_EQ(display(), (std::vector<std::string>{"1200", "FL", "", "ALT", "045"}));
    EXPECT_EQ(element(kXpdr, kModeKnob).icon, 4);
    EXPECT_FALSE(element(kXpdr, kBacklight).hidden);

    // Just under the 6 volts the display needs; the knob still stands at ALT.
    avionics_bus(5.99);
    EXPECT_EQ(display(), (std::vector<std::string>{"", "", "", "", ""}));
    EXPECT_TRUE(element(kXpdr, kBacklight).hidden);

    // The bus is back at the threshold, so only the knob can keep the display dark now.
    avionics_bus(6.0);
    press(kKnobOff);
    EXPECT_EQ(display(), (std::vector<std::string>{"", "", "", "", ""}));
    EXPECT_TRUE(element(kXpdr, kBacklight).hidden);
    EXPECT_EQ(element(kXpdr, kModeKnob).icon, 0);

    // The code returns at exactly 6.0 volts, so the threshold itself counts as powered.
    press(kKnobStandby);
    EXPECT_EQ(display(), (std::vector<std::string>{"1200", "", "", "", ""}));
    EXPECT_EQ(element(kXpdr, kModeKnob).icon, 1);
}

TEST_F(Transponder, AltitudeInHundredsOfFeet) {
    // Above zero the hundreds are rounded and an exact half goes down: 3450 ft is 34.5 and shows
    // 034, 3451 ft shows 035. Below zero the fraction is dropped: -160 ft is -1.6 and shows -01.
    // 99951 ft would round to 1000 and -10000 ft is -100, both four characters, hence the dashes.
    const std::pair<double, const char*> cases[] = {
        {3450.0, "034"},
        {3451.0, "035"},
        {520.0, "005"},
        {0.0, "000"},
        {-160.0, "-01"},
        {-40.0, "000"},
        {-9999.0, "-99"},
        {99950.0, "999"},
        // beyond three characters the window shows dashes
        {99951.0, "---"},
        {-10000.0, "---"},
        {1.0e12, "---"},
        {-INFINITY, "---"},
    };
    // The altitude window is blank in ON, the starting mode.
    press(kKnobAltitude);
    for (const auto& [altitude_ft, shown] : cases) {
        token(ORRIN_TOKEN_INDICATED_ALTITUDE_FT, altitude_ft);
        EXPECT_EQ(text(kAltitude), shown) << altitude_ft << " ft";
    }
}

TEST_F(Transponder, ReplyLightBurnsNineteenSecondsFromIdent) {
    host().set_clock(2000);
    press(kIdent);
    EXPECT_EQ(text(kReplyLight), "R");
    host().set_clock(2018);
    EXPECT_EQ(text(kReplyLight), "R");
    // Lit from 2000 up to and including 2018; the nineteenth second is the first dark one.
    host().set_clock(2019);
    EXPECT_EQ(text(kReplyLight), "");
    // Only five seconds after the press by the clock, yet the light must not come back once it has
    // gone out.
    host().set_clock(2005);
    EXPECT_EQ(text(kReplyLight), "") << "a reply that has run out stays out";
    EXPECT_TRUE(events().empty()) << "IDT sends nothing";
}

TEST_F(Transponder, ReplyLightPastTheYear2038) {
    // 2^32 seconds lies beyond signed and unsigned 32-bit time; cut to 32 bits it would read 0.
    constexpr int64_t kAfter2038 = int64_t{1} << 32;
    host().set_clock(kAfter2038);
    press(kIdent);
    host().set_clock(kAfter2038 + 18);
    EXPECT_EQ(text(kReplyLight), "R");
    host().set_clock(kAfter2038 + 19);
    EXPECT_EQ(text(kReplyLight), "");
}

TEST_F(Transponder, IdentInStandbyLightsOnlyAfterTurningToAlt) {
    press(kKnobStandby);
    press(kIdent);
    EXPECT_EQ(text(kReplyLight), "");
    // The nineteen seconds run from the press in standby, not from the turn to ALT, so only nine
    // of them are left to see.
    host().set_clock(1'000'010);
    press(kKnobAltitude);
    EXPECT_EQ(text(kReplyLight), "R");
    host().set_clock(1'000'019);
    EXPECT_EQ(text(kReplyLight), "");

    press(kKnobStandby);
    press(kIdent);
    press(kKnobOn);  // from SBY: the ident time is reset with the code
    EXPECT_EQ(text(kReplyLight), "");
}

TEST_F(Transponder, OffAndOnResetTheCodeEvenWithoutBusPower) {
    avionics_bus(0.0);
    token_int(ORRIN_TOKEN_SQUAWK_CODE, 0x4567);
    // From 4567 to 1200: ones 7 to 0, tens 6 to 0, hundreds 5 to 2, thousands 4 to 1.
    const Runs to_1200{{ORRIN_EVENT_SQUAWK_ONES_DOWN, 7},
                       {ORRIN_EVENT_SQUAWK_TENS_DOWN, 6},
                       {ORRIN_EVENT_SQUAWK_HUNDREDS_DOWN, 3},
                       {ORRIN_EVENT_SQUAWK_THOUSANDS_DOWN, 3}};

    EXPECT_EQ(press(kKnobOff), 1);
    EXPECT_EQ(event_runs(), to_1200);
    // The token still reads 4567 because nothing here acts on the events, so a second reset sends
    // the same runs again.
    press(kKnobOn);
    EXPECT_EQ(event_runs(), to_1200) << "ON from OFF";

    press(kKnobAltitude);
    press(kKnobOn);
    EXPECT_EQ(event_runs(), Runs{}) << "ON from ALT keeps the code";
    press(kKnobOn);
    EXPECT_EQ(event_runs(), Runs{}) << "ON from ON keeps the code";
}

TEST_F(Transponder, ButtonsWithoutPower) {
    avionics_bus(0.0);
    // One step away from 1200, so that VFR has exactly one event to send.
    token_int(ORRIN_TOKEN_SQUAWK_CODE, 0x1201);
    type("7777");
    press(kClear);
    EXPECT_EQ(event_runs(), Runs{}) << "digits need the display powered";

    press(kVfr);
    EXPECT_EQ(event_runs(), (Runs{{ORRIN_EVENT_SQUAWK_ONES_DOWN, 1}}))
        << "VFR needs only the knob off OFF";

    press(kKnobOff);
    // Throws away the events of the reset that turning to OFF causes.
    events();
    press(kVfr);
    press(kIdent);
    EXPECT_EQ(event_runs(), Runs{});
    // With power and ALT restored, a remembered press would light the reply, as one made in
    // standby does.
    avionics_bus(kAvionicsBusOnVolts);
    press(kKnobAltitude);
    EXPECT_EQ(text(kReplyLight), "") << "IDT in OFF is ignored";
}

TEST_F(Transponder, VfrAndIdentAbandonEntry) {
    type("34");
    EXPECT_EQ(press(kVfr), 1);
    EXPECT_EQ(text(kCodeWindow), "1200");
    type("5");
    EXPECT_EQ(press(kIdent), 1);
    EXPECT_EQ(text(kCodeWindow), "1200");
    // Had the "5" survived IDT, the code sent would be 5770. The runs also cover VFR and IDT,
    // which send nothing because the code is already 1200.
    type("7700");
    EXPECT_EQ(event_runs(),
              (Runs{{ORRIN_EVENT_SQUAWK_HUNDREDS_UP, 5}, {ORRIN_EVENT_SQUAWK_THOUSANDS_UP, 6}}));
}

TEST_F(Transponder, DisplayTogglesTheRadioStackWindow) {
    EXPECT_EQ(press(kDisplay), 0);
    const auto changes = host().take_window_changes();
    // Stops the test here if the list is empty, before changes[0] is read.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].ident, 30u);
    EXPECT_EQ(changes[0].op, host::WindowOp::toggle);
}

}  // namespace
}  // namespace orrin::test::transponder
