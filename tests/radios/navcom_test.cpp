// The two KX165A nav/com radios, driven through the panel host: display
// texts, power, the NAV display modes, the knobs and the mouse list.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "host_fixture.h"
#include "mouse_dispatch.h"

namespace orrin::test::navcom {
namespace {

// Elements in drawing order.
constexpr int kBacklight = 2;
constexpr int kPowerKnob = 3;
constexpr int kIdentKnob = 4;
constexpr int kComLine = 5;
constexpr int kNavLine = 6;
constexpr int kAnnunciator = 7;
constexpr int kDeviationBar = 8;

// Click points inside the face's areas.
constexpr Spot kComFlipFlop{200, 210};
constexpr Spot kNavWholeDown{850, 300};
constexpr Spot kNavWholeUp{850, 160};
constexpr Spot kNavFractionDown{940, 300};
constexpr Spot kNavFractionUp{940, 160};
constexpr Spot kModeButton{730, 280};
constexpr Spot kNavFlipFlop{710, 200};
constexpr Spot kIdentKnobArea{600, 260};
constexpr Spot kPowerKnobArea{80, 240};
constexpr Spot kDisplays{500, 100};

// What tells the two units apart, as the simulator sees it.
struct Unit {
    const char* gauge;
    const char* power_flag;
    uint32_t com_active, com_standby, nav_active, nav_standby;
    uint32_t station_bearing, to_from, deviation;
    uint32_t com_flip_flop_event, nav_flip_flop_event, ident_event;
    uint32_t nav_knob_events[4];  // whole down, whole up, fraction down, fraction up
};

const Unit kUnits[] = {
    {"KX165A Navcom1",
     "KX165A_NAV1_ON",
     ORRIN_TOKEN_COM1_ACTIVE_BCD,
     ORRIN_TOKEN_COM1_STANDBY_BCD,
     ORRIN_TOKEN_NAV1_ACTIVE_BCD,
     ORRIN_TOKEN_NAV1_STANDBY_BCD,
     ORRIN_TOKEN_NAV1_STATION_BEARING_DEG,
     ORRIN_TOKEN_NAV1_TO_FROM,
     ORRIN_TOKEN_NAV1_COURSE_DEVIATION,
     ORRIN_EVENT_COM1_SWAP,
     ORRIN_EVENT_NAV1_SWAP,
     ORRIN_EVENT_TOGGLE_NAV1_AUDIO,
     {ORRIN_EVENT_NAV1_MHZ_DOWN, ORRIN_EVENT_NAV1_MHZ_UP, ORRIN_EVENT_NAV1_CHANNEL_DOWN,
      ORRIN_EVENT_NAV1_CHANNEL_UP}},
    {"KX165A Navcom2",
     "KX165A_NAV2_ON",
     ORRIN_TOKEN_COM2_ACTIVE_BCD,
     ORRIN_TOKEN_COM2_STANDBY_BCD,
     ORRIN_TOKEN_NAV2_ACTIVE_BCD,
     ORRIN_TOKEN_NAV2_STANDBY_BCD,
     ORRIN_TOKEN_NAV2_STATION_BEARING_DEG,
     ORRIN_TOKEN_NAV2_TO_FROM,
     ORRIN_TOKEN_NAV2_COURSE_DEVIATION,
     ORRIN_EVENT_COM2_SWAP,
     ORRIN_EVENT_NAV2_SWAP,
     ORRIN_EVENT_TOGGLE_NAV2_AUDIO,
     {ORRIN_EVENT_NAV2_MHZ_DOWN, ORRIN_EVENT_NAV2_MHZ_UP, ORRIN_EVENT_NAV2_CHANNEL_DOWN,
      ORRIN_EVENT_NAV2_CHANNEL_UP}},
};

void PrintTo(const Unit& unit, std::ostream* out) { *out << unit.gauge; }

enum Mode { kFrequencyMode = 0, kBearingMode = 1, kRadialMode = 2 };

class Navcom : public RadioTest {
   protected:
    std::string text(const Unit& unit, int index) {
        update_and_show(unit.gauge);
        return element(unit.gauge, index).text.value_or("<no text>");
    }

