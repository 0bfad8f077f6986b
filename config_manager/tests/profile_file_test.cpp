/*
 * Checks the reading and editing of texts made of sections and keys, first on strings in memory
 * and then through real files in a temporary folder. The string functions take the whole text and
 * return a value or an edited text, so results are compared byte for byte. The file functions
 * return an empty optional on success and a failure with path and reason otherwise. An edit is
 * expected to leave comments, duplicates and line endings elsewhere in the text as they were.
 */
#include "profile_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "temp_folder.h"

namespace trimset {
namespace {

// A file in the simulator's own manner: CRLF, comments, odd spacing, a
// duplicate key and a duplicate section.
const std::string kAircraftText =
    "// Fennick 580T\r\n"
    "[fltsim.0]\r\n"
    "title=Q580T Fennick\r\n"
    "\r\n"
    "[Weight_and_Balance]\r\n"
    "max_gross_weight = 2450   // pounds\r\n"
    "station_load.0 = 170, 0, -1.5, -1\r\n"
    "; station_load.1=999\r\n"
    "STATION_LOAD.1=120, 0, 1.5, -1, co-pilot\r\n"
    "station_load.1=55\r\n"
    "\r\n"
    "[weight_and_balance]\r\n"
    "station_load.2=1\r\n";

// The first of two equal keys wins, so station_load.1 gives the 120 line and not 55. Comments have
// no special meaning to the lookup: a trailing // stays in the value, and a line starting with a
// semicolon can be found under a key that includes the semicolon.
TEST(ProfileFileTest, FindsValuesWithoutRegardToCase) {
    const struct {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    } cases[] = {
        {"Weight_and_Balance", "station_load.0", "170, 0, -1.5, -1"},
        {"WEIGHT_AND_BALANCE", "Station_Load.1", "120, 0, 1.5, -1, co-pilot"},
        {"weight_and_balance", "max_gross_weight", "2450   // pounds"},
        // Only the first section of a name counts.
        {"Weight_and_Balance", "station_load.2", std::nullopt},
        {"Weight_and_Balance", "station_load.9", std::nullopt},
        {"Weight_and_Balance", "; station_load.1", "999"},
        {"fltsim.0", "title", "Q580T Fennick"},
        {"Vcockpit01", "pixel_size", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindProfileValue(kAircraftText, c.section, c.key), c.value) << c.key;
}

// The new line takes the caller's spelling of the key, here lower case. The later duplicate
// station_load.1=55 stays, which does no harm to reading because the first one wins.
TEST(ProfileFileTest, ReplacingAKeyRewritesOnlyItsFirstLine) {
    const auto edit = WriteProfileValue(kAircraftText, "weight_and_balance", "station_load.1",
                                        "180, 0, 1.5, -1, co-pilot");
    ASSERT_FALSE(edit.refused);
    std::string expected = kAircraftText;
    const std::string old_line = "STATION_LOAD.1=120, 0, 1.5, -1, co-pilot";
    expected.replace(expected.find(old_line), old_line.size(),
                     "station_load.1=180, 0, 1.5, -1, co-pilot");
    EXPECT_EQ(edit.text, expected);
}

// Names are written with their blanks but compared without regard to them. If the lookup did not
// allow for this, every further write would add another [ models ] section instead of replacing
// the value.
TEST(ProfileFileTest, NamesWithBlanksAroundThemAreFoundAgain) {
    const std::string once = WriteProfileValue("[a]\nk=0\n", " models ", " normal ", "x").text;
    EXPECT_EQ(once, "[a]\nk=0\n\n[ models ]\n normal =x\n");
    EXPECT_EQ(FindProfileValue(once, " models ", " normal "), "x");
    EXPECT_EQ(WriteProfileValue(once, " models ", " normal ", "y").text,
              "[a]\nk=0\n\n[ models ]\n normal =y\n")
        << "the second write finds the first one's section and key";
}

// The line ending is taken from the text, and CRLF is used when the text has none, as with "[a]"
// alone. A key added after an unterminated last line leaves the end unterminated, while an added
// section ends with a line break. A byte order mark stays in front and does not hide the first
// section's header.
TEST(ProfileFileTest, MissingKeysAndSectionsAreAddedInTheFilesLineEnding) {
    const struct {
        std::string before;
        const char* section;
        std::string after;
    } cases[] = {
        // A missing key goes after the section's last line that is not blank.
        {"[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n", "a", "[a]\r\nx=1\r\nk=v\r\n\r\n[b]\r\ny=2\r\n"},
        {"[a]\nx=1\n", "A", "[a]\nx=1\nk=v\n"},
        {"[a]", "a", "[a]\r\nk=v"},
        // A missing section goes at the end, after a blank line.
        {"[a]\r\nx=1\r\n", "b", "[a]\r\nx=1\r\n\r\n[b]\r\nk=v\r\n"},
        {"[a]\nx=1", "b", "[a]\nx=1\n\n[b]\nk=v\n"},
        {"[a]\nx=1\n\n", "b", "[a]\nx=1\n\n[b]\nk=v\n"},
        {"", "b", "[b]\r\nk=v\r\n"},
        {"\xEF\xBB\xBF[a]\nx=1\n", "a", "\xEF\xBB\xBF[a]\nx=1\nk=v\n"},
        {"\xEF\xBB\xBF", "b", "\xEF\xBB\xBF[b]\r\nk=v\r\n"},
        // A file cut inside its last CRLF: what is added starts on a line of its own.
        {"[a]\r", "a", "[a]\r\r\nk=v"},
        {"[a]\r\nx=1\r\n\r", "b", "[a]\r\nx=1\r\n\r\r\n[b]\r\nk=v\r\n"},
        {"[a]\r\nx=1\r", "b", "[a]\r\nx=1\r\r\n\r\n[b]\r\nk=v\r\n"},
    };
    for (const auto& c : cases) {
        const auto edit = WriteProfileValue(c.before, c.section, "k", "v");
        EXPECT_FALSE(edit.refused);
        EXPECT_EQ(edit.text, c.after) << c.before;
        // Reading the value back shows that the added line is found under its section, also after
        // a byte order mark or a stray carriage return.
        EXPECT_EQ(FindProfileValue(edit.text, c.section, "k"), "v") << c.before;
    }
}

// A section left out: its header, its lines and the blank lines a writer put
// before it, every copy of it, its name matched without regard to case.
TEST(ProfileFileTest, ASectionIsLeftOutWithTheBlankLinesBeforeIt) {
    // The second case traces the extent of a section: [own] goes with x=1 and the blank line
    // before [b], and the later [OWN] goes too although its last line has no line break. A key
    // called Own and a section called Owner are no match.
    const struct {
        const char* text;
        const char* without;
    } cases[] = {
        {"[a]\r\nk=1\r\n\r\n[Own]\r\nx=1\r\n", "[a]\r\nk=1\r\n"},
        {"[a]\nk=1\n[own]\nx=1\n\n[b]\nm=2\n[OWN]\ny=2", "[a]\nk=1\n[b]\nm=2\n"},
        {"\xEF\xBB\xBF[Own]\r\nx=1\r\n[a]\r\n", "\xEF\xBB\xBF[a]\r\n"},
        {"[a]\r\nOwn=1\r\n[Owner]\r\n", "[a]\r\nOwn=1\r\n[Owner]\r\n"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutProfileSection(c.text, "Own"), c.without) << c.text;
}

TEST(ProfileFileTest, NamesAndValuesThatWouldBreakTheFileAreRefused) {
    const struct {
        const char* section;
        const char* key;
        // A std::string with an explicit length is needed here, since a plain literal would end at
        // the NUL byte that one case carries.
        std::string value;
    } cases[] = {
        {"a", "k", "1\r\n[evil]"}, {"a", "k", std::string("1\0", 2)},
        {"a", "k=x", "1"},         {"a", "", "1"},
        {"a", "[k", "1"},          {"a]", "k", "1"},
        {"a\n", "k", "1"},
    };
    for (const auto& c : cases) {
        // A line break in the value would start a section of its own, and an equals sign or
        // bracket in a name would make the line read back as something else.
        const auto edit = WriteProfileValue("[a]\nk=0\n", c.section, c.key, c.value);
        EXPECT_TRUE(edit.refused) << c.key << c.value;
        // A refused edit still returns the text, unchanged.
        EXPECT_EQ(edit.text, "[a]\nk=0\n");
    }
}

TEST(ProfileFileTest, FileRoutinesKeepEveryOtherByte) {
    test::TempFolder folder;
    folder.Write("Aircraft.cfg", kAircraftText);
    EXPECT_EQ(WriteIniString("Weight_and_Balance", "station_load.0", "175, 0, -1.5, -1, Pilot",
                             folder / "Aircraft.cfg"),
              std::nullopt);
    std::string expected = kAircraftText;
    // The blanks around the old equals sign are lost, because the whole line is written anew as
    // key=value.
    const std::string old_line = "station_load.0 = 170, 0, -1.5, -1";
    expected.replace(expected.find(old_line), old_line.size(),
                     "station_load.0=175, 0, -1.5, -1, Pilot");
    EXPECT_EQ(folder.Read("Aircraft.cfg"), expected);
    EXPECT_EQ(ReadIniString("weight_and_balance", "STATION_LOAD.0", folder / "Aircraft.cfg"),
              "175, 0, -1.5, -1, Pilot");
}

TEST(ProfileFileTest, MissingFilesAreCreatedButMissingFoldersFail) {
    test::TempFolder folder;
    EXPECT_EQ(WriteIniString("models", "normal", "U4_Dorvan_580", folder / "Model.cfg"),
              std::nullopt);
    EXPECT_EQ(folder.Read("Model.cfg"), "[models]\r\nnormal=U4_Dorvan_580\r\n");
    // Only Model.cfg exists at this point, so the folder Model is missing and the write must not
    // make it.
    const auto failure = WriteIniString("models", "normal", "x", folder / "Model" / "Model.cfg");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path, folder / "Model" / "Model.cfg");
    EXPECT_FALSE(failure->reason.empty());
}

// Reading stops at the first character that cannot belong to the number, so "1 // kilograms" gives
// 1 and "-7x" gives -7. Too large a number is held at 2147483647. No digits, no key and no file
// all give 0, so a caller cannot tell them from a stored 0.
TEST(ProfileFileTest, IntegersAreTheLeadingWholeNumber) {
    test::TempFolder folder;
    folder.Write(
        "Panel.cfg",
        "[ConfigurationManager]\nA=1\nB=2\nC=yes\nD=1 // kilograms\nE= -7x\nF=99999999999\nG=\n");
    const struct {
        const char* key;
        int value;
    } cases[] = {{"a", 1},  {"B", 2},          {"C", 0}, {"D", 1},
                 {"E", -7}, {"F", 2147483647}, {"G", 0}, {"H", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadIniInt("ConfigurationManager", c.key, folder / "Panel.cfg"), c.value)
            << c.key;
    EXPECT_EQ(ReadIniInt("ConfigurationManager", "A", folder / "Missing.cfg"), 0);
}

TEST(ProfileFileTest, StringsAreTrimmedUnquotedAndCut) {
    test::TempFolder folder;
    folder.Write("Model.cfg", "[models]\nnormal =  \"U4_Dorvan_580_WP\"  \nlong=" +
                                  std::string(300, 'x') + "\nempty=\n");
    EXPECT_EQ(ReadIniString("Models", "Normal", folder / "Model.cfg"), "U4_Dorvan_580_WP");
    // Values are cut to 254 characters, so 300 lose their last 46.
    EXPECT_EQ(ReadIniString("models", "long", folder / "Model.cfg"), std::string(254, 'x'));
    // A key without a value, a missing key and a missing file read alike.
    EXPECT_EQ(ReadIniString("models", "empty", folder / "Model.cfg"), "");
    EXPECT_EQ(ReadIniString("models", "missing", folder / "Model.cfg"), "");
    EXPECT_EQ(ReadIniString("models", "normal", folder / "None.cfg"), "");
}

}  // namespace
}  // namespace trimset
