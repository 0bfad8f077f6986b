/*
 * Checks the CG text, colour, warning, tool tip and envelope that DescribeCg derives from a
 * balance, and then how TrimsetForm shows them. The first tests run configuration text through
 * ReadBalanceInputs, WorkOutBalance and DescribeCg with no form involved. The fixture's tests work
 * on a copied aircraft folder, where a typed weight counts only after EntryFinished and blinking
 * advances by explicit FlashTick calls, not by a clock.
 */
#include "cg_description.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "balance_fixture.h"
#include "form_layout.h"
#include "temp_folder.h"
#include "trimset_form.h"

namespace trimset {
namespace {

using Weights = std::array<float, kStationCount>;

// The fuel is fixed at the start weight, so a case differs only in its file text and station
// weights. `use_pounds` affects the description alone; the weights passed in are pounds either
// way.
CgDescription Describe(const std::string& cfg, Weights weights, bool use_pounds = true) {
    return DescribeCg(WorkOutBalance(ReadBalanceInputs(cfg), weights, kStartFuelWeightLbs),
                      use_pounds);
}

TEST(CgDescriptionTest, LineColourAndWarningFollowTheLimits) {
    const std::string cfg(test::kBalanceCfg);
    // Moving the wing instead of the load lets the "forward" case keep the loading of "inside":
    // the same weights then read 8.1 % instead of 32.9 %.
    const std::string wing_aft = test::WithKey(cfg, "wing_pos_apex_lon", "-0.2");
    // Limits are fractions in the file and percentages in the text, with a decimal only where it
    // is needed: 0.155 gives 15.5, while the aft limit gives plain 38.
    const struct {
        const char* loading;
        std::string cfg;
        Weights weights;
        const char* line;
        std::uint32_t colour;
        const char* warning;
    } cases[] = {
        {"inside",
         cfg,
         {175, 140, 0, 0, 30},
         "CG: 32.9 % MAC (limits 11\u201338 %)",
         layout::kGreen,
         ""},
        {"aft",
         cfg,
         {120, 0, 150, 150, 44},
         "CG: 38.4 % MAC (limits 11\u201338 %)",
         layout::kRed,
         "CG aft of the aft limit: move load forward"},
        {"forward",
         wing_aft,
         {175, 140, 0, 0, 30},
         "CG: 8.1 % MAC (limits 11\u201338 %)",
         layout::kRed,
         "CG forward of the forward limit: move load aft"},
        {"limits with a decimal",
         test::WithKey(cfg, "CG_forward_limit", "0.155"),
         {175, 140, 0, 0, 30},
         "CG: 32.9 % MAC (limits 15.5\u201338 %)",
         layout::kGreen,
         ""},
    };
    for (const auto& c : cases) {
        const CgDescription cg = Describe(c.cfg, c.weights);
        EXPECT_EQ(cg.line_text, c.line) << c.loading;
        EXPECT_EQ(cg.colour, c.colour) << c.loading;
        EXPECT_EQ(cg.warning_text, c.warning) << c.loading;
        EXPECT_EQ(cg.outside_limits, c.colour == layout::kRed) << c.loading;
        EXPECT_EQ(cg.tool_tip, "") << c.loading;
        // The envelope is tested before its point, because reading through an empty optional would
        // be undefined.
        ASSERT_TRUE(cg.envelope && cg.envelope->point) << c.loading;
    }
}

TEST(CgDescriptionTest, NotAvailableGivesTheReasonAndNoPoint) {
    // A span of zero is present but unusable, so the reason names the bad value. The cases below
    // remove a key altogether.
    const CgDescription no_geometry =
        Describe(test::WithKey(test::kBalanceCfg, "wing_span", "0"), {175, 140, 0, 0, 30});
    EXPECT_EQ(no_geometry.line_text, "CG: not available");
    EXPECT_EQ(no_geometry.tool_tip, "the wing span is not positive");
    // Dark red marks a CG that could not be worked out. It is a different colour from the red of a
    // CG outside its limits, and comes without a warning.
    EXPECT_EQ(no_geometry.colour, layout::kDarkRed);
    EXPECT_FALSE(no_geometry.outside_limits);
    EXPECT_EQ(no_geometry.warning_text, "");
    // The limits are known, so the box is still drawn, without a point.
    ASSERT_TRUE(no_geometry.envelope);
    EXPECT_FALSE(no_geometry.envelope->point);

    const CgDescription no_limits =
        Describe(test::WithKey(test::kBalanceCfg, "CG_aft_limit", std::nullopt), {});
    EXPECT_EQ(no_limits.line_text, "CG: not available");
    // Only the key's name is looked for, so the rest of the message may be reworded without
    // breaking this test.
    EXPECT_NE(no_limits.tool_tip.find("CG_aft_limit"), std::string::npos);
    EXPECT_FALSE(no_limits.envelope);
    // No box is drawn from a weight the file does not give.
    EXPECT_FALSE(Describe(test::WithKey(test::kBalanceCfg, "empty_weight", std::nullopt), {})
                     .envelope);
}

// The envelope's top is the load manager's limit whatever the aircraft file
// says; a figure of its own is named in the CG line's tool tip.
TEST(CgDescriptionTest, AnotherMaximumInTheFileIsNamedAndNotUsed) {
    const std::string note =
        "Aircraft.cfg gives max_gross_weight 2550 lbs, which is not used: the limit is the load "
        "manager's 2450 lbs";
    const std::string cfg = test::WithKey(test::kBalanceCfg, "max_gross_weight", "2550");
    const CgDescription known = Describe(cfg, {175, 140, 0, 0, 30});
    EXPECT_EQ(known.tool_tip, note);
    ASSERT_TRUE(known.envelope);
    EXPECT_EQ(known.envelope->max_gross_weight_text, "2450 lbs");
    // The margin also comes from the load manager's limit: a fifth of 2450 - 1650 is 160, giving
    // 2610. Had the file's 2550 been used, the margin would be 180 and the top 2730.
    EXPECT_DOUBLE_EQ(known.envelope->top_weight, 2450 + 160);

    const CgDescription unknown =
        Describe(test::WithKey(cfg, "wing_span", "0"), {175, 140, 0, 0, 30});
    // When the CG is also unavailable, the tool tip holds both texts, the reason first and the
    // note on the next line.
    EXPECT_EQ(unknown.tool_tip, "the wing span is not positive\n" + note);
}

// The box spans the limits and empty to maximum gross weight with a margin of
// a fifth of its size around it; the point sits where its loading lies.
TEST(CgDescriptionTest, EnvelopePlacesTheBoxAndPointInEitherUnit) {
    // 360 lbs in the front, 1650 lbs empty and 336 lbs of fuel make the 2346 lbs used for the
    // point below.
    const Weights weights{180, 180, 0, 0, 0};
    const CgDescription pounds = Describe(std::string(test::kBalanceCfg), weights, true);
    const CgDescription kilograms = Describe(std::string(test::kBalanceCfg), weights, false);
    ASSERT_TRUE(pounds.envelope && kilograms.envelope);
    const CgEnvelope& lbs = *pounds.envelope;
    const CgEnvelope& kgs = *kilograms.envelope;

    // The limits are 27 points apart, so the margin is 5.4 and the plot runs from 5.6 to 43.4 %
    // MAC, 37.8 wide. By weight it runs from 1490 to 2610 lbs, 1120 high.
    EXPECT_NEAR(lbs.left_percent_mac, 11 - 5.4, 1e-9);
    EXPECT_NEAR(lbs.right_percent_mac, 38 + 5.4, 1e-9);
    EXPECT_DOUBLE_EQ(lbs.bottom_weight, 1650 - 160);
    EXPECT_DOUBLE_EQ(lbs.top_weight, 2450 + 160);
    EXPECT_NEAR(kgs.bottom_weight, (1650 - 160) / kPoundsPerKilogram, 1e-9);

    // Box and margins together are 1.4 box sizes, so each margin takes 0.2 / 1.4, about 0.143, of
    // the plot. As fractions these hold on both axes and in both units.
    const double margin = 0.2 / 1.4;
    for (const CgEnvelope* envelope : {&lbs, &kgs}) {
        EXPECT_NEAR(envelope->limit_box.left, margin, 1e-9);
        EXPECT_NEAR(envelope->limit_box.right, 1 - margin, 1e-9);
        EXPECT_NEAR(envelope->limit_box.top, margin, 1e-9);
        EXPECT_NEAR(envelope->limit_box.bottom, 1 - margin, 1e-9);
        ASSERT_TRUE(envelope->point);
        // 31.72 % MAC, 2346 lbs.
        EXPECT_NEAR(envelope->point->from_left, (31.72 - 5.6) / 37.8, 1e-3);
        // Heights are measured downwards from the top weight: 264 / 1120 is about 0.236. This
        // tolerance is tighter than the one for from_left because 2346 is exact, while 31.72 is a
        // rounded percentage.
        EXPECT_NEAR(envelope->point->from_top, (2610.0 - 2346.0) / 1120.0, 1e-9);
    }
    EXPECT_EQ(lbs.forward_limit_text, "11 %");
    EXPECT_EQ(lbs.aft_limit_text, "38 %");
    EXPECT_EQ(lbs.empty_weight_text, "1650 lbs");
    EXPECT_EQ(lbs.max_gross_weight_text, "2450 lbs");
    // Kilogram labels are whole numbers: 1650 lbs is about 748.4 kg and 2450 lbs about 1111.3 kg.
    EXPECT_EQ(kgs.empty_weight_text, "748 kgs");
    EXPECT_EQ(kgs.max_gross_weight_text, "1111 kgs");

    // A loading far outside stands on the plot's edge.
    const CgDescription far = Describe(test::WithKey(test::kBalanceCfg, "wing_pos_apex_lon", "9"),
                                       {300, 300, 300, 300, 75});
    ASSERT_TRUE(far.envelope && far.envelope->point);
    // The load comes to 3261 lbs, above the plot's top of 2610, and is held at 0. Held values are
    // exactly 0 and 1, so no tolerance is needed.
    EXPECT_EQ(far.envelope->point->from_left, 1.0);
    EXPECT_EQ(far.envelope->point->from_top, 0.0);
}

// The form over a copy of the sample aircraft hands the description out after
// every finished entry and unit switch, and blinks the CG line on the total's
// beat.
class FormCgTest : public ::testing::Test {
   protected:
    // The form is already constructed when this runs, but the folder is filled only here, so
    // ReadAircraft has to follow the copy.
    void SetUp() override {
        std::filesystem::copy(TRIMSET_SAMPLE_AIRCRAFT, folder_.path(),
                              std::filesystem::copy_options::recursive);
        form_.ReadAircraft();
        form_.MarkShown();
    }
    // Both calls are needed: changing the box text alone leaves the stored weight as it was.
    void Enter(Station station, const char* text) {
        form_.BoxTextChanged(station, text);
        form_.EntryFinished(station);
    }

