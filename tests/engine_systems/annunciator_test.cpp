// "Annunciator" and "Annunciator Switch": the warning words in bright and
// dim rows, the ten-second lamp test from the switch and at power-up, and
// the battery master going off and on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host_fixture.h"

namespace orrin::test {
namespace {

const std::string kUpperLegend = "L LOW FUEL R VOLTS";
const std::string kLowerLegend = "OIL PRESS L VAC R";
const std::string kLowerBlank(17, ' ');

// The rows as drawn, in drawing order.
struct Rows {
    std::string bright_lower, dim_lower, bright_upper, dim_upper;
    bool operator==(const Rows&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rows& r) {
    return out << "{bright lower '" << r.bright_lower << "', dim lower '" << r.dim_lower
               << "', bright upper '" << r.bright_upper << "', dim upper '" << r.dim_upper << "'}";
}

// Switch areas: lever up, centre, down.
enum class Switch { test, bright, dim };

class AnnunciatorTest : public HostTest {
   protected:
    // Left tank low and oil pressure low (19 psi); everything else normal.
    static constexpr const char* kUpperWarnings = "L LOW FUEL        ";
    static constexpr const char* kLowerWarnings = "OIL PRESS        ";

    void SetUp() override {
        HostTest::SetUp();
        token(ORRIN_TOKEN_LEFT_TANK_GAL, 4.0);
        token(ORRIN_TOKEN_RIGHT_TANK_GAL, 20.0);
        token(ORRIN_TOKEN_MAIN_BUS_VOLTS, 28.0);
        token(ORRIN_TOKEN_OIL_PRESSURE_PSF, 2736.0);
        token(ORRIN_TOKEN_SUCTION_INHG, 5.0);
        token(ORRIN_TOKEN_BATTERY_MASTER_SWITCH, 1.0);
    }

    Rows rows_at(int64_t now_s) {
        host().set_clock(now_s);
        const auto views = update_and_show("Annunciator");
        return {*views.at(1).text, *views.at(2).text, *views.at(3).text, *views.at(4).text};
    }

    int32_t lever() {
        update_and_show("Annunciator Switch");
        return *element("Annunciator Switch", 2).icon;
    }

    void set_switch(Switch position) {
        const int32_t y = position == Switch::test ? 8 : position == Switch::bright ? 24 : 40;
        EXPECT_EQ(click("Annunciator Switch", 25, y).handler_result, 1);
    }

    // What the rows show while a test runs at now_s.
    static Rows test_rows(int64_t now_s, int64_t test_start_s) {
        const bool dark = now_s % 2 != 0 && now_s < test_start_s + 5;
        return {dark ? kLowerBlank : kLowerLegend, "", dark ? "" : kUpperLegend, ""};
    }
    // The update that starts a test from the battery master: the bright
    // lower row is drawn before the dim lower row starts the test, so it
    // still shows the warnings.
    static Rows starting_rows(int64_t now_s) {
        Rows rows = test_rows(now_s, now_s);
        rows.bright_lower = kLowerWarnings;
        return rows;
    }
    static Rows bright_rows() { return {kLowerWarnings, "", kUpperWarnings, ""}; }
    static Rows dim_rows() {
        return {kLowerWarnings, kLowerWarnings, kUpperWarnings, kUpperWarnings};
    }
};

TEST_F(AnnunciatorTest, WarningWordsKeepTheirPlaces) {
    struct Case {
        double left_gal, right_gal, bus_volts, oil_psf, suction_inhg;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {4.9, 10.0, 28.0, 5000.0, 5.0, "L LOW FUEL        ", "                 "},
        {10.0, 4.9, 24.4, 5000.0, 5.0, "  LOW FUEL R VOLTS", "                 "},
        {5.0, 5.0, 24.5, 5000.0, 5.0, "                  ", "                 "},
        {4.0, 4.0, 12.0, 2736.0, 2.9, "L LOW FUEL R VOLTS", "OIL PRESS L VAC R"},
        {20.0, 20.0, 28.0, 2736.0, 3.0, "                  ", "OIL PRESS        "},
        {20.0, 20.0, 28.0, 3000.0, 2.9, "                  ", "          L VAC R"},
    };
    rows_at(1000);  // the power-up test starts; the switch ends it below
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upper) + "|" + c.lower);
        token(ORRIN_TOKEN_LEFT_TANK_GAL, c.left_gal);
        token(ORRIN_TOKEN_RIGHT_TANK_GAL, c.right_gal);
        token(ORRIN_TOKEN_MAIN_BUS_VOLTS, c.bus_volts);
        token(ORRIN_TOKEN_OIL_PRESSURE_PSF, c.oil_psf);
        token(ORRIN_TOKEN_SUCTION_INHG, c.suction_inhg);
        set_switch(Switch::bright);
        EXPECT_EQ(rows_at(1020), (Rows{c.lower, "", c.upper, ""}));
        set_switch(Switch::dim);
        EXPECT_EQ(rows_at(1021), (Rows{c.lower, c.lower, c.upper, c.upper}));
    }
}

