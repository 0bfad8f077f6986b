// "Clock": the upper line's voltage and temperatures, the lower line's
// local time, elapsed-time counter and universal time, and the three buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host_fixture.h"

namespace orrin::test {
namespace {

constexpr int kLowerLine = 3;  // element indices in drawing order
constexpr int kUpperLine = 4;

// Button areas, in gauge pixels.
constexpr int32_t kUpperButton[] = {300, 60};
constexpr int32_t kSelectButton[] = {150, 500};
constexpr int32_t kControlButton[] = {450, 500};

class ClockTest : public HostTest {
   protected:
    // A freshly loaded module: both lines back in their first modes.
    void reload() {
        TearDown();
        SetUp();
    }
    std::string line(int index) {
        update_and_show("Clock");
        return element("Clock", index).text.value_or("<none>");
    }
    void press(const int32_t (&button)[2], int times = 1) {
        for (int i = 0; i < times; ++i) {
            EXPECT_EQ(click("Clock", button[0], button[1]).handler_result, 1);
        }
    }
    // Enters elapsed time at start_s and reads the counter at now_s.
    std::string elapsed(int64_t start_s, int64_t now_s) {
        host().set_clock(start_s);
        press(kSelectButton);
        host().set_clock(now_s);
        return line(kLowerLine);
    }
};

TEST_F(ClockTest, UpperLineStepsThroughVoltsFahrenheitAndCelsius) {
    struct Case {
        int presses;  // of the O.A.T./VOLTS button, from a fresh module
        double bus_volts;
        double outside_air_c;
        const char* text;
    };
    const Case cases[] = {
        {0, 28.04, 15.0, "28.0E"}, {0, 9.5, 15.0, "9.5E"},
        {0, 0.0, 15.0, "0.0E"},    {1, 28.0, -5.5, " 22F"},   // 22.1 truncated
        {1, 28.0, -40.0, "-40F"},  {2, 28.0, -5.5, " -5C"},   // truncated toward zero
        {2, 28.0, 21.9, " 21C"},   {3, 24.3, 15.0, "24.3E"},  // back to volts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        reload();
        press(kUpperButton, c.presses);
        token(ORRIN_TOKEN_MAIN_BUS_VOLTS, c.bus_volts);
        token(ORRIN_TOKEN_OUTSIDE_AIR_CELSIUS, c.outside_air_c);
        EXPECT_EQ(line(kUpperLine), c.text);
        EXPECT_DOUBLE_EQ(*element("Clock", kUpperLine).value, c.bus_volts);
    }
}

TEST_F(ClockTest, LowerLineStepsThroughLocalElapsedAndUniversalTime) {
    token(ORRIN_TOKEN_LOCAL_HOUR, 7.0);       // local hour
    token(ORRIN_TOKEN_MINUTE, 5.0);           // minute
    token(ORRIN_TOKEN_UNIVERSAL_HOUR, 13.9);  // universal hour
    host().set_clock(1'000'000);
    EXPECT_EQ(line(kLowerLine), "LT 07:05");
    press(kSelectButton);
    EXPECT_EQ(line(kLowerLine), "ET 00:00");
    press(kSelectButton);
    EXPECT_EQ(line(kLowerLine), "UT 13:05");  // the universal hour with the local minute
    press(kSelectButton);
    EXPECT_EQ(line(kLowerLine), "LT 07:05");
    EXPECT_EQ(element("Clock", kLowerLine).value, 0.0);
}

TEST_F(ClockTest, ElapsedTimeCountsMinutesAndSeconds) {
    struct Case {
        int64_t start_s;
        int64_t now_s;
        const char* text;
    };
    const Case cases[] = {
        {1'000'000, 1'000'059, "ET 00:59"},
        {1'000'000, 1'003'725, "ET 62:05"},  // minutes not reduced to hours
        {1'000'000, 1'005'999, "ET 99:59"},
        {1'000'000, 1'006'000, "ET 100:0"},  // cut to the display's eight characters
        {1'000'000, 1'000'000 + 86'400 * 400LL, "ET 57600"},
        // Calendar seconds past 2^31 (2038 and later).
        {2'147'483'000, 2'147'486'725, "ET 62:05"},
        {4'102'444'800, 4'102'448'525, "ET 62:05"},
        // From the first second of the calendar to its last.
        {INT64_MIN, INT64_MAX, "ET 30744"},
        // A calendar clock set back behind the start.
        {1'000'000, 999'935, "ET 00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        reload();
        EXPECT_EQ(elapsed(c.start_s, c.now_s), c.text);
    }
}

TEST_F(ClockTest, SelectRestartsTheCounterOnlyOnEnteringElapsedTime) {
    host().set_clock(5000);
    press(kSelectButton);  // elapsed time, started at 5000
    host().set_clock(5090);
    EXPECT_EQ(line(kLowerLine), "ET 01:30");
    press(kSelectButton, 2);  // universal, then local time
    host().set_clock(5200);
    press(kSelectButton);  // elapsed time again, restarted at 5200
    host().set_clock(5210);
    EXPECT_EQ(line(kLowerLine), "ET 00:10");
}

TEST_F(ClockTest, ControlRestartsTheCounter) {
    host().set_clock(5000);
    press(kSelectButton);
    host().set_clock(5090);
    EXPECT_EQ(line(kLowerLine), "ET 01:30");
    press(kControlButton);
    EXPECT_EQ(line(kLowerLine), "ET 00:00");
    host().set_clock(5095);
    EXPECT_EQ(line(kLowerLine), "ET 00:05");
}

TEST_F(ClockTest, OnlyTheThreeButtonsTakeClicks) {
    EXPECT_EQ(click("Clock", 300, 300).kind, host::ClickResult::Kind::no_area);  // the display
    EXPECT_EQ(click("Clock", 300, 60, host::MouseButton::right).kind,
              host::ClickResult::Kind::no_area);
    EXPECT_EQ(line(kUpperLine).back(), 'E');  // still volts
}

}  // namespace
}  // namespace orrin::test
