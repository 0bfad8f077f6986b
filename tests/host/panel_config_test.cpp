// Panel.cfg in the simulator's format: windows, titles, gauge placements,
// and what the reader finds, each with its line and kind: messages that name
// the field and the text found, keys given twice, keys the host does not
// know (with the nearest it does) and those the simulator reads for itself,
// which pass in silence. And the sample aircraft's panel, which must place
// every gauge of the module in the windows the gauges open.
#include "panel_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "panel_host.h"

namespace orrin::test {
namespace {

using host::FindingKind;
using host::PanelConfig;
using host::PanelFinding;

// Reads from memory through the stream overload; the sample panel's test further down uses the
// overload that takes a path.
PanelConfig read(const std::string& text) {
    std::istringstream in(text);
    return host::read_panel_config(in);
}

// The findings as "line: message" (errors marked), for comparing whole lists.
std::vector<std::string> listed(const std::vector<PanelFinding>& findings) {
    std::vector<std::string> out;
    for (const PanelFinding& f : findings)
        out.push_back(std::to_string(f.line) + (f.kind == FindingKind::error ? " error: " : ": ") +
                      f.message);
    return out;
}

// A main window of 800 x 600, lines 1 to 4; each case adds from line 5 on.
const std::string kMain = "[Window00]\nsize_mm=800,600\nvisible=1\nident=MAIN_PANEL\n";

TEST(PanelConfig, ReadsWindowsAndGaugesWithWindowsLineEndings) {
    // Section names and keys come in mixed case ([WINDOW00], Size_MM) and some values have spaces
    // around them; none of this may lead to a finding.
    const auto config = read(
        "[Window Titles]\r\nWindow00=Main Panel\r\nWindow01=Radios\r\n\r\n"
        "[WINDOW00]\r\nsize_mm=800,600\r\nposition=7\r\nvisible=1\r\nident=MAIN_PANEL\r\n"
        "background_color=10,20,30\r\n"
        "gauge00=Orrin!Airspeed, 10,20,200,210\r\n"
        "gauge01=Orrin!KX165A Navcom1 , 5, 6, 300\r\n"
        "gauge02=Orrin!Clock,1,2\r\n"
        "[Window01]\r\nSize_MM=300,400\r\nwindow_pos=0.5, 0.25\r\nvisible=0\r\nident=30\r\n"
        "[Vcockpit01]\r\npixel_size=512,512\r\ngauge00=Orrin!Altimeter, 0,0,256,256");
    EXPECT_EQ(listed(config.findings), std::vector<std::string>{});
    // This has to stop the test on failure, because the lines below index into the list. The
    // [Vcockpit01] section does not count here: it goes into a list of its own.
    ASSERT_EQ(config.windows.size(), 2u);
    const auto& main = config.windows[0];
    EXPECT_EQ(main.title, "Main Panel");
    EXPECT_EQ(main.width, 800);
    EXPECT_EQ(main.height, 600);
    EXPECT_EQ(main.position, 7);
    EXPECT_TRUE(main.visible);
    EXPECT_EQ(main.numeric_ident(), 0u) << "MAIN_PANEL is ident 0";
    EXPECT_EQ(main.background, (host::RgbColour{10, 20, 30}));
    ASSERT_EQ(main.gauges.size(), 3u);
    EXPECT_EQ(main.gauges[0].module, "Orrin");
    EXPECT_EQ(main.gauges[0].name, "Airspeed");
    // A gauge's width and height are optional and stay unset when left out, rather than becoming
    // 0: Airspeed gives both, Navcom1 only the width 300, and Clock neither.
    EXPECT_EQ(main.gauges[0].x, 10);
    EXPECT_EQ(main.gauges[0].height, 210);
    // The spaces around the name are dropped, the one inside it is kept: "KX165A Navcom1 " before
    // the comma is read as "KX165A Navcom1".
    EXPECT_EQ(main.gauges[1].name, "KX165A Navcom1");
    EXPECT_EQ(main.gauges[1].width, 300);
    EXPECT_FALSE(main.gauges[1].height);
    EXPECT_FALSE(main.gauges[2].width);
    const auto& radios = config.windows[1];
    EXPECT_EQ(radios.numeric_ident(), 30u);
    EXPECT_FALSE(radios.visible);
    ASSERT_TRUE(radios.window_pos);
    EXPECT_DOUBLE_EQ(radios.window_pos->first, 0.5);
    ASSERT_EQ(config.vcockpits.size(), 1u);
    EXPECT_EQ(config.vcockpits[0].width, 512);
    ASSERT_EQ(config.vcockpits[0].gauges.size(), 1u) << "the last line, without a line break";
}

// Each bad line is a warning that names the field and the text found; the
// rest of the window is still read.
TEST(PanelConfig, BadLinesNameTheFieldAndTheTextFound) {
    // The cases fall into two groups: lines that do not have the expected shape, which are quoted
    // as a whole, and lines with one bad field, where the message names that field and quotes only
    // its text. In '3l0' and '6OO' letters stand in for digits, so a reader that stops at the
    // first non-digit and keeps the 3 or the 6 fails here.
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"gauge00=Orrin!Altimeter, 590, 3l0, 250, 250",
         "gauge \"Altimeter\" left out: y: '3l0' is not a whole number"},
        {"gauge00=Orrin!Altimeter, 1.5, 2",
         "gauge \"Altimeter\" left out: x: '1.5' is not a whole number"},
        {"gauge00=Orrin!Altimeter, 1, 2, 0",
         "gauge \"Altimeter\" left out: width: '0' is out of range (1 to 2147483647)"},
        {"gauge00=Orrin!Altimeter, 1, 2, 30, -4",
         "gauge \"Altimeter\" left out: height: '-4' is out of range (1 to 2147483647)"},
        {"gauge00=Orrin!Altimeter, 1",
         "gauge line is not module!gauge, x, y[, w[, h]]: Orrin!Altimeter, 1"},
        {"gauge00=Airspeed, 1, 2",
         "gauge line is not module!gauge, x, y[, w[, h]]: Airspeed, 1, 2"},
        {"gauge00=Orrin!, 1, 2", "gauge line names no gauge: Orrin!, 1, 2"},
        {"size_mm=800", "size_mm: '800' is not 2 numbers, W,H"},
        {"size_mm=800,6OO", "size_mm: height: '6OO' is not a whole number"},
        {"size_mm=99999999,600", "size_mm: width: '99999999' is out of range (1 to 16384)"},
        {"position=12", "position: '12' is out of range (0 to 8)"},
        {"window_pos=0.5,half", "window_pos: y: 'half' is not a number"},
        {"window_pos=inf,0", "window_pos: x: 'inf' is not a finite number"},
        {"background_color=1,2", "background_color: '1,2' is not 3 numbers, R,G,B"},
        {"background_color=1,300,2", "background_color: green: '300' is out of range (0 to 255)"},
        {"visible=yes", "visible: 'yes' is not a whole number"},
        {"just words", "line without '=': just words"},
    };
    for (const auto& c : cases) {
        // In a window of its own, on line 6.
        const auto config = read(kMain + "[Window01]\n" + c.line + "\ngauge09=Orrin!Clock, 3, 4\n");
        std::vector<std::string> on_the_line;
        for (const PanelFinding& f : config.findings)
            if (f.line == 6) {
                on_the_line.push_back(f.message);
                EXPECT_EQ(f.kind, FindingKind::warning);
                // Window01 is 1 by its number as well as by its place in the file; the main window
                // would be 0.
                EXPECT_EQ(f.window, 1u);
            }
        // Comparing with a list of one asks for exactly one finding, so a bad line must not be
        // reported a second time, for instance as an unknown key.
        EXPECT_EQ(on_the_line, std::vector<std::string>{c.message});
        ASSERT_EQ(config.windows.size(), 2u);
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(config.windows[1].gauges.empty()) << c.line << ": the rest is read";
        EXPECT_EQ(config.windows[1].gauges.back().name, "Clock") << c.line;
    }
}

