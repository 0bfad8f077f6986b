// The attitude indicator and turn coordinator, driven through the panel host.
#include "instrument_fixture.h"

namespace orrin::test {
namespace {

// Element indexes in drawing order.
constexpr int kAdjustmentKnob = 2;
constexpr int kSkyGroundBall = 3;
constexpr int kPitchCard = 4;
constexpr int kMiniatureAircraft = 5;
constexpr int kGyroFlag = 7;

// From here the indexes belong to the turn coordinator. Counting starts anew for each gauge, so 3,
// 4 and 5 also occur among the attitude indicator's elements above.
constexpr int kInclinometerBall = 3;
constexpr int kTurnNeedle = 4;
constexpr int kOffFlag = 5;

// Used twice by expect_aims_at: as the position the needle element must have, and as the centre
// from which the expected angle is measured.
constexpr GaugePoint kTurnNeedlePivot{300, 292};

// Icons of the "GYRO" and "OFF" flags.
constexpr int32_t kFlagInView = 0;
constexpr int32_t kFlagHidden = 1;

using GyroInstrumentsTest = InstrumentTest;

// The limit itself belongs to the warning side: 3.0 shows the flag and 3.01 hides it. A negative
// reading also shows it.
TEST_F(GyroInstrumentsTest, GyroFlagShowsAtThreeInchesOfSuctionOrLess) {
    const struct {
        double suction_inhg;
        int32_t icon;
    } cases[] = {{3.0, kFlagInView}, {3.01, kFlagHidden}, {0, kFlagInView},
                 {-1, kFlagInView},  {5.0, kFlagHidden},  {2.99, kFlagInView}};
    for (const auto& c : cases) {
        token(ORRIN_TOKEN_SUCTION_INHG, c.suction_inhg);
        update_and_show("Attitude Indicator");
        EXPECT_EQ(element("Attitude Indicator", kGyroFlag).icon, c.icon) << c.suction_inhg;
    }
}

// Bank turns both sprites; pitch moves only the card; the adjustment turns
// the knob and moves the miniature aircraft.
TEST_F(GyroInstrumentsTest, AttitudeSpritesFollowBankAndPitch) {
    // Three different values, so that a sprite or knob following the wrong token cannot pass by
    // coincidence.
    token(ORRIN_TOKEN_ATTITUDE_BANK_DEG, 30);
    token(ORRIN_TOKEN_ATTITUDE_PITCH_DEG, 5);
    token(ORRIN_TOKEN_ATTITUDE_BARS_ADJUSTMENT, 8);
    settle("Attitude Indicator");
    const host::ElementView ball = element("Attitude Indicator", kSkyGroundBall);
    const host::ElementView card = element("Attitude Indicator", kPitchCard);
    EXPECT_EQ(ball.rotation, 30.0);
    EXPECT_EQ(card.rotation, 30.0);
    EXPECT_EQ(ball.y, 0.0);
    EXPECT_EQ(card.y, 5.0);
    EXPECT_EQ(element("Attitude Indicator", kMiniatureAircraft).y, 8.0);
    EXPECT_NEAR(*element("Attitude Indicator", kAdjustmentKnob).angle_deg, 8.0, 1e-9);

    // The view gives the token values before scaling, so the direction and size of the movement
    // are checked in the element records. The cast is valid only while both indexes name sprites.
    const auto& ball_record = *reinterpret_cast<const SpriteElement*>(ball.element);
    const auto& card_record = *reinterpret_cast<const SpriteElement*>(card.element);
    // The scale of -1 turns the horizon against the bank, so a bank of 30 comes to -30. On the
    // card a pitch of 5 with a scale of 4 comes to 20.
    EXPECT_EQ(ball_record.rotation.scale, -1.0);
    EXPECT_EQ(card_record.rotation.scale, -1.0);
    EXPECT_EQ(card_record.y.scale, 4.0);
}

// A token of 540 is one standard rate. The quotient is held within -2 and 2: 1080 lands exactly on
// the limit, -1620 would be -3 and is held at -2, and 5000 would be about 9.3 and is held at 2.
TEST_F(GyroInstrumentsTest, TurnRateIsHeldAtTwiceStandardRate) {
    const struct {
        double turn_rate;
        double standard_rates;
        GaugePoint wing_tip;
    } cases[] = {
        {540, 1, {525, 366}},  {-540, -1, {507, 217}},  {0, 0, {527, 293}},
        {1080, 2, {440, 400}}, {-1620, -2, {440, 170}}, {5000, 2, {440, 400}},
    };
    for (const auto& c : cases) {
        token(ORRIN_TOKEN_TURN_RATE, c.turn_rate);
        expect_aims_at("Turn Coordinator", kTurnNeedle, kTurnNeedlePivot, c.wing_tip);
        EXPECT_DOUBLE_EQ(value_of("Turn Coordinator", kTurnNeedle), c.standard_rates)
            << c.turn_rate;
    }
    // Half a standard rate gives 0.5, so the value is proportional between the marks and not
    // rounded to whole rates.
    token(ORRIN_TOKEN_TURN_RATE, 270);
    update_and_show("Turn Coordinator");
    EXPECT_DOUBLE_EQ(value_of("Turn Coordinator", kTurnNeedle), 0.5);
}

// The aircraft follows the turn rate in one update, however far it swings.
TEST_F(GyroInstrumentsTest, TurnNeedleHasNoLimitPerUpdate) {
    // This starts the needle at its left limit, about 319 degrees. The second update must carry it
    // to about 38 degrees, a swing of some 79 degrees through 0, so a limit per update smaller
    // than that would leave it short.
    token(ORRIN_TOKEN_TURN_RATE, -1620);
    update_and_show("Turn Coordinator");
    token(ORRIN_TOKEN_TURN_RATE, 1620);
    update_and_show("Turn Coordinator");
    EXPECT_LT(angle_gap_deg(*element("Turn Coordinator", kTurnNeedle).angle_deg,
                            aim_deg(kTurnNeedlePivot, {440, 400})),
              1e-6);
}

TEST_F(GyroInstrumentsTest, OffFlagFollowsTheWorkingTokenAlone) {
    // The turn rate and the ball are both set away from 0 while the power token is 0. The flag
    // must come into view regardless, and the ball must go on showing its token.
    token(ORRIN_TOKEN_TURN_RATE, 540);
    token(ORRIN_TOKEN_INCLINOMETER, 10);
    token(ORRIN_TOKEN_TURN_COORDINATOR_POWERED, 0);
    update_and_show("Turn Coordinator");
    EXPECT_EQ(element("Turn Coordinator", kOffFlag).icon, kFlagInView);
    EXPECT_EQ(element("Turn Coordinator", kInclinometerBall).value, 10.0);
    // Only the power token changes between the two updates, so nothing else can account for the
    // flag going out of view.
    token(ORRIN_TOKEN_TURN_COORDINATOR_POWERED, 1);
    update_and_show("Turn Coordinator");
    EXPECT_EQ(element("Turn Coordinator", kOffFlag).icon, kFlagHidden);
}

TEST_F(GyroInstrumentsTest, AdjustmentKnobHalvesSendTheirEvents) {
    expect_click_sends("Attitude Indicator", 250, 550, ORRIN_EVENT_ATTITUDE_BARS_DOWN);
    expect_click_sends("Attitude Indicator", 340, 550, ORRIN_EVENT_ATTITUDE_BARS_UP);
    EXPECT_EQ(click("Attitude Indicator", 300, 300).kind, host::ClickResult::Kind::no_area);
    EXPECT_EQ(click("Turn Coordinator", 300, 300).kind, host::ClickResult::Kind::no_area);
}

}  // namespace
}  // namespace orrin::test
