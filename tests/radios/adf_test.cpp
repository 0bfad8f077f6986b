// The KR87 ADF receiver and the "ADF" bearing indicator, driven through the
// panel host: frequency texts, the standby knobs, the transfer button's
// per-digit events, power and the parking needle.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host_fixture.h"

namespace orrin::test::adf {
namespace {

constexpr const char* kReceiver = "KR87 ADF";
constexpr const char* kIndicator = "ADF";

// Receiver elements in drawing order.
constexpr int kBacklight = 2;
constexpr int kPowerKnobPicture = 3;
constexpr int kStandbyText = 4;
constexpr int kActiveText = 5;
constexpr int kModeText = 6;
// Indicator element.
constexpr int kBearingNeedle = 3;

constexpr Spot kPowerKnob{740, 150};
constexpr Spot kOuterDown{860, 170};
constexpr Spot kOuterUp{860, 90};
constexpr Spot kInnerDown{940, 170};
constexpr Spot kInnerUp{940, 90};
constexpr Spot kTransfer{400, 170};
constexpr Spot kDisplays{300, 60};

class Adf : public RadioTest {
   protected:
    // The simulator's active frequency, in tenths of kHz, as its two tokens
    // hold it: hundreds, tens and units in ADF_FREQUENCY_BCD; the thousands in
    // the second byte and the tenths in the low byte of ADF_FREQUENCY_EXTENSION.
    void tune(int32_t tenths_khz) {
        const int32_t tenths = tenths_khz % 10, units = tenths_khz / 10 % 10;
        const int32_t tens = tenths_khz / 100 % 10, hundreds = tenths_khz / 1000 % 10;
        const int32_t thousands = tenths_khz / 10000;
        token_int(ORRIN_TOKEN_ADF_FREQUENCY_BCD, (hundreds << 8) | (tens << 4) | units);
        token_int(ORRIN_TOKEN_ADF_FREQUENCY_EXTENSION, (thousands << 8) | tenths);
    }

    std::string text(int index) {
        update_and_show(kReceiver);
        return element(kReceiver, index).text.value_or("<no text>");
    }

    void press(Spot spot, int times = 1) {
        for (int i = 0; i < times; ++i) click(kReceiver, spot.x, spot.y);
    }

