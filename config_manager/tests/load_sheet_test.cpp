/*
 * Tests the load sheet made from an aircraft folder, as text and as JSON, together with its exit
 * status. Each test edits keys of a shared sample configuration, writes it to a temporary folder
 * and searches the finished sheet for expected pieces. The status is 0 within the limits, 1
 * outside them, 2 when the file or a weight it must give cannot be read, and 3 when the weight is
 * within its limit but the centre of gravity is unknown.
 */
#include "load_sheet.h"

#include <gtest/gtest.h>

#include "balance_fixture.h"
#include "temp_folder.h"

namespace trimset {
namespace {

// Replaces the five station lines, where the first number is the weight and the second the
// position along the aircraft. The co-pilot is fixed at 0, so a case's total is 1986 for empty
// weight and fuel plus the four values given.
std::string CfgWithLoads(const char* pilot, const char* pax2, const char* pax3,
                         const char* baggage) {
    std::string cfg = test::WithKey(test::kBalanceCfg, "station_load.0",
                                    std::string(pilot) + ", 0, -1.5, -1, Pilot");
    cfg = test::WithKey(cfg, "station_load.1", "0, 0, 1.5, -1, co-pilot");
    cfg = test::WithKey(cfg, "station_load.2", std::string(pax2) + ", -2.2, -1, -1, passenger");
    cfg = test::WithKey(cfg, "station_load.3", std::string(pax3) + ", -2.2, 1, -1, passenger");
    // This line has no comma before the name, unlike the four above.
    return test::WithKey(cfg, "station_load.4", std::string(baggage) + ", -4.2, 0, -1  baggage");
}

LoadSheet SheetOf(const std::string& cfg, LoadSheetFormat format) {
    // The folder lasts until the sheet has been made and returned, so the tests look at the
    // finished sheet alone.
    test::TempFolder folder;
    folder.Write("Aircraft.cfg", cfg);
    return MakeLoadSheet(AircraftFolder(folder.path()), format);
}

TEST(LoadSheetTest, TextListsEveryWeightWithPositionAndMoment) {
    // The configuration is used unchanged here, and the other tests vary it one key or loading at
    // a time.
    const LoadSheet sheet = SheetOf(std::string(test::kBalanceCfg), LoadSheetFormat::Text);
    EXPECT_EQ(sheet.exit_status, 0);
    EXPECT_EQ(sheet.error, "");
    // A moment is weight times position: 30 x -4.20 = -126.0 and 168 x -2.50 = -420.0. Fuel has a
    // row for each tank, and the total row ends after its position with no moment. The line break
    // at the end of each string makes sure nothing follows on that line.
    for (const char* line : {
             "Baggage                         30.0           -4.20          -126.0\n",
             "Empty weight                  1650.0           -0.25          -412.5\n",
             "Fuel, LeftMain                 168.0           -2.50          -420.0\n",
             "Fuel, RightMain                168.0           -2.50          -420.0\n",
             "Total                         2331.0           -0.59\n",
             "Total 2331.0 lbs, maximum gross weight 2450.0 lbs: within the weight limit\n",
             "CG 32.9 % MAC (limits 11\u201338 %): within the CG limits\n",
             "Verdict: within limits (within the weight and CG limits)\n",
         })
        EXPECT_NE(sheet.output.find(line), std::string::npos) << line << "\n" << sheet.output;
}

TEST(LoadSheetTest, VerdictAndExitStatus) {
    // The "aft" loading adds up to 1986 + 120 + 150 + 150 + 44 = 2450, exactly the limit, so its
    // weight still passes and the position alone fails it. The last case is 1986 + 300 + 90 + 75 =
    // 2451, one pound over, although the file itself would allow 2550.
    const struct {
        const char* loading;
        std::string cfg;
        // An unknown centre of gravity gives 3 only if the weight is within its limit. At 2586 lbs
        // the weight alone settles the verdict, so the status is 1 and within_cg is null. In that
        // case the aft limit of 0.1, or 10 %, lies ahead of the forward limit of 11 %, which
        // leaves the position without a verdict.
        int status;
        const char* within_weight;
        const char* within_cg;
        // When both limits are broken the two reasons are joined with a semicolon, weight first.
        const char* reason;
    } cases[] = {
        {"inside", std::string(test::kBalanceCfg), 0, "true", "true",
         "within the weight and CG limits"},
        {"aft", CfgWithLoads("120", "150", "150", "44"), 1, "true", "false",
         "CG aft of the aft limit: move load forward"},
        {"over weight", CfgWithLoads("300", "300", "300", "75"), 1, "false", "false",
         "over the maximum gross weight: remove load; CG aft of the aft limit: move load forward"},
        {"no CG, within weight", test::WithKey(test::kBalanceCfg, "wing_area", std::nullopt), 3,
         "true", "null",
         "CG not available: [airplane_geometry] wing_area is missing from "
         "Aircraft.cfg"},
        {"no CG, over weight",
         test::WithKey(CfgWithLoads("300", "300", "0", "0"), "CG_aft_limit", "0.1"), 1, "false",
         "null", "over the maximum gross weight: remove load"},
        {"no empty weight", test::WithKey(test::kBalanceCfg, "empty_weight", std::nullopt), 2,
         "null", "null", "[WEIGHT_AND_BALANCE] empty_weight cannot be read from Aircraft.cfg"},
        {"no maximum gross weight",
         test::WithKey(test::kBalanceCfg, "max_gross_weight", std::nullopt), 2, "null", "null",
         "[WEIGHT_AND_BALANCE] max_gross_weight cannot be read from Aircraft.cfg"},
        {"another maximum in the file, over 2450",
         test::WithKey(CfgWithLoads("300", "90", "75", "0"), "max_gross_weight", "2550"), 1,
         "false", "true", "over the maximum gross weight: remove load"},
    };
    for (const auto& c : cases) {
        // Both formats are made from the same configuration and must agree on the status; the
        // fields are looked up in the JSON.
        const LoadSheet text = SheetOf(c.cfg, LoadSheetFormat::Text);
        const LoadSheet json = SheetOf(c.cfg, LoadSheetFormat::Json);
        EXPECT_EQ(text.exit_status, c.status) << c.loading;
        EXPECT_EQ(json.exit_status, c.status) << c.loading;
        // The reason is matched with its closing quote and comma, so extra text after it would
        // fail the test.
        for (const std::string& field : {std::string("\"within_weight\": ") + c.within_weight,
                                         std::string("\"within_cg\": ") + c.within_cg,
                                         std::string("\"reason\": \"") + c.reason + "\", "})
            EXPECT_NE(json.output.find(field), std::string::npos)
                << c.loading << ": " << field << "\n"
                << json.output;
    }
}

TEST(LoadSheetTest, JsonHoldsTheNumbersAndNullsWhatIsUnknown) {
    // Whole numbers are written without decimals, 175 and not 175.0, and the rows begin with the
    // pilot.
    const LoadSheet known = SheetOf(std::string(test::kBalanceCfg), LoadSheetFormat::Json);
    for (const char* field :
         {"{\"rows\": [{\"name\": \"Pilot\", \"weight_lbs\": 175, \"position_ft\": 0, "
          "\"moment_lbs_ft\": 0}, ",
          "\"total_lbs\": 2331, \"max_gross_lbs\": 2450, ", "\"cg_percent_mac\": 32.9",
          "\"cg_forward_limit_percent\": 11, \"cg_aft_limit_percent\": 38, "})
        EXPECT_NE(known.output.find(field), std::string::npos) << field << "\n" << known.output;

    // Taking out one CG limit makes the position and the percentage null, while the aft limit that
    // can still be read stays at 38. Fuel then appears as a single last row of 336 lbs, the two
    // tanks of 168 together, with no position or moment.
    const LoadSheet unknown = SheetOf(
        test::WithKey(test::kBalanceCfg, "CG_forward_limit", std::nullopt), LoadSheetFormat::Json);
    for (const char* field :
         {"{\"name\": \"Fuel\", \"weight_lbs\": 336, \"position_ft\": null, "
          "\"moment_lbs_ft\": null}], ",
          "\"cg_position_ft\": null, \"cg_percent_mac\": null, \"cg_forward_limit_percent\": null, "
          "\"cg_aft_limit_percent\": 38, "})
        EXPECT_NE(unknown.output.find(field), std::string::npos) << field << "\n" << unknown.output;
}

// Without the aircraft's own empty or maximum gross weight the sheet gives
// no verdict: it says what is not available and why, and the total and the
// verdicts are null.
TEST(LoadSheetTest, WithoutTheAircraftsWeightsThereIsNoVerdict) {
    // Passing std::nullopt takes the key out of the configuration.
    const std::string cfg = test::WithKey(test::kBalanceCfg, "empty_weight", std::nullopt);
    const LoadSheet text = SheetOf(cfg, LoadSheetFormat::Text);
    for (const char* line : {
             "Empty weight                       -               -               -\n",
             "Total                              -               -\n",
             "Total not available: [WEIGHT_AND_BALANCE] empty_weight cannot be read from "
             "Aircraft.cfg\n",
             "Verdict: not available ([WEIGHT_AND_BALANCE] empty_weight cannot be read from "
             "Aircraft.cfg)\n",
         })
        EXPECT_NE(text.output.find(line), std::string::npos) << line << "\n" << text.output;
    // The word must not appear anywhere in the text, so no partial verdict on the weight or the
    // position can slip in.
    EXPECT_EQ(text.output.find("within"), std::string::npos) << text.output;

    // The limit is still given as 2450, since it does not depend on the missing weight; the total
    // and both verdicts are null.
    const LoadSheet json = SheetOf(cfg, LoadSheetFormat::Json);
    for (const char* field : {"{\"name\": \"Empty weight\", \"weight_lbs\": null, ",
                              "\"total_lbs\": null, \"max_gross_lbs\": 2450, ",
                              "\"within_weight\": null, \"within_cg\": null, "})
        EXPECT_NE(json.output.find(field), std::string::npos) << field << "\n" << json.output;
}

// The aircraft file's own maximum is named and not used.
TEST(LoadSheetTest, AnotherMaximumInTheFileIsNamedAndNotUsed) {
    const std::string cfg = test::WithKey(test::kBalanceCfg, "max_gross_weight", "2550");
    const LoadSheet text = SheetOf(cfg, LoadSheetFormat::Text);
    // The different maximum in the file does not change the result: 2331 is within 2450, and the
    // sheet only adds a note.
    EXPECT_EQ(text.exit_status, 0);
    for (const char* line : {
             "Total 2331.0 lbs, maximum gross weight 2450.0 lbs: within the weight limit\n",
             "Note: Aircraft.cfg gives max_gross_weight 2550 lbs, which is not used: the limit is "
             "the load manager's 2450 lbs\n",
         })
        EXPECT_NE(text.output.find(line), std::string::npos) << line << "\n" << text.output;
    const LoadSheet json = SheetOf(cfg, LoadSheetFormat::Json);
    EXPECT_NE(json.output.find("\"max_gross_lbs\": 2450, "), std::string::npos) << json.output;
    // The note is the last field of the object, so the match includes the closing brace and line
    // break.
    EXPECT_NE(json.output.find("\"max_gross_note\": \"Aircraft.cfg gives max_gross_weight 2550 "
                               "lbs, which is not used: the limit is the load manager's 2450 "
                               "lbs\"}\n"),
              std::string::npos)
        << json.output;
    // With the unchanged configuration the field is still written, as null, so readers of the JSON
    // can count on finding it.
    EXPECT_NE(SheetOf(std::string(test::kBalanceCfg), LoadSheetFormat::Json)
                  .output.find("\"max_gross_note\": null}\n"),
              std::string::npos);
}

TEST(LoadSheetTest, UnreadableFolderIsStatusTwoWithAMessage) {
    test::TempFolder folder;
    for (const auto& format : {LoadSheetFormat::Text, LoadSheetFormat::Json}) {
        // The subfolder "none" was not created, so there is no aircraft file to read.
        const LoadSheet sheet = MakeLoadSheet(AircraftFolder(folder.path() / "none"), format);
        EXPECT_EQ(sheet.exit_status, 2);
        // The failure is reported through `error` alone. The output stays empty in both formats,
        // so JSON readers get no half-finished object.
        EXPECT_EQ(sheet.output, "");
        EXPECT_NE(sheet.error.find("Aircraft.cfg could not be read"), std::string::npos)
            << sheet.error;
    }
}

}  // namespace
}  // namespace trimset