// Legends dark on odd seconds while more than five seconds remain, lit up
// to and including the end second; the first update after it goes bright.
TEST_F(AnnunciatorTest, SwitchTestSecondBySecond) {
    for (const int64_t start_s : {2000, 2001}) {
        SCOPED_TRACE("test started at " + std::to_string(start_s));
        rows_at(start_s - 30);
        set_switch(Switch::dim);
        rows_at(start_s - 1);
        host().set_clock(start_s);
        set_switch(Switch::test);
        for (int64_t now_s = start_s; now_s <= start_s + 10; ++now_s) {
            SCOPED_TRACE("at " + std::to_string(now_s));
            EXPECT_EQ(rows_at(now_s), test_rows(now_s, start_s));
            EXPECT_EQ(lever(), 0);
        }
        EXPECT_EQ(rows_at(start_s + 11), bright_rows());  // whatever was selected before
        EXPECT_EQ(lever(), 1);
    }
}

// A panel loaded with the battery on runs the test once.
TEST_F(AnnunciatorTest, PowerUpTestSecondBySecond) {
    for (const int64_t start_s : {3000, 3001}) {
        SCOPED_TRACE("loaded at " + std::to_string(start_s));
        TearDown();
        SetUp();
        EXPECT_EQ(lever(), 2);  // dim until the annunciator first runs
        EXPECT_EQ(rows_at(start_s), starting_rows(start_s));
        for (int64_t now_s = start_s + 1; now_s <= start_s + 10; ++now_s) {
            SCOPED_TRACE("at " + std::to_string(now_s));
            EXPECT_EQ(rows_at(now_s), test_rows(now_s, start_s));
        }
        EXPECT_EQ(rows_at(start_s + 11), bright_rows());
        EXPECT_EQ(rows_at(start_s + 60),
                  bright_rows());  // not restarted while the battery stays on
    }
}

TEST_F(AnnunciatorTest, BatteryOffAndOnRestartsTheTest) {
    rows_at(1000);
    EXPECT_EQ(rows_at(1011), bright_rows());

    // The first update with the master off disarms the test, the next
    // starts it, and from then on it is held ten seconds ahead.
    token(ORRIN_TOKEN_BATTERY_MASTER_SWITCH, 0.0);
    EXPECT_EQ(rows_at(1020), bright_rows());
    EXPECT_EQ(rows_at(1021), starting_rows(1021));
    for (int64_t now_s = 1022; now_s <= 1040; ++now_s) {
        SCOPED_TRACE("off at " + std::to_string(now_s));
        EXPECT_EQ(rows_at(now_s), test_rows(now_s, now_s - 1));
    }

    // Back on at 1050: the test started by the last update runs on from here.
    token(ORRIN_TOKEN_BATTERY_MASTER_SWITCH, 1.0);
    EXPECT_EQ(rows_at(1050), test_rows(1050, 1050));
    EXPECT_EQ(rows_at(1051), test_rows(1051, 1050));
    EXPECT_EQ(rows_at(1060), test_rows(1060, 1050));
    EXPECT_EQ(rows_at(1061), bright_rows());
    EXPECT_EQ(rows_at(1100), bright_rows());

    // Off for one update and on again: a fresh ten-second test.
    token(ORRIN_TOKEN_BATTERY_MASTER_SWITCH, 0.0);
    EXPECT_EQ(rows_at(1200), bright_rows());
    token(ORRIN_TOKEN_BATTERY_MASTER_SWITCH, 1.0);
    EXPECT_EQ(rows_at(1201), starting_rows(1201));
    EXPECT_EQ(rows_at(1202), test_rows(1202, 1201));
    EXPECT_EQ(rows_at(1211), test_rows(1211, 1201));
    EXPECT_EQ(rows_at(1212), bright_rows());
}

TEST_F(AnnunciatorTest, DimOrBrightDuringATestEndsItAtOnce) {
    rows_at(1000);
    EXPECT_EQ(rows_at(1002), test_rows(1002, 1000));
    set_switch(Switch::dim);
    EXPECT_EQ(rows_at(1003), dim_rows());
    EXPECT_EQ(lever(), 2);
    EXPECT_EQ(rows_at(1011), dim_rows());  // the old test end changes nothing

    set_switch(Switch::test);
    EXPECT_EQ(rows_at(1020), test_rows(1020, 1020));
    set_switch(Switch::bright);
    EXPECT_EQ(rows_at(1021), bright_rows());
    EXPECT_EQ(lever(), 1);
}

// A test started in the calendar's last seconds ends at its last second.
TEST_F(AnnunciatorTest, TestAtTheEndOfTheCalendar) {
    constexpr int64_t kLast = INT64_MAX;
    rows_at(kLast - 30);
    host().set_clock(kLast - 1);
    set_switch(Switch::test);
    EXPECT_EQ(rows_at(kLast - 1), test_rows(kLast - 1, kLast - 10));
    EXPECT_EQ(rows_at(kLast), test_rows(kLast, kLast - 10));
}

TEST_F(AnnunciatorTest, SwitchTakesClicksOnItsThreePositionsOnly) {
    EXPECT_EQ(click("Annunciator Switch", 25, 32).kind, host::ClickResult::Kind::no_area);
    EXPECT_EQ(click("Annunciator Switch", 25, 8, host::MouseButton::right).kind,
              host::ClickResult::Kind::no_area);
    EXPECT_EQ(click("Annunciator", 100, 40).kind, host::ClickResult::Kind::no_area);
    EXPECT_EQ(lever(), 2);
}

}  // namespace
}  // namespace orrin::test
