// orrin-host areas: a radio's mouse areas as JSON lines, each with its
// rectangle in the gauge's pixels, cursor, event or handler, help id and
// buttons; a gauge the module lacks, or no gauge at all, is refused.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace orrin::test {
namespace {

struct AreasRun {
    int status = -1;
    std::vector<std::string> lines;
    std::string err;
};

AreasRun run_areas(const std::vector<std::string>& args) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("orrin-areas-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string command = std::string("'") + host_path() + "' areas";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    AreasRun run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream out(dir / "out");
    for (std::string line; std::getline(out, line);) run.lines.push_back(line);
    std::stringstream err;
    err << std::ifstream(dir / "err").rdbuf();
    run.err = err.str();
    std::filesystem::remove_all(dir);
    return run;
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
        {{}, 1, "areas needs one gauge name"},
        {{"Airspeed", "Altimeter"}, 1, "areas needs one gauge name"},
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