// The keys the simulator reads for its own windows and menus pass without a
// word; a key the host does not know is named with the nearest it does; a
// key given twice is read the first time, as the simulator reads it.
TEST(PanelConfig, SimulatorKeysPassUnknownAndRepeatedKeysAreWarned) {
    // The lines are built from the reader's own list, so a key added there is covered without a
    // change here.
    std::string simulator_keys;
    for (std::string_view key : host::simulator_window_keys())
        simulator_keys += std::string(key) + "=1\n";
    EXPECT_EQ(
        listed(read(kMain + simulator_keys + "NOMENU_=1\n").findings),
        std::vector<std::string>{
            std::to_string(5 + host::simulator_window_keys().size()) +
            ": key \"nomenu_\" is not one the host reads (did you mean \"nomenu\"?); ignored"});
    // The check above would pass for any list, even an empty one, because it uses the same list
    // for the input and for the line number. These few names tie the list to real keys.
    for (const char* key : {"nomenu", "zorder", "sizeable", "child_3d", "alpha_blend"})
        EXPECT_NE(simulator_keys.find(std::string(key) + "=1"), std::string::npos) << key;

    const auto config = read(kMain +
                             "visable=1\n"                     // 5
                             "gauge00=Orrin!Clock, 10, 20\n"   // 6
                             "gauge00=Orrin!Clock, 30, 40\n"   // 7
                             "Visible=0\n"                     // 8: keys are blind to case
                             "[Vcockpit01]\ntexture=$panel\n"  // the cockpit's keys are its own
                             "texture=$panel\n");
    EXPECT_EQ(listed(config.findings),
              (std::vector<std::string>{
                  "5: key \"visable\" is not one the host reads (did you mean \"visible\"?); "
                  "ignored",
                  "7: key \"gauge00\" is given again (first on line 6); the first is read, this "
                  "line is left out",
                  "8: key \"visible\" is given again (first on line 3); the first is read, this "
                  "line is left out"}));
    ASSERT_EQ(config.windows[0].gauges.size(), 1u);
    EXPECT_EQ(config.windows[0].gauges[0].x, 10);
    EXPECT_TRUE(config.windows[0].visible);
}

