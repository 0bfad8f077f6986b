// A Panel.cfg placed for the module, without drawing (what `profile` uses):
// a gauge name the module lacks is answered with the nearest names, a gauge
// partly outside its window is placed with a warning, and a module whose
// bitmaps folder is missing is said once, naming where it was looked for.
#include "panel_placement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "host_fixture.h"

namespace orrin::test::placement {
namespace {

using host::FindingKind;
using host::PanelFinding;

class PanelPlacementTest : public HostTest {
   protected:
    host::PanelConfig read(const std::string& text) {
        std::istringstream in(text);
        return host::read_panel_config(in);
    }
    // The placement's findings as "line: message".
    std::vector<std::string> findings_of(const std::string& text, const host::BitmapFiles& files) {
        const host::PanelConfig config = read(text);
        const host::PanelPlacement placement(host(), config, host::gauge_sizes(files));
        std::vector<std::string> out;
        for (const PanelFinding& f : placement.findings()) {
            EXPECT_EQ(f.kind, FindingKind::warning) << f.message;
            out.push_back(std::to_string(f.line) + ": " + f.message);
        }
        return out;
    }
    host::BitmapFiles module_bitmaps() { return host::BitmapFiles::for_module(host().module()); }
};

// A main window of 800 x 600, lines 1 to 4.
const std::string kMain = "[Window00]\nsize_mm=800,600\nvisible=1\nident=MAIN_PANEL\n";

TEST_F(PanelPlacementTest, AGaugeTheModuleLacksIsAnsweredWithTheNearestNames) {
    EXPECT_EQ(findings_of(kMain + "gauge00=Orrin!Vertical Speeed, 0, 0, 100, 100\n"
                                  "gauge01=Orrin!kx165a, 0, 100, 300\n"
                                  "gauge02=Orrin!Gone, 0, 0\n"
                                  "gauge03=Other!Vertical Speed, 0, 0\n",
                          module_bitmaps()),
              (std::vector<std::string>{
                  "5: no gauge named \"Vertical Speeed\" in the module (did you mean \"Vertical "
                  "Speed\"?)",
                  "6: no gauge named \"kx165a\" in the module (did you mean \"KX165A Navcom1\" or "
                  "\"KX165A Navcom2\"?)",
                  "7: no gauge named \"Gone\" in the module",
                  "8: gauge of another module: Other!Vertical Speed"}));
}

TEST_F(PanelPlacementTest, AGaugePastItsWindowIsPlacedWithAWarning) {
    const host::BitmapFiles files = module_bitmaps();
    const host::PanelConfig config = read(kMain + "gauge00=Orrin!Clock, 700, 0, 200, 200\n");
    host::PanelPlacement placement(host(), config, host::gauge_sizes(files));
    ASSERT_EQ(placement.findings().size(), 1u);
    EXPECT_EQ(placement.findings()[0].message,
              "gauge \"Clock\" at 700, 0 (200 x 200) reaches past its window (800 x 600); cut off");
    EXPECT_EQ(placement.findings()[0].window, 0u);
    ASSERT_EQ(placement.windows()[0].gauges.size(), 1u);
    EXPECT_EQ(placement.windows()[0].gauges[0].natural.width, 600) << "the Clock's own pixels";
    placement.seed_windows();
    EXPECT_EQ(placement.shown_gauges(), std::vector<GAUGEHDR*>{gauge("Clock")});
}

// A Linux module copied without the bitmaps folder beside it: one line that
// says where the bitmaps were looked for, not one per gauge.
TEST_F(PanelPlacementTest, AMissingBitmapsFolderIsSaidOnce) {
    const auto nowhere =
        std::filesystem::temp_directory_path() / "orrin-no-such-folder" / "bitmaps";
    const std::string panel = kMain +
                              "gauge00=Orrin!Clock, 0, 0, 100, 100\n"
                              "gauge01=Orrin!Airspeed, 100, 0, 100, 100\n"
                              "gauge02=Orrin!Altimeter, 200, 0, 100, 100\n";
    EXPECT_EQ(findings_of(panel, host::BitmapFiles(nowhere)),
              std::vector<std::string>{"0: no bitmaps folder at " + nowhere.string() +
                                       ": a Linux module's bitmaps are looked for in the folder "
                                       "\"bitmaps\" beside it; the gauges are left out"});
    EXPECT_EQ(findings_of(panel, module_bitmaps()), std::vector<std::string>{});
}

}  // namespace
}  // namespace orrin::test::placement