    void press(const Unit& unit, Spot spot) { click(unit.gauge, spot.x, spot.y); }

    // Steps the unit's NAV display mode round to mode with the mode button
    // (powered); the module starts in frequency mode.
    void select_mode(const Unit& unit, Mode mode) {
        int& shown = modes_[unit.gauge];
        while (shown != mode) {
            press(unit, kModeButton);
            shown = (shown + 1) % 3;
        }
    }

    // A received station: the bearing sum comes from the two terms.
    void receive(const Unit& unit, uint32_t nav_bcd, double bearing_deg, double deviation = 0) {
        token_int(unit.nav_active, static_cast<int32_t>(nav_bcd));
        token(ORRIN_TOKEN_STATION_BEARING_ADDEND_DEG, bearing_deg - 10.0);
        token(unit.station_bearing, 10.0);
        token_int(unit.to_from, 1);
        token(unit.deviation, deviation);
    }

    std::vector<uint32_t> event_ids() {
        std::vector<uint32_t> ids;
        for (const auto& e : events()) ids.push_back(e.id);
        return ids;
    }

   private:
    std::map<std::string, int> modes_;
};

class EachUnit : public Navcom, public ::testing::WithParamInterface<Unit> {};

INSTANTIATE_TEST_SUITE_P(Navcom, EachUnit, ::testing::ValuesIn(kUnits), [](const auto& info) {
    return std::string("Unit") + info.param.gauge[13];
});

// The digit before the point is shifted into the font's "b" to "k" codes;
// a last digit of 2 or 7 is a 25 kHz channel and shows a final 5.
TEST_P(EachUnit, ComLineShowsBothFrequenciesInTheDisplayFont) {
    const Unit& unit = GetParam();
    struct Case {
        uint32_t bcd;
        const char* text;
    };
    const Case cases[] = {
        {0x1850, "11j500"}, {0x1802, "11j025"}, {0x1807, "11j075"},
        {0x3697, "13h975"}, {0x1855, "11j550"}, {0x0000, "10b000"},
    };
    token_int(unit.com_standby, 0x2190);
    for (const Case& c : cases) {
        token_int(unit.com_active, static_cast<int32_t>(c.bcd));
        EXPECT_EQ(text(unit, kComLine), std::string(c.text) + " 12c900") << std::hex << c.bcd;
    }
}

TEST_P(EachUnit, ModeButtonCyclesTheNavLineThroughStandbyBearingAndRadial) {
    const Unit& unit = GetParam();
    token_int(unit.nav_standby, 0x1030);
    receive(unit, 0x1420, 120.0);
    const char* expected[] = {"11f200 11b300", "11f200 120", "11f200 300", "11f200 11b300"};
    for (const char* line : expected) {
        EXPECT_EQ(text(unit, kNavLine), line);
        press(unit, kModeButton);
    }
}

// The bearing sum wraps into 1..360: 360 stays 360, never 000.
TEST_P(EachUnit, BearingAndRadialAroundTheCircle) {
    const Unit& unit = GetParam();
    struct Case {
        double bearing_deg;
        const char* bearing;
        const char* radial;
    };
    const Case cases[] = {
        {0.0, "000", "180"},
        {180.0, "180", "360"},
        {180.5, "180", "000"},
        {360.0, "360", "180"},
        {370.0, "010", "190"},
        {720.0, "360", "180"},
        {359.9, "359", "179"},
        // Far beyond a turn the wrap is a remainder (10^20 mod 360 is 280),
        // and an infinite bearing cannot hang the update.
        {1e20, "280", "100"},
        {std::numeric_limits<double>::infinity(), "000", "000"},
    };
    select_mode(unit, kBearingMode);
    for (const Case& c : cases) {
        receive(unit, 0x1200, c.bearing_deg);
        EXPECT_EQ(text(unit, kNavLine), std::string("11d000 ") + c.bearing) << c.bearing_deg;
    }
    select_mode(unit, kRadialMode);
    for (const Case& c : cases) {
        receive(unit, 0x1200, c.bearing_deg);
        EXPECT_EQ(text(unit, kNavLine), std::string("11d000 ") + c.radial) << c.bearing_deg;
    }
}

// 111.95 MHz is the top of the localizer band for the annunciator and the
// deviation bar; the bearing field takes everything below 112.00 as one.
TEST_P(EachUnit, LocalizerBandEndsAt111Point95) {
    const Unit& unit = GetParam();
    struct Case {
        uint32_t nav_bcd;
        Mode mode;
        int32_t to_from;
        const char* nav_line;
        const char* annunciator;
        const char* bar;
    };
    const Case cases[] = {
        {0x1195, kFrequencyMode, 1, "11c950 11d000", "", ""},
        {0x1195, kBearingMode, 1, "11c950 LOC", "", "------>|<------"},
        {0x1195, kRadialMode, 1, "11c950 LOC", "BC", "------>|<------"},
        {0x1195, kBearingMode, 0, "11c950 LOC", "", "  FLAG   ------"},
        {0x1200, kFrequencyMode, 1, "11d000 11d000", "", ""},
        {0x1200, kBearingMode, 1, "11d000 045", "TO", ""},
        {0x1200, kRadialMode, 1, "11d000 225", "FR", ""},
        {0x1200, kBearingMode, 0, "11d000 ---", "TO", ""},
        // 111.975: a bearing frequency for the annunciator, still "LOC" in the field.
        {0x1197, kBearingMode, 1, "11c975 LOC", "TO", ""},
    };
    token_int(unit.nav_standby, 0x1200);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.nav_bcd << " mode " << c.mode);
        select_mode(unit, c.mode);
        receive(unit, c.nav_bcd, 45.0);
        token_int(unit.to_from, c.to_from);
        EXPECT_EQ(text(unit, kNavLine), c.nav_line);
        EXPECT_EQ(element(unit.gauge, kAnnunciator).text, c.annunciator);
        EXPECT_EQ(element(unit.gauge, kDeviationBar).text, c.bar);
    }
}

