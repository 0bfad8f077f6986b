// Panel.cfg in the simulator's format: windows, titles, gauge placements,
// problems reported with their line numbers; and the sample aircraft's panel,
// which must place every gauge of the module in the windows the gauges open.
#include "panel_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "panel_host.h"
#include "render_support.h"

namespace orrin::test {
namespace {

using render::read_panel_config;

// Small Panel.cfg texts go through string streams into the reader, and the tests check both sides
// of the result: the windows and gauges that were kept, and the problems listed with their lines.
// Unset numbers stay empty rather than zero, so the checks tell "not given" from "given as 0". The
// last two tests turn to the sample aircraft on disk. One loads the real module and compares its
// gauges with the panel in both directions; the other compares the panel's variants byte by byte.
TEST(PanelConfig, ReadsWindowsAndGaugesWithWindowsLineEndings) {
    std::istringstream in(
        "[Window Titles]\r\nWindow00=Main Panel\r\nWindow01=Radios\r\n\r\n"
        "[WINDOW00]\r\nsize_mm=800,600\r\nposition=7\r\nvisible=1\r\nident=MAIN_PANEL\r\n"
        "background_color=10,20,30\r\n"
        "gauge00=Orrin!Airspeed, 10,20,200,210\r\n"
        "gauge01=Orrin!KX165A Navcom1 , 5, 6, 300\r\n"
        "gauge02=Orrin!Clock,1,2\r\n"
        "[Window01]\r\nSize_MM=300,400\r\nwindow_pos=0.5, 0.25\r\nvisible=0\r\nident=30\r\n"
        "[Vcockpit01]\r\npixel_size=512,512\r\ngauge00=Orrin!Altimeter, 0,0,256,256\r\n");
    const auto config = read_panel_config(in);
    // No problems also means that the mixed case of [WINDOW00] and Size_MM, the blank line and the
    // spaces after commas are all accepted.
    EXPECT_TRUE(config.problems.empty());
    // ASSERT rather than EXPECT, because the lines below index into the vector.
    ASSERT_EQ(config.windows.size(), 2u);
    const auto& main = config.windows[0];
    EXPECT_EQ(main.title, "Main Panel");
    EXPECT_EQ(main.width, 800);
    EXPECT_EQ(main.height, 600);
    EXPECT_EQ(main.position, 7);
    EXPECT_TRUE(main.visible);
    // The ident may be absent, and an absent one does not compare equal to 0, so this fails if the
    // name is not resolved.
    EXPECT_EQ(main.numeric_ident(), 0u) << "MAIN_PANEL is ident 0";
    EXPECT_EQ(main.background, QColor(10, 20, 30));
    ASSERT_EQ(main.gauges.size(), 3u);
    EXPECT_EQ(main.gauges[0].module, "Orrin");
    EXPECT_EQ(main.gauges[0].name, "Airspeed");
    EXPECT_EQ(main.gauges[0].x, 10);
    // The numbers after the name are x, y, width and height, so 10,20,200,210 gives a height of
    // 210.
    EXPECT_EQ(main.gauges[0].height, 210);
    // The space before the comma is trimmed, while the one inside the name is kept.
    EXPECT_EQ(main.gauges[1].name, "KX165A Navcom1");
    EXPECT_EQ(main.gauges[1].width, 300);
    // "5, 6, 300" stops after the width, so the height stays unset; "1,2" for the clock leaves the
    // width unset as well.
    EXPECT_FALSE(main.gauges[1].height);
    EXPECT_FALSE(main.gauges[2].width);
    const auto& radios = config.windows[1];
    EXPECT_EQ(radios.numeric_ident(), 30u);
    EXPECT_FALSE(radios.visible);
    ASSERT_TRUE(radios.window_pos);
    EXPECT_DOUBLE_EQ(radios.window_pos->first, 0.5);
    ASSERT_EQ(config.vcockpits.size(), 1u);
    EXPECT_EQ(config.vcockpits[0].width, 512);
    EXPECT_EQ(config.vcockpits[0].gauges.size(), 1u);
}

TEST(PanelConfig, BadLinesAreReportedWithTheirNumbersAndSkipped) {
    std::istringstream in(
        "[Window00]\n"                        // 1
        "size_mm=800\n"                       // 2 one value
        "position=12\n"                       // 3 out of range
        "gauge00=Airspeed, 1, 2\n"            // 4 no module
        "gauge01=Orrin!Altimeter, 1\n"        // 5 no y
        "gauge02=Orrin!Altimeter, a, 2\n"     // 6 not a number
        "gauge03=Orrin!Altimeter, 1, 2, 0\n"  // 7 empty box
        "just words\n"                        // 8
        "[Window01\n"                         // 9
        "gauge04=Orrin!Clock, 3, 4\n"         // 10 (under no window)
        "[Window02]\n"
        "gauge00=Orrin!Clock, 3, 4\n");
    const auto config = read_panel_config(in);
    std::vector<int> lines;
    for (const auto& p : config.problems) lines.push_back(p.line);
    EXPECT_EQ(lines, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    ASSERT_EQ(config.windows.size(), 2u);
    EXPECT_TRUE(config.windows[0].gauges.empty());
    ASSERT_EQ(config.windows[1].gauges.size(), 1u) << "the rest of the file is still read";
}

// Keys the host does not read, and window sizes no screen shows, are
// reported on their line; the rest of the window is still read.
TEST(PanelConfig, UnknownKeysAndOversizedWindowsAreReported) {
    std::istringstream in(
        "[Window00]\n"                 // 1
        "sizemm=800,600\n"             // 2 a typo of size_mm
        "size_mm=99999999,99999999\n"  // 3
        "visible=1\n"
        "gauge00=Orrin!Clock, 3, 4\n"
        "[Vcockpit01]\n"
        "texture=$panel\n"         // keys of the virtual cockpit are its own
        "[Window01]\n"             // 8
        "size_mm=16384,16384\n");  // the largest a window may be
    const auto config = read_panel_config(in);
    ASSERT_EQ(config.problems.size(), 2u);
    EXPECT_EQ(config.problems[0].line, 2);
    EXPECT_NE(config.problems[0].message.find("\"sizemm\""), std::string::npos);
    EXPECT_EQ(config.problems[1].line, 3);
    // The message states the limit, so the user learns what size would be accepted.
    EXPECT_NE(config.problems[1].message.find("16384"), std::string::npos);
    ASSERT_EQ(config.windows.size(), 2u);
    // A refused size is not clamped to the limit; the width keeps its 0, which stands for no size.
    EXPECT_EQ(config.windows[0].width, 0) << "the window is left without a size";
    EXPECT_EQ(config.windows[0].gauges.size(), 1u);
    // A window remembers the line of its section header, counted from 1.
    EXPECT_EQ(config.windows[0].line, 1);
    EXPECT_EQ(config.windows[1].line, 8);
    // The limit is inclusive: 16384 itself is read.
    EXPECT_EQ(config.windows[1].width, 16384);
}

TEST(PanelConfig, TextInUtf16OrUtf32IsNamedAndNotRead) {
    const std::string ascii = "[Window00]\r\nsize_mm=800,600\r\n";
    // Pads each character with zero bytes to the given width. With width 2, "[" (5B) becomes 5B 00
    // in little-endian order and 00 5B in big-endian order.
    const auto widened = [&](bool big_endian, int width) {
        std::string out;
        for (char c : ascii) {
            std::string unit(static_cast<std::size_t>(width), '\0');
            // The character is the low byte of its unit: last in big-endian order, first in
            // little-endian order.
            unit[big_endian ? unit.size() - 1 : 0] = c;
            out += unit;
        }
        return out;
    };
    // The UTF-32 mark FF FE 00 00 starts with the UTF-16 mark FF FE, so a reader that tests the
    // shorter one first would name the wrong encoding. That mark is built with an explicit length
    // of 4, since a plain literal would end at its first zero byte.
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
        std::istringstream in(c.text);
        const auto config = read_panel_config(in);
        EXPECT_TRUE(config.unreadable) << c.encoding;
        EXPECT_TRUE(config.windows.empty());
        // One problem for the whole file, although the text has two lines: reading stops once the
        // encoding is known.
        ASSERT_EQ(config.problems.size(), 1u);
        EXPECT_EQ(config.problems[0].line, 1);
        EXPECT_NE(config.problems[0].message.find(c.encoding), std::string::npos)
            << config.problems[0].message;
    }
    std::istringstream with_mark("\xef\xbb\xbf" + ascii);  // UTF-8 with its mark reads
    const auto config = read_panel_config(with_mark);
    EXPECT_FALSE(config.unreadable);
    ASSERT_EQ(config.windows.size(), 1u);
    EXPECT_EQ(config.windows[0].width, 800);
}

// ---- the sample aircraft ----

std::string read_file(const std::filesystem::path& path) {
    // Binary mode keeps each carriage return, which the line-ending test looks for.
    std::ifstream in(path, std::ios::binary);
    // A file that does not open gives an empty string, which the caller has to check for.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::filesystem::path kPanel = std::filesystem::path(ORRIN_SAMPLE_AIRCRAFT) / "Panel";

TEST(SamplePanel, PlacesEveryGaugeOfTheModuleInTheWindowsTheGaugesOpen) {
    const auto config = render::read_panel_config(kPanel / "Panel.cfg");
    EXPECT_TRUE(config.problems.empty());

    host::PanelHost host(ORRIN_MODULE_PATH);
    std::set<std::string> placed;
    std::set<uint32_t> idents;
    for (const auto& window : config.windows) {
        // ASSERT, because the ident is dereferenced on the next line.
        ASSERT_TRUE(window.numeric_ident()) << window.section;
        idents.insert(*window.numeric_ident());
        for (const auto& gauge : window.gauges) {
            EXPECT_EQ(gauge.module, "Orrin");
            // Panel to module: a misspelt gauge name in the panel is caught here with its line.
            EXPECT_NE(host.find_gauge(gauge.name), nullptr)
                << "line " << gauge.line << ": " << gauge.name;
            placed.insert(gauge.name);
        }
    }
    // Module to panel: a gauge added to the module but placed on no window fails here.
    for (GAUGEHDR* g : host.gauges())
        EXPECT_TRUE(placed.count(g->name)) << g->name << " is on no window";
    // This list is written by hand, so when a gauge starts to open another ident, that ident has
    // to be added here.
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
        // An empty text has no line feeds and would pass the loop below unchecked.
        ASSERT_FALSE(text->empty());
        // The test of i > 0 comes first, so a line feed at byte 0 fails without reading the byte
        // before the text.
        for (std::size_t i = text->find('\n'); i != std::string::npos; i = text->find('\n', i + 1))
            ASSERT_TRUE(i > 0 && (*text)[i - 1] == '\r') << "bare line feed at byte " << i;
    }
    EXPECT_NE(high.find("pixel_size=1024,1024\r\n"), std::string::npos);
    EXPECT_NE(low.find("pixel_size=512,512\r\n"), std::string::npos);
    std::string low_as_high = low;
    // Only the first 512,512 is replaced, so the equality below holds only if the files match
    // everywhere else.
    low_as_high.replace(low_as_high.find("512,512"), 7, "1024,1024");
    EXPECT_EQ(low_as_high, high);
    // The active panel is the high-resolution variant with the configuration
    // manager's own section after it.
    EXPECT_EQ(active.rfind(high, 0), 0u);
    // What remains after the shared part is compared whole, so an extra key in this section fails
    // too.
    EXPECT_EQ(active.substr(high.size()),
              "\r\n[ConfigurationManager]\r\nUseKilograms=0\r\nUseSpinnable=0\r\n");
}

}  // namespace
}  // namespace orrin::test
