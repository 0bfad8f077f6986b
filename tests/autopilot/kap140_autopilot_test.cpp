// "KAP140 Autopilot" driven through the panel host: the mode annunciations
// for each combination of the simulator's autopilot tokens, the two flashes
// on the calendar clock, the selections' windows, every control's key events
// and the named variables it shares with other modules.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace orrin::test {
namespace {

// Sets simulator tokens and a settable clock on a panel host, runs the gauge, and checks what it
// draws and which key events its controls send. Display tests set tokens, run one update and then
// read an element's text or icon. Control tests click a point and compare the events. A click runs
// no update, and the host does not act on the events, so a test plays the simulator's part by
// changing the tokens itself. Tokens and the clock keep their values until set again, so the order
// of set, press and update matters.
constexpr const char* kGauge = "KAP140 Autopilot";

// Drawing-order indexes of the elements.
enum Element : int {
    // Indexes start at 1 and follow the rows of kTree below, so code that indexes the vector of
    // views must subtract one. An element added to the gauge shifts the ones drawn after it.
    kFace = 1,
    kBacklighting,
    kLamp,
    kApIcon,
    kLateralLine,
    kArmedLine,
    kArmIcon,
    kAltitudeText,
    kVerticalSpeedText,
    kVerticalLine,
};

// Icon number 0 is the lit picture and 1 the dark one, so these cannot be swapped for booleans.
// The -1 that icon() gives for an element without an icon matches neither.
constexpr int kLit = 0;
constexpr int kDark = 1;

// The simulator's autopilot tokens, as 0/1 flags.
struct Modes {
    // All flags default to 0, so a case names just the modes it turns on, and {} means disengaged
    // with no mode. Designated initializers must keep this declaration order.
    int engaged = 0;        // 103
    int roll = 0;           // 104
    int nav = 0;            // 105
    int heading = 0;        // 106
    int altitude_hold = 0;  // 108
    int glideslope = 0;     // 111
    int approach = 0;       // 112
    int back_course = 0;    // 113
};

struct Point {
    int32_t x;
    int32_t y;
};

// Click points in the gauge's own coordinates, one inside the area of each control. The four knob
// strips share y = 170, so x alone picks the direction and the step.
constexpr Point kApButton = {60, 210};
constexpr Point kHdgButton = {255, 210};
constexpr Point kNavButton = {360, 210};
constexpr Point kAprButton = {470, 210};
constexpr Point kRevButton = {570, 210};
constexpr Point kAltButton = {675, 210};
constexpr Point kUpButton = {775, 130};
constexpr Point kDnButton = {775, 210};
constexpr Point kDisplay = {400, 80};
constexpr Point kKnobDown1000 = {845, 170};
constexpr Point kKnobDown100 = {885, 170};
constexpr Point kKnobUp100 = {930, 170};
constexpr Point kKnobUp1000 = {970, 170};

// Starts the tests with the displays powered, because the gauge blanks them below 6 V. A test
// about power lowers the bus voltage itself.
class Kap140 : public HostTest {
   protected:
    void SetUp() override {
        HostTest::SetUp();
        bus_volts(28.0);
        // This is an even second. The flashes depend on whether the second is odd or even, so
        // tests of a flash set their own time.
        host().set_clock(1'700'000'000);
    }

    void bus_volts(double volts) { token(ORRIN_TOKEN_MAIN_BUS_VOLTS, volts); }

    // Writes all eight tokens, so a mode left out of the argument is cleared rather than kept from
    // an earlier call. It runs no update: the display follows at the next one, while a click sees
    // the new tokens at once.
    void set_modes(const Modes& m) {
        token(ORRIN_TOKEN_AP_ENGAGED, m.engaged);
        token(ORRIN_TOKEN_AP_ROLL_MODE, m.roll);
        token(ORRIN_TOKEN_AP_NAV_MODE, m.nav);
        token(ORRIN_TOKEN_AP_HEADING_MODE, m.heading);
        token(ORRIN_TOKEN_AP_ALTITUDE_HOLD, m.altitude_hold);
        token(ORRIN_TOKEN_AP_GLIDE_SLOPE_MODE, m.glideslope);
        token(ORRIN_TOKEN_AP_APPROACH_MODE, m.approach);
        token(ORRIN_TOKEN_AP_BACK_COURSE_MODE, m.back_course);
    }

    // One update, then the text of a string element.
    std::string text_after_update(int index) {
        // The update must come first, since text() just reads what the last update left.
        update_and_show(kGauge);
        return text(index);
    }

    std::string text(int index) { return element(kGauge, index).text.value_or("<none>"); }
    int icon(int index) { return element(kGauge, index).icon.value_or(-1); }

    // Returns the click result so that a test can check that a handler ran. Anything the gauge
    // learns in its update, such as another module's variable, is still unknown if a press comes
    // first.
    host::ClickResult press(Point at) { return click(kGauge, at.x, at.y); }
};

struct KeyEventRow {
    uint32_t id;
    int32_t value;
};

// Keeps just the id and the value, read as a signed 32-bit number so that altitudes below zero
// compare as written: the bit pattern 4294967246 becomes -50.
std::vector<KeyEventRow> as_rows(const std::vector<host::KeyEvent>& events) {
    std::vector<KeyEventRow> rows;
    for (const host::KeyEvent& e : events) rows.push_back({e.id, static_cast<int32_t>(e.value)});
    return rows;
}

// Comparing vectors of rows with EXPECT_EQ needs this operator.
bool operator==(const KeyEventRow& a, const KeyEventRow& b) {
    return a.id == b.id && a.value == b.value;
}

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. The id
// prints in hex, and the stream is set back to decimal before the value.
void PrintTo(const KeyEventRow& e, std::ostream* os) {
    *os << std::hex << "0x" << e.id << std::dec << "=" << e.value;
}

// ---- the element tree and mouse list ----

TEST_F(Kap140, ElementTreeBranchesOnlyAtTheEngageLamp) {
    // Depth is the nesting level in the element tree. Two neighbours at the same depth are
    // siblings, which happens just once here, at depth 3 under the lamp.
    struct Row {
        int depth;
        uint32_t bitmap;
        int32_t x, y;
        uint32_t image_flags;
    };
    // The lamp (depth 2) holds the "AP" icon and the chain of display lines.
    constexpr Row kTree[] = {
        {0, 0x4140, 0, 0, 0x81},       {1, 0x4141, 0, 0, 0x4083},     {2, 0x4142, 50, 111, 0x4081},
        {3, 0x4146, 263, 33, 0x87},    {3, 0xffffffff, 140, 30, 0x7}, {4, 0xffffffff, 140, 82, 0x7},
        {5, 0x4144, 248, 71, 0x87},    {6, 0xffffffff, 478, 19, 0x6}, {7, 0xffffffff, 529, 91, 0x7},
        {8, 0xffffffff, 337, 30, 0x7},
    };
    const auto views = update_and_show(kGauge);
    // Must stop the test on a mismatch, because the loop indexes kTree by the number of views and
    // would read past its end.
    ASSERT_EQ(views.size(), std::size(kTree));
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i + 1));
        const ElementHeader& e = *views[i].element;
        EXPECT_EQ(views[i].depth, kTree[i].depth);
        EXPECT_EQ(e.bitmap, kTree[i].bitmap);
        EXPECT_EQ(e.position_x, kTree[i].x);
        EXPECT_EQ(e.position_y, kTree[i].y);
        // The hidden bit changes with the gauge's state, so it is masked out before comparing.
        // Here the autopilot is disengaged, so the backlighting is hidden while its row lists the
        // other flags alone.
        EXPECT_EQ(e.image_flags & ~ORRIN_IMAGE_HIDDEN, kTree[i].image_flags);
        // The face has no failure list. The other elements carry two entries, keys 21 and 20 with
        // the same action, and a zero key that ends the list.
        if (i == 0) {
            EXPECT_EQ(e.failures, nullptr);
        } else {
            ASSERT_NE(e.failures, nullptr);
            EXPECT_EQ(e.failures[0].key, 21u);
            EXPECT_EQ(e.failures[0].action, 3u);
            EXPECT_EQ(e.failures[1].key, 20u);
            EXPECT_EQ(e.failures[1].action, 3u);
            EXPECT_EQ(e.failures[2].key, 0u);
        }
    }
}

