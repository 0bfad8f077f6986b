// The one set of rules for what people type (words.h, command_options.h,
// nearest_names.h), as tables: words and quotes and comments, whole numbers
// and numbers with nan and inf, options with their values, and the names a
// mistyped one was meant to be.
#include "words.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "command_options.h"
#include "nearest_names.h"

namespace orrin::host {
namespace {

// The error a read throws, or empty when it reads.
template <typename Read>
std::string error_of(Read read) {
    // Catches HostError alone, so an exception of another type leaves the helper and fails the
    // test instead of passing for an expected message. The empty string stands for success, which
    // lets the tables below compare their error column directly in both cases.
    try {
        read();
        return {};
    } catch (const HostError& e) {
        return e.what();
    }
}

TEST(Words, SplitByBlanksQuotesAndComments) {
    const struct {
        const char* line;
        // How many words to split off before the remainder of the line goes to rest untouched.
        // SIZE_MAX sets no limit, so rest stays empty in those rows.
        std::size_t most;
        std::vector<std::string> words;
        // With a limit of 3, the row "at 10 note" keeps the double blank and the quotes inside its
        // remainder, but loses the trailing comment and the blanks before it.
        const char* rest;
    } cases[] = {
        {"token 61 120", SIZE_MAX, {"token", "61", "120"}, ""},
        {"  update \"Vertical Speed\"\t# a comment", SIZE_MAX, {"update", "Vertical Speed"}, ""},
        {"echo a#b #c", SIZE_MAX, {"echo", "a#b"}, ""},  // # begins a comment only at a word
        {"click Airspeed 10 10\r", SIZE_MAX, {"click", "Airspeed", "10", "10"}, ""},
        {"named \"\" 1", SIZE_MAX, {"named", "", "1"}, ""},
        {"# only a comment", SIZE_MAX, {}, ""},
        {"at 10 note Taxi to  \"27\"  # cleared", 3, {"at", "10", "note"}, "Taxi to  \"27\""},
        {"at 10 note", 3, {"at", "10", "note"}, ""},
    };
    for (const auto& c : cases) {
        const LineWords split = split_words(c.line, c.most);
        EXPECT_EQ(split.words, c.words) << c.line;
        EXPECT_EQ(split.rest, c.rest) << c.line;
    }
    // Tested apart from the table, whose rows have no column for an error: a quote still open at
    // the end of the line throws, and no half-read word comes back.
    EXPECT_EQ(error_of([] { split_words("show \"Airspeed"); }), "unterminated quoted name");
}

// A word must be a number from its first to its last character, so a leading blank and a trailing
// unit are both refused. The standard C conversions also take "infinity" and "nan(1)"; these rows
// hold that read_number does not.
TEST(Words, NumbersTakeNanAndInfOnlyWhereTheyMayBe) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* word;
        // NaN is unequal even to itself and would fail EXPECT_EQ, so nullopt sends the row to
        // isnan instead. The 0 in the error rows is a filler that is never compared.
        std::optional<double> value;  // nothing: NaN
        const char* error;            // of read_number; empty when it reads
    } cases[] = {
        {"120", 120.0, ""},
        {"-3e2", -300.0, ""},
        {"0x1p4", 16.0, ""},
        {"+.5", 0.5, ""},
        {"5e-324", 5e-324, ""},  // the smallest step reads
        {"inf", inf, ""},
        {"-INF", -inf, ""},
        {"nan", std::nullopt, ""},
        {"-nan", std::nullopt, ""},
        {"12.5kt", 0, "'12.5kt' is not a number"},
        {"", 0, "'' is not a number"},
        {" 1", 0, "' 1' is not a number"},
        {"infinity", 0, "'infinity' is not a number"},
        {"nan(1)", 0, "'nan(1)' is not a number"},
        {"1e999", 0, "'1e999' is out of range for a number"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(error_of([&] { read_number(c.word); }), c.error) << c.word;
        // Error rows stop here, because the next call stands outside error_of and its exception
        // would end the test.
        if (*c.error != '\0') continue;
        // The value also decides what read_finite must answer below: 120 reads there too, while
        // inf, -INF and nan are refused with the word quoted as it was typed.
        const double value = read_number(c.word);
        if (c.value) {
            EXPECT_EQ(value, *c.value) << c.word;
        } else {
            EXPECT_TRUE(std::isnan(value)) << c.word;
        }
        // A finite number refuses the values that are not, by name.
        EXPECT_EQ(
            error_of([&] { read_finite(c.word); }),
            std::isfinite(value) ? "" : "'" + std::string(c.word) + "' is not a finite number")
            << c.word;
    }
    // 0.01 lies under the lower bound of 0.05. The message gives the bounds in short form, without
    // trailing zeros.
    EXPECT_EQ(error_of([] { read_finite("0.01", 0.05, 16); }),
              "'0.01' is out of range (0.05 to 16)");
    // The upper bound itself is accepted.
    EXPECT_EQ(read_finite("16", 0.05, 16), 16.0);
}

// A sign may stand before decimal digits but not before or inside a hex number, so "-12" reads
// while "-0x5" and "0x-5" do not.
TEST(Words, WholeNumbersAreDecimalOrHex) {
    const struct {
        const char* word;
        // Both bounds are allowed values: 0xffffffff reads with that same maximum, and 4294967296,
        // one more, is refused. The twenty nines do not fit a long long at all and must still be
        // reported as out of range, not wrapped round.
        long long min, max;
        long long value;
        const char* error;
    } cases[] = {
        {"42", 0, 100, 42, ""},
        {"-12", -20, 0, -12, ""},
        {"+7", 0, 10, 7, ""},
        {"0x1090", 0, 0xffff, 0x1090, ""},
        {"0XfF", 0, 0xffff, 255, ""},
        {"0xffffffff", INT32_MIN, 0xffffffffLL, 0xffffffffLL, ""},
        {"4294967296", INT32_MIN, 0xffffffffLL, 0,
         "'4294967296' is out of range (-2147483648 to 4294967295)"},
        {"99999999999999999999", 0, 1, 0, "'99999999999999999999' is out of range (0 to 1)"},
        {"1.5", 0, 10, 0, "'1.5' is not a whole number"},
        {"3l0", 0, 1000, 0, "'3l0' is not a whole number"},
        {"0x", 0, 10, 0, "'0x' is not a whole number"},
        {"0x-5", -10, 10, 0, "'0x-5' is not a whole number"},
        {"-0x5", -10, 10, 0, "'-0x5' is not a whole number"},
        {"", 0, 10, 0, "'' is not a whole number"},
        {" 5", 0, 10, 0, "' 5' is not a whole number"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(error_of([&] { read_whole(c.word, c.min, c.max); }), c.error) << c.word;
        if (*c.error == '\0') {
            EXPECT_EQ(read_whole(c.word, c.min, c.max), c.value) << c.word;
        }
    }
}

// True marks an option that takes the next word as its value. "--sim" leaves it out and is a plain
// flag.
const std::vector<OptionSpec> kKnown = {{"--out", true}, {"--scale", true}, {"--sim"}};

// A lone "-" counts as a word, while "-x" is taken for an option and refused. In the second row
// "--sim" is swallowed as the value of "--out", so nothing is missing.
TEST(CommandOptions, UnknownMissingAndTwiceAreRefusedByName) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--out", "a.png", "--sim", "-", "word"}, ""},
        {{"--out", "--sim"}, ""},  // a value is the next word, whatever it is
        {{"--bogus"}, "unknown option --bogus"},
        {{"--out", "a.png", "--bogus"}, "unknown option --bogus"},  // trailing, too
        {{"-x", "1"}, "unknown option -x"},
        {{"--out"}, "missing value after --out"},
        {{"--sim", "--sim"}, "--sim is given twice"},
        {{"--out", "a", "--out", "b"}, "--out is given twice"},
    };
    // The constructor does the checking, so building the object is the whole test. The first
    // argument labels a failure, which means each row needs at least one.
    for (const auto& c : cases)
        EXPECT_EQ(error_of([&] { CommandOptions(c.args, kKnown); }), c.error) << c.args.front();

