// The module's shared services against a stand-in host table: bus readings
// and powered tests, radio-on tests through named variables, rounding to a
// multiple, the defined truncation, the exact remainder and whole-number
// formatting.
#include "shared_services.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>

#include "host_panel.h"
#include "module_exports.h"
#include "numeric.h"
#include "simulator_variables.h"
#include "text_format.h"

namespace {

// Stands in for the panel host so the shared services can run without a simulator. A test fills
// these two maps, calls a service, and the service reaches the maps through ImportTable, the
// function table and the two callbacks below. Both maps are shared by the whole file, so the
// fixture empties them before each of its tests. The truncation, remainder and text tests pass
// their operands directly and use neither the fixture nor the maps.
std::map<uint32_t, double> tokens;
std::map<std::string, int32_t> named_values;

void ORRIN_CALL lookup(MODULE_VAR* var) { var->var_value.as_float64 = tokens[var->id]; }

// A name that is not in the map yields null, which is how a service learns that nobody registered
// it. Otherwise the pointer leads into the map itself; std::map does not move its entries on
// insertion, so it holds until the entry is cleared.
void ORRIN_CALL find_name(MODULE_VAR* var, const char* name) {
    const auto it = named_values.find(name);
    var->var_ptr = it == named_values.end() ? nullptr : &it->second;
}

PanelFunctionTable stand_in_table() {
    // Value-initialized, so the services tested here have just the two entries set below to call.
    PanelFunctionTable table{};
    table.lookup_var = lookup;
    table.initialize_var_by_name = find_name;
    return table;
}

PanelFunctionTable stand_in_host = stand_in_table();

}  // namespace

extern "C" {
MODULE_IMPORT ImportTable = {ORRIN_IMPORT_PANELS_ID, &stand_in_host, 0, nullptr};
}