    // Must stay declared before form_, whose initializer reads the folder's path; members are
    // initialized in order of declaration.
    test::TempFolder folder_;
    TrimsetForm form_{AircraftFolder(folder_.path())};
};

TEST_F(FormCgTest, FinishedEntriesMoveTheLineAndThePoint) {
    // The sample's forward limit is 24 %, not the 11 % of the configuration text used by the tests
    // above.
    EXPECT_EQ(form_.cg().line_text, "CG: 32.9 % MAC (limits 24\u201338 %)");
    EXPECT_FALSE(form_.flash_timer_running());
    const double point_before = form_.cg().envelope->point->from_left;

    // While typing, the stored weight (and so the CG) stays as it was.
    form_.BoxTextChanged(Station::Baggage, "44");
    EXPECT_EQ(form_.cg().envelope->point->from_left, point_before);
    form_.EntryFinished(Station::Baggage);
    Enter(Station::Pilot, "120");
    Enter(Station::Pax1, "0");
    Enter(Station::Pax2, "150");
    Enter(Station::Pax3, "150");
    // The total lands exactly on the 2450 lbs limit, which does not count as over it. The red CG
    // line is therefore due to the balance alone.
    EXPECT_EQ(form_.total_weight_text(), "2450 lbs");
    EXPECT_FALSE(form_.total_over_limit());
    EXPECT_EQ(form_.cg().line_text, "CG: 38.4 % MAC (limits 24\u201338 %)");
    EXPECT_EQ(form_.cg().colour, layout::kRed);
    EXPECT_GT(form_.cg().envelope->point->from_left, form_.cg().envelope->limit_box.right);

    form_.UnitCheckBoxClicked(true);
    EXPECT_EQ(form_.cg().envelope->max_gross_weight_text, "1111 kgs");
    // Switching units changes the weight labels, but a percentage of MAC is the same in either
    // unit.
    EXPECT_EQ(form_.cg().line_text, "CG: 38.4 % MAC (limits 24\u201338 %)");
}

TEST_F(FormCgTest, OutsideTheLimitsTheLineBlinksWithTheTotalsTimer) {
    for (const auto& [station, text] : {std::pair{Station::Pilot, "120"},
                                        {Station::Pax1, "0"},
                                        {Station::Pax2, "150"},
                                        {Station::Pax3, "150"},
                                        {Station::Baggage, "44"}})
        Enter(station, text);
    ASSERT_TRUE(form_.cg().outside_limits);
    EXPECT_TRUE(form_.flash_timer_running());
    // Each pass checks first and ticks afterwards. The third tick therefore leaves the line
    // hidden, which is the state the step after the loop starts from.
    const struct {
        bool line;
        bool warning;
    } beats[] = {{true, true}, {false, false}, {true, true}};
    for (const auto& beat : beats) {
        EXPECT_EQ(form_.cg_line_visible(), beat.line);
        EXPECT_EQ(form_.cg_warning_visible(), beat.warning);
        // The total is under the limit and stands still.
        EXPECT_TRUE(form_.total_visible());
        EXPECT_FALSE(form_.warning_visible());
        form_.FlashTick();
    }
    // Back inside while hidden: shown, still, no warning.
    ASSERT_FALSE(form_.cg_line_visible());
    Enter(Station::Pax3, "0");
    EXPECT_FALSE(form_.flash_timer_running());
    EXPECT_TRUE(form_.cg_line_visible());
    EXPECT_FALSE(form_.cg_warning_visible());
    EXPECT_EQ(form_.cg().colour, layout::kGreen);
}

TEST_F(FormCgTest, NothingAboutTheCgIsWritten) {
    const std::string before = folder_.Read("Aircraft.cfg");
    form_.Save();
    EXPECT_EQ(folder_.Read("Aircraft.cfg"), before);

    // Without the wing's keys Save still writes the station lines, and only them.
    const std::string without_wing = test::WithKey(before, "wing_span", std::nullopt);
    folder_.Write("Aircraft.cfg", without_wing);
    // A second form is needed because form_ read the folder while the wing's key was still there.
    TrimsetForm form{AircraftFolder(folder_.path())};
    form.ReadAircraft();
    form.MarkShown();
    EXPECT_EQ(form.cg().line_text, "CG: not available");
    // The total needs only weights, so it is known even where the CG is not: 1650 + 345 + 336 =
    // 2331.
    EXPECT_EQ(form.total_weight_text(), "2331 lbs");
    form.BoxTextChanged(Station::Pilot, "180");
    form.EntryFinished(Station::Pilot);
    EXPECT_EQ(form.Save().kind, FormMessage::Kind::Information);
    std::string expected = without_wing;
    // 18 is the length of "station_load.0=175", so only the weight changes and the rest of the
    // line must come back byte for byte.
    expected.replace(expected.find("station_load.0=175"), 18, "station_load.0=180");
    EXPECT_EQ(folder_.Read("Aircraft.cfg"), expected);
}

}  // namespace
}  // namespace trimset
