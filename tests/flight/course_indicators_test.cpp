// The course indicators "VOR1" and "VOR2", driven through the panel host.
// Each follows its receiver only while its radio is switched on: our own
// nav/com publishes its power flag as a named variable, and a radio of
// another gauge module may publish one too; a flag nobody registered counts
// as on.
#include <optional>
#include <ostream>
#include <string>

#include "instrument_fixture.h"

namespace orrin::test {
namespace {

// Element indexes in drawing order.
constexpr int kVor1Flag = 2;
// VOR1 has a glide-slope flag between its TO/FROM flag and its card, so from the card on its
// indexes run one higher than those of VOR2: card 4 against 3, course needle 6 against 5. Adding
// an element to either gauge shifts the indexes after it.
constexpr int kVor1GlideSlopeFlag = 3;
constexpr int kVor1Card = 4;
constexpr int kVor1ObsKnob = 5;
constexpr int kVor1Course = 6;
constexpr int kVor1GlideSlope = 7;
constexpr int kVor2Flag = 2;
constexpr int kVor2Card = 3;
constexpr int kVor2Course = 5;

// Icons of the TO/FROM/OFF and glide-slope flags.
constexpr int32_t kFlagOff = 0;
constexpr int32_t kFlagFrom = 2;
constexpr int32_t kFlagTo = 3;
constexpr int32_t kGlideSlopeStripes = 0;
constexpr int32_t kGlideSlopeShown = 1;

// Receivers with a station, TO, half a scale off course.
class CourseIndicatorsTest : public InstrumentTest {
   protected:
    // VOR1 takes its deviations as fractions of full scale. The course needle multiplies by -127,
    // so 0.5 becomes -63.5, and the glide-slope needle by 120, so 0.5 becomes 60. A TO/FROM token
    // of 1 selects the TO flag.
    void receive_nav1() {
        token(ORRIN_TOKEN_NAV1_SIGNAL, 1);
        token_int(ORRIN_TOKEN_NAV1_TO_FROM, 1);
        token(ORRIN_TOKEN_NAV1_GLIDE_SLOPE_RECEIVED, 1);
        token(ORRIN_TOKEN_COURSE_INDICATOR_DEVIATION, 0.5);
        token(ORRIN_TOKEN_COURSE_INDICATOR_GLIDE_SLOPE, 0.5);
    }
    // VOR2 reads its deviation on a scale that runs to 127 rather than 1, so 64 is about half of
    // it and reaches the needle as -64. It has no glide slope to set.
    void receive_nav2() {
        token(ORRIN_TOKEN_NAV2_SIGNAL, 1);
        token_int(ORRIN_TOKEN_NAV2_TO_FROM, 1);
        token(ORRIN_TOKEN_NAV2_COURSE_DEVIATION, 64);
    }
};

// ---- the radio switch, in every combination of the two published flags ----

struct RadioFlags {
    const char* gauge;
    const char* own_flag;               // our nav/com's
    const char* other_flag;             // another module's radio
    // An empty value and a 0 are different cases: an unregistered flag leaves the radio on, a
    // registered 0 switches it off.
    std::optional<int32_t> own, other;  // nothing: never registered
    bool radio_on;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// RadioFlags. A failing case then prints its gauge and flags in readable form.
void PrintTo(const RadioFlags& p, std::ostream* out) {
    auto flag = [](std::optional<int32_t> v) { return v ? std::to_string(*v) : "never"; };
    *out << p.gauge << ", " << p.own_flag << " " << flag(p.own) << ", " << p.other_flag << " "
         << flag(p.other);
}

// The parameter interface is added to the course fixture, so the tests have GetParam() as well as
// the receiver helpers and the panel host.
class RadioSwitchTest : public CourseIndicatorsTest,
                        public ::testing::WithParamInterface<RadioFlags> {};

TEST_P(RadioSwitchTest, NeedlesAndFlagsFollowTheReceiverOnlyWithTheRadioOn) {
    const RadioFlags& p = GetParam();
    // A flag is set only when the case holds a value. Setting a default instead would register the
    // name and lose the "never" cases.
    if (p.own) host().named().set(p.own_flag, *p.own);
    if (p.other) host().named().set(p.other_flag, *p.other);
    // Both receivers are driven the same way in each case, which leaves the flags as the only
    // thing that can change the outcome.
    receive_nav1();
    receive_nav2();
    // Copied to a std::string because comparing the const char* with "VOR1" below would compare
    // addresses, not text.
    const std::string gauge_name = p.gauge;
    update_and_show(gauge_name);

    if (gauge_name == "VOR1") {
        EXPECT_EQ(element("VOR1", kVor1Flag).icon, p.radio_on ? kFlagTo : kFlagOff);
        EXPECT_EQ(element("VOR1", kVor1GlideSlopeFlag).icon,
                  p.radio_on ? kGlideSlopeShown : kGlideSlopeStripes);
        // 0.5 * -127 is -63.5 and 0.5 * 120 is 60. Both are exact in binary, so plain equality is
        // enough. With the radio off the value itself drops to 0, the centre, rather than the
        // needle being frozen.
        EXPECT_EQ(value_of("VOR1", kVor1Course), p.radio_on ? -63.5 : 0.0);
        EXPECT_EQ(value_of("VOR1", kVor1GlideSlope), p.radio_on ? 60.0 : 0.0);
    } else {
        EXPECT_EQ(element("VOR2", kVor2Flag).icon, p.radio_on ? kFlagTo : kFlagOff);
        EXPECT_EQ(value_of("VOR2", kVor2Course), p.radio_on ? -64.0 : 0.0);
    }
}

constexpr std::optional<int32_t> kNever = std::nullopt;

// The expected state is written out in each row instead of being computed from the two flags, so
// the table does not repeat the rule it tests.
RadioFlags nav1(std::optional<int32_t> own, std::optional<int32_t> other, bool on) {
    return {"VOR1", "KX165A_NAV1_ON", "KX155A_NAV1_ON", own, other, on};
}
RadioFlags nav2(std::optional<int32_t> own, std::optional<int32_t> other, bool on) {
    return {"VOR2", "KX165A_NAV2_ON", "KX155A_NAV2_ON", own, other, on};
}

// Every registered flag has to be non-zero for the radio to be on: (1, 0) and (0, 1) are both off,
// (1, 1) is on. The row (7, -1) shows that values other than 1 count as on too, negative ones
// included.
INSTANTIATE_TEST_SUITE_P(
    EveryCombination, RadioSwitchTest,
    ::testing::Values(nav1(kNever, kNever, true), nav1(0, kNever, false), nav1(1, kNever, true),
                      nav1(kNever, 0, false), nav1(kNever, 1, true), nav1(1, 1, true),
                      nav1(1, 0, false), nav1(0, 1, false), nav1(0, 0, false), nav1(7, -1, true),
                      nav2(kNever, kNever, true), nav2(0, kNever, false), nav2(1, kNever, true),
                      nav2(kNever, 0, false), nav2(1, 0, false), nav2(0, 1, false),
                      nav2(1, 1, true)),
    [](const ::testing::TestParamInfo<RadioFlags>& info) {
        // Test names may hold only letters, digits and underscores, so a minus sign is written as
        // "m": the row (7, -1) becomes VOR1_own_7_other_m1. Names must also be unique within the
        // suite, which holds as long as no gauge repeats a pair of flags.
        auto name = [](std::optional<int32_t> v) {
            return v ? (*v < 0 ? "m" + std::to_string(-*v) : std::to_string(*v)) : "never";
        };
        return std::string(info.param.gauge) + "_own_" + name(info.param.own) + "_other_" +
               name(info.param.other);
    });

// ---- each indicator on its own ----

TEST_F(CourseIndicatorsTest, SwitchingOneRadioOffLeavesTheOtherIndicator) {
    receive_nav1();
    receive_nav2();
    // Only the NAV1 flag is registered. VOR2 must still read TO, which would fail if it looked at
    // the flag of the other radio.
    host().named().set("KX165A_NAV1_ON", 0);
    update_and_show("VOR1");
    update_and_show("VOR2");
    EXPECT_EQ(element("VOR1", kVor1Flag).icon, kFlagOff);
    EXPECT_EQ(element("VOR2", kVor2Flag).icon, kFlagTo);

    // The receiver tokens have not been touched since the first update, so the return to TO shows
    // that the flag is read again after having been 0.
    host().named().set("KX165A_NAV1_ON", 1);
    update_and_show("VOR1");
    EXPECT_EQ(element("VOR1", kVor1Flag).icon, kFlagTo);
}

// Only a TO/FROM value of exactly 1 reads TO; 2, 0 and even -1 read FROM. The signal is tested
// first: at 0 the flag is OFF whatever the direction, while a weak 0.25 already counts as usable.
TEST_F(CourseIndicatorsTest, FlagReadsToFromOnlyWithAUsableSignal) {
    const struct {
        double signal;
        int32_t to_from;
        int32_t icon;
    } cases[] = {{1, 1, kFlagTo},  {1, 2, kFlagFrom}, {1, 0, kFlagFrom}, {1, -1, kFlagFrom},
                 {0, 1, kFlagOff}, {0, 2, kFlagOff},  {0.25, 1, kFlagTo}};
    for (const auto& c : cases) {
        token(ORRIN_TOKEN_NAV1_SIGNAL, c.signal);
        token_int(ORRIN_TOKEN_NAV1_TO_FROM, c.to_from);
        token(ORRIN_TOKEN_NAV2_SIGNAL, c.signal);
        token_int(ORRIN_TOKEN_NAV2_TO_FROM, c.to_from);
        update_and_show("VOR1");
        update_and_show("VOR2");
        EXPECT_EQ(element("VOR1", kVor1Flag).icon, c.icon) << c.signal << ", " << c.to_from;
        EXPECT_EQ(element("VOR2", kVor2Flag).icon, c.icon) << c.signal << ", " << c.to_from;
    }
}

TEST_F(CourseIndicatorsTest, GlideSlopeFlagShowsGsOnlyWithAGlideSlopeAndTheRadioOn) {
    // No radio flag is registered yet, so the radio counts as on and the first two checks depend
    // on the glide-slope token alone.
    token(ORRIN_TOKEN_NAV1_GLIDE_SLOPE_RECEIVED, 0);
    update_and_show("VOR1");
    EXPECT_EQ(element("VOR1", kVor1GlideSlopeFlag).icon, kGlideSlopeStripes);
    token(ORRIN_TOKEN_NAV1_GLIDE_SLOPE_RECEIVED, 1);
    update_and_show("VOR1");
    EXPECT_EQ(element("VOR1", kVor1GlideSlopeFlag).icon, kGlideSlopeShown);
    // The glide slope is still being received here. The other module's flag is enough by itself to
    // bring the stripes back.
    host().named().set("KX155A_NAV1_ON", 0);
    update_and_show("VOR1");
    EXPECT_EQ(element("VOR1", kVor1GlideSlopeFlag).icon, kGlideSlopeStripes);
}

// Full scale swings the course needles fully right and the glide-slope
// needle just short of full deflection down.
TEST_F(CourseIndicatorsTest, DeviationNeedlesAimAtTheirScaleEnds) {
    // Full scale is 1.0 for NAV1 but 127 for NAV2, and both must give a full swing. The glide
    // slope keeps its sign, -1.0 becoming -120, whereas the course value is negated, 1.0 becoming
    // -127.
    token(ORRIN_TOKEN_COURSE_INDICATOR_DEVIATION, 1.0);
    token(ORRIN_TOKEN_COURSE_INDICATOR_GLIDE_SLOPE, -1.0);
    token(ORRIN_TOKEN_NAV2_COURSE_DEVIATION, 127);
    expect_aims_at("VOR1", kVor1Course, {300, 160}, {477, 365});
    // No further update is needed before reading the values, because expect_aims_at has just
    // settled VOR1 with these tokens.
    EXPECT_EQ(value_of("VOR1", kVor1Course), -127.0);
    EXPECT_EQ(value_of("VOR1", kVor1GlideSlope), -120.0);
    expect_aims_at("VOR2", kVor2Course, {300, 160}, {450, 406});

    token(ORRIN_TOKEN_COURSE_INDICATOR_DEVIATION, 0);
    token(ORRIN_TOKEN_COURSE_INDICATOR_GLIDE_SLOPE, 0);
    token(ORRIN_TOKEN_NAV2_COURSE_DEVIATION, 0);
    // The rest positions belong to each gauge's own artwork: VOR1's course needle hangs 5 pixels
    // right of its pivot over a length of 429, about 89.3 degrees, while VOR2's hangs straight
    // down at exactly 90.
    expect_aims_at("VOR1", kVor1Course, {300, 160}, {305, 589});
    expect_aims_at("VOR1", kVor1GlideSlope, {162, 293}, {589, 292});
    expect_aims_at("VOR2", kVor2Course, {300, 160}, {300, 447});

    token(ORRIN_TOKEN_COURSE_INDICATOR_DEVIATION, -1.0);
    token(ORRIN_TOKEN_NAV2_COURSE_DEVIATION, -127);
    expect_aims_at("VOR1", kVor1Course, {300, 160}, {131, 371});
    expect_aims_at("VOR2", kVor2Course, {300, 160}, {160, 398});
}

// With the radio off the needles return to centre whatever the receiver says.
TEST_F(CourseIndicatorsTest, NeedlesCentreWhenTheRadioIsSwitchedOff) {
    token(ORRIN_TOKEN_COURSE_INDICATOR_DEVIATION, 1.0);
    token(ORRIN_TOKEN_COURSE_INDICATOR_GLIDE_SLOPE, 1.0);
    // The needles are first brought to full deflection, so that there is a swing to undo once the
    // flag goes to 0. The receiver tokens stay at 1.0 throughout.
    settle("VOR1");
    host().named().set("KX165A_NAV1_ON", 0);
    expect_aims_at("VOR1", kVor1Course, {300, 160}, {305, 589});
    expect_aims_at("VOR1", kVor1GlideSlope, {162, 293}, {589, 292});
}

TEST_F(CourseIndicatorsTest, ObsTurnsTheCardAndKnob) {
    // The two settings differ so that an indicator reading the other receiver's OBS would fail.
    token(ORRIN_TOKEN_NAV1_OBS_DEG, 270);
    token(ORRIN_TOKEN_NAV2_OBS_DEG, 90);
    settle("VOR1");
    settle("VOR2");
    EXPECT_EQ(element("VOR1", kVor1Card).rotation, 270.0);
    EXPECT_NEAR(*element("VOR1", kVor1ObsKnob).angle_deg, 270.0, 1e-9);
    EXPECT_EQ(element("VOR2", kVor2Card).rotation, 90.0);
}

TEST_F(CourseIndicatorsTest, ObsKnobHalvesSendTheirEvents) {
    expect_click_sends("VOR1", 10, 550, ORRIN_EVENT_NAV1_OBS_DOWN);
    expect_click_sends("VOR1", 130, 600, ORRIN_EVENT_NAV1_OBS_UP);
    expect_click_sends("VOR2", 10, 550, ORRIN_EVENT_NAV2_OBS_DOWN);
    expect_click_sends("VOR2", 130, 600, ORRIN_EVENT_NAV2_OBS_UP);
    // The face shows help at this point but takes no clicks. On VOR2 the point tried lies 20
    // pixels to the right of the increase click and is already outside the knob.
    EXPECT_EQ(click("VOR1", 300, 300).kind, host::ClickResult::Kind::no_area);
    EXPECT_EQ(click("VOR2", 150, 550).kind, host::ClickResult::Kind::no_area);
}

}  // namespace
}  // namespace orrin::test
