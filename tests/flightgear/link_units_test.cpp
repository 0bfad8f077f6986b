// Each unit of the link table, one table of (FlightGear's value, token value)
// cases: the conversion from the stream, the holding to what the gauge shows,
// and for the units FlightGear takes back, the way back.
#include "link_units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>
#include <vector>

#include "link_table.h"
#include "simulator_variables.h"

namespace orrin::flightgear {
namespace {

double convert(const Conversion& c, std::vector<double> properties) {
    return to_token(c, properties);
}

TEST(LinkUnits, RadioFrequenciesAsBcd) {
    struct Case {
        double mhz;
        int32_t com, nav;
    };
    const Case cases[] = {
        {118.000, 0x1800, 0x1795},  // the COM band's first channel; NAV held to 117.95
        {118.025, 0x1802, 0x1795},  // a 25 kHz channel: the 5 is implied by the 2
        {118.075, 0x1807, 0x1795},  {121.900, 0x2190, 0x1795},
        {136.975, 0x3697, 0x1795},  {110.900, 0x1800, 0x1090},  // ILS 27 of the sample flight
        {111.700, 0x1800, 0x1170},                              // KSFO ILS 28R
        {109.550, 0x1800, 0x0955},  {108.000, 0x1800, 0x0800},
        {118.0125, 0x1802, 0x1795},  // between channels: the nearest one (rounded up)
        {118.005, 0x1800, 0x1795},   // an 8.33 kHz channel on the 25 kHz grid
        {99.0, 0x1800, 0x0800},      // below both bands
        {140.0, 0x3697, 0x1795},     // above both bands
        {0.0, 0x1800, 0x0800},       // a radio FlightGear never tuned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mhz);
        EXPECT_EQ(com_bcd(c.mhz), c.com);
        EXPECT_EQ(nav_bcd(c.mhz), c.nav);
        EXPECT_EQ(convert(Conversion{.kind = Convert::com_frequency}, {c.mhz}), c.com);
        EXPECT_EQ(convert(Conversion{.kind = Convert::nav_frequency}, {c.mhz}), c.nav);
    }
    for (const auto& [bcd, mhz] : std::vector<std::pair<int32_t, double>>{{0x1802, 118.025},
                                                                          {0x1807, 118.075},
                                                                          {0x3697, 136.975},
                                                                          {0x1170, 111.70},
                                                                          {0x0955, 109.55}})
        EXPECT_DOUBLE_EQ(bcd_mhz(bcd), mhz) << std::hex << bcd;
}

TEST(LinkUnits, AdfFrequencyInTwoTokens) {
    struct Case {
        double khz;
        int32_t digits, extension;
    };
    const Case cases[] = {
        {344.0, 0x0344, 0x0000},  {1350.5, 0x0350, 0x0105},
        {190.0, 0x0190, 0x0000},  {1799.5, 0x0799, 0x0105},
        {379.0, 0x0379, 0x0000},  {100.0, 0x0190, 0x0000},  // below the band
        {2000.0, 0x0799, 0x0105},                           // above it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.khz);
        EXPECT_EQ(adf_digits(c.khz), c.digits);
        EXPECT_EQ(adf_extension(c.khz), c.extension);
        EXPECT_NEAR(adf_khz(c.digits, c.extension), std::clamp(c.khz, 190.0, 1799.5), 1e-9);
    }
}

TEST(LinkUnits, SquawkDigits) {
    for (const auto& [code, bcd] : std::vector<std::pair<double, int32_t>>{{1200, 0x1200},
                                                                           {4521, 0x4521},
                                                                           {7777, 0x7777},
                                                                           {42, 0x0042},
                                                                           {0, 0},
                                                                           {1289, 0x1277},
                                                                           {-5, 0},
                                                                           {99999, 0x7777}}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(squawk_bcd(code), bcd);
    }
    EXPECT_EQ(squawk_code(0x4521), 4521);
    EXPECT_EQ(squawk_code(0x0042), 42);
}

TEST(LinkUnits, FlagsAndStates) {
    struct Case {
        Convert kind;
        std::vector<double> properties;
        double token;
    };
    const Case cases[] = {
        {Convert::flag, {1}, 1},
        {Convert::flag, {0}, 0},
        {Convert::powered, {28}, 1},
        {Convert::powered, {6}, 1},
        {Convert::powered, {5.99}, 0},
        {Convert::hour_of_day, {45194}, 12},
        {Convert::hour_of_day, {0}, 0},
        {Convert::hour_of_day, {86399}, 23},
        {Convert::hour_of_day, {-3}, 0},
        {Convert::hour_of_day, {90000}, 23},
        {Convert::to_from, {1, 0}, 1},
        {Convert::to_from, {0, 1}, 2},
        {Convert::to_from, {0, 0}, 0},
        {Convert::marker, {1, 0, 0}, 1},
        {Convert::marker, {0, 1, 0}, 2},
        {Convert::marker, {0, 0, 1}, 3},
        {Convert::marker, {0, 0, 0}, 0},
        {Convert::ignition_key, {0, 0}, 0},
        {Convert::ignition_key, {1, 0}, 1},
        {Convert::ignition_key, {3, 0}, 3},
        {Convert::ignition_key, {3, 1}, 4},
        {Convert::ignition_key, {9, 0}, 3},
        {Convert::fuel_selector, {1, 1}, 1},
        {Convert::fuel_selector, {1, 0}, 2},
        {Convert::fuel_selector, {0, 1}, 3},
        {Convert::fuel_selector, {0, 0}, 0},
        {Convert::dme_reading, {12.3, 1}, 12.3},
        {Convert::dme_reading, {12.3, 0}, -1},
        {Convert::heading_offset, {281.5, -2.3}, 281.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(convert_name(c.kind)) + " " +
                     testing::PrintToString(c.properties));
        EXPECT_DOUBLE_EQ(convert(Conversion{.kind = c.kind}, c.properties), c.token);
    }
}

TEST(LinkUnits, ScaledUnitsOfTheTable) {
    // Each scaled row of the table with one value FlightGear sent.
    struct Case {
        uint32_t token;
        double property, token_value;
    };
    const Case cases[] = {
        {ORRIN_TOKEN_VERTICAL_SPEED_FPS, -571.8459393, -9.530765655},     // ft/min to ft/s
        {ORRIN_TOKEN_EXHAUST_GAS_TEMPERATURE, 1373.257197, 1832.927197},  // EGT, degF to degR
        {ORRIN_TOKEN_OIL_TEMPERATURE_RANKINE, 142.1429228,
         601.8129228},                                             // oil temperature, degF to degR
        {ORRIN_TOKEN_OIL_PRESSURE_PSF, 65.95237183, 9497.141544},  // oil pressure, psi to lbf/ft2
        {ORRIN_TOKEN_FUEL_FLOW_PPH, 5.709581291, 34.25748775},     // fuel flow, US gal/h to lb/h
        {ORRIN_TOKEN_FLAP_LEVER, 1.0 / 3.0, 5461.0},               // flaps 10
        {ORRIN_TOKEN_ELEVATOR_TRIM, -0.03, -0.0075},               // trim, -1..1 to -0.25..0.25
        {ORRIN_TOKEN_TURN_RATE, -2.5, -1350.0},                    // turn needle, standard rates
        {ORRIN_TOKEN_NAV1_COURSE_DEVIATION, 0.4095176675,
         52.00874377},  // NAV 1 needle, -1..1 to -127..127
        {ORRIN_TOKEN_COURSE_INDICATOR_GLIDE_SLOPE, 0.5,
         -0.5},  // glide slope: FlightGear's up is the needle's down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        const LinkRow* row = find_link_row(c.token);
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(to_token(row->conversion, std::vector<double>{c.property}), c.token_value,
                    1e-6);
        if (row->back == Back::yes) {
            EXPECT_NEAR(*to_property(row->conversion, 0, c.token_value, 0, {}), c.property, 1e-9);
        }
    }
}

TEST(LinkUnits, HoldsWhatTheGaugeCannotShow) {
    struct Case {
        uint32_t token;
        double value, held;
    };
    const Case cases[] = {
        {ORRIN_TOKEN_INDICATED_AIRSPEED_KT, -3.5, 0.0},     // airspeed below zero on the ground
        {ORRIN_TOKEN_INDICATED_AIRSPEED_KT, 250.0, 200.0},  // past the dial
        {ORRIN_TOKEN_INDICATED_ALTITUDE_FT, -40.0, 0.0},    // altitude below the altimeter's table
        {ORRIN_TOKEN_BAROMETRIC_SETTING_INHG, 27.5, 28.0},  // baro setting, as the knob stops
        {ORRIN_TOKEN_BAROMETRIC_SETTING_INHG, 31.5, 31.0},
        {ORRIN_TOKEN_VERTICAL_SPEED_FPS, 50.0, 2050.0 / 60},
        {ORRIN_TOKEN_HEADING_INDICATOR_DEG, 361.5, 1.5},  // headings go round
        {ORRIN_TOKEN_HEADING_INDICATOR_DEG, -0.5, 359.5},
        {ORRIN_TOKEN_HEADING_INDICATOR_DEG, 360.0, 0.0},
        {ORRIN_TOKEN_RIGHT_TANK_GAL, 30.0, 26.0},  // a tank past its gauge
        {ORRIN_TOKEN_FLAP_POSITION, -20.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        const LinkRow* row = find_link_row(c.token);
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(hold(row->hold, c.value), c.held, 1e-9);
    }
}

TEST(LinkUnits, WaysBackOfTheStatesFlightGearTakes) {
    const Conversion key{.kind = Convert::ignition_key};
    EXPECT_EQ(to_property(key, 0, 4, 0, {}), 3.0);  // START: both magnetos ...
    EXPECT_EQ(to_property(key, 1, 4, 0, {}), 1.0);  // ... and the starter
    EXPECT_EQ(to_property(key, 0, 2, 0, {}), 2.0);
    EXPECT_EQ(to_property(key, 1, 2, 0, {}), 0.0);

    const Conversion fuel{.kind = Convert::fuel_selector};
    for (const auto& [selector, left, right] : std::vector<std::tuple<double, double, double>>{
             {0, 0, 0}, {1, 1, 1}, {2, 1, 0}, {3, 0, 1}}) {
        EXPECT_EQ(to_property(fuel, 0, selector, 0, {}), left) << selector;
        EXPECT_EQ(to_property(fuel, 1, selector, 0, {}), right) << selector;
    }

    // The gyro knob: the offset moves by the card's turn, the short way round.
    const Conversion gyro{.kind = Convert::heading_offset};
    const std::vector<double> last{359.5, -2.0};
    EXPECT_EQ(to_property(gyro, 0, 0.5, 0, last), std::nullopt);
    EXPECT_NEAR(*to_property(gyro, 1, 0.5, 0, last), -1.0, 1e-9);
    EXPECT_NEAR(*to_property(gyro, 1, 358.5, 0, last), -3.0, 1e-9);

    // Throttle and mixture are read from the engine and written to the
    // lever the c172p takes.
    const Conversion lever{.kind = Convert::engine_lever, .factor = 16383.0};
    EXPECT_EQ(to_token(lever, std::vector<double>{0.75, 0.2}), 12287.25);
    EXPECT_EQ(to_property(lever, 0, 12287.25, 0, {}), std::nullopt);
    EXPECT_EQ(to_property(lever, 1, 12287.25, 0, {}), 0.75);

    const Conversion adf_digits_row{.kind = Convert::adf_digits};
    const Conversion adf_extension_row{.kind = Convert::adf_extension};
    EXPECT_NEAR(*to_property(adf_digits_row, 0, 0x0350, 0x0105, {}), 1350.5, 1e-9);
    EXPECT_NEAR(*to_property(adf_extension_row, 0, 0x0105, 0x0350, {}), 1350.5, 1e-9);
    EXPECT_EQ(to_property(Conversion{.kind = Convert::squawk}, 0, 0x4521, 0, {}), 4521.0);
    EXPECT_EQ(to_property(Conversion{.kind = Convert::marker}, 0, 1, 0, {}), std::nullopt);

    // A radio token set by hand to a number no integer holds goes back as
    // some frequency of the band, never through an undefined cast.
    for (const double wild : {1e20, -1e20, std::nan(""), 4294967296.0})
        EXPECT_TRUE(
            to_property(Conversion{.kind = Convert::com_frequency}, 0, wild, 0, {}).has_value());
    EXPECT_EQ(held_int32(1e20), INT32_MAX);
    EXPECT_EQ(held_int32(-1e20), INT32_MIN);
    EXPECT_EQ(held_int32(std::nan("")), 0);
    EXPECT_EQ(held_int32(-7.9), -7);
}

}  // namespace
}  // namespace orrin::flightgear
