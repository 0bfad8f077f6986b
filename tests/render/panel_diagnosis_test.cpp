// What orrin-host render says about a panel it cannot draw as written: one
// line each on standard error with the file and line number, in file order,
// and exit status 3 when the picture was drawn without something; 2 when the
// file cannot be read at all. Sizes that no screen shows are refused by line
// and drawn within a bounded address space.
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <string>
#include <vector>

#include "render_support.h"

namespace orrin::test {
namespace {

class PanelDiagnosisTest : public ::testing::Test {
   protected:
    void SetUp() override {
        folder_ = fresh_folder("diagnosis");
        write_fixture_bitmaps(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Renders a Panel.cfg of the given bytes with the fixture module.
    HostRun render_panel(const std::string& panel_cfg,
                         std::optional<unsigned long long> address_space_bytes = {}) {
        std::filesystem::create_directories(folder_ / "aircraft" / "Panel");
        std::ofstream(folder_ / "aircraft" / "Panel" / "Panel.cfg", std::ios::binary) << panel_cfg;
        return run_orrin_host({"--module", ORRIN_FIXTURE_MODULE_PATH, "render", "--bitmaps",
                               folder_.string(), "--aircraft", (folder_ / "aircraft").string(),
                               "--out", (folder_ / "panel.png").string()},
                              folder_, address_space_bytes);
    }
    std::filesystem::path folder_;
};

// A main panel of 400 x 300, lines 1 to 4; each case adds from line 5 on.
const std::string kMain = "[Window00]\nsize_mm=400,300\nvisible=1\nident=MAIN_PANEL\n";

TEST_F(PanelDiagnosisTest, EachProblemNamesItsLineAndTheRenderExitsThree) {
    const struct {
        std::string panel;
        const char* reported;  // what the line says, after "Panel.cfg line N: "
    } cases[] = {
        {kMain + "gauge00=Orrin!Mouse, 350,0,100,100\n",
         "line 5: gauge \"Mouse\" at 350, 0 (100 x 100) reaches past its window"},
        {kMain + "gauge00=Orrin!Mouse, 500,-20,100,100\n",
         "line 5: gauge \"Mouse\" at 500, -20 (100 x 100) lies outside its window"},
        {kMain + "sizemm=400,300\n", "line 5: key \"sizemm\" is not one the host reads"},
        {kMain + "[Window01]\nvisible=1\nident=40\n",
         "line 5: [Window01] has no size_mm; the window is not shown"},
        {"[Window00]\nsize_mm=400,300\nident=MAIN_PANEL\n",
         "line 1: no window has visible=1 and a size"},
        {kMain + "gauge00=Orrin!Mouse, 0,0,2000,100\n",
         "line 5: gauge \"Mouse\" would be drawn 2000 x 100, many times its window"},
        {kMain + "gauge00=Orrin!Gone, 0,0\n", "line 5: no gauge named \"Gone\""},
    };
    for (const auto& c : cases) {
        const HostRun run = render_panel(c.panel);
        EXPECT_EQ(run.status, 3) << c.panel << run.err;
        EXPECT_NE(run.err.find("Panel.cfg " + std::string(c.reported)), std::string::npos)
            << c.panel << run.err;
        EXPECT_FALSE(QImage(QString::fromStdString((folder_ / "panel.png").string())).isNull());
    }
    // A panel drawn as written says nothing and exits 0.
    const HostRun clean = render_panel(kMain + "gauge00=Orrin!Mouse, 0,0,100,100\n");
    EXPECT_EQ(clean.status, 0) << clean.err;
    EXPECT_EQ(clean.err, "");
}

TEST_F(PanelDiagnosisTest, ProblemsOfTheReaderAndTheLayoutComeInFileOrder) {
    const HostRun run = render_panel(kMain +
                                     "gauge00=Orrin!Gone, 0,0\n"           // 5: the layout's
                                     "position=12\n"                       // 6: the reader's
                                     "gauge01=Orrin!Mouse, 390,0,20,20\n"  // 7: the layout's
                                     "gauge02=Orrin!Mouse, 1\n");          // 8: the reader's
    EXPECT_EQ(run.status, 3);
    std::size_t last = 0;
    for (const char* line : {"line 5:", "line 6:", "line 7:", "line 8:"}) {
        const std::size_t at = run.err.find(line);
        ASSERT_NE(at, std::string::npos) << line << run.err;
        EXPECT_GT(at, last) << line << " out of order:\n" << run.err;
        last = at;
    }
}

TEST_F(PanelDiagnosisTest, UnreadableFilesExitTwoNamingWhy) {
    std::string utf16 = "\xff\xfe";
    for (char c : kMain) utf16 += std::string{c, '\0'};
    const struct {
        std::string panel;
        const char* reported;
    } cases[] = {
        {utf16, "Panel.cfg line 1: the file is in UTF-16"},
        {"[Window00]\nvisible=1\n", "[Window00] has no size_mm; there is nothing to draw"},
        {"; no windows at all\n", "has no [WindowNN] sections"},
    };
    for (const auto& c : cases) {
        const HostRun run = render_panel(c.panel);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find(c.reported), std::string::npos) << run.err;
    }
}

// A window gauge opens and closes windows by ident; one that no window has
// is reported on the gauge's line (the real module's window gauges).
TEST(PanelDiagnosis, AnIdentThatNoWindowHas) {
    const auto folder = fresh_folder("idents");
    std::filesystem::create_directories(folder / "aircraft" / "Panel");
    std::ofstream(folder / "aircraft" / "Panel" / "Panel.cfg")
        << kMain
        << "gauge00=Orrin!Window Toggle 40, 0,0,50,50\n"
           "gauge01=Orrin!Window Toggle 0-28, 50,0,50,50\n"
           "gauge02=Orrin!Window Close 20, 100,0,24,24\n"
           "[Window01]\nsize_mm=100,100\nident=40\n";
    const HostRun run =
        run_orrin_host({"--module", ORRIN_MODULE_PATH, "render", "--aircraft",
                        (folder / "aircraft").string(), "--out", (folder / "panel.png").string()},
                       folder);
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_EQ(run.err.find("line 5:"), std::string::npos) << "window 40 exists: " << run.err;
    EXPECT_NE(run.err.find("line 6: \"Window Toggle 0-28\" opens and closes window ident 28, "
                           "but no window has it"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("line 7: \"Window Close 20\" opens and closes window ident 20"),
              std::string::npos)
        << run.err;
    std::filesystem::remove_all(folder);
}

// The sizes of a typo: refused on their line, and drawn in an address space
// far below what drawing them would take. (A sanitizer's shadow memory does
// not fit such a limit, so those builds skip it.)
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

TEST_F(PanelDiagnosisTest, TypoSizesAreRefusedWithinAMemoryLimit) {
    if (kSanitized) GTEST_SKIP() << "a sanitizer's shadow memory needs more address space";
    constexpr unsigned long long kLimitBytes = 1ull << 30;  // a 20000-pixel square is 1.6 GB
    const struct {
        std::string panel;
        const char* reported;
    } cases[] = {
        {kMain + "gauge00=Orrin!Mouse, 190,110,20000,20000\n",
         "line 5: gauge \"Mouse\" would be drawn 20000 x 20000, more than 16384 pixels; left out"},
        {kMain + "gauge00=Orrin!Mouse, 190,110,99999999,99999999\n",
         "line 5: gauge \"Mouse\" would be drawn 99999999 x 99999999"},
        {kMain + "gauge00=Orrin!Mouse, 0,0,99999999\n",  // the height kept in proportion
         "line 5: gauge \"Mouse\" would be drawn 99999999 x 99999999"},
        {kMain + "[Window01]\nsize_mm=99999999,99999999\nvisible=1\n",
         "line 6: size_mm: width: '99999999' is out of range (1 to 16384)"},
    };
    for (const auto& c : cases) {
        const HostRun run = render_panel(c.panel, kLimitBytes);
        EXPECT_EQ(run.status, 3) << c.panel << run.err;
        EXPECT_NE(run.err.find(c.reported), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace orrin::test
