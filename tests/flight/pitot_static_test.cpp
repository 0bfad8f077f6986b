// The airspeed indicator, altimeter and vertical speed indicator, driven
// through the panel host.
#include <string>

#include "instrument_fixture.h"

namespace orrin::test {
namespace {

// Element indexes in drawing order.
constexpr int kAirspeedRing = 3;
constexpr int kAirspeedKnob = 4;
constexpr int kAirspeedPointer = 5;
// The altimeter's own indexes start here. Its barometric window is drawn after the ten-thousands
// pointer and before the other two, so those two pass over it.
constexpr int kTenThousandsPointer = 3;
constexpr int kBarometricWindow = 4;
constexpr int kThousandsPointer = 5;
constexpr int kHundredsPointer = 6;
constexpr int kVerticalSpeedPointer = 3;

constexpr GaugePoint kAirspeedPivot{360, 360};
constexpr GaugePoint kAltimeterPivot{350, 350};
constexpr GaugePoint kVerticalSpeedPivot{425, 425};

using PitotStaticTest = InstrumentTest;

// Each mark is a point on the dial face that the pointer must aim at. The value stays the plain
// speed in knots, so the uneven spacing of the scale comes in only when the angle is worked out.
TEST_F(PitotStaticTest, AirspeedPointerAimsAtThePrintedSpeeds) {
    const struct {
        double speed_kt;
        GaugePoint mark;
    } cases[] = {{0, {350, 125}}, {60, {622, 252}}, {120, {226, 592}}, {200, {170, 142}}};
    for (const auto& c : cases) {
        token(ORRIN_TOKEN_INDICATED_AIRSPEED_KT, c.speed_kt);
        expect_aims_at("Airspeed", kAirspeedPointer, kAirspeedPivot, c.mark);
        EXPECT_EQ(value_of("Airspeed", kAirspeedPointer), c.speed_kt);
    }
}

TEST_F(PitotStaticTest, CalibrationTurnsTheRingAndItsKnobTogether) {
    token(ORRIN_TOKEN_AIRSPEED_CALIBRATION_DEG, 30);
    settle("Airspeed");
    EXPECT_EQ(element("Airspeed", kAirspeedRing).rotation, 30.0);
    EXPECT_NEAR(*element("Airspeed", kAirspeedKnob).angle_deg, 30.0, 1e-9);
}

// The hundreds pointer turns once per 1000 feet, so only the remainder counts: 2500 and 14500 both
// leave 500 and aim at the same point below the pivot, and 10000 leaves 0 and points straight up.
TEST_F(PitotStaticTest, AltimeterPointersShowTheAltitude) {
    token(ORRIN_TOKEN_INDICATED_ALTITUDE_FT, 2500);
    expect_aims_at("Altimeter", kThousandsPointer, kAltimeterPivot, {620, 357});
    expect_aims_at("Altimeter", kHundredsPointer, kAltimeterPivot, {355, 651});
    token(ORRIN_TOKEN_INDICATED_ALTITUDE_FT, 10000);
    expect_aims_at("Altimeter", kTenThousandsPointer, kAltimeterPivot, {499, 120});
    expect_aims_at("Altimeter", kHundredsPointer, kAltimeterPivot, {350, 85});
    token(ORRIN_TOKEN_INDICATED_ALTITUDE_FT, 14500);
    expect_aims_at("Altimeter", kHundredsPointer, kAltimeterPivot, {355, 651});
}

// At exactly 30516 feet the hundreds pointer is sent to 600 while the other
// two pointers keep the altitude; a foot either side changes nothing.
TEST_F(PitotStaticTest, HundredsPointerTakes600AtExactly30516Feet) {
    // The row 30516.5 shows that the altitude is compared as it stands, without being cut to whole
    // feet first.
    const struct {
        double altitude_ft;
        double hundreds_value;
    } cases[] = {{30516, 600}, {30515, 30515}, {30517, 30517}, {30516.5, 30516.5}};
    for (const auto& c : cases) {
        token(ORRIN_TOKEN_INDICATED_ALTITUDE_FT, c.altitude_ft);
        update_and_show("Altimeter");
        EXPECT_EQ(value_of("Altimeter", kHundredsPointer), c.hundreds_value) << c.altitude_ft;
        EXPECT_EQ(value_of("Altimeter", kTenThousandsPointer), c.altitude_ft);
        EXPECT_EQ(value_of("Altimeter", kThousandsPointer), c.altitude_ft);
    }
}

// Hundredths of an inch, whole, right-aligned in four characters; halves
// round away from zero whatever the C library does; a longer text keeps its
// first four characters.
TEST_F(PitotStaticTest, BarometricWindowShowsHundredthsOfAnInch) {
    // 29.125 gives 2912.5 and must show 2913, where rounding halves to even would give 2912;
    // -0.125 gives -12.5 and shows -13. Text that is too long loses its end, not its beginning:
    // 100.0 gives 10000 and shows 1000.
    const struct {
        double setting_inhg;
        const char* text;
    } cases[] = {
        {29.92, "2992"},  {30.5, "3050"},   {31.0, "3100"},    {9.5, " 950"},
        {29.125, "2913"}, {29.625, "2963"}, {9.125, " 913"},   {0.005, "   1"},
        {-0.125, " -13"}, {100.0, "1000"},  {123.456, "1234"}, {1e300, "1000"},
    };
    for (const auto& c : cases) {
        token(ORRIN_TOKEN_BAROMETRIC_SETTING_INHG, c.setting_inhg);
        update_and_show("Altimeter");
        const host::ElementView window = element("Altimeter", kBarometricWindow);
        EXPECT_EQ(window.text, std::string(c.text)) << c.setting_inhg;
        // The element's value remains the setting in inches, neither rounded nor multiplied, even
        // where the text is cut short.
        EXPECT_EQ(window.value, c.setting_inhg);
    }
}

// The token is in feet per second and is multiplied by 60, then held within -2050 and 2050. 34
// gives 2040 and passes unchanged, while 34.25 gives 2055 and is held at 2050. The same holds
// downwards.
TEST_F(PitotStaticTest, VerticalSpeedStopsJustBeyond2000FeetPerMinute) {
    const struct {
        double speed_fps;
        double shown_fpm;
    } cases[] = {{10, 600},     {40, 2050},   {-35, -2050},    {34, 2040},
                 {34.25, 2050}, {-34, -2040}, {-34.25, -2050}, {0, 0}};
    for (const auto& c : cases) {
        token(ORRIN_TOKEN_VERTICAL_SPEED_FPS, c.speed_fps);
        update_and_show("Vertical Speed");
        EXPECT_DOUBLE_EQ(value_of("Vertical Speed", kVerticalSpeedPointer), c.shown_fpm)
            << c.speed_fps;
    }
}

// Zero lies to the left of the pivot. The two 2000 marks lie to its right, one just above and one
// just below, and both are inside the stop, so the limit does not affect them.
TEST_F(PitotStaticTest, VerticalSpeedPointerAimsAtThePrintedRates) {
    const struct {
        double speed_fpm;
        GaugePoint mark;
    } cases[] = {{-2000, {754, 456}}, {0, {12, 420}}, {1000, {366, 86}}, {2000, {750, 380}}};
    for (const auto& c : cases) {
        // The rates are listed as printed on the dial, so they are divided by 60 to give the feet
        // per second the token holds: 1000 becomes about 16.67.
        token(ORRIN_TOKEN_VERTICAL_SPEED_FPS, c.speed_fpm / 60.0);
        expect_aims_at("Vertical Speed", kVerticalSpeedPointer, kVerticalSpeedPivot, c.mark);
    }
}

TEST_F(PitotStaticTest, KnobHalvesSendTheirEvents) {
    const struct {
        const char* gauge;
        int x, y;
        uint32_t event;
    } cases[] = {
        {"Airspeed", 30, 600, ORRIN_EVENT_AIRSPEED_CALIBRATION_DOWN},
        {"Airspeed", 170, 670, ORRIN_EVENT_AIRSPEED_CALIBRATION_UP},
        {"Altimeter", 5, 600, ORRIN_EVENT_BAROMETER_DOWN},
        {"Altimeter", 120, 690, ORRIN_EVENT_BAROMETER_UP},
    };
    for (const auto& c : cases) expect_click_sends(c.gauge, c.x, c.y, c.event);
    // One event per click and no more. The count is taken before the clicks below, which must find
    // no area.
    EXPECT_EQ(events().size(), std::size(cases));

    // This repeats the first point of the table with the other button, so only the button can be
    // the reason that no area answers.
    EXPECT_EQ(click("Airspeed", 30, 600, host::MouseButton::right).kind,
              host::ClickResult::Kind::no_area);
    EXPECT_EQ(click("Altimeter", 350, 350).kind, host::ClickResult::Kind::no_area);
    EXPECT_EQ(click("Vertical Speed", 425, 425).kind, host::ClickResult::Kind::no_area);
}

}  // namespace
}  // namespace orrin::test
