/*
 * Checks the function that cuts a text at a separator character and returns the pieces in order.
 * Empty pieces are dropped and blanks are kept, so "175,,0" gives two fields and "175, 0" gives
 * "175" and " 0".
 */
#include "split_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trimset {
namespace {

TEST(SplitFieldsTest, SplitsOnTheSeparatorSkippingEmptyFields) {
    const struct {
        char separator;
        const char* text;
        std::vector<std::string> fields;
    } cases[] = {
        {',', "a,b", {"a", "b"}},
        {',', "175,,0", {"175", "0"}},
        {',', "175, 0, -1.5", {"175", " 0", " -1.5"}},
        {',', ",,,", {}},
        {',', "", {}},
        {',', ",a,", {"a"}},
        {';', "a,b", {"a,b"}},
        {';', "1;2,3", {"1", "2,3"}},
        {',', "170, 0, -1.5, -1", {"170", " 0", " -1.5", " -1"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitFields(c.text, c.separator), c.fields) << '"' << c.text << '"';
}

TEST(SplitFieldsTest, SplitsAtCommasUnlessToldOtherwise) {
    // Without a second argument the comma separates, and the semicolon stays in its field.
    EXPECT_EQ(SplitFields("175,;0"), (std::vector<std::string>{"175", ";0"}));
    EXPECT_TRUE(SplitFields("").empty());
}

}  // namespace
}  // namespace trimset