    // Words may stand between and after options and keep their order. The "-" is not taken as a
    // value of "--sim", since that is a flag.
    const CommandOptions options({"--out", "a.png", "run.script", "--sim", "-"}, kKnown);
    EXPECT_EQ(options.text("--out"), "a.png");
    // An option that was not given yields nullopt, so a caller can tell it from one given with a
    // value.
    EXPECT_EQ(options.text("--scale"), std::nullopt);
    EXPECT_TRUE(options.flag("--sim"));
    EXPECT_EQ(options.words(), (std::vector<std::string>{"run.script", "-"}));
    // Two words are present. With one expected, the first surplus word is named; with three
    // expected, the caller's own text becomes the message.
    EXPECT_EQ(error_of([&] { options.expect_words(1, "one script"); }), "unexpected argument -");
    EXPECT_EQ(error_of([&] { options.expect_words(3, "three scripts"); }), "three scripts");
}

TEST(CommandOptions, TypedValuesNameTheOption) {
    EXPECT_EQ(CommandOptions({"--scale", "2.5"}, kKnown).number("--scale", 0.05, 16), 2.5);
    // A missing option is not an error and gives nullopt, whatever the range.
    EXPECT_EQ(CommandOptions({}, kKnown).number("--scale", 0.05, 16), std::nullopt);
    EXPECT_EQ(error_of([] {
                  CommandOptions({"--scale", "0"}, kKnown).number("--scale", 0.05, 16);
              }),
              "--scale: '0' is out of range (0.05 to 16)");
    // NaN fails both comparisons with a bound, so it has to be refused as not finite and not left
    // to the range check.
    EXPECT_EQ(error_of([] {
                  CommandOptions({"--scale", "nan"}, kKnown).number("--scale", 0, 1);
              }),
              "--scale: 'nan' is not a finite number");
    EXPECT_EQ(error_of([] {
                  CommandOptions({"--scale", "1x"}, kKnown).whole("--scale", 1, 9);
              }),
              "--scale: '1x' is not a whole number");
}