    double needle_value() {
        update_and_show(kIndicator);
        return element(kIndicator, kBearingNeedle).value.value_or(-1);
    }
};

// Whole kHz with four digits, a half rounded up (away from zero).
TEST_F(Adf, ActiveFrequencyInWholeKilohertz) {
    const std::pair<int32_t, const char*> cases[] = {
        {3440, "0344"},  {3445, "0345"}, {3444, "0344"},  {13505, "1351"},
        {13504, "1350"}, {1990, "0199"}, {17995, "1800"}, {0, "0000"},
    };
    for (const auto& [tenths_khz, shown] : cases) {
        tune(tenths_khz);
        EXPECT_EQ(text(kActiveText), shown) << tenths_khz;
    }
}

// The standby frequency is taken from the active one on the first update and
// kept by the receiver from then on.
TEST_F(Adf, StandbyStartsAtTheActiveFrequencyAndStaysPut) {
    tune(3445);
    EXPECT_EQ(text(kStandbyText), "0345");
    tune(13505);
    EXPECT_EQ(text(kStandbyText), "0345");
    EXPECT_EQ(text(kActiveText), "1351");
    EXPECT_EQ(text(kModeText), "ADF");
}

// A fresh receiver takes its standby from the active frequency on its first
// update, so each case below starts from a freshly loaded module.
struct KnobCase {
    int32_t standby_tenths_khz;
    Spot area;
    const char* shown;
};

void PrintTo(const KnobCase& c, std::ostream* out) {
    *out << c.standby_tenths_khz << " at " << c.area.x << "," << c.area.y;
}

class AdfKnob : public Adf, public ::testing::WithParamInterface<KnobCase> {};

// The outer knob steps 10 kHz, the inner 1 kHz, each stopping at the band's
// ends; the tenths survive.
INSTANTIATE_TEST_SUITE_P(
    Adf, AdfKnob,
    ::testing::Values(KnobCase{2100, kOuterDown, "0200"}, KnobCase{2090, kOuterDown, "0209"},
                      KnobCase{16900, kOuterUp, "1700"}, KnobCase{16910, kOuterUp, "1691"},
                      KnobCase{2010, kInnerDown, "0200"}, KnobCase{2000, kInnerDown, "0200"},
                      KnobCase{17970, kInnerUp, "1798"}, KnobCase{17980, kInnerUp, "1798"},
                      KnobCase{3445, kInnerUp, "0346"}, KnobCase{3445, kOuterDown, "0335"}));

TEST_P(AdfKnob, StepsTheStandbyWithinTheBand) {
    const KnobCase& c = GetParam();
    tune(c.standby_tenths_khz);
    update_and_show(kReceiver);
    EXPECT_EQ(click(kReceiver, c.area.x, c.area.y).handler_result, 1);
    EXPECT_EQ(text(kStandbyText), c.shown);
    EXPECT_TRUE(events().empty());
}

struct TransferCase {
    int32_t standby_tenths_khz;
    int32_t active_tenths_khz;
    RadioTest::EventRuns runs;
};

void PrintTo(const TransferCase& c, std::ostream* out) {
    *out << "standby " << c.standby_tenths_khz << ", active " << c.active_tenths_khz;
}

class AdfTransfer : public Adf, public ::testing::WithParamInterface<TransferCase> {};

INSTANTIATE_TEST_SUITE_P(Adf, AdfTransfer,
                         ::testing::Values(TransferCase{3440,
                                                        13505,
                                                        {{ORRIN_EVENT_ADF_TENTHS_DOWN, 5},
                                                         {ORRIN_EVENT_ADF_UNITS_UP, 4},
                                                         {ORRIN_EVENT_ADF_TENS_DOWN, 1},
                                                         {ORRIN_EVENT_ADF_HUNDREDS_DOWN, 10}}},
                                           TransferCase{17255,
                                                        2010,
                                                        {{ORRIN_EVENT_ADF_TENTHS_UP, 5},
                                                         {ORRIN_EVENT_ADF_UNITS_UP, 4},
                                                         {ORRIN_EVENT_ADF_TENS_UP, 2},
                                                         {ORRIN_EVENT_ADF_HUNDREDS_UP, 15}}},
                                           TransferCase{3990,
                                                        4005,
                                                        {{ORRIN_EVENT_ADF_TENTHS_DOWN, 5},
                                                         {ORRIN_EVENT_ADF_UNITS_UP, 9},
                                                         {ORRIN_EVENT_ADF_TENS_UP, 9},
                                                         {ORRIN_EVENT_ADF_HUNDREDS_DOWN, 1}}},
                                           TransferCase{3440, 3440, {}}));

// The transfer button tunes the simulator to the standby frequency digit
// group by digit group (tenths, units, tens, hundreds with thousands), then
// keeps the old active frequency as the standby.
TEST_P(AdfTransfer, StepsEachDigitGroupThenSwaps) {
    const TransferCase& c = GetParam();
    tune(c.standby_tenths_khz);
    update_and_show(kReceiver);
    tune(c.active_tenths_khz);
    EXPECT_EQ(click(kReceiver, kTransfer.x, kTransfer.y).handler_result, 1);
    EXPECT_EQ(event_runs(), c.runs);
    // The simulator has not moved: a second transfer finds the standby equal
    // to the active frequency and sends nothing.
    press(kTransfer);
    EXPECT_TRUE(events().empty()) << "the old active frequency is the standby";
}

// Powered takes the knob on and the avionics bus at 6 volts or more; the
// knobs and the transfer button work without power.
TEST_F(Adf, DarkBelowSixVoltsOnTheAvionicsBus) {
    tune(3440);
    avionics_bus(5.99);
    const auto dark = update_and_show(kReceiver);
    EXPECT_TRUE(dark[kBacklight - 1].hidden);
    EXPECT_TRUE(dark[kPowerKnobPicture - 1].hidden) << "the OFF knob shows only when off";
    for (int index : {kStandbyText, kActiveText, kModeText})
        EXPECT_EQ(dark[index - 1].text, "") << "element " << index;

    press(kOuterUp);
    tune(3450);
    press(kTransfer);
    EXPECT_FALSE(events().empty());

    avionics_bus(6.0);
    const auto lit = update_and_show(kReceiver);
    EXPECT_FALSE(lit[kBacklight - 1].hidden);
    EXPECT_EQ(lit[kStandbyText - 1].text, "0345") << "the old active frequency";
    EXPECT_EQ(lit[kActiveText - 1].text, "0345");
    EXPECT_EQ(lit[kModeText - 1].text, "ADF");
}

TEST_F(Adf, PowerKnobSwitchesTheReceiverAndItsPublishedFlag) {
    EXPECT_FALSE(host().named().value("kr87_ADF1_ON")) << "published on the first update";
    tune(3440);
    update_and_show(kReceiver);
    EXPECT_EQ(host().named().value("kr87_ADF1_ON"), 1);

    press(kPowerKnob);
    EXPECT_EQ(host().named().value("kr87_ADF1_ON"), 0);
    const auto off = update_and_show(kReceiver);
    EXPECT_FALSE(off[kPowerKnobPicture - 1].hidden);
    EXPECT_TRUE(off[kBacklight - 1].hidden);
    EXPECT_EQ(off[kActiveText - 1].text, "");

    avionics_bus(0.0);
    press(kPowerKnob);
    EXPECT_EQ(host().named().value("kr87_ADF1_ON"), 1);
    EXPECT_TRUE(update_and_show(kReceiver)[kPowerKnobPicture - 1].hidden);
}

TEST_F(Adf, DisplaysToggleTheRadioStackWindow) {
    const host::ClickResult result = click(kReceiver, kDisplays.x, kDisplays.y);
    EXPECT_EQ(result.kind, host::ClickResult::Kind::handler);
    EXPECT_EQ(result.handler_result, 0);
    const auto windows = host().take_window_changes();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].ident, 30u);
    EXPECT_EQ(windows[0].op, host::WindowOp::toggle);
}