// One character of travel per 22 units of deviation, six at most, mirrored
// in radial mode.
TEST_P(EachUnit, DeviationBarOnALocalizer) {
    const Unit& unit = GetParam();
    struct Case {
        double deviation;
        const char* bearing_mode;
        const char* radial_mode;
    };
    const Case cases[] = {
        {0.0, "------>|<------", "------>|<------"},
        {21.9, "------>|<------", "------>|<------"},
        {-21.9, "------>|<------", "------>|<------"},
        {22.0, "------> <|-----", "-----|> <------"},
        {-22.0, "-----|> <------", "------> <|-----"},
        {66.0, "------> <--|---", "---|--> <------"},
        {-66.0, "---|--> <------", "------> <--|---"},
        {131.9, "------> <----|-", "-|----> <------"},
        {132.0, "------> <-----|", "|-----> <------"},
        {5000.0, "------> <-----|", "|-----> <------"},
        {-5000.0, "|-----> <------", "------> <-----|"},
        {std::nan(""), "------>|<------", "------>|<------"},
    };
    select_mode(unit, kBearingMode);
    for (const Case& c : cases) {
        receive(unit, 0x1090, 0.0, c.deviation);
        EXPECT_EQ(text(unit, kDeviationBar), c.bearing_mode) << c.deviation;
    }
    select_mode(unit, kRadialMode);
    for (const Case& c : cases) {
        receive(unit, 0x1090, 0.0, c.deviation);
        EXPECT_EQ(text(unit, kDeviationBar), c.radial_mode) << c.deviation;
    }
}

// In frequency mode the NAV knob tunes the standby frequency; in the other
// modes the standby is not shown, so it tunes the active one between two swaps.
TEST_P(EachUnit, NavKnobTunesStandbyOrActiveByMode) {
    const Unit& unit = GetParam();
    const Spot knob_areas[] = {kNavWholeDown, kNavWholeUp, kNavFractionDown, kNavFractionUp};
    for (Mode mode : {kFrequencyMode, kBearingMode, kRadialMode}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        select_mode(unit, mode);
        for (int area = 0; area < 4; ++area) {
            const uint32_t tune = unit.nav_knob_events[area];
            const host::ClickResult result =
                click(unit.gauge, knob_areas[area].x, knob_areas[area].y);
            EXPECT_EQ(result.kind, host::ClickResult::Kind::handler);
            EXPECT_EQ(result.handler_result, 1);
            if (mode == kFrequencyMode)
                EXPECT_EQ(event_ids(), std::vector<uint32_t>({tune}));
            else
                EXPECT_EQ(event_ids(), std::vector<uint32_t>({unit.nav_flip_flop_event, tune,
                                                              unit.nav_flip_flop_event}));
        }
    }
}

