// "KN62A DME" through the panel host: distance, ground speed and time to
// station of the selected receiver, their dashes, power and the selector.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_fixture.h"

namespace orrin::test {
namespace {

// Feeds distance, speed and bus voltage to the gauge through simulator tokens, clicks its face at
// fixed points, then checks the texts, icons and hidden flags of its drawn elements. The text
// helpers run an update before they read, and the icon and legend checks depend on an update
// having run since the last click or token. Switch and selector positions carry over from step to
// step within a test, so the order of the presses matters.
constexpr const char* kDme = "KN62A DME";

// Element indices in drawing order.
constexpr int kLegends = 2;
constexpr int kPowerSwitch = 3;
constexpr int kSelector = 4;
constexpr int kDistanceUnit = 5;
constexpr int kTimeToStation = 8;
constexpr int kGroundSpeed = 9;
constexpr int kDistance = 10;

class Dme : public RadioTest {
   protected:
    // Distance, speed and time texts after one update.
    std::vector<std::string> readout() {
        update_and_show(kDme);
        return {*element(kDme, kDistance).text, *element(kDme, kGroundSpeed).text,
                *element(kDme, kTimeToStation).text};
    }

    // All six texts, units first as drawn.
    std::vector<std::string> all_texts() {
        update_and_show(kDme);
        std::vector<std::string> texts;
        // Relies on the six text elements having consecutive indices, 5 to 10. Time, speed and
        // distance therefore come out in the reverse of the order readout() gives.
        for (int index = kDistanceUnit; index <= kDistance; ++index)
            texts.push_back(*element(kDme, index).text);
        return texts;
    }

    // The press helpers check the handler's answer but run no update, so a caller must update
    // before reading the new icon or texts.
    void press_power() { EXPECT_EQ(click(kDme, 670, 168).handler_result, 1); }
    void press_nav1() { EXPECT_EQ(click(kDme, 645, 78).handler_result, 1); }
    void press_nav2() { EXPECT_EQ(click(kDme, 690, 78).handler_result, 1); }
};

struct ReadingCase {
    double distance_nm;
    double speed_kt;
    std::vector<std::string> shown;  // distance, speed, time
};

TEST_F(Dme, ReadingsAndTheirDashes) {
    // Distance is rounded to a tenth, while speed and minutes are cut off: 299.9 nm at 600 kt is
    // 29.99 minutes and shows 29. The time comes from the unrounded distance: 9.86 nm at 6 kt
    // gives 98, where the displayed 9.9 would give 99. A speed of zero or less dashes the time.
    const ReadingCase cases[] = {
        {12.34, 120.9, {"12.3", "120", "06"}},
        {2.5, 150.0, {" 2.5", "150", "01"}},
        {299.9, 600.0, {"299.9", "600", "29"}},
        {300.0, 600.0, {"----", "600", "30"}},  // the time is still worked out
        {-0.1, 100.0, {"----", "100", "--"}},
        {5.0, 0.0, {" 5.0", "000", "--"}},
        {5.0, -1.0, {" 5.0", "---", "--"}},
        {5.0, 999.9, {" 5.0", "999", "00"}},
        {5.0, 1000.0, {" 5.0", "---", "00"}},
        {9.0, 6.0, {" 9.0", "006", "90"}},
        {10.0, 6.0, {"10.0", "006", "--"}},  // 100 minutes
        {9.86, 6.0, {" 9.9", "006", "98"}},  // 98.6 minutes
        {9.96, 6.0, {"10.0", "006", "--"}},  // 99.6 minutes
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance_nm << " nm, " << c.speed_kt << " kt");
        token(ORRIN_TOKEN_NAV1_DME_DISTANCE_NM, c.distance_nm);
        token(ORRIN_TOKEN_NAV1_DME_SPEED_KT, c.speed_kt);
        EXPECT_EQ(readout(), c.shown);
    }
}

// The two receivers get different times as well, 12 / 120 * 60 = 6 and 45 / 90 * 60 = 30 minutes,
// so a mix of their values would show.
TEST_F(Dme, SelectorChoosesTheReceiver) {
    token(ORRIN_TOKEN_NAV1_DME_DISTANCE_NM, 12.0);
    token(ORRIN_TOKEN_NAV1_DME_SPEED_KT, 120.0);
    token(ORRIN_TOKEN_NAV2_DME_DISTANCE_NM, 45.0);
    token(ORRIN_TOKEN_NAV2_DME_SPEED_KT, 90.0);
    EXPECT_EQ(readout(), (std::vector<std::string>{"12.0", "120", "06"}));
    EXPECT_EQ(element(kDme, kSelector).icon, 0);

    press_nav2();
    EXPECT_EQ(readout(), (std::vector<std::string>{"45.0", "090", "30"}));
    EXPECT_EQ(element(kDme, kSelector).icon, 2);

    press_nav1();
    EXPECT_EQ(readout(), (std::vector<std::string>{"12.0", "120", "06"}));
    EXPECT_EQ(element(kDme, kSelector).icon, 0);
    // Selecting a receiver stays inside the gauge and sends the simulator nothing.
    EXPECT_TRUE(events().empty());
}

TEST_F(Dme, BlankWithoutPower) {
    token(ORRIN_TOKEN_NAV1_DME_DISTANCE_NM, 12.0);
    token(ORRIN_TOKEN_NAV1_DME_SPEED_KT, 120.0);
    const std::vector<std::string> powered{"NM", "KT", "MIN", "06", "120", "12.0"};
    const std::vector<std::string> blank(6, "");
    EXPECT_EQ(all_texts(), powered);
    EXPECT_FALSE(element(kDme, kLegends).hidden);

    avionics_bus(5.99);
    EXPECT_EQ(all_texts(), blank) << "5.99 V truncates to 5";
    EXPECT_TRUE(element(kDme, kLegends).hidden);

    press_power();  // the switch follows clicks without power
    EXPECT_EQ(all_texts(), blank);
    EXPECT_EQ(element(kDme, kPowerSwitch).icon, 1);
    press_nav2();
    update_and_show(kDme);
    EXPECT_EQ(element(kDme, kSelector).icon, 2);

    // With the bus back up, only the switch keeps the display dark.
    avionics_bus(6.0);
    EXPECT_EQ(all_texts(), blank) << "switched off";
    EXPECT_TRUE(element(kDme, kLegends).hidden);
    press_power();
    // Back to the first receiver, the only one given readings here, so the powered texts can match
    // again.
    press_nav1();
    EXPECT_EQ(all_texts(), powered);
    EXPECT_EQ(element(kDme, kPowerSwitch).icon, 0);
}

TEST_F(Dme, DisplayAreaOnlyCarriesHelp) {
    EXPECT_EQ(click(kDme, 100, 100).kind, host::ClickResult::Kind::no_area);
}

}  // namespace
}  // namespace orrin::test
