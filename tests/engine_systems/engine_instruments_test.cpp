// The engine and system instruments: what each needle shows for its token,
// at and beyond the ends of its scale.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host_fixture.h"

namespace orrin::test {
namespace {

struct NeedleCase {
    const char* gauge;
    int needle;  // element index in drawing order
    uint32_t token;
    double token_value;
    double shown;  // the needle's value after its callback
};

// Elements: 1 face, 2 inner face, 3 first needle, 4 second needle.
constexpr NeedleCase kNeedleCases[] = {
    // Engine speed is shown as it comes, even past the 3000 rpm end of the scale.
    {"RPM Indicator", 3, ORRIN_TOKEN_ENGINE_RPM, 2450.0, 2450.0},
    {"RPM Indicator", 3, ORRIN_TOKEN_ENGINE_RPM, 3200.0, 3200.0},
    {"RPM Indicator", 3, ORRIN_TOKEN_ENGINE_RPM, -50.0, -50.0},
    // Exhaust gas temperature negated; fuel flow at two thirds; neither clamped.
    {"EGT - Fuel Flow Indicator", 3, ORRIN_TOKEN_EXHAUST_GAS_TEMPERATURE, 1300.0, -1300.0},
    {"EGT - Fuel Flow Indicator", 3, ORRIN_TOKEN_EXHAUST_GAS_TEMPERATURE, 2500.0, -2500.0},
    {"EGT - Fuel Flow Indicator", 4, ORRIN_TOKEN_FUEL_FLOW_PPH, 15.0, 10.0},
    {"EGT - Fuel Flow Indicator", 4, ORRIN_TOKEN_FUEL_FLOW_PPH, 150.0, 100.0},
    // Suction negated, held to 0..7 inches.
    {"Vacuum-Amps", 3, ORRIN_TOKEN_SUCTION_INHG, 5.0, -5.0},
    {"Vacuum-Amps", 3, ORRIN_TOKEN_SUCTION_INHG, 7.0, -7.0},
    {"Vacuum-Amps", 3, ORRIN_TOKEN_SUCTION_INHG, 7.5, -7.0},
    {"Vacuum-Amps", 3, ORRIN_TOKEN_SUCTION_INHG, -0.1, 0.0},
    // Battery current held to +-80 amperes, beyond the +-60 of the scale.
    {"Vacuum-Amps", 4, ORRIN_TOKEN_BATTERY_AMPS, 75.0, 75.0},
    {"Vacuum-Amps", 4, ORRIN_TOKEN_BATTERY_AMPS, 95.0, 80.0},
    {"Vacuum-Amps", 4, ORRIN_TOKEN_BATTERY_AMPS, -95.0, -80.0},
    {"Vacuum-Amps", 4, ORRIN_TOKEN_BATTERY_AMPS, -12.5, -12.5},
    // Left tank negated, right tank as is; both held to 0..26 gallons.
    {"Fuel Gauge", 3, ORRIN_TOKEN_LEFT_TANK_GAL, 12.0, -12.0},
    {"Fuel Gauge", 3, ORRIN_TOKEN_LEFT_TANK_GAL, -1.0, 0.0},
    {"Fuel Gauge", 3, ORRIN_TOKEN_LEFT_TANK_GAL, 30.0, -26.0},
    {"Fuel Gauge", 4, ORRIN_TOKEN_RIGHT_TANK_GAL, 12.0, 12.0},
    {"Fuel Gauge", 4, ORRIN_TOKEN_RIGHT_TANK_GAL, -1.0, 0.0},
    {"Fuel Gauge", 4, ORRIN_TOKEN_RIGHT_TANK_GAL, 30.0, 26.0},
    // Oil temperature from degrees Rankine to Fahrenheit, held to 65..245, negated.
    {"Oil Temp-Pressure", 3, ORRIN_TOKEN_OIL_TEMPERATURE_RANKINE, 459.67 + 180.0, -180.0},
    {"Oil Temp-Pressure", 3, ORRIN_TOKEN_OIL_TEMPERATURE_RANKINE, 459.67, -65.0},
    {"Oil Temp-Pressure", 3, ORRIN_TOKEN_OIL_TEMPERATURE_RANKINE, 459.67 + 70.0, -70.0},
    {"Oil Temp-Pressure", 3, ORRIN_TOKEN_OIL_TEMPERATURE_RANKINE, 800.0, -245.0},
    // Oil pressure from pounds per square foot to per square inch, held to 0..120.
    {"Oil Temp-Pressure", 4, ORRIN_TOKEN_OIL_PRESSURE_PSF, 7200.0, 50.0},
    {"Oil Temp-Pressure", 4, ORRIN_TOKEN_OIL_PRESSURE_PSF, 144.0 * 118.0, 118.0},
    {"Oil Temp-Pressure", 4, ORRIN_TOKEN_OIL_PRESSURE_PSF, 20000.0, 120.0},
    {"Oil Temp-Pressure", 4, ORRIN_TOKEN_OIL_PRESSURE_PSF, -300.0, 0.0},
};

using EngineInstruments = HostTest;

TEST_F(EngineInstruments, NeedlesConvertClampAndTurnWithTheirScales) {
    for (const NeedleCase& c : kNeedleCases) {
        SCOPED_TRACE(std::string(c.gauge) + " token " + std::to_string(c.token) + " = " +
                     std::to_string(c.token_value));
        token(c.token, c.token_value);
        update_and_show(c.gauge);
        const host::ElementView needle = element(c.gauge, c.needle);
        ASSERT_EQ(needle.element->kind, ORRIN_ELEMENT_NEEDLE);
        ASSERT_TRUE(needle.value.has_value());
        EXPECT_NEAR(*needle.value, c.shown, 1e-9);
    }
}

// A needle moves at most six degrees per update towards a new reading.
TEST_F(EngineInstruments, NeedleTurnsSixDegreesPerUpdate) {
    token(ORRIN_TOKEN_ENGINE_RPM, 0.0);
    update_and_show("RPM Indicator");
    const double start_deg = *element("RPM Indicator", 3).angle_deg;
    token(ORRIN_TOKEN_ENGINE_RPM, 3000.0);
    update_and_show("RPM Indicator");
    const double moved_deg =
        std::remainder(*element("RPM Indicator", 3).angle_deg - start_deg, 360.0);
    EXPECT_NEAR(std::fabs(moved_deg), 6.0, 1e-9);
}

// The faces carry help areas only: a click does nothing.
TEST_F(EngineInstruments, ClicksFindNoArea) {
    for (const char* name : {"RPM Indicator", "EGT - Fuel Flow Indicator", "Vacuum-Amps",
                             "Fuel Gauge", "Oil Temp-Pressure"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(click(name, 100, 100).kind, host::ClickResult::Kind::no_area);
        EXPECT_EQ(click(name, 350, 200, host::MouseButton::right).kind,
                  host::ClickResult::Kind::no_area);
    }
    EXPECT_TRUE(events().empty());
}

}  // namespace
}  // namespace orrin::test
