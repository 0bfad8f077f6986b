// orrin-host render, run as a program: a gauge or an aircraft's panel to
// PNG, with the exit statuses and messages of its errors.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "render_support.h"

namespace orrin::test {
namespace {

// Starts the built host program through the shell and judges it from outside: by its exit status,
// its standard error and the pixels of the PNG it writes. The fixture gives each of its tests a
// fresh folder with the bitmaps, into which the test writes its scripts and panels before calling
// the shared render helper. Status 0 means drawn in full, 2 refused, and 3 drawn with some lines
// left out. The last test builds its own commands, as it compares two real modules instead of
// using the fixture module.
struct CommandRun {
    int status = -1;
    std::string err;
};

// Runs orrin-host with the fixture module and bitmaps of the given folder.
CommandRun render(const std::filesystem::path& folder, const std::string& args) {
    // std::system hands back only a status, so the messages go by way of a file.
    const auto err_file = folder / "stderr.txt";
    // The shell splits this string at spaces, which lets args carry several options, but also
    // means that the paths in it must contain none.
    const std::string command = std::string(ORRIN_HOST_PATH) + " --module " +
                                ORRIN_FIXTURE_MODULE_PATH + " render --bitmaps " + folder.string() +
                                " " + args + " 2>" + err_file.string() + " >/dev/null";
    CommandRun run;
    const int raw = std::system(command.c_str());
    // The raw value is a wait status, and its exit code counts only after a normal exit. A host
    // killed by a signal leaves -1, which no test expects.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(err_file);
    run.err.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

class RenderCommandTest : public ::testing::Test {
   protected:
    void SetUp() override {
        folder_ = fresh_folder("command");
        write_fixture_bitmaps(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    void write(const std::string& name, const std::string& text) {
        // Makes the parent folders first, so a name such as aircraft/Panel/Panel.cfg can be
        // written directly.
        std::filesystem::create_directories((folder_ / name).parent_path());
        // Binary mode writes the line endings as given, and the temporary stream closes here,
        // before the host is run.
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    std::filesystem::path folder_;
};

TEST_F(RenderCommandTest, GaugeAfterAScriptAtItsBackgroundSize) {
    // The fixture's dial aims 100 to the right of its pivot (100, 100).
    write("dial.script", "token 1 100\n");
    const auto out = folder_ / "made" / "needles.png";  // the folder is made
    const CommandRun run =
        render(folder_, "--gauge Needles --script " + (folder_ / "dial.script").string() +
                            " --out " + out.string());
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image(QString::fromStdString(out.string()));
    // Without a scale option, the picture has the size of the gauge's background, 200 x 200.
    ASSERT_EQ(image.size(), QSize(200, 200));
    // 50 to the right of the pivot, halfway along the white needle.
    EXPECT_TRUE(near(image.pixel(150, 100), QColor(255, 255, 255)));
    // 50 below the pivot, where only the grey background shows; a needle left pointing down would
    // fail here.
    EXPECT_TRUE(near(image.pixel(100, 150), QColor(60, 60, 60)));
}

TEST_F(RenderCommandTest, ErrorsOfArgumentsGaugesAndScripts) {
    const auto out = (folder_ / "x.png").string();
    EXPECT_EQ(render(folder_, "--gauge Nowhere --out " + out).status, 2);
    EXPECT_EQ(render(folder_, "--gauge Needles").status, 2) << "no --out";
    // A gauge and an aircraft cannot be asked for together.
    EXPECT_EQ(
        render(folder_, "--gauge Needles --aircraft " + folder_.string() + " --out " + out).status,
        2);
    write("bad.script", "token 1 100\nfrobnicate\n");
    const CommandRun bad = render(
        folder_, "--gauge Needles --script " + (folder_ / "bad.script").string() + " --out " + out);
    EXPECT_EQ(bad.status, 2);
    // The message gives script and line: the first command is valid, the second is unknown.
    EXPECT_NE(bad.err.find("bad.script:2:"), std::string::npos) << bad.err;
    EXPECT_EQ(
        render(folder_, "--aircraft " + (folder_ / "no_such_aircraft").string() + " --out " + out)
            .status,
        2);
}

// A specific error is followed by one line of usage, not the whole text.
TEST_F(RenderCommandTest, ASpecificErrorGetsOneLineOfUsage) {
    const auto out = (folder_ / "x.png").string();
    // In turn: a scale of zero, an unknown option, and --tolerance, which render refuses as well.
    for (const std::string& args : {"--gauge Needles --out " + out + " --scale 0",
                                    "--gauge Needles --out " + out + " --frobnicate 1",
                                    "--gauge Needles --out " + out + " --tolerance 3"}) {
        const CommandRun run = render(folder_, args);
        EXPECT_EQ(run.status, 2) << args;
        // Two line feeds: one ends the error, the other the line of usage.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
        EXPECT_EQ(run.err.find("XDG_RUNTIME_DIR"), std::string::npos) << run.err;
    }
}

TEST_F(RenderCommandTest, AircraftPanelDrawsVisibleWindowsAndReportsBadLines) {
    write("aircraft/Panel/Panel.cfg",
          "[Window00]\r\nsize_mm=400,300\r\nvisible=1\r\nident=MAIN_PANEL\r\nbackground_color=0,"
          "200,0\r\n"
          "gauge00=Orrin!Mouse, 0,0,100,100\r\n"
          "gauge01=Orrin!No Such Gauge, 0,0\r\n"
          "gauge02=Orrin!Mouse, 1\r\n"
          "[Window01]\r\nsize_mm=100,100\r\nposition=8\r\nvisible=0\r\nident=40\r\n"
          "gauge00=Orrin!Needles, 0,0,100,100\r\n"
          "gauge01=Orrin!Gone, 0,0\r\n");
    const auto out = folder_ / "panel.png";
    const CommandRun run =
        render(folder_, "--aircraft " + (folder_ / "aircraft").string() + " --out " + out.string());
    ASSERT_EQ(run.status, 3) << "drawn, with lines left out: " << run.err;
    EXPECT_NE(run.err.find("line 7"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("No Such Gauge"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 15: no gauge named \"Gone\""), std::string::npos)
        << "a hidden window's lines are reported too: " << run.err;
    const QImage image(QString::fromStdString(out.string()));
    // The picture is as large as the main window, in spite of the lines left out.
    ASSERT_EQ(image.size(), QSize(400, 300));
    // The middle of the 100 x 100 box at 0, 0.
    EXPECT_TRUE(near(image.pixel(50, 50), QColor(0, 0, 200))) << "the gauge scaled into its box";
    EXPECT_TRUE(near(image.pixel(200, 150), QColor(0, 200, 0))) << "the window's background";
    // Window 40 is 100 x 100 at the bottom right, so it would cover x from 300 and y from 200;
    // this point lies 30, 10 inside it.
    EXPECT_TRUE(near(image.pixel(330, 210), QColor(0, 200, 0))) << "hidden window not drawn";

    // A script that opens window 40 shows it at the bottom right.
    write("open.script", "click Mouse 75 75 right\n");  // the fixture's handler toggles window 40
    const CommandRun opened =
        render(folder_, "--aircraft " + (folder_ / "aircraft").string() + " --script " +
                            (folder_ / "open.script").string() + " --out " + out.string());
    // Still 3: the script changes which windows show, not the bad lines of the panel.
    ASSERT_EQ(opened.status, 3) << opened.err;
    // The same point as before now shows the grey background of "Needles" in place of the main
    // window's green.
    EXPECT_TRUE(
        near(QImage(QString::fromStdString(out.string())).pixel(330, 210), QColor(60, 60, 60)));
}

}  // namespace
}  // namespace orrin::test

namespace orrin::test {
namespace {

// The 32-bit Windows DLL, run under the emulator and drawn with the bitmaps
// it carries as resources, gives the very picture of the Linux build drawn
// from the artwork files: the sample panel in cruise, every window.
TEST(RenderCommandWindowsModule, SamplePanelFromTheDllsOwnBitmaps) {
    // The path is empty when no Windows module was built, and the test is then skipped rather than
    // failed.
    if (std::string_view(ORRIN_WIN32_MODULE_PATH).empty()) GTEST_SKIP() << "no Windows builds";
    const auto folder = fresh_folder("dll");
    QImage images[2];
    // The Linux build comes first, so images[0] is the reference.
    const char* const modules[] = {ORRIN_MODULE_PATH, ORRIN_WIN32_MODULE_PATH};
    for (int i = 0; i < 2; ++i) {
        const auto out = folder / ("panel" + std::to_string(i) + ".png");
        const std::string command = std::string(ORRIN_HOST_PATH) + " --module " + modules[i] +
                                    " render --aircraft " + ORRIN_SAMPLE_AIRCRAFT + " --script " +
                                    ORRIN_PREVIEW_SCRIPT + " --out " + out.string() +
                                    " >/dev/null 2>&1";
        // Only 0 will do: a 3 would mean that a picture was drawn with something left out, and
        // comparing it would prove little.
        ASSERT_EQ(std::system(command.c_str()), 0) << modules[i];
        images[i] = QImage(QString::fromStdString(out.string()));
        // Two null images would compare equal, so each must have loaded.
        ASSERT_FALSE(images[i].isNull());
    }
    // An exact comparison with no tolerance: a single differing pixel fails.
    EXPECT_TRUE(images[1] == images[0]) << "the DLL's panel differs from the Linux build's";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace orrin::test
