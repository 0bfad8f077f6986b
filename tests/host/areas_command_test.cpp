// orrin-host areas: a radio's mouse areas as JSON lines, each with its
// rectangle in the gauge's pixels, cursor, event or handler, help id and
// buttons; a gauge the module lacks (with the names near it), or no gauge at
// all, is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "program_run.h"

namespace orrin::test {
namespace {

struct AreasRun {
    int status = -1;
    std::vector<std::string> lines;
    std::string err;
};

AreasRun run_areas(const std::vector<std::string>& args) {
    std::vector<std::string> words = {"areas"};
    words.insert(words.end(), args.begin(), args.end());
    const ProgramRun run = run_program(host_path(), words);
    AreasRun areas{run.status, {}, run.err};
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);) areas.lines.push_back(line);
    return areas;
}

TEST(OrrinHostAreas, ListsARadiosKnobsAndButtons) {
    const AreasRun run = run_areas({"kx165a navcom1"});  // any letter case
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_FALSE(run.lines.empty());
    // The areas as a click finds them: the first that holds the pixel.
    const auto first_holding = [&](int x, int y) -> std::string {
        for (const std::string& line : run.lines) {
            const auto field = [&](const char* key) {
                const auto at = line.find(std::string("\"") + key + "\": ");
                return at == std::string::npos
                           ? -1
                           : std::atoi(line.c_str() + at + std::strlen(key) + 4);
            };
            const int ax = field("x"), ay = field("y");
            if (x >= ax && y >= ay && x < ax + field("width") && y < ay + field("height"))
                return line;
        }
        return {};
    };
    // The COM knob's outer ring, upper half: whole megahertz up, repeated
    // while held.
    const std::string knob = first_holding(340, 190);
    EXPECT_EQ(knob.find("{\"gauge\": \"KX165A Navcom1\", \"area\": "), 0u) << knob;
    EXPECT_NE(knob.find("\"cursor\": \"up\""), std::string::npos) << knob;
    EXPECT_NE(knob.find("\"event\": \"0x"), std::string::npos) << knob;
    EXPECT_NE(knob.find("\"name\": \"COM"), std::string::npos) << knob;
    EXPECT_NE(knob.find("\"buttons\": [\"left\"], \"repeat\": true}"), std::string::npos) << knob;
    // The transfer button: a hand, one click a press.
    const std::string transfer = first_holding(226, 220);
    EXPECT_NE(transfer.find("\"cursor\": \"hand\""), std::string::npos) << transfer;
    EXPECT_NE(transfer.find("\"repeat\": false}"), std::string::npos) << transfer;
}

TEST(OrrinHostAreas, RefusesAMissingGauge) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"No Such Gauge"}, 2, "no gauge named \"No Such Gauge\""},
        {{"Vertical Speeed"}, 2, "(did you mean \"Vertical Speed\"?)"},
        {{}, 2, "areas: one gauge name is needed"},
        {{"Airspeed", "Altimeter"}, 2, "areas: unexpected argument Altimeter"},
    };
    for (const auto& c : cases) {
        const AreasRun run = run_areas(c.args);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.lines.empty());
    }
}

}  // namespace
}  // namespace orrin::test
