// orrin-host gauges: every gauge with its own size in pixels (its background
// bitmap's), size_x_mm and a Panel.cfg line placing it at that size, as JSON
// lines or a table; the lines, pasted into a window, place every gauge at
// its own size without a finding.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bitmap_files.h"
#include "host_fixture.h"
#include "panel_config.h"
#include "panel_placement.h"
#include "program_run.h"

namespace orrin::test {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The line of the gauge named name ("\"gauge\": \"Airspeed\","), or empty.
std::string line_of(const std::vector<std::string>& lines, const std::string& name) {
    for (const std::string& line : lines)
        if (line.find("\"gauge\": \"" + name + "\",") != std::string::npos) return line;
    return {};
}

// A JSON string field's value, or empty.
std::string text_field(const std::string& line, const std::string& key) {
    const std::string start = "\"" + key + "\": \"";
    const auto at = line.find(start);
    if (at == std::string::npos) return {};
    const auto from = at + start.size();
    return line.substr(from, line.find('"', from) - from);
}

class OrrinHostGauges : public HostTest {};

TEST_F(OrrinHostGauges, GivesEachGaugesOwnSizeAndALinePlacingIt) {
    const ProgramRun run = run_program(host_path(), {"gauges"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = lines_of(run.out);
    EXPECT_EQ(lines.size(), host().gauges().size());

    const struct {
        const char* gauge;
        const char* size;  // as the line gives it
    } cases[] = {
        {"Airspeed", "\"width\": 700, \"height\": 700, \"size_x_mm\": 100"},
        {"Avionics Switch", "\"width\": 139, \"height\": 238, \"size_x_mm\": 50"},
        {"KX165A Navcom1", "\"width\": 1000, \"height\": 322, \"size_x_mm\": 300"},
    };
    for (const auto& c : cases) {
        const std::string line = line_of(lines, c.gauge);
        EXPECT_NE(line.find(c.size), std::string::npos) << line;
    }
    EXPECT_EQ(text_field(line_of(lines, "Airspeed"), "panel_cfg").substr(7),
              "=Orrin!Airspeed, 0, 0, 700, 700");

    // Every line in one window: each gauge placed at its own size.
    std::string cfg = "[Window00]\nsize_mm=2000,2000\nvisible=1\nident=MAIN_PANEL\n";
    for (const std::string& line : lines) cfg += text_field(line, "panel_cfg") + "\n";
    std::istringstream in(cfg);
    const host::PanelConfig config = host::read_panel_config(in);
    const host::BitmapFiles files = host::BitmapFiles::for_module(host().module());
    const host::PanelPlacement placement(host(), config, host::gauge_sizes(files));
    // The gauges that open windows name idents this window list lacks; no
    // other finding.
    for (const host::PanelFinding& f : placement.findings())
        if (f.message.find("but no window has it") == std::string::npos) ADD_FAILURE() << f.message;
    ASSERT_EQ(placement.windows().size(), 1u);
    EXPECT_EQ(placement.windows()[0].gauges.size(), lines.size());
    for (const host::GaugePlace& g : placement.windows()[0].gauges) {
        EXPECT_EQ(g.box.width, g.natural.width) << g.line->name;
        EXPECT_EQ(g.box.height, g.natural.height) << g.line->name;
    }
}

TEST(OrrinHostGaugesRuns, TableMissingBitmapsAndBadUsage) {
    const ProgramRun table = run_program(host_path(), {"gauges", "--text"});
    ASSERT_EQ(table.status, 0) << table.err;
    const std::vector<std::string> rows = lines_of(table.out);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].rfind("#   gauge", 0), 0u) << rows[0];
    bool found = false;
    for (const std::string& row : rows)
        if (row.find(" Airspeed ") != std::string::npos) {
            found = true;
            EXPECT_NE(row.find("700 x 700"), std::string::npos) << row;
            EXPECT_NE(row.find("=Orrin!Airspeed, 0, 0, 700, 700"), std::string::npos) << row;
        }
    EXPECT_TRUE(found) << table.out;

    // A Linux module's bitmaps folder that is not there: every gauge listed
    // without a size, and one line saying where it looked.
    const ProgramRun no_bitmaps =
        run_program(host_path(), {"gauges", "--bitmaps", "/nonexistent/bitmaps"});
    EXPECT_EQ(no_bitmaps.status, 3);
    EXPECT_EQ(no_bitmaps.err.find("no bitmaps folder at /nonexistent/bitmaps"), 0u)
        << no_bitmaps.err;
    EXPECT_EQ(lines_of(no_bitmaps.err).size(), 1u) << no_bitmaps.err;
    EXPECT_NE(line_of(lines_of(no_bitmaps.out), "Airspeed")
                  .find("\"width\": null, \"height\": null, \"size_x_mm\": 100, \"panel_cfg\": null"),
              std::string::npos)
        << no_bitmaps.out;

    const ProgramRun extra = run_program(host_path(), {"gauges", "Airspeed"});
    EXPECT_EQ(extra.status, 2);
    EXPECT_NE(extra.err.find("gauges: "), std::string::npos) << extra.err;
    EXPECT_TRUE(extra.out.empty());
}

}  // namespace
}  // namespace orrin::test
