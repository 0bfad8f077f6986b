/*
 * Checks the centre of gravity and the weight verdict worked out from an aircraft file and a set
 * of station weights. File text goes through ReadBalanceInputs, and its result goes with the
 * weights and the fuel into WorkOutBalance, whose Balance is then examined. The text is either the
 * sample aircraft's file or kBalanceCfg with keys changed by WithKey, so a result can be traced to
 * the key that was changed. Unusable numbers have to come back as a reason in words with the CG
 * left empty.
 */
#include "balance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "balance_fixture.h"
#include "load_manager.h"

namespace trimset {
namespace {

using Weights = std::array<float, kStationCount>;
// Comes to 336 lbs, as the fuel test below shows, where two tanks share it as 84 and 252.
constexpr double kFuelLbs = kStartFuelWeightLbs;

// A file that cannot be opened gives an empty text here; the ASSERT on unavailable_reason in the
// sample test then stops it before a row is judged.
std::string SampleAircraftCfg() {
    std::ifstream in(std::filesystem::path(TRIMSET_SAMPLE_AIRCRAFT) / "Aircraft.cfg",
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(MeanAerodynamicChordTest, SimulatorConventionGivesTheCheckValue) {
    // A swept airliner wing with the empty weight alone, 9 ft aft of the datum.
    std::string cfg(test::kBalanceCfg);
    // WithKey replaces a line that is there and adds none, so each key named here must already
    // stand in kBalanceCfg.
    for (const auto& [key, value] : {std::pair{"wing_area", "1344"},
                                     {"wing_span", "117.42"},
                                     {"wing_root_chord", "21"},
                                     {"wing_sweep", "27.2"},
                                     {"wing_pos_apex_lon", "6.96"},
                                     {"empty_weight_CG_position", "-9, 0, 0"},
                                     {"max_gross_weight", "99999"}})
        cfg = test::WithKey(cfg, key, value);
    // With no loads and no fuel the CG stays at -9 ft. The tip chord is 2 x 1344 / 117.42 - 21 =
    // 1.89 ft and the mean chord 14.10 ft, lying 21.19 ft out from the centre line. There 27.2
    // degrees of sweep put its leading edge 10.89 ft behind the apex, at 6.96 - 10.89 = -3.93 ft.
    // The CG is 5.07 ft behind that, or 35.95 % of the chord.
    const Balance balance = WorkOutBalance(ReadBalanceInputs(cfg), Weights{}, 0.0);
    ASSERT_TRUE(balance.cg_percent_mac) << balance.unavailable_reason;
    EXPECT_NEAR(*balance.cg_percent_mac, 35.95, 0.005);
}

// The sample aircraft as it ships: two front seats with full fuel and its own
// loads inside the limits, a legal weight with the rear seats and baggage full
// aft of them.
TEST(SampleAircraftBalanceTest, LoadingsAgainstTheLimits) {
    const BalanceInputs inputs = ReadBalanceInputs(SampleAircraftCfg());
    ASSERT_EQ(inputs.unavailable_reason, "");
    // Weight and CG are judged apart. Empty aircraft and fuel make 1986 lbs, so 464 lbs of load
    // reach 2450 exactly, which is still allowed; on the front seats that keeps the CG inside, in
    // the rear and baggage it goes aft. The last row is the reverse: 565 lbs make 2551, too heavy,
    // with the CG inside.
    const struct {
        const char* loading;
        Weights weights;
        double cg_percent;
        CgVerdict verdict;
        bool within_weight;
    } cases[] = {
        {"two front seats, full fuel", {180, 180, 0, 0, 0}, 31.72, CgVerdict::WithinLimits, true},
        {"the sample's own loads", {175, 140, 0, 0, 30}, 32.91, CgVerdict::WithinLimits, true},
        {"empty seats", {0, 0, 0, 0, 0}, 33.72, CgVerdict::WithinLimits, true},
        {"heavy front seats at the maximum weight",
         {300, 164, 0, 0, 0},
         31.25,
         CgVerdict::WithinLimits,
         true},
        {"rear seats and baggage at the maximum weight",
         {120, 0, 150, 150, 44},
         38.38,
         CgVerdict::AftOfLimit,
         true},
        {"over weight, CG inside", {175, 120, 110, 85, 75}, 36.86, CgVerdict::WithinLimits, false},
    };
    for (const auto& c : cases) {
        const Balance balance = WorkOutBalance(inputs, c.weights, kFuelLbs);
        ASSERT_TRUE(balance.cg_percent_mac) << c.loading;
        EXPECT_NEAR(*balance.cg_percent_mac, c.cg_percent, 0.01) << c.loading;
        EXPECT_EQ(balance.cg_verdict, c.verdict) << c.loading;
        EXPECT_EQ(balance.within_weight, c.within_weight) << c.loading;
        EXPECT_EQ(balance.outside_limits(),
                  !c.within_weight || c.verdict != CgVerdict::WithinLimits)
            << c.loading;
    }
}

// Empty aircraft, loads and fuel weigh 2331 lbs with a moment of -1378.5 lbs ft, so the CG is at
// -0.5914 ft. With the apex at 1.0 that is 1.5914 ft behind the leading edge of a 4.836 ft chord,
// or 0.32908 of it. The limits are fractions of the same kind, so 0.329 and 0.3292 enclose it
// closely. Apex -0.2 gives 0.081 and apex 1.5 gives 0.432.
TEST(BalanceTest, LimitsAreInclusiveAndForwardIsReported) {
    // The sample's loads with the wing moved: 1.2 ft aft they fall forward of
    // the limit, 0.5 ft forward aft of it.
    const struct {
        const char* apex;
        const char* forward_limit;
        const char* aft_limit;
        CgVerdict verdict;
    } cases[] = {
        {"-0.2", "0.11", "0.38", CgVerdict::ForwardOfLimit},
        {"1.5", "0.11", "0.38", CgVerdict::AftOfLimit},
        // The CG of these loads is 32.90... % MAC.
        {"1.0", "0.329", "0.38", CgVerdict::WithinLimits},
        {"1.0", "0.3292", "0.38", CgVerdict::ForwardOfLimit},
        {"1.0", "0.11", "0.3292", CgVerdict::WithinLimits},
        {"1.0", "0.11", "0.329", CgVerdict::AftOfLimit},
    };
    for (const auto& c : cases) {
        std::string cfg = test::WithKey(test::kBalanceCfg, "wing_pos_apex_lon", c.apex);
        cfg = test::WithKey(cfg, "CG_forward_limit", c.forward_limit);
        cfg = test::WithKey(cfg, "CG_aft_limit", c.aft_limit);
        const Balance balance =
            WorkOutBalance(ReadBalanceInputs(cfg), Weights{175, 140, 0, 0, 30}, kFuelLbs);
        EXPECT_EQ(balance.cg_verdict, c.verdict)
            << c.apex << " " << c.forward_limit << " " << c.aft_limit << ": "
            << balance.cg_percent_mac.value_or(-1);
    }
}

// The fourth number of a tank line sets its share: 10 and 30 gallons split 336 lbs into 84 and
// 252. The fifth number is not taken off, or the shares would be 9 to 29.
TEST(BalanceTest, FuelIsSpreadOverTheTanksByUsableGallons) {
    std::string cfg = test::WithKey(test::kBalanceCfg, "LeftMain", "-2, -5, 4, 10, 1");
    cfg = test::WithKey(cfg, "RightMain", "-5, 5, 4, 30, 1");
    const Balance balance = WorkOutBalance(ReadBalanceInputs(cfg), Weights{}, kFuelLbs);
    ASSERT_TRUE(balance.cg_available()) << balance.unavailable_reason;
    ASSERT_EQ(balance.rows.size(), kStationCount + 3);
    const LoadRow& left = balance.rows[kStationCount + 1];
    const LoadRow& right = balance.rows[kStationCount + 2];
    EXPECT_EQ(left.name, "Fuel, LeftMain");
    EXPECT_DOUBLE_EQ(*left.weight_lbs, 84.0);
    EXPECT_DOUBLE_EQ(*left.moment_lbs_ft, -168.0);
    EXPECT_EQ(right.name, "Fuel, RightMain");
    EXPECT_DOUBLE_EQ(*right.weight_lbs, 252.0);
    EXPECT_DOUBLE_EQ(*right.moment_lbs_ft, -1260.0);
    // Empty weight 1650 at -0.25 and the fuel: 1986 lbs at -1840.5 lbs ft.
    EXPECT_DOUBLE_EQ(balance.total_lbs, 1986.0);
    EXPECT_NEAR(*balance.cg_position_ft, -1840.5 / 1986.0, 1e-12);
}

// Every key read is needed; a missing one makes the CG "not available" and
// names the key, and the weights are still added up where the file gives its
// own.
TEST(BalanceTest, EachMissingKeyMakesTheCgNotAvailable) {
    const struct {
        const char* key;
        // Text the reason must contain. For empty_weight the words "is missing" are part of it,
        // since the bare name would also be found in empty_weight_CG_position.
        const char* named;
    } cases[] = {
        {"max_gross_weight", "max_gross_weight"},
        {"empty_weight", "empty_weight is missing"},
        {"reference_datum_position", "reference_datum_position"},
        {"empty_weight_CG_position", "empty_weight_CG_position"},
        {"CG_forward_limit", "CG_forward_limit"},
        {"CG_aft_limit", "CG_aft_limit"},
        {"station_load.3", "station_load.3"},
        {"wing_area", "wing_area"},
        {"wing_span", "wing_span"},
        {"wing_root_chord", "wing_root_chord"},
        {"wing_sweep", "wing_sweep"},
        {"wing_pos_apex_lon", "wing_pos_apex_lon"},
    };
    for (const auto& c : cases) {
        const Balance balance =
            WorkOutBalance(ReadBalanceInputs(test::WithKey(test::kBalanceCfg, c.key, std::nullopt)),
                           Weights{175, 140, 0, 0, 30}, kFuelLbs);
        EXPECT_FALSE(balance.cg_available()) << c.key;
        EXPECT_FALSE(balance.cg_percent_mac) << c.key;
        EXPECT_NE(balance.unavailable_reason.find(c.named), std::string::npos)
            << c.key << ": " << balance.unavailable_reason;
        // Without the file's own weights there is no total; otherwise it is there.
        if (std::string_view(c.key) == "empty_weight" ||
            std::string_view(c.key) == "max_gross_weight") {
            EXPECT_FALSE(balance.weights_read) << c.key;
        } else {
            // 1650 + 345 + 336 lbs: a key needed for the CG alone does not keep the weights from
            // being added up.
            EXPECT_FLOAT_EQ(balance.total_lbs, 2331.0f) << c.key;
        }
        for (const LoadRow& row : balance.rows) EXPECT_FALSE(row.moment_lbs_ft) << c.key;
    }
    // Both tank lines have to go before [fuel] names none, so this case stands apart from the
    // table of single keys.
    std::string no_tanks = test::WithKey(test::kBalanceCfg, "LeftMain", std::nullopt);
    no_tanks = test::WithKey(no_tanks, "RightMain", std::nullopt);
    const Balance balance = WorkOutBalance(ReadBalanceInputs(no_tanks), Weights{}, kFuelLbs);
    EXPECT_EQ(balance.unavailable_reason, "[fuel] names no fuel tank");
}

// The one limit of the total is the load manager's 2450 lbs. The aircraft
// file must give its own empty and maximum gross weights, or nothing is
// judged; where its maximum differs, the figure is named and not used.
TEST(BalanceTest, TheWeightIsJudgedAgainstTheLoadManagersLimit) {
    // 464 lbs of load bring the total to exactly 2450, which is allowed, and 465 is over. A file
    // maximum of 2550 does not let 2451 through, and one of 2300.5 does not rule out 2331.
    const struct {
        const char* max_gross_weight;  // nullptr: the key is missing
        const char* empty_weight;
        Weights loads;
        bool weights_read;
        bool within_weight;
        const char* note;
    } cases[] = {
        {"2450", "1650", {175, 140, 0, 0, 30}, true, true, ""},
        {"2450", "1650", {300, 164, 0, 0, 1}, true, false, ""},
        {"2550", "1650", {300, 164, 0, 0, 0}, true, true,
         "Aircraft.cfg gives max_gross_weight 2550 lbs"},
        {"2550", "1650", {300, 164, 0, 0, 1}, true, false,
         "Aircraft.cfg gives max_gross_weight 2550 lbs, which is not used: the limit is the load "
         "manager's 2450 lbs"},
        {"2300.5", "1650", {175, 140, 0, 0, 30}, true, true,
         "Aircraft.cfg gives max_gross_weight 2300.5 lbs"},
        {nullptr, "1650", {175, 140, 0, 0, 30}, false, true, ""},
        {"2450", nullptr, {175, 140, 0, 0, 30}, false, true, ""},
        {"heavy", "1650", {175, 140, 0, 0, 30}, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.max_gross_weight ? c.max_gross_weight : "no maximum") + ", " +
                     (c.empty_weight ? c.empty_weight : "no empty weight"));
        // A string_view must not be built from a null pointer, so nullptr is turned into nullopt,
        // which makes WithKey drop the line.
        std::string cfg = test::WithKey(test::kBalanceCfg, "max_gross_weight",
                                        c.max_gross_weight ? std::optional<std::string_view>(
                                                                 c.max_gross_weight)
                                                           : std::nullopt);
        cfg = test::WithKey(cfg, "empty_weight",
                            c.empty_weight ? std::optional<std::string_view>(c.empty_weight)
                                           : std::nullopt);
        const Balance balance = WorkOutBalance(ReadBalanceInputs(cfg), c.loads, kFuelLbs);
        EXPECT_EQ(balance.max_gross_weight_lbs, 2450.0);
        EXPECT_EQ(balance.weights_read, c.weights_read);
        if (c.weights_read) {
            EXPECT_EQ(balance.within_weight, c.within_weight);
            EXPECT_EQ(balance.weights_reason, "");
            EXPECT_EQ(balance.cg_available(), true) << balance.unavailable_reason;
        } else {
            EXPECT_NE(balance.weights_reason.find("cannot be read from Aircraft.cfg"),
                      std::string::npos)
                << balance.weights_reason;
            EXPECT_FALSE(balance.outside_limits()) << "no verdict from weights not read";
            EXPECT_FALSE(balance.cg_available());
        }
        EXPECT_TRUE(balance.limit_note.starts_with(c.note)) << balance.limit_note;
        // The check above passes for an empty expectation whatever the note says; this one makes
        // it mean that there is no note.
        EXPECT_EQ(balance.limit_note.empty(), std::string_view(c.note).empty());
    }
}

// Numbers that give no sensible CG: "not available" with a reason, never a
// crash, an infinity or a NaN (the sanitizer build checks for undefined
// behaviour on the way).
TEST(BalanceTest, DegenerateAndHostileNumbersGiveNoCg) {
    // Each row spoils one key. Wing area 10 gives a tip chord of 2 x 10 / 36.1 - 5.3 = -4.75 ft,
    // and 140 lbs at 1e308 ft is past the range of a double. Equal values are refused as well: an
    // empty weight of 2450 leaves nothing below the maximum, and a forward limit of 0.38 meets the
    // aft one. A number has to be plain decimal from end to end, so 1.0.0 and 0x10 do not count.
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"wing_span", "0"},
        {"wing_span", "-36.1"},
        {"wing_root_chord", "0"},
        {"wing_root_chord", "-5.3"},
        {"wing_area", "0"},
        {"wing_area", "10"},  // a tip chord below zero
        {"wing_area", "nan"},
        {"wing_span", "inf"},
        {"wing_sweep", "90"},
        {"wing_sweep", "-90"},
        {"wing_area", "1e308"},
        {"wing_span", "1e-308"},
        {"wing_root_chord", "1e-308"},
        {"wing_pos_apex_lon", "1e999"},
        {"wing_pos_apex_lon", "1.0.0"},
        {"wing_pos_apex_lon", ""},
        {"wing_pos_apex_lon", "0x10"},
        {"empty_weight_CG_position", "1e308, 0, 0"},
        {"empty_weight", "0"},
        {"empty_weight", "-1650"},
        {"empty_weight", "1e308"},
        {"empty_weight", "2450"},
        {"CG_forward_limit", "0.38"},
        {"CG_forward_limit", "0.5"},
        {"CG_forward_limit", "-1e307"},
        {"CG_aft_limit", "1e307"},
        {"CG_aft_limit", "abc"},
        {"reference_datum_position", "0.1, 0, 0"},
        {"reference_datum_position", "0, 0, -2"},
        {"reference_datum_position", "0, 0"},
        {"station_load.4", "30"},
        {"station_load.1", "140, 1e308, 0, 0"},
        {"LeftMain", "-2.5, -5.2, 4.6, -28.0, 2.0"},
        {"LeftMain", "-2.5, -5.2, 4.6"},
        {"RightMain", "1e308, 5.2, 4.6, 28, 0"},
    };
    for (const auto& c : cases) {
        const Balance balance =
            WorkOutBalance(ReadBalanceInputs(test::WithKey(test::kBalanceCfg, c.key, c.value)),
                           Weights{175, 140, 0, 0, 30}, kFuelLbs);
        EXPECT_FALSE(balance.cg_available()) << c.key << " = " << c.value;
        EXPECT_NE(balance.unavailable_reason, "") << c.key << " = " << c.value;
        EXPECT_TRUE(std::isfinite(balance.total_lbs)) << c.key << " = " << c.value;
    }
    // Both tanks are there but hold 0 gallons. The fuel is shared out by dividing by the gallons,
    // so this has to be caught before the division.
    std::string dry = test::WithKey(test::kBalanceCfg, "LeftMain", "-2.5, -5.2, 4.6, 0, 0");
    dry = test::WithKey(dry, "RightMain", "-2.5, 5.2, 4.6, 0, 0");
    EXPECT_EQ(WorkOutBalance(ReadBalanceInputs(dry), Weights{}, kFuelLbs).unavailable_reason,
              "the fuel tanks hold no usable fuel");

    // Station weights at the edge of the single range.
    const float huge = std::numeric_limits<float>::max();
    const Balance balance = WorkOutBalance(ReadBalanceInputs(test::kBalanceCfg),
                                           Weights{huge, huge, huge, huge, huge}, kFuelLbs);
    EXPECT_FALSE(balance.within_weight);
    if (balance.cg_percent_mac) {
        EXPECT_TRUE(std::isfinite(*balance.cg_percent_mac));
    }
    // -2000 on top of 1986 leaves -14 lbs, and dividing a moment by that would give a position
    // without meaning.
    const Balance negative =
        WorkOutBalance(ReadBalanceInputs(test::kBalanceCfg), Weights{-2000, 0, 0, 0, 0}, kFuelLbs);
    EXPECT_EQ(negative.unavailable_reason, "the total weight is not positive");
}

}  // namespace
}  // namespace trimset
