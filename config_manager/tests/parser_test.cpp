/*
 * Checks a parser that holds a text and a separator and hands out the pieces by number. Each case
 * sets the separator before the text and then compares the pieces, the whole text and the stored
 * separator.
 */
#include "parser.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace trimset {
namespace {

// Counts from 1 because Field(0) returns the whole text instead of a piece.
std::vector<std::string> FieldsOf(const Parser& parser) {
    std::vector<std::string> fields;
    for (int i = 1; i <= parser.NumberOfFields(); ++i) fields.push_back(parser.Field(i));
    return fields;
}

TEST(ParserTest, SplitsOnTheSeparatorSkippingEmptyFields) {
    const struct {
        const char* separator;
        const char* text;
        std::vector<std::string> fields;
    } cases[] = {
        {",", "a,b", {"a", "b"}},
        {",", "175,,0", {"175", "0"}},
        {",", "175, 0, -1.5", {"175", " 0", " -1.5"}},
        {",", ",,,", {}},
        {",", "", {}},
        {",", ",a,", {"a"}},
        {"", "a,b", {"a,b"}},
        {";x", "1;2,3", {"1", "2,3"}},
        {",", "170, 0, -1.5, -1", {"170", " 0", " -1.5", " -1"}},
    };
    // Blanks stay in the fields, so "175, 0" gives "175" and " 0".
    for (const auto& c : cases) {
        Parser parser;
        parser.SetParse(c.separator);
        parser.SetText(c.text);
        EXPECT_EQ(FieldsOf(parser), c.fields) << '"' << c.text << '"';
        EXPECT_EQ(parser.Field(0), c.text);
        EXPECT_EQ(parser.Text(), c.text);
    }
}

TEST(ParserTest, StartsWithACommaAndNoFields) {
    Parser parser;
    EXPECT_EQ(parser.Parse(), ",");
    EXPECT_EQ(parser.NumberOfFields(), 0);
    EXPECT_EQ(parser.Field(0), "");
    // Only the first character of a longer separator is kept, which is why "1;2,3" splits at the
    // semicolon.
    parser.SetParse(";x");
    EXPECT_EQ(parser.Parse(), ";");
}

TEST(ParserTest, AnIndexOutsideTheFieldsIsAnError) {
    Parser parser;
    parser.SetText("a,b");
    // Two fields make 2 the last valid index.
    EXPECT_THROW(parser.Field(3), std::out_of_range);
    EXPECT_THROW(parser.Field(-1), std::out_of_range);
}

}  // namespace
}  // namespace trimset