// The needle parks at 90 when nothing is received or the receiver is
// switched off; the indicator asks for the receiver's flag as
// "KR87_ADF1_ON", which the host matches to "kr87_ADF1_ON".
TEST_F(Adf, BearingNeedleParksWhenOffOrNothingReceived) {
    token(ORRIN_TOKEN_ADF_BEARING_DEG, 200.0);

    token(ORRIN_TOKEN_ADF_RECEPTION, 1.0);
    EXPECT_EQ(needle_value(), 200.0) << "no receiver published yet: reception alone counts";
    token(ORRIN_TOKEN_ADF_RECEPTION, 0.0);
    EXPECT_EQ(needle_value(), 90.0);

    update_and_show(kReceiver);
    token(ORRIN_TOKEN_ADF_RECEPTION, 1.0);
    EXPECT_EQ(needle_value(), 200.0);
    press(kPowerKnob);
    EXPECT_EQ(needle_value(), 90.0) << "receiver off, station received";
    token(ORRIN_TOKEN_ADF_RECEPTION, 0.0);
    EXPECT_EQ(needle_value(), 90.0);
    press(kPowerKnob);
    token(ORRIN_TOKEN_ADF_RECEPTION, 1.0);
    token(ORRIN_TOKEN_ADF_BEARING_DEG, 45.0);
    EXPECT_EQ(needle_value(), 45.0);
}

TEST_F(Adf, CardKnobAreasSendTheCardEvents) {
    EXPECT_EQ(click(kIndicator, 40, 500).event_id, ORRIN_EVENT_ADF_CARD_DOWN);
    EXPECT_EQ(click(kIndicator, 120, 500).event_id, ORRIN_EVENT_ADF_CARD_UP);
    EXPECT_EQ(click(kIndicator, 300, 300).kind, host::ClickResult::Kind::no_area);
}

}  // namespace
}  // namespace orrin::test::adf
