// orrin-host profile: every gauge of the shown windows once, with its
// median update time, slowest first; hidden windows' gauges not at all.
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "render_support.h"

namespace orrin::test {
namespace {

// Builds a small aircraft with one shown and one hidden window, runs the profile command on it and
// parses each line of standard output as one gauge's record. The names are counted in a map while
// the medians are checked to fall from line to line. A second run with a bad option checks the
// refusal.
TEST(ProfileCommand, ListsEveryShownGaugeOnceSlowestFirst) {
    const auto folder = fresh_folder("profile");
    write_bitmap(folder, 0x10, 200, 200, QColor(60, 60, 60));
    write_bitmap(folder, 0x20, 100, 100, QColor(0, 200, 0));  // "Kinds", on the hidden window
    write_bitmap(folder, 0x30, 150, 150, QColor(0, 0, 200));
    std::filesystem::create_directories(folder / "aircraft" / "Panel");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // host reads it.
    std::ofstream(folder / "aircraft" / "Panel" / "Panel.cfg")
        << "[Window00]\nsize_mm=400,300\nvisible=1\nident=MAIN_PANEL\n"
           "gauge00=Orrin!Mouse, 0,0,100,100\ngauge01=Orrin!Needles, 100,0,100,100\n"
           "gauge02=Orrin!Mouse, 200,0,100,100\n"  // placed twice, listed once
           "[Window01]\nsize_mm=100,100\nvisible=0\nident=40\ngauge00=Orrin!Kinds, 0,0\n";
    const HostRun run = run_orrin_host(
        {"--module", ORRIN_FIXTURE_MODULE_PATH, "profile", "--aircraft",
         (folder / "aircraft").string(), "--bitmaps", folder.string(), "--updates", "7"},
        folder);
    ASSERT_EQ(run.status, 0) << run.err;

    std::istringstream lines(run.out);
    std::string line;
    std::map<std::string, int> seen;
    // Larger than any real time, so the first line passes the order check.
    double last_median_us = 1e300;
    while (std::getline(lines, line)) {
        // Room for the 31 characters that %31 allows and the terminating zero.
        char name[32] = {};
        double median_us = 0;
        int updates = 0;
        // sscanf returns how many fields it stored; a line that departs from this shape before the
        // update count gives fewer than three.
        ASSERT_EQ(std::sscanf(line.c_str(),
                              "{\"gauge\": \"%31[^\"]\", \"median_us\": %lf, \"updates\": %d, "
                              "\"loader\": \"native\"}",
                              name, &median_us, &updates),
                  3)
            << line;
        ++seen[name];
        EXPECT_EQ(updates, 7) << line;
        EXPECT_GE(median_us, 0.0);
        // Equal medians pass, since two gauges may take the same time.
        EXPECT_LE(median_us, last_median_us) << "slowest first: " << run.out;
        last_median_us = median_us;
    }
    // Comparing the whole map also proves that "Kinds" is absent and that the two placements of
    // "Mouse" gave one line.
    EXPECT_EQ(seen, (std::map<std::string, int>{{"Mouse", 1}, {"Needles", 1}})) << run.out;

    const HostRun bad =
        run_orrin_host({"--module", ORRIN_FIXTURE_MODULE_PATH, "profile", "--aircraft",
                        (folder / "aircraft").string(), "--updates", "0"},
                       folder);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--updates"), std::string::npos) << bad.err;
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace orrin::test
