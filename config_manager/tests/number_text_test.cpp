/*
 * Tables of inputs and expected results pin down how numbers become text and how typed text
 * becomes numbers. Writing rounds to a whole number or keeps seven significant digits; reading
 * gives no value when the text is not wholly a number or lies out of range.
 */
#include "number_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace trimset {
namespace {

// A tie goes to the even neighbour, so 175.5 and 176.5 both give 176. A result of zero carries no
// minus sign: -0.3 gives 0.
TEST(NumberTextTest, WholeNumbersRoundHalvesToEven) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {175.5, "176"}, {176.5, "176"}, {168.6, "169"},   {-0.3, "0"},       {-2.5, "-2"},
        {-3.5, "-4"},   {0.0, "0"},     {2345.5, "2346"}, {1064.84, "1065"},
    };
    for (const auto& c : cases) EXPECT_EQ(WholeNumberText(c.value), c.text) << c.value;
}

TEST(NumberTextTest, SevenSignificantDigitsWithoutTrailingZeros) {
    EXPECT_EQ(NumberText(75.0f), "75");
    EXPECT_EQ(NumberText(0.0f), "0");
    EXPECT_EQ(NumberText(-0.0f), "0");
    EXPECT_EQ(NumberText(static_cast<float>(300 / 2.2046)), "136.0791");
    EXPECT_EQ(NumberText(74.9564f), "74.9564");
    EXPECT_EQ(NumberText(12.5f), "12.5");
}

TEST(NumberTextTest, BoxTextsReadAsWholeNumbersInTheSixteenBitRange) {
    const struct {
        const char* text;
        std::optional<int> whole;
    } cases[] = {
        {"80", 80},
        {" 12.5 ", 12},
        {"13.5", 14},
        {"-5", -5},
        {"+7", 7},
        {"32767.4", 32767},
        {"32767.5", std::nullopt},
        {"-32768.5", -32768},
        {"-32769", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1e9", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadWholeNumber(c.text), c.whole) << '"' << c.text << '"';
}

TEST(NumberTextTest, SinglesReadOnlyWhenFiniteAndInRange) {
    EXPECT_EQ(ReadSingle("168.6"), 168.6f);
    EXPECT_EQ(ReadSingle(" 400 "), 400.0f);
    // The largest float is about 3.4e38.
    EXPECT_EQ(ReadSingle("1e39"), std::nullopt);
    EXPECT_EQ(ReadSingle("Pilot"), std::nullopt);
    EXPECT_EQ(ReadSingle(""), std::nullopt);
}

}  // namespace
}  // namespace trimset