TEST_F(Kap140, StringsHoldThreeOrFiveCharactersInTheRadioFont) {
    const auto views = update_and_show(kGauge);
    // The mode lines need three characters, as in "ROL" or "---". The number lines need five,
    // which is why 99999 and -9999 are the widest values they can show.
    const std::pair<int, uint32_t> kStrings[] = {{kLateralLine, 3u},
                                                 {kArmedLine, 3u},
                                                 {kAltitudeText, 5u},
                                                 {kVerticalSpeedText, 5u},
                                                 {kVerticalLine, 3u}};
    for (const auto& [index, max_chars] : kStrings) {
        SCOPED_TRACE(index);
        // The cast is valid only for string elements, so an icon's index must not be added to
        // kStrings.
        const auto& s = *reinterpret_cast<const StringElement*>(views[index - 1].element);
        EXPECT_EQ(s.max_chars, max_chars);
        EXPECT_STREQ(s.font_face, "U4_Q580_A");
        EXPECT_EQ(s.draw_text_flags, 0x24u);
        EXPECT_EQ(s.foreground_color, 0x00007effu);
        EXPECT_EQ(s.highlight_color, 0x005c5c5cu);
    }
}

TEST_F(Kap140, ButtonBoxesCarryTheirHelpIdsWithoutExtraClickAreas) {
    const host::MouseLayout& layout = host().mouse_layout(gauge(kGauge));
    EXPECT_EQ(layout.areas.size(), 13u) << "display, six buttons, UP, DN, four knob strips";
    ASSERT_FALSE(layout.groups.empty());
    EXPECT_STREQ(layout.groups[0].tooltip, "Bendix/King KAP140 Autopilot");

    const std::pair<Point, uint32_t> kHelp[] = {
        {kApButton, 0xab0e},  {kHdgButton, 0xad87}, {kNavButton, 0xad85},
        {kAprButton, 0xad83}, {kRevButton, 0xad82}, {kAltButton, 0xad8c},
    };
    // Looks up help boxes, not click areas. The two lists are separate, and the count of 13 above
    // shows that the help boxes added no areas.
    for (const auto& [at, help_id] : kHelp) {
        const host::HelpGroup* group = host::help_at(layout, at.x, at.y);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->help_id, help_id) << at.x;
        EXPECT_EQ(group->outer, 0) << "closed at once, inside the whole-gauge parent";
    }
    // Outside the six buttons the gauge's tool tip applies.
    EXPECT_EQ(host::help_at(layout, kUpButton.x, kUpButton.y), &layout.groups[0]);
}