TEST_P(EachUnit, IdentKnobTogglesTheIdentAndSendsItsEvent) {
    const Unit& unit = GetParam();
    update_and_show(unit.gauge);
    EXPECT_EQ(element(unit.gauge, kIdentKnob).icon, 0);
    press(unit, kIdentKnobArea);
    EXPECT_EQ(event_ids(), std::vector<uint32_t>({unit.ident_event}));
    update_and_show(unit.gauge);
    EXPECT_EQ(element(unit.gauge, kIdentKnob).icon, 1);
    press(unit, kIdentKnobArea);
    EXPECT_EQ(event_ids(), std::vector<uint32_t>({unit.ident_event}));
    update_and_show(unit.gauge);
    EXPECT_EQ(element(unit.gauge, kIdentKnob).icon, 0);
}

// Powered takes the knob on and the avionics bus at 6 volts or more
// (truncated toward zero).
TEST_P(EachUnit, DarkBelowSixVoltsOnTheAvionicsBus) {
    const Unit& unit = GetParam();
    token_int(unit.com_active, 0x1850);
    receive(unit, 0x1090, 0.0);
    select_mode(unit, kRadialMode);

    avionics_bus(5.99);
    const auto dark = update_and_show(unit.gauge);
    EXPECT_TRUE(dark[kBacklight - 1].hidden);
    for (int index : {kComLine, kNavLine, kAnnunciator, kDeviationBar})
        EXPECT_EQ(dark[index - 1].text, "") << "element " << index;

    // Mode, ident and NAV knob do nothing; the host's own areas still send.
    for (Spot spot : {kModeButton, kIdentKnobArea, kNavWholeUp, kNavFractionDown})
        EXPECT_EQ(click(unit.gauge, spot.x, spot.y).handler_result, 1);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(click(unit.gauge, kComFlipFlop.x, kComFlipFlop.y).event_id, unit.com_flip_flop_event);
    EXPECT_EQ(click(unit.gauge, kNavFlipFlop.x, kNavFlipFlop.y).event_id, unit.nav_flip_flop_event);

    avionics_bus(6.0);
    const auto lit = update_and_show(unit.gauge);
    EXPECT_FALSE(lit[kBacklight - 1].hidden);
    EXPECT_EQ(lit[kComLine - 1].text, "11j500 10b000");
    EXPECT_EQ(lit[kAnnunciator - 1].text, "BC") << "the mode survived the dark period";
    EXPECT_EQ(element(unit.gauge, kIdentKnob).icon, 0) << "the ident stayed pushed in";
}

// The power knob works without power; the radio lights only with the knob
// on and the bus up. Its flag is published by name from the first update.
TEST_P(EachUnit, PowerKnobWorksWithTheBusOff) {
    const Unit& unit = GetParam();
    EXPECT_FALSE(host().named().value(unit.power_flag)) << "published on the first update";
    avionics_bus(0.0);
    update_and_show(unit.gauge);
    EXPECT_EQ(host().named().value(unit.power_flag), 1);
    EXPECT_EQ(element(unit.gauge, kPowerKnob).icon, 0);

    press(unit, kPowerKnobArea);
    EXPECT_EQ(host().named().value(unit.power_flag), 0);
    update_and_show(unit.gauge);
    EXPECT_EQ(element(unit.gauge, kPowerKnob).icon, 1);

    avionics_bus(kAvionicsBusOnVolts);
    update_and_show(unit.gauge);
    EXPECT_TRUE(element(unit.gauge, kBacklight).hidden) << "knob off, bus up";
    EXPECT_EQ(element(unit.gauge, kComLine).text, "");

    avionics_bus(0.0);
    press(unit, kPowerKnobArea);
    EXPECT_EQ(host().named().value(unit.power_flag), 1);
    update_and_show(unit.gauge);
    EXPECT_EQ(element(unit.gauge, kPowerKnob).icon, 0);
    EXPECT_TRUE(element(unit.gauge, kBacklight).hidden) << "knob on, bus down";

    avionics_bus(kAvionicsBusOnVolts);
    update_and_show(unit.gauge);
    EXPECT_FALSE(element(unit.gauge, kBacklight).hidden);
    EXPECT_NE(element(unit.gauge, kComLine).text, "");
}