TEST(CommandOptions, TheCommandFollowsTheLeadingOptions) {
    const std::vector<OptionSpec> leading = {{"--module", true}, {"--help"}};
    // The first word that is neither a leading option nor the value of one is the command. It is
    // taken out and the arguments on both sides of it are joined in order. "--out" is not among
    // the leading options, yet passes here because it comes after the command.
    const CommandLine line =
        take_command({"--module", "run", "--help", "render", "--out", "x"}, leading);
    EXPECT_EQ(line.command, "render");  // "run" was --module's value
    EXPECT_EQ(line.args, (std::vector<std::string>{"--module", "run", "--help", "--out", "x"}));
    EXPECT_EQ(take_command({}, leading).command, "");
    // The same "--out" before the command is refused, as only the leading options are known at
    // that point.
    EXPECT_EQ(error_of([&] {
                  take_command({"--out", "x", "render"}, leading);
              }),
              "unknown option --out");
    EXPECT_EQ(error_of([&] { take_command({"--module"}, leading); }),
              "missing value after --module");
}

TEST(NearestNames, SlipsAndPartsOfNames) {
    // The views point at string literals, so they stay valid for the whole test. Where two names
    // fit equally, as with "kx165a", the expected result follows the order of this list.
    const std::vector<std::string_view> known = {"Airspeed",       "Vertical Speed", "Altimeter",
                                                 "KX165A Navcom1", "KX165A Navcom2", "Clock",
                                                 "visible",        "size_mm"};
    const struct {
        const char* typed;
        std::vector<std::string> nearest;
    } cases[] = {
        {"Vertical Speeed", {"Vertical Speed"}},  // a letter added
        {"airsped", {"Airspeed"}},                // left out, any letter case
        {"Atlimeter", {"Altimeter"}},             // two swapped
        {"visable", {"visible"}},
        {"sizemm", {"size_mm"}},
        {"kx165a", {"KX165A Navcom1", "KX165A Navcom2"}},  // part of names
        {"KX165A Navcom3", {"KX165A Navcom1", "KX165A Navcom2"}},
        {"Gone", {}},
        {"Clock", {}},  // the name itself is no suggestion
    };
    for (const auto& c : cases) EXPECT_EQ(nearest_names(c.typed, known), c.nearest) << c.typed;
    // The text starts with a blank and is empty when nothing is near, so it can be appended to a
    // message without a check.
    EXPECT_EQ(did_you_mean("kx165a", known),
              " (did you mean \"KX165A Navcom1\" or \"KX165A Navcom2\"?)");
    EXPECT_EQ(did_you_mean("Gone", known), "");
}

}  // namespace
}  // namespace orrin::host
