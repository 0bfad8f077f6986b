/*
 * Tests how typed station weights become stored pounds, and how the box texts, total and
 * over-weight warning follow from them. Typing opens an entry and affects the total, while the
 * stored weight changes when the entry is finished. Stored values are in pounds whichever unit is
 * shown, and a refresh rebuilds the texts from them. The tests therefore set the fields first,
 * refresh, then type and finish.
 */
#include "load_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace trimset {
namespace {

// The section as the start-up leaves it: empty and fuel weights set, the
// given station weights and unit, one refresh done.
LoadManager Started(std::array<float, kStationCount> weights_lbs, bool use_pounds = true) {
    // The fields are plain data and take effect on the texts at the refresh, so it has to come
    // after them.
    LoadManager loads;
    loads.empty_weight_lbs = kStartEmptyWeightLbs;
    loads.fuel_weight_lbs = kStartFuelWeightLbs;
    loads.station_weight_lbs = weights_lbs;
    loads.use_pounds = use_pounds;
    loads.RefreshLoadManager();
    return loads;
}

// A whole text put into a box in one piece and the entry finished.
void Enter(LoadManager& loads, Station station, std::string_view text) {
    // TypeText alone leaves the entry open with the old weight stored; FinishEntry does the
    // rounding, clamping and storing.
    loads.TypeText(station, text);
    loads.FinishEntry(station);
}

TEST(LoadManagerTest, TypedTextIsRoundedClampedAndStored) {
    // Limits are 300 lbs for a seat and 75 lbs for baggage. Halves round to even, so 12.5 gives 12
    // and 13.5 gives 14. In kilograms the limit is a whole number too: 300 / 2.2046 is 136.08, so
    // 150 becomes 136 and is stored as 136 x 2.2046 = 299.8256 lbs.
    const struct {
        bool use_pounds;
        Station station;
        const char* typed;
        const char* left_in_box;
        float stored_lbs;
    } cases[] = {
        {true, Station::Baggage, "80", "75", 75.0f},
        {true, Station::Pilot, "-5", "0", 0.0f},
        {true, Station::Pax3, "-5", "0", 0.0f},
        {true, Station::Pax1, "12.5", "12", 12.0f},
        {true, Station::Pax1, "13.5", "14", 14.0f},
        {true, Station::Pax2, "301", "300", 300.0f},
        {false, Station::Pilot, "150", "136", 299.8256f},
        {false, Station::Baggage, "35", "34", 74.9564f},
        {false, Station::Pax2, "50", "50", 110.23f},
    };
    for (const auto& c : cases) {
        LoadManager loads = Started({170, 170, 170, 170, 50}, c.use_pounds);
        Enter(loads, c.station, c.typed);
        EXPECT_EQ(loads.box_text(c.station), c.left_in_box) << c.typed;
        EXPECT_NEAR(loads.weight_lbs(c.station), c.stored_lbs, 1e-4f) << c.typed;
    }
}

TEST(LoadManagerTest, AnUnreadableOrUnchangedEntryKeepsTheStoredWeightExactly) {
    // "99999" counts as unreadable and restores the old weight, whereas 301 is read and clamped to
    // 300. The kilogram rows show why an unchanged text must not be stored: 140 lbs shows as 64,
    // and 64 x 2.2046 would turn it into 141.09.
    const struct {
        bool use_pounds;
        float stored_lbs;
        const char* entered;
        const char* shown_after;
    } cases[] = {
        {true, 180.0f, "", "180"},
        {true, 180.0f, "abc", "180"},
        {true, 180.0f, "99999", "180"},
        {true, 180.0f, "7 lbs", "180"},
        // Shown rounded and left unchanged: 168.6 stays.
        {true, 168.6f, "169", "169"},
        // Over the limit from the file and left unchanged.
        {true, 400.0f, "400", "400"},
        // In kilograms, not put back as whole kilograms (141.09 lbs).
        {false, 140.0f, "", "64"},
        {false, 140.0f, "-", "64"},
        {false, 140.0f, "64", "64"},
    };
    for (const auto& c : cases) {
        LoadManager loads = Started({c.stored_lbs, 120, 110, 85, 40}, c.use_pounds);
        // Finishing one box must not write the rounded texts of the others back into their stored
        // weights.
        Enter(loads, Station::Baggage, "60");  // another box's edit comes first
        Enter(loads, Station::Pilot, c.entered);
        EXPECT_EQ(loads.box_text(Station::Pilot), c.shown_after) << '"' << c.entered << '"';
        // Compared exactly, not nearly, since even a small conversion error would mean the weight
        // had been rewritten.
        EXPECT_EQ(loads.weight_lbs(Station::Pilot), c.stored_lbs) << '"' << c.entered << '"';
    }
}

TEST(LoadManagerTest, TypingKeepsTheTextAndTheTotalFollowsOnlyNumbers) {
    LoadManager loads = Started({175, 120, 0, 0, 40});
    // 1650 empty + 336 fuel + 175 + 120 + 40 = 2321.
    ASSERT_EQ(loads.total_weight_text(), "2321 lbs");
    // Each total is 2146, the sum without the pilot, plus the value the text would finish as: "9"
    // gives 2155 and "965" is clamped to 300 and gives 2446. The box itself keeps the raw text.
    const struct {
        const char* text;
        const char* total;
    } steps[] = {
        // No number yet: the stored 175 still counts.
        {"", "2321 lbs"},
        {"-", "2321 lbs"},
        // As finished: 0, 9, 96, 96 (halves to even), 300 (clamped).
        {"-8", "2146 lbs"},
        {"9", "2155 lbs"},
        {"96.", "2242 lbs"},
        {"96.5", "2242 lbs"},
        {"965", "2446 lbs"},
    };
    for (const auto& step : steps) {
        loads.TypeText(Station::Pilot, step.text);
        EXPECT_EQ(loads.box_text(Station::Pilot), step.text);
        EXPECT_EQ(loads.total_weight_text(), step.total) << '"' << step.text << '"';
        EXPECT_EQ(loads.weight_lbs(Station::Pilot), 175.0f) << "stored only when finished";
        EXPECT_TRUE(loads.entry_open(Station::Pilot));
    }
    // Finishing puts the clamped value in the box and leaves the total as it was, because the
    // total already counted 300.
    loads.FinishEntry(Station::Pilot);
    EXPECT_FALSE(loads.entry_open(Station::Pilot));
    EXPECT_EQ(loads.box_text(Station::Pilot), "300");
    EXPECT_EQ(loads.total_weight_text(), "2446 lbs");
}

TEST(LoadManagerTest, FinishingAllEntriesStoresEveryOpenOne) {
    LoadManager loads = Started({175, 120, 0, 0, 40});
    // Two entries are open at once; each is finished by its own rules, so 95 is kept and baggage
    // is cut from 80 to 75.
    loads.TypeText(Station::Pax2, "95");
    loads.TypeText(Station::Baggage, "80");
    loads.FinishAllEntries();
    EXPECT_EQ(loads.weight_lbs(Station::Pax2), 95.0f);
    EXPECT_EQ(loads.weight_lbs(Station::Baggage), 75.0f);
    EXPECT_EQ(loads.box_text(Station::Baggage), "75");
    EXPECT_FALSE(loads.entry_open(Station::Pax2));
}

TEST(LoadManagerTest, UnitSwitchChangesOnlyWhatIsShown) {
    LoadManager loads = Started({180, 0, 0, 0, 0});
    // Changing the flag alone is not enough; the refresh after it rewrites the texts.
    loads.use_pounds = false;
    loads.RefreshLoadManager();
    EXPECT_EQ(loads.box_text(Station::Pilot), "82");
    EXPECT_EQ(loads.unit_text(), "kgs");
    EXPECT_EQ(loads.empty_weight_text(), "748 kgs");
    EXPECT_EQ(loads.fuel_weight_text(), "152 kgs");
    loads.use_pounds = true;
    loads.RefreshLoadManager();
    // The text comes from the stored 180. Converting the shown 82 kgs back would give 180.78,
    // which rounds to 181.
    EXPECT_EQ(loads.box_text(Station::Pilot), "180");
    EXPECT_EQ(loads.weight_lbs(Station::Pilot), 180.0f);
    EXPECT_EQ(loads.unit_text(), "lbs");
    EXPECT_EQ(loads.empty_weight_text(), "1650 lbs");
}

TEST(LoadManagerTest, TotalsAndTheOverWeightWarning) {
    // The limit of 2450 itself is still allowed and 2451 is over. In the kilogram case the
    // stations count as 82 + 82, while empty and fuel weight stay unrounded: 900.84 + 164 =
    // 1064.84, shown as 1065. Working from the stored pounds would give 1064. In the last case a
    // stored 400 counts in full, 1986 + 400 = 2386, without clamping to 300.
    const struct {
        std::array<float, kStationCount> weights_lbs;
        bool use_pounds;
        const char* total;
        bool over;
    } cases[] = {
        {{0, 0, 0, 0, 0}, true, "1986 lbs", false},
        {{180, 180, 0, 0, 0}, true, "2346 lbs", false},
        // Worked from the whole kilograms shown, 82 and 82.
        {{180, 180, 0, 0, 0}, false, "1065 kgs", false},
        {{175, 120, 110, 85, 75}, true, "2551 lbs", true},
        {{175, 120, 110, 59, 0}, true, "2450 lbs", false},
        {{175, 120, 110, 60, 0}, true, "2451 lbs", true},
        {{400, 0, 0, 0, 0}, true, "2386 lbs", false},
    };
    for (const auto& c : cases) {
        const LoadManager loads = Started(c.weights_lbs, c.use_pounds);
        EXPECT_EQ(loads.total_weight_text(), c.total);
        EXPECT_EQ(loads.over_max_takeoff_weight(), c.over) << c.total;
    }
}

TEST(LoadManagerTest, RefreshNeverChangesStoredWeights) {
    // The values are picked to be damaged by any write-back: 168.6 is not whole, 400 is over the
    // seat limit and 80 over the baggage limit.
    LoadManager loads = Started({168.6f, 400, 0, 0, 80});
    EXPECT_EQ(loads.box_text(Station::Pilot), "169");
    EXPECT_EQ(loads.box_text(Station::Pax1), "400");
    loads.use_pounds = false;
    loads.RefreshLoadManager();
    loads.use_pounds = true;
    loads.RefreshLoadManager();
    EXPECT_EQ(loads.weight_lbs(Station::Pilot), 168.6f);
    EXPECT_EQ(loads.weight_lbs(Station::Pax1), 400.0f);
    EXPECT_EQ(loads.weight_lbs(Station::Baggage), 80.0f);
}

TEST(LoadManagerTest, WeightsAtTheEdgeOfTheSingleRangeStayDefined) {
    // Multiplying the largest float by 2.2046 overflows to infinity, with the sign kept.
    const float huge = std::numeric_limits<float>::max();
    EXPECT_EQ(ToPounds(huge), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ToPounds(-huge), -std::numeric_limits<float>::infinity());
    LoadManager loads = Started({huge, huge, 0, 0, 0}, false);
    EXPECT_TRUE(loads.over_max_takeoff_weight());
    // Editing one box still works while another holds a huge weight, and that weight stays exactly
    // as it was.
    Enter(loads, Station::Pilot, "80");
    EXPECT_EQ(loads.box_text(Station::Pilot), "80");
    EXPECT_EQ(loads.weight_lbs(Station::Pax1), huge);
}

TEST(LoadManagerTest, EditsBeforeTheFirstRefreshOnlyChangeTheText) {
    // With no refresh done the loads are not ready, so finishing the entry leaves the typed text
    // in the box and stores nothing.
    LoadManager loads;
    Enter(loads, Station::Pilot, "250");
    EXPECT_EQ(loads.box_text(Station::Pilot), "250");
    EXPECT_EQ(loads.weight_lbs(Station::Pilot), 0.0f);
    EXPECT_FALSE(loads.loads_ready());
}

TEST(LoadManagerTest, LoweringABoxBelowTheLimitClearsTheWarning) {
    LoadManager loads = Started({175, 120, 110, 85, 75});
    ASSERT_TRUE(loads.over_max_takeoff_weight());
    // 2551 - 175 + 74 = 2450, exactly the limit, so 74 is the heaviest whole weight here that
    // clears the warning.
    Enter(loads, Station::Pilot, "74");
    EXPECT_EQ(loads.total_weight_text(), "2450 lbs");
    EXPECT_FALSE(loads.over_max_takeoff_weight());
}

}  // namespace
}  // namespace trimset