namespace orrin {
namespace {

class SharedServices : public ::testing::Test {
   protected:
    void SetUp() override {
        tokens.clear();
        named_values.clear();
    }
};

TEST_F(SharedServices, BusesArePoweredFromSixVolts) {
    const double inf = std::numeric_limits<double>::infinity();
    // Six volts is the first live value: 5.99 reads 5 and is dead. Readings drop the fraction, so
    // -0.5 reads 0, and NaN reads 0 and counts as dead.
    const struct {
        double volts;
        int32_t reading, main_dead, avionics_dead;
    } cases[] = {
        {28.0, 28, 0, 0},       {6.0, 6, 0, 0},
        {5.99, 5, 1, 1},        {-0.5, 0, 1, 1},
        {0.0, 0, 1, 1},         {std::nan(""), 0, 1, 1},
        {inf, INT32_MAX, 0, 0}, {-1e308, INT32_MIN, 1, 1},
    };
    for (const auto& c : cases) {
        tokens[ORRIN_TOKEN_MAIN_BUS_VOLTS] = c.volts;
        tokens[ORRIN_TOKEN_AVIONICS_BUS_VOLTS] = c.volts;
        EXPECT_EQ(main_bus_volts(), c.reading) << c.volts;
        EXPECT_EQ(avionics_bus_volts(), c.reading) << c.volts;
        EXPECT_EQ(main_bus_dead(), c.main_dead) << c.volts;
        EXPECT_EQ(avionics_bus_dead(), c.avionics_dead) << c.volts;
    }
}

TEST_F(SharedServices, RadioIsOnUnlessARegisteredFlagSaysOff) {
    EXPECT_EQ(nav1_radio_on(), 1) << "nobody registered: on";
    named_values["KX165A_NAV1_ON"] = 0;
    EXPECT_EQ(nav1_radio_on(), 0);
    EXPECT_EQ(nav2_radio_on(), 1) << "the other radio is untouched";
    named_values["KX165A_NAV1_ON"] = 1;
    named_values["KX155A_NAV1_ON"] = 0;
    // One registered flag at 0 is enough to switch the radio off, even though the KX165A flag is 1
    // at this point.
    EXPECT_EQ(nav1_radio_on(), 0) << "another module's radio switched off";
    named_values["KX155A_NAV1_ON"] = 7;
    // Any nonzero flag means on, not just 1.
    EXPECT_EQ(nav1_radio_on(), 1);
    named_values["KX165A_NAV2_ON"] = 0;
    EXPECT_EQ(nav2_radio_on(), 0);
}

TEST_F(SharedServices, RoundToMultiple) {
    // The value loses its fraction before it is rounded: 17.9 becomes 17 and goes to 15, although
    // 17.9 itself lies nearer 20. A tie goes toward zero, as 25 to 20. 1e300 is first held to
    // 2147483647, and the result stays at 2147483640 because the next multiple of 10 does not fit.
    // A multiple of 0 leaves the truncated value.
    const struct {
        double x;
        int32_t m, result;
    } cases[] = {
        {17.9, 5, 15},        {18.0, 5, 20},           {25.0, 10, 20},
        {-7.9, 5, -5},        {12.7, 1, 12},           {-12.7, 1, -12},
        {std::nan(""), 1, 0}, {1e300, 10, 2147483640}, {9.0, 0, 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(round_to_multiple(c.x, c.m), c.result) << c.x << " to " << c.m;
}

TEST(Truncation, IsDefinedForEveryValue) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(truncate_to_int32(-2.9), -2);
    EXPECT_EQ(truncate_to_int32(2147483646.9), 2147483646);
    EXPECT_EQ(truncate_to_int32(2147483648.0), INT32_MAX);
    EXPECT_EQ(truncate_to_int32(-2147483649.0), INT32_MIN);
    EXPECT_EQ(truncate_to_int32(inf), INT32_MAX);
    EXPECT_EQ(truncate_to_int32(-inf), INT32_MIN);
    EXPECT_EQ(truncate_to_int32(std::nan("")), 0);
    EXPECT_EQ(truncate_to_int32(std::numeric_limits<double>::denorm_min()), 0);
    // 1e19 exceeds the 64-bit range and is held at its end, while -5e9 fits 64 bits but not 32.
    EXPECT_EQ(truncate_to_int64(1e19), INT64_MAX);
    EXPECT_EQ(truncate_to_int64(-5e9), -5000000000LL);
}

// Bit for bit the C library's fmod, over the bearings the displays wrap and
// the operands that need care: subnormals, a divisor larger than the value,
// huge quotients, infinities and NaN.
TEST(ExactRemainder, IsTheCLibrarysFmodBitForBit) {
    const double inf = std::numeric_limits<double>::infinity();
    const double denorm = std::numeric_limits<double>::denorm_min();
    const double dividends[] = {360.0,
                                361.5,
                                720.0,
                                359.99999999999994,
                                1e300,
                                -725.25,
                                0.1,
                                -0.0,
                                5e-324,
                                3 * denorm,
                                2.2250738585072014e-308,
                                std::numeric_limits<double>::max(),
                                1e19 + 1234.0};
    // Bits are compared because == cannot tell -0.0 from 0.0. The sign follows the dividend:
    // -725.25 by 360 leaves -5.25. An infinite divisor returns the dividend unchanged.
    const double divisors[] = {360.0, 0.1, -7.0, 3.0, 2 * denorm, 1e-310, 1e300, inf};
    for (double x : dividends)
        for (double y : divisors)
            EXPECT_EQ(std::bit_cast<uint64_t>(fmod_exact(x, y)),
                      std::bit_cast<uint64_t>(std::fmod(x, y)))
                << x << " by " << y;
    // Only NaN-ness is checked here, as the bits of a NaN are not fixed.
    EXPECT_TRUE(std::isnan(fmod_exact(inf, 360.0)));
    EXPECT_TRUE(std::isnan(fmod_exact(400.0, 0.0)));
    EXPECT_TRUE(std::isnan(fmod_exact(std::nan(""), 360.0)));
    EXPECT_TRUE(std::isnan(fmod_exact(400.0, std::nan(""))));
}

TEST(WholeNumberText, RoundsHalvesAwayFromZero) {
    // The halves are exact in binary, so they are true ties; rounding to even would print 912 for
    // 912.5. Width is a minimum, so 123456 overruns %5.0f in full.
    const struct {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"%.0f", 912.5, "913"},    {"%.0f", 344.5, "345"},        {"%.0f", -344.5, "-345"},
        {"%04.0f", 344.5, "0345"}, {"%04.0f", 1350.5, "1351"},    {"%5.0f", 2.5, "    3"},
        {"%.0f", 912.49, "912"},   {"%5.0f", 123456.0, "123456"},
    };
    for (const auto& c : cases) {
        char text[16];
        format_whole(text, sizeof text, c.format, c.value);
        EXPECT_STREQ(text, c.text) << c.format << " " << c.value;
    }
    // Room for three digits and the terminator, so 12345 is cut to 123.
    char small[4];
    format_whole(small, sizeof small, "%5.0f", 12345.0);
    EXPECT_STREQ(small, "123") << "never written past the buffer";
}

}  // namespace
}  // namespace orrin