// Areas after the outermost parent is closed still take clicks; the displays
// toggle the radio-stack window and answer 0.
TEST_P(EachUnit, MouseListAreasAnswerAsTheFaceShowsThem) {
    const Unit& unit = GetParam();
    struct Case {
        Spot spot;
        host::ClickResult::Kind kind;
        int32_t result;
    };
    using Kind = host::ClickResult::Kind;
    const Case handled[] = {
        {kNavWholeDown, Kind::handler, 1},  {kModeButton, Kind::handler, 1},
        {kIdentKnobArea, Kind::handler, 1}, {kPowerKnobArea, Kind::handler, 1},
        {kDisplays, Kind::handler, 0},
    };
    for (const Case& c : handled) {
        const host::ClickResult r = click(unit.gauge, c.spot.x, c.spot.y);
        EXPECT_EQ(r.kind, c.kind) << c.spot.x << "," << c.spot.y;
        EXPECT_EQ(r.handler_result, c.result) << c.spot.x << "," << c.spot.y;
    }
    const auto windows = host().take_window_changes();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].ident, 30u);
    EXPECT_EQ(windows[0].op, host::WindowOp::toggle);
    EXPECT_EQ(click(unit.gauge, 10, 310).kind, Kind::no_area);
}

TEST_F(Navcom, ToolTipsNameComOnTheLeftAndNavOnTheRight) {
    for (const auto& [gauge, com, nav] :
         {std::tuple{"KX165A Navcom1", "Bendix/King KX165A Com 1", "Bendix/King KX165A Nav 1"},
          std::tuple{"KX165A Navcom2", "Bendix/King KX165A Com 2", "Bendix/King KX165A Nav 2"}}) {
        const host::MouseLayout& layout = host().mouse_layout(host().find_gauge(gauge));
        const host::HelpGroup* left = host::help_at(layout, 100, 100);
        const host::HelpGroup* right = host::help_at(layout, 900, 100);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        EXPECT_STREQ(left->tooltip, com);
        EXPECT_STREQ(right->tooltip, nav);
        const host::HelpGroup* transfer = host::help_at(layout, 720, 210);
        ASSERT_NE(transfer, nullptr);
        EXPECT_EQ(transfer->help_id, 0xa70du);
    }
}

// Each unit keeps its own state, and it lives in the module rather than in a
// gauge's records: whatever shows the unit sees the same mode and power.
TEST_F(Navcom, UnitsKeepSeparateState) {
    const Unit& one = kUnits[0];
    const Unit& two = kUnits[1];
    receive(one, 0x1420, 120.0);
    receive(two, 0x1420, 120.0);
    token_int(one.nav_standby, 0x1030);
    token_int(two.nav_standby, 0x1030);
    press(one, kModeButton);
    press(two, kPowerKnobArea);
    EXPECT_EQ(text(one, kNavLine), "11f200 120");
    EXPECT_EQ(text(two, kNavLine), "");
    EXPECT_EQ(host().named().value(one.power_flag), 1);
    EXPECT_EQ(host().named().value(two.power_flag), 0);
    press(two, kPowerKnobArea);
    EXPECT_EQ(text(two, kNavLine), "11f200 11b300") << "unit 2 is still in frequency mode";
    press(one, kNavWholeUp);
    press(two, kNavWholeUp);
    EXPECT_EQ(event_ids(),
              std::vector<uint32_t>({one.nav_flip_flop_event, one.nav_knob_events[1],
                                     one.nav_flip_flop_event, two.nav_knob_events[1]}));
}

}  // namespace
}  // namespace orrin::test::navcom