TEST_F(Kap140, AltitudeKnobStripsRepeatWhileHeldWithTheirCursors) {
    const host::MouseLayout& layout = host().mouse_layout(gauge(kGauge));
    const std::pair<Point, int32_t> kStrips[] = {{kKnobDown1000, ORRIN_CURSOR_DOWN},
                                                 {kKnobDown100, ORRIN_CURSOR_DOWN},
                                                 {kKnobUp100, ORRIN_CURSOR_UP},
                                                 {kKnobUp1000, ORRIN_CURSOR_UP}};
    for (const auto& [at, cursor] : kStrips) {
        const host::ClickArea* area = host::area_at(layout, at.x, at.y, ORRIN_MOUSE_LEFT);
        ASSERT_NE(area, nullptr);
        // All four strips carry the same mouse flags, so the cursor is what tells the pilot which
        // way a strip turns the knob.
        EXPECT_EQ(area->mouse_flags, 0x20200000u) << at.x;
        EXPECT_EQ(area->cursor, cursor) << at.x;
    }
    const host::ClickArea* display =
        host::area_at(layout, kDisplay.x, kDisplay.y, ORRIN_MOUSE_LEFT);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->cursor, ORRIN_CURSOR_DISPLAY);
}

// ---- mode annunciations ----

struct ModeCase {
    // Also becomes part of the generated test name once everything but letters and digits is
    // removed, so two names must still differ after that.
    const char* name;
    Modes modes;
    const char* lateral;
    const char* armed;
    int arm_icon;
    const char* vertical;
};