// Errors leave nothing to draw; everything else is a warning.
TEST(PanelConfig, NoWindowAndAMainWindowWithoutSizeAreErrors) {
    const struct {
        std::string text;
        std::vector<std::string> findings;
    } cases[] = {
        {"; nothing\n[Window Titles]\nWindow00=Main\n",
         {"0 error: the file has no [WindowNN] sections; there is nothing to draw"}},
        {"[Window00]\nvisible=1\n[Window01]\nsize_mm=10,10\n",
         {"1 error: [Window00] has no size_mm; there is nothing to draw",
          "1: no window has visible=1 and a size; the panel shows no window"}},
        {kMain + "[Window01]\nvisible=1\nident=40\n",
         {"5: [Window01] has no size_mm; the window is not shown"}},
        {"[Window00]\nsize_mm=800,600\n",
         {"1: no window has visible=1 and a size; the panel shows no window"}},
    };
    for (const auto& c : cases) {
        const auto config = read(c.text);
        EXPECT_EQ(listed(config.findings), c.findings) << c.text;
        // The expected answer is taken from the first finding in the list, so a new case that
        // contains an error must have it in first place, and no warning may use the word "error"
        // in its text.
        EXPECT_EQ(host::has_errors(config.findings),
                  c.findings.front().find("error") != std::string::npos)
            << c.text;
    }
    EXPECT_EQ(host::finding_text("Panel.cfg", {FindingKind::warning, 0, {}, "m"}), "Panel.cfg: m");
    EXPECT_EQ(host::finding_text("Panel.cfg", {FindingKind::warning, 7, 0, "m"}),
              "Panel.cfg line 7: m");
}

TEST(PanelConfig, TextInUtf16OrUtf32IsAnErrorAndNotRead) {
    const std::string ascii = "[Window00]\r\nsize_mm=800,600\r\nvisible=1\r\n";
    // Pads each character with zero bytes to the given width, which is right for plain ASCII only.
    // For '[' (0x5B) and width 2 the result is 5B 00 in little-endian order and 00 5B in
    // big-endian order.
    const auto widened = [&](bool big_endian, int width) {
        std::string out;
        for (char c : ascii) {
            std::string unit(static_cast<std::size_t>(width), '\0');
            unit[big_endian ? unit.size() - 1 : 0] = c;
            out += unit;
        }
        return out;
    };
    // The UTF-32 mark is given with its length, because a plain literal would end at its first
    // zero byte. It begins with the same two bytes as the little-endian UTF-16 mark, so a reader
    // that tests for the shorter mark first would name the wrong encoding and fail the last case.
    const struct {
        std::string text;
        const char* encoding;
    } cases[] = {
        {"\xff\xfe" + widened(false, 2), "UTF-16"},
        {"\xfe\xff" + widened(true, 2), "UTF-16"},
        {widened(false, 2), "UTF-16"},  // without a byte-order mark
        {std::string("\xff\xfe\0\0", 4) + widened(false, 4), "UTF-32"},
    };
    for (const auto& c : cases) {
        const auto config = read(c.text);
        EXPECT_TRUE(config.windows.empty());
        // There must be one finding only: the complaint that the file has no [WindowNN] sections
        // would be true as well, but would hide the real cause.
        ASSERT_EQ(config.findings.size(), 1u);
        EXPECT_EQ(config.findings[0].kind, FindingKind::error);
        EXPECT_EQ(config.findings[0].line, 1);
        EXPECT_NE(config.findings[0].message.find(c.encoding), std::string::npos)
            << config.findings[0].message;
    }
    const auto config = read("\xef\xbb\xbf" + ascii);  // UTF-8 with its mark reads
    // The mark must be skipped before the first line is read; taken as part of it, the line would
    // no longer start with the section's bracket.
    EXPECT_EQ(listed(config.findings), std::vector<std::string>{});
    ASSERT_EQ(config.windows.size(), 1u);
    EXPECT_EQ(config.windows[0].width, 800);
}