// Token combinations and what the display shows, with no flash running.
constexpr ModeCase kModeCases[] = {
    {"disengaged", {}, "", "", kDark, "---"},
    {"disengaged, modes still reported", {.roll = 1, .nav = 1, .heading = 1}, "", "", kDark, "---"},
    {"disengaged, altitude hold", {.altitude_hold = 1}, "", "", kDark, "ALT"},
    {"engaged, no mode", {.engaged = 1}, "---", "", kDark, "---"},
    {"roll", {.engaged = 1, .roll = 1}, "ROL", "", kDark, "---"},
    {"heading", {.engaged = 1, .heading = 1}, "HDG", "", kDark, "---"},
    {"roll before heading", {.engaged = 1, .roll = 1, .heading = 1}, "ROL", "", kDark, "---"},
    {"back course alone selects nothing",
     {.engaged = 1, .back_course = 1},
     "---",
     "",
     kDark,
     "---"},
    {"nav captured", {.engaged = 1, .nav = 1}, "NAV", "", kDark, "---"},
    {"approach captured", {.engaged = 1, .approach = 1}, "APR", "", kDark, "---"},
    {"back course captured",
     {.engaged = 1, .approach = 1, .back_course = 1},
     "REV",
     "",
     kDark,
     "---"},
    {"nav before approach", {.engaged = 1, .nav = 1, .approach = 1}, "NAV", "", kDark, "---"},
    {"nav armed under heading", {.engaged = 1, .nav = 1, .heading = 1}, "HDG", "NAV", kLit, "---"},
    {"nav armed under roll", {.engaged = 1, .roll = 1, .nav = 1}, "ROL", "NAV", kLit, "---"},
    {"approach armed under heading",
     {.engaged = 1, .heading = 1, .approach = 1},
     "HDG",
     "APR",
     kLit,
     "---"},
    {"back course armed under roll",
     {.engaged = 1, .roll = 1, .approach = 1, .back_course = 1},
     "ROL",
     "REV",
     kLit,
     "---"},
    {"glideslope armed under altitude hold",
     {.engaged = 1, .altitude_hold = 1, .glideslope = 1, .approach = 1},
     "APR",
     "GS",
     kLit,
     "ALT"},
    {"glideslope captured", {.engaged = 1, .glideslope = 1, .approach = 1}, "APR", "", kDark, "GS"},
    {"glideslope not armed while nav selected",
     {.engaged = 1, .nav = 1, .altitude_hold = 1, .glideslope = 1, .approach = 1},
     "NAV",
     "",
     kDark,
     "ALT"},
    {"glideslope without approach", {.engaged = 1, .glideslope = 1}, "---", "", kDark, "---"},
    {"glideslope and altitude hold without approach",
     {.engaged = 1, .altitude_hold = 1, .glideslope = 1},
     "---",
     "",
     kDark,
     "ALT"},
    {"nav armed while glideslope and altitude hold fly",
     {.engaged = 1, .nav = 1, .heading = 1, .altitude_hold = 1, .glideslope = 1, .approach = 1},
     "HDG",
     "NAV",
     kLit,
     "ALT"},
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter to an existing fixture. TestWithParam would bring in a
// second testing::Test base beside the one Kap140 already has.
class Kap140Modes : public Kap140, public ::testing::WithParamInterface<ModeCase> {};

// Two rules run through the table: a navigation mode is armed while roll or heading still flies
// and captured when neither does, and with no navigation mode armed, glideslope is armed while
// altitude hold flies. With heading and nav set, the lateral line reads "HDG" and the armed line
// "NAV"; with heading cleared, "NAV" moves to the lateral line and "ARM" goes dark.
TEST_P(Kap140Modes, ShowsTheAnnunciationsOfTheTokens) {
    const ModeCase& c = GetParam();
    set_modes(c.modes);
    update_and_show(kGauge);
    EXPECT_EQ(text(kLateralLine), c.lateral);
    EXPECT_EQ(text(kArmedLine), c.armed);
    EXPECT_EQ(icon(kArmIcon), c.arm_icon);
    EXPECT_EQ(text(kVerticalLine), c.vertical);
    // "ARM" lights exactly when the armed line names a mode.
    EXPECT_EQ(icon(kArmIcon) == kLit, !std::string(c.armed).empty());

    // The lamp, the "AP" icon and the backlighting follow the engaged token alone, given a powered
    // bus. The vertical line does not: it still shows "---" or "ALT" when disengaged.
    const bool engaged = c.modes.engaged != 0;
    EXPECT_EQ(icon(kLamp), engaged ? kLit : kDark);
    EXPECT_EQ(icon(kApIcon), engaged ? kLit : kDark);
    EXPECT_EQ(element(kGauge, kBacklighting).hidden, !engaged);
}

INSTANTIATE_TEST_SUITE_P(TokenCombinations, Kap140Modes, ::testing::ValuesIn(kModeCases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "disengaged, altitude hold" becomes "disengagedaltitudehold".
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

TEST_F(Kap140, EngagedButBelowSixVoltsEverythingIsDark) {
    // Nav armed under heading, with altitude hold, puts something in every display line, so a line
    // that failed to go dark would be noticed.
    set_modes({.engaged = 1, .nav = 1, .heading = 1, .altitude_hold = 1});
    token(ORRIN_TOKEN_AP_SELECTED_ALTITUDE_FT, 4500);
    token(ORRIN_TOKEN_AP_SELECTED_VERTICAL_SPEED_FPM, 500);
    struct Row {
        double volts;
        bool lit;
    };
    // The limit is inclusive: 6.0 V lights the display and 5.99 V does not. The dark rows after
    // the lit one check that text already shown is cleared again when power drops.
    for (const Row& row : {Row{5.99, false}, Row{6.0, true}, Row{-0.5, false}, Row{0.0, false}}) {
        SCOPED_TRACE(row.volts);
        bus_volts(row.volts);
        update_and_show(kGauge);
        EXPECT_EQ(element(kGauge, kBacklighting).hidden, !row.lit);
        EXPECT_EQ(icon(kLamp), row.lit ? kLit : kDark);
        EXPECT_EQ(icon(kApIcon), row.lit ? kLit : kDark);
        EXPECT_EQ(icon(kArmIcon), row.lit ? kLit : kDark);
        EXPECT_EQ(text(kLateralLine), row.lit ? "HDG" : "");
        EXPECT_EQ(text(kArmedLine), row.lit ? "NAV" : "");
        EXPECT_EQ(text(kAltitudeText), row.lit ? " 4500" : "");
        EXPECT_EQ(text(kVerticalSpeedText), row.lit ? "  500" : "");
        EXPECT_EQ(text(kVerticalLine), row.lit ? "ALT" : "");
    }
}

// ---- selected altitude and vertical speed ----

TEST_F(Kap140, SelectionsShowWhileDisengaged) {
    // The two selections depend on power, not on the engaged token, so they stay readable while
    // the lamp is dark.
    set_modes({});
    token(ORRIN_TOKEN_AP_SELECTED_ALTITUDE_FT, 3000);
    token(ORRIN_TOKEN_AP_SELECTED_VERTICAL_SPEED_FPM, -700);
    update_and_show(kGauge);
    EXPECT_EQ(text(kAltitudeText), " 3000");
    EXPECT_EQ(text(kVerticalSpeedText), " -700");
    EXPECT_EQ(text(kVerticalLine), "---");
    EXPECT_EQ(icon(kLamp), kDark);
}

TEST_F(Kap140, SelectedAltitudeRoundsHalvesAwayFromZeroAndDashesWhenTooWide) {
    struct Row {
        double altitude_ft;
        const char* shown;
    };
    // The width is judged after rounding. 99999.4 becomes 99999 and fits, while 99999.5 becomes
    // 100000, six characters, and shows dashes. Below zero the sign takes a place, so -9999.5
    // becomes -10000 and is too wide as well.
    constexpr Row kRows[] = {
        {4500.5, " 4501"},  {2.5, "    3"},     {-0.5, "   -1"},   {-2.4, "   -2"},
        {99999.4, "99999"}, {99999.5, "-----"}, {100000, "-----"}, {-9999.4, "-9999"},
        {-9999.5, "-----"}, {1e300, "-----"},
    };
    for (const Row& row : kRows) {
        token(ORRIN_TOKEN_AP_SELECTED_ALTITUDE_FT, row.altitude_ft);
        EXPECT_EQ(text_after_update(kAltitudeText), row.shown) << row.altitude_ft;
    }
}

TEST_F(Kap140, SelectedVerticalSpeedTruncatesAndDashesWhenTooWide) {
    struct Row {
        double speed_fpm;
        const char* shown;
    };
    // Unlike the altitude, the fraction is dropped before the width is judged: 99999.9 becomes
    // 99999 and still fits, where rounding would have made it too wide. Infinity and values beyond
    // 32 bits must give dashes too.
    constexpr Row kRows[] = {
        {-500, " -500"},    {700.9, "  700"},  {-700.9, " -700"},
        {99999.9, "99999"}, {100000, "-----"}, {-9999.9, "-9999"},
        {-10000, "-----"},  {1e12, "-----"},   {-std::numeric_limits<double>::infinity(), "-----"},
    };
    for (const Row& row : kRows) {
        token(ORRIN_TOKEN_AP_SELECTED_VERTICAL_SPEED_FPM, row.speed_fpm);
        EXPECT_EQ(text_after_update(kVerticalSpeedText), row.shown) << row.speed_fpm;
    }
}

// ---- the two flashes ----

// "AP" flashes in the lateral line, lit on odd seconds, for six seconds after
// the AP button disengages the autopilot. The rows press at an odd second so
// that the last lit second and the first second after the flash are both odd.
TEST_F(Kap140, ApFlashesOnOddSecondsForSixSecondsAfterDisconnect) {
    // The second time is 2^32 + 1, which would shrink to 1 if kept in 32 bits. The third leaves
    // room for the loop, whose last step of 7 seconds stops one short of the largest int64_t.
    const int64_t kPressTimes[] = {
        1'700'000'001,
        4'294'967'297,                            // past the 32-bit range of seconds
        std::numeric_limits<int64_t>::max() - 8,  // near the end of the clock
    };
    for (const int64_t pressed_s : kPressTimes) {
        SCOPED_TRACE(pressed_s);
        host().set_clock(pressed_s);
        // Engages again for each press time, because the previous round left the autopilot
        // disengaged and a press would then send AP_ON and start no flash.
        set_modes({.engaged = 1, .roll = 1});
        press(kApButton);
        // Reading the events also empties the list, so the next round sees just its own press.
        ASSERT_EQ(as_rows(events()), (std::vector<KeyEventRow>{{ORRIN_EVENT_AP_OFF, 0}}));
        set_modes({});  // the simulator disengages
        // The press second is odd, so +0, +2 and +4 are lit. +6 is odd too but blank, which shows
        // that the flash ended rather than being in its dark half.
        const char* kShown[] = {"AP", "", "AP", "", "AP", "", "", ""};
        for (int64_t after_s = 0; after_s < 8; ++after_s) {
            host().set_clock(pressed_s + after_s);
            EXPECT_EQ(text_after_update(kLateralLine), kShown[after_s]) << "+" << after_s << " s";
        }
    }
    // Pressed in the last seconds the clock can count: still flashing at its end.
    constexpr int64_t kLastS = std::numeric_limits<int64_t>::max();  // odd
    // Six seconds after this press lies four beyond the largest int64_t, so an end time found by
    // plain addition would overflow. Measuring the time since the press gives 2 and works.
    host().set_clock(kLastS - 2);
    set_modes({.engaged = 1});
    press(kApButton);
    set_modes({});
    host().set_clock(kLastS);
    EXPECT_EQ(text_after_update(kLateralLine), "AP");
}

TEST_F(Kap140, ApFlashEndsAtOnceWhenReengaged) {
    host().set_clock(1'700'000'001);
    set_modes({.engaged = 1, .heading = 1});
    press(kApButton);
    // Heading stays reported while disengaged, so this also shows that the flash, not the mode,
    // fills the lateral line.
    set_modes({.heading = 1});
    EXPECT_EQ(text_after_update(kLateralLine), "AP");
    press(kApButton);
    EXPECT_EQ(as_rows(events()),
              (std::vector<KeyEventRow>{{ORRIN_EVENT_AP_OFF, 0}, {ORRIN_EVENT_AP_ON, 0}}));
    set_modes({.engaged = 1, .heading = 1});
    // The clock has not moved and this second is a lit one, so re-engaging is the sole reason "AP"
    // is gone.
    EXPECT_EQ(text_after_update(kLateralLine), "HDG");
}

TEST_F(Kap140, NothingFlashesWithoutAButtonPress) {
    // Neither after loading, even with a clock near its epoch, nor after an
    // AP press that engages.
    for (const int64_t now_s : {int64_t{1}, int64_t{3}, int64_t{1'700'000'001}}) {
        // At 1 and 3 seconds, a press time that merely started at zero would count as a recent
        // press, and on these odd seconds "AP" would be lit.
        host().set_clock(now_s);
        set_modes({});
        EXPECT_EQ(text_after_update(kLateralLine), "") << now_s;
        set_modes({.engaged = 1, .nav = 1, .heading = 1});
        EXPECT_EQ(text_after_update(kLateralLine), "HDG") << now_s;
    }
    set_modes({});
    press(kApButton);  // disengaged: engages, starts no flash
    // The clock still stands at an odd second from the loop, so a flash wrongly started by this
    // press would show as "AP".
    set_modes({});
    EXPECT_EQ(text_after_update(kLateralLine), "");
}

// After NAV, the lateral mode still flying while a navigation mode is armed
// flashes, dark on even seconds, for eight seconds.
TEST_F(Kap140, ArmedLateralModeFlashesForEightSecondsAfterNav) {
    constexpr int64_t kPressedS = 1'700'000'000;  // even
    host().set_clock(kPressedS);
    set_modes({.engaged = 1, .heading = 1});
    press(kNavButton);
    set_modes({.engaged = 1, .nav = 1, .heading = 1});
    // The press second is even, so +0, +2, +4 and +6 are dark. +8 is even as well but lit, which
    // places the end of the flash at eight seconds.
    const char* kShown[] = {"", "HDG", "", "HDG", "", "HDG", "", "HDG", "HDG", "HDG"};
    for (int64_t after_s = 0; after_s < 10; ++after_s) {
        host().set_clock(kPressedS + after_s);
        EXPECT_EQ(text_after_update(kLateralLine), kShown[after_s]) << "+" << after_s << " s";
        // The armed line stays steady while the lateral line above it flashes.
        EXPECT_EQ(text(kArmedLine), "NAV");
    }
}

TEST_F(Kap140, CapturingANavigationModeEndsTheNavFlash) {
    constexpr int64_t kPressedS = 1'700'000'000;
    host().set_clock(kPressedS);
    // Pressed before any mode token is set: the press is remembered, and the flash appears once an
    // update finds nav armed under roll.
    press(kNavButton);
    set_modes({.engaged = 1, .roll = 1, .nav = 1});
    EXPECT_EQ(text_after_update(kLateralLine), "");
    set_modes({.engaged = 1, .nav = 1});
    // Same second as the dark reading before it. The captured mode is shown steadily, and this
    // update is the one that drops the remembered press, so it cannot be left out.
    EXPECT_EQ(text_after_update(kLateralLine), "NAV");
    // Roll back in within the eight seconds: steady, the press is forgotten.
    host().set_clock(kPressedS + 2);
    // Two seconds after the press is even and inside the eight seconds, so a press still
    // remembered would leave the line blank here.
    set_modes({.engaged = 1, .roll = 1, .nav = 1});
    EXPECT_EQ(text_after_update(kLateralLine), "ROL");
}

// ---- controls ----

struct ControlCase {
    const char* name;
    Point at;
    Modes modes;
    // Order counts: APR and REV must send their select event before the glideslope one. An empty
    // list means that the control sends no key event.
    std::vector<KeyEventRow> events;
};

// Built on first use and kept for the rest of the run, so returning a reference is sound. The
// cases hold vectors, so the table cannot be constexpr like the mode table.
const std::vector<ControlCase>& control_cases() {
    static const std::vector<ControlCase> cases = {
        {"AP engaged", kApButton, {.engaged = 1}, {{ORRIN_EVENT_AP_OFF, 0}}},
        {"AP disengaged", kApButton, {}, {{ORRIN_EVENT_AP_ON, 0}}},
        {"HDG from roll",
         kHdgButton,
         {.engaged = 1, .roll = 1},
         {{ORRIN_EVENT_AP_HEADING_FROM_ROLL, 0}}},
        {"HDG roll before heading",
         kHdgButton,
         {.engaged = 1, .roll = 1, .heading = 1},
         {{ORRIN_EVENT_AP_HEADING_FROM_ROLL, 0}}},
        {"HDG from heading",
         kHdgButton,
         {.engaged = 1, .heading = 1},
         {{ORRIN_EVENT_AP_ROLL_FROM_HEADING, 0}}},
        {"HDG with neither",
         kHdgButton,
         {.engaged = 1, .nav = 1},
         {{ORRIN_EVENT_AP_HEADING_SELECT, 0}}},
        {"NAV", kNavButton, {.engaged = 1}, {{ORRIN_EVENT_AP_NAV_SELECT, 0}}},
        {"APR",
         kAprButton,
         {},
         {{ORRIN_EVENT_AP_APPROACH_SELECT, 0}, {ORRIN_EVENT_AP_GLIDE_SLOPE_FOLLOWS_APPROACH, 0}}},
        {"REV",
         kRevButton,
         {},
         {{ORRIN_EVENT_AP_BACK_COURSE_SELECT, 0},
          {ORRIN_EVENT_AP_GLIDE_SLOPE_FOLLOWS_APPROACH, 0}}},
        {"ALT", kAltButton, {}, {{ORRIN_EVENT_AP_TOGGLE_ALTITUDE_HOLD, 0}}},
        {"UP", kUpButton, {}, {{ORRIN_EVENT_AP_VERTICAL_SPEED_UP, 0}}},
        {"DN", kDnButton, {}, {{ORRIN_EVENT_AP_VERTICAL_SPEED_DOWN, 0}}},
        {"display", kDisplay, {}, {}},
    };
    return cases;
}

// Every control acts whether or not the displays are powered.
TEST_F(Kap140, EveryControlSendsItsEventsInOrderPoweredOrNot) {
    for (const double volts : {28.0, 0.0}) {
        bus_volts(volts);
        for (const ControlCase& c : control_cases()) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(volts) + " V");
            set_modes(c.modes);
            // No update runs after set_modes, so the handlers must read the tokens at the moment
            // of the click. HDG looks at roll first, then heading, and falls back to plain heading
            // select when neither is set.
            const host::ClickResult result = press(c.at);
            ASSERT_EQ(result.kind, host::ClickResult::Kind::handler);
            EXPECT_EQ(result.handler_result, 0);
            EXPECT_EQ(as_rows(events()), c.events);
            // The display is the one control at x = 400, so x is enough to tell it apart. Taking
            // the changes in each round keeps a toggle from being counted against the next
            // control.
            EXPECT_EQ(host().take_window_changes().size(), c.at.x == kDisplay.x ? 1u : 0u);
        }
    }
}

TEST_F(Kap140, DisplayTogglesTheRadioStackWindow) {
    press(kDisplay);
    const auto changes = host().take_window_changes();
    // Stops here on a wrong count, since the checks below read the first change.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].ident, 30u);
    EXPECT_EQ(changes[0].op, host::WindowOp::toggle);
    EXPECT_TRUE(events().empty());
}

TEST_F(Kap140, AltitudeKnobSendsTheTruncatedSelectionPlusItsStep) {
    struct Row {
        double selected_ft;
        Point strip;
        int32_t sent_ft;
    };
    // The selection is cut to a whole number before the step is added: 4599.9 gives 4599 + 100 =
    // 4699, and -50.7 gives -50 + 100 = 50. NaN counts as 0, so one step up sends 1000.
    const Row kRows[] = {
        {4500, kKnobDown1000, 3500},
        {4500, kKnobDown100, 4400},
        {4500, kKnobUp100, 4600},
        {4500, kKnobUp1000, 5500},
        {50, kKnobDown100, -50},  // no floor at zero
        {-200, kKnobDown1000, -1200},
        {4599.9, kKnobUp100, 4699},  // truncated, not rounded
        {-50.7, kKnobUp100, 50},     // truncated toward zero
        {std::nan(""), kKnobUp1000, 1000},
        {3e9, kKnobUp1000, std::numeric_limits<int32_t>::max()},  // held to 32 bits
        {-3e9, kKnobDown1000, std::numeric_limits<int32_t>::min()},
    };
    for (const double volts : {28.0, 0.0}) {
        bus_volts(volts);
        for (const Row& row : kRows) {
            SCOPED_TRACE(std::to_string(row.selected_ft) + " at " + std::to_string(volts) + " V");
            // The token is set without an update, so the knob works from the current selection and
            // not from the altitude last drawn.
            token(ORRIN_TOKEN_AP_SELECTED_ALTITUDE_FT, row.selected_ft);
            press(row.strip);
            EXPECT_EQ(as_rows(events()),
                      (std::vector<KeyEventRow>{{ORRIN_EVENT_AP_ALTITUDE_SET, row.sent_ft}}));
        }
    }
}

// ---- named variables ----

TEST_F(Kap140, PublishesItsVerticalModeWordFromTheFirstUpdate) {
    // Loading the gauge does not create the variable; the first update does, even with the bus at
    // 0 V.
    EXPECT_FALSE(host().named().value("KAP140_VERTMODE").has_value());
    bus_volts(0.0);  // published whether or not the displays are lit
    update_and_show(kGauge);
    // The value is optional, and an absent one never equals 0, so this also proves that the
    // variable now exists.
    EXPECT_EQ(host().named().value("KAP140_VERTMODE"), 0);
    set_modes({.engaged = 1, .altitude_hold = 1});
    bus_volts(28.0);
    update_and_show(kGauge);
    EXPECT_EQ(host().named().value("KAP140_VERTMODE"), 0) << "published, never changed";
}

TEST_F(Kap140, AltitudeKnobDisarmsTheOutsideAlerterOnceFound) {
    token(ORRIN_TOKEN_AP_SELECTED_ALTITUDE_FT, 8000);
    // No alerter anywhere: the knob still sends.
    update_and_show(kGauge);
    press(kKnobUp100);
    EXPECT_EQ(as_rows(events()), (std::vector<KeyEventRow>{{ORRIN_EVENT_AP_ALTITUDE_SET, 8100}}));
    // The knob does not create the alerter's variable when no module has provided it.
    EXPECT_FALSE(host().named().value("ALTITUDE_ALERTER_ARMED").has_value());

    // Another module provides it later; the gauge finds it on its next update.
    host().named().set("ALTITUDE_ALERTER_ARMED", 1);
    press(kKnobUp100);
    EXPECT_EQ(host().named().value("ALTITUDE_ALERTER_ARMED"), 1) << "not known before an update";
    // Throws away the event of the press just made, so the later check sees the next press alone.
    events();
    update_and_show(kGauge);
    bus_volts(0.0);  // disarms unlit too
    // The selection token still reads 8000, because the host does not apply the events sent
    // earlier, so one step down sends 7000.
    press(kKnobDown1000);
    EXPECT_EQ(host().named().value("ALTITUDE_ALERTER_ARMED"), 0);
    EXPECT_EQ(as_rows(events()), (std::vector<KeyEventRow>{{ORRIN_EVENT_AP_ALTITUDE_SET, 7000}}));

    // Re-armed by its owner: every turn clears it again; buttons leave it.
    host().named().set("ALTITUDE_ALERTER_ARMED", 1);
    press(kAltButton);
    EXPECT_EQ(host().named().value("ALTITUDE_ALERTER_ARMED"), 1);
    // No update runs between re-arming and this turn: once the variable has been found, later
    // clicks can write to it directly.
    press(kKnobUp1000);
    EXPECT_EQ(host().named().value("ALTITUDE_ALERTER_ARMED"), 0);
}

}  // namespace
}  // namespace orrin::test