// ---- the sample aircraft ----

std::string read_file(const std::filesystem::path& path) {
    // Binary mode matters where text mode turns CR LF into a single line feed: the check for line
    // endings would then see bare line feeds. A file that cannot be opened comes back as an empty
    // string, which the caller has to test for.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::filesystem::path kPanel = std::filesystem::path(ORRIN_SAMPLE_AIRCRAFT) / "Panel";

TEST(SamplePanel, PlacesEveryGaugeOfTheModuleInTheWindowsTheGaugesOpen) {
    const auto config = host::read_panel_config(kPanel / "Panel.cfg");
    EXPECT_EQ(listed(config.findings), std::vector<std::string>{});

    // The panel and the module are checked against each other in both directions: every gauge
    // placed in a window must exist in the module, and every gauge of the module must be placed in
    // some window.
    host::PanelHost host(ORRIN_MODULE_PATH);
    std::set<std::string> placed;
    std::set<uint32_t> idents;
    for (const auto& window : config.windows) {
        // The value is taken out of the optional on the next line, so a window without a numeric
        // ident has to end the test here.
        ASSERT_TRUE(window.numeric_ident()) << window.section;
        idents.insert(*window.numeric_ident());
        for (const auto& gauge : window.gauges) {
            EXPECT_EQ(gauge.module, "Orrin");
            EXPECT_NE(host.find_gauge(gauge.name), nullptr)
                << "line " << gauge.line << ": " << gauge.name;
            placed.insert(gauge.name);
        }
    }
    // Only gauges in ordinary windows count as placed; one that appears in the virtual cockpit
    // alone is reported here.
    for (GAUGEHDR* g : host.gauges())
        EXPECT_TRUE(placed.count(g->name)) << g->name << " is on no window";
    // The idents are written out by hand and not asked of the module, so a new window that a gauge
    // opens has to be added to this list. More windows than these are allowed.
    for (uint32_t ident : {0u, 10u, 20u, 28u, 30u, 40u, 50u, 60u, 70u, 80u, 90u, 110u, 200u, 225u})
        EXPECT_TRUE(idents.count(ident)) << "no window with ident " << ident;
    ASSERT_EQ(config.vcockpits.size(), 1u);
    EXPECT_FALSE(config.vcockpits[0].gauges.empty());
}

TEST(SamplePanel, FilesUseWindowsLineEndingsAndTheVariantsDifferOnlyInResolution) {
    const std::string active = read_file(kPanel / "Panel.cfg");
    const std::string high = read_file(kPanel / "PanelOptions" / "panel_hi_res.cfg");
    const std::string low = read_file(kPanel / "PanelOptions" / "panel_low_res.cfg");
    for (const std::string* text : {&active, &high, &low}) {
        ASSERT_FALSE(text->empty());
        // Visits every line feed in the file. The test i > 0 comes first so that a line feed at
        // the very start is reported and not looked up at index -1.
        for (std::size_t i = text->find('\n'); i != std::string::npos; i = text->find('\n', i + 1))
            ASSERT_TRUE(i > 0 && (*text)[i - 1] == '\r') << "bare line feed at byte " << i;
    }
    EXPECT_NE(high.find("pixel_size=1024,1024\r\n"), std::string::npos);
    EXPECT_NE(low.find("pixel_size=512,512\r\n"), std::string::npos);
    std::string low_as_high = low;
    // Replaces the first "512,512" only, all 7 characters of it. If the low-resolution file had a
    // second one, or differed anywhere else, the comparison below would fail.
    low_as_high.replace(low_as_high.find("512,512"), 7, "1024,1024");
    EXPECT_EQ(low_as_high, high);
    // The active panel is the high-resolution variant with the configuration
    // manager's own section after it.
    EXPECT_EQ(active.rfind(high, 0), 0u);
    EXPECT_EQ(active.substr(high.size()),
              "\r\n[ConfigurationManager]\r\nUseKilograms=0\r\nUseSpinnable=0\r\n");
}

}  // namespace
}  // namespace orrin::test
