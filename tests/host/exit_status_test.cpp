// One table of exit statuses for every command of orrin-host and for
// orrin-panel: 0 done as asked, 1 a comparison said no, 2 bad usage or an
// input that cannot be read, 3 done with something left out. Options are
// read the same way everywhere: an unknown one, even at the end, is named,
// and the module's options may follow any command.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace orrin::test {
namespace {

// Each test gets a folder of its own holding scripts and three aircraft, which the programs under
// test read by path. The aircraft stand for the outcomes the table tells apart: clean loads
// without a finding, warned loads with findings, and broken cannot be used as a panel at all.
class ExitStatusTest : public ::testing::Test {
   protected:
    // Everything is written afresh before each test, so no test depends on files left by another.
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("orrin-exit-status-" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by a run that never reached TearDown could have
        // the same name; its old images and frames must not mix with this run's.
        std::filesystem::remove_all(folder_);
        write("ok.script", "gauges\n");
        write("bad.script", "fly\n");
        // The simulator's own keys (nomenu, zorder) are no finding.
        write("clean/Panel/Panel.cfg",
              "[Window00]\nsize_mm=800,600\nvisible=1\nident=MAIN_PANEL\nnomenu=1\nzorder=2\n"
              "gauge00=Orrin!Clock, 0, 0\n");
        // Findings in a window other than the main one: a mistyped key and
        // a gauge reaching past the window.
        write("warned/Panel/Panel.cfg",
              "[Window00]\nsize_mm=800,600\nvisible=1\nident=MAIN_PANEL\n"
              "gauge00=Orrin!Clock, 0, 0\n"
              "[Window01]\nsize_mm=200,200\nvisible=0\nident=40\nvisable=1\n"
              "gauge00=Orrin!Airspeed, 100, 100, 200, 200\n");
        // The file opens and has a section and a key, but no section of the [WindowNN] form, so
        // the rows using it expect status 2 for its content and not for a missing file.
        write("broken/Panel/Panel.cfg", "[Window Titles]\nWindow00=Main\n");
        for (const char* aircraft : {"clean", "warned"})
            write(std::string(aircraft) + "/flights/short.flight",
                  "at 0 token 61 0\nat 4 ramp 61 100\n");
    }
    // Takes the programs' output along with the inputs, since the table sends every image and
    // frame folder under folder_. It runs after failed expectations too.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes text to a file named relative to the test folder, making the folders on its way and
    // replacing an earlier file. The stream is a temporary, closed at the end of its statement, so
    // the text is on disk before a program is started to read it.
    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder_ / name).parent_path());
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    // Only joins the names and checks nothing: rows use it for inputs that must be absent
    // (none.script, none.gau) and for outputs still to be made.
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
};

// Rows run from top to bottom and some need an earlier one: the first render writes ref.png, which
// the next two compare with, once with the same gauge (status 0) and once with another (status 1).
// For the warned aircraft the status depends on what is drawn: its findings lie in window 40, so
// drawing the whole panel or that window gives 3, while MAIN_PANEL alone gives 0 and a note. The
// mistyped key is the tenth line of its Panel.cfg, the number the expected message carries.
TEST_F(ExitStatusTest, OneTableForEveryCommand) {
    // The table's rows refer to these two strings without copying them, so they must stay alive
    // and unchanged until the loop is done.
    const std::string host = ORRIN_HOST_PATH, panel = ORRIN_PANEL_PATH;
    const std::string module = ORRIN_MODULE_PATH;
    const struct {
        const std::string& program;
        std::vector<std::string> args;
        int status;
        std::string says;  // on standard error; empty: nothing at all from orrin-host
    } cases[] = {
        // help, no command, a command that is none
        {host, {"--help"}, 0, ""},
        {host, {"help"}, 0, ""},
        {host, {"render", "--help"}, 0, ""},
        {host, {}, 2, "orrin-host: no command"},
        {host, {"frobnicate"}, 2, "unknown command frobnicate"},
        {host, {"--bogus", "run", path("ok.script")}, 2, "unknown option --bogus"},
        // run
        {host, {"run", path("ok.script")}, 0, ""},
        {host, {"run", path("ok.script"), "--module", module}, 0, ""},
        {host, {"run", path("bad.script")}, 2, "bad.script:1: unknown command: fly"},
        {host, {"run"}, 2, "run: a script is needed"},
        {host, {"run", path("none.script")}, 2, "run: cannot open script"},
        {host, {"run", path("ok.script"), "--bogus"}, 2, "run: unknown option --bogus"},
        {host, {"run", path("ok.script"), "--x87-precision"}, 2, "missing value after"},
        {host,
         {"--module", module, "run", path("ok.script"), "--module", module},
         2,
         "run: --module is given twice"},
        {host, {"--module", path("none.gau"), "run", path("ok.script")}, 2, "none.gau"},
        // render
        {host, {"render", "--gauge", "Window Toggle 20", "--out", path("ref.png")}, 0, ""},
        {host,
         {"render", "--module", module, "--gauge", "Window Toggle 20", "--out", path("same.png"),
          "--compare", path("ref.png")},
         0,
         ""},
        {host,
         {"render", "--gauge", "Window Toggle 30", "--out", path("other.png"), "--compare",
          path("ref.png")},
         1,
         "differs from"},
        {host, {"render", "--gauge", "Gone", "--out", path("x.png")}, 2, "no gauge named \"Gone\""},
        {host,
         {"render", "--gauge", "Clock", "--out", path("x.png"), "--bogus"},
         2,
         "render: unknown option --bogus"},
        {host, {"render", "--aircraft", path("clean"), "--out", path("clean.png")}, 0, ""},
        {host,
         {"render", "--aircraft", path("warned"), "--out", path("warned.png")},
         3,
         "Panel.cfg line 10: key \"visable\" is not one the host reads"},
        {host,
         {"render", "--aircraft", path("warned"), "--window", "MAIN_PANEL", "--out",
          path("main.png")},
         0,
         "orrin-host: note: "},
        {host,
         {"render", "--aircraft", path("warned"), "--window", "40", "--out", path("w.png")},
         3,
         "reaches past its window"},
        {host,
         {"render", "--aircraft", path("broken"), "--out", path("x.png")},
         2,
         "has no [WindowNN] sections"},
        {host, {"render", "--aircraft", path("none"), "--out", path("x.png")}, 2, "cannot open"},
        // profile
        {host, {"profile", "--aircraft", path("clean"), "--updates", "2"}, 0, ""},
        {host, {"profile", "--aircraft", path("warned"), "--updates", "2"}, 3, "visable"},
        {host, {"profile", "--aircraft", path("broken")}, 2, "has no [WindowNN] sections"},
        {host,
         {"profile", "--aircraft", path("clean"), "--updates", "0"},
         2,
         "profile: --updates: '0' is out of range (1 to 100000)"},
        {host,
         {"profile", "--aircraft", path("clean"), "--updates"},
         2,
         "missing value after --updates"},
        // areas
        {host, {"areas", "Clock"}, 0, ""},
        {host, {"areas", "Clock", "--module", module}, 0, ""},
        {host, {"areas"}, 2, "areas: one gauge name is needed"},
        {host, {"areas", "Clok"}, 2, "(did you mean \"Clock\"?)"},
        // orrin-panel
        {panel, {"--help"}, 0, ""},
        {panel, {"--bogus"}, 2, "unknown option --bogus"},
        {panel,
         {"--every", "0", "--frames", path("f"), path("clean")},
         2,
         "--every: '0' is out of range"},
        {panel, {"--frames", path("clean_frames"), "--every", "2", path("clean")}, 0, ""},
        {panel, {"--frames", path("warned_frames"), "--every", "2", path("warned")}, 3, "visable"},
        {panel,
         {"--frames", path("broken_frames"), path("broken")},
         2,
         "has no [WindowNN] sections"},
    };
    // Only EXPECT checks are used here, so a failing row is reported and the rest still run.
    for (const auto& c : cases) {
        // The command as a person would type it, with the short program name in place of the build
        // path, so a failure message shows which row it belongs to.
        std::string shown = c.program == host ? "orrin-host" : "orrin-panel";
        for (const std::string& arg : c.args) shown += " " + arg;
        const ProgramRun run = run_program(c.program, c.args);
        EXPECT_EQ(run.status, c.status) << shown << "\n" << run.err;
        // The expected words may stand anywhere in the error output, so a row pins down the
        // telling part of a message and not its whole wording. They are looked for whatever the
        // status: the MAIN_PANEL row exits with 0 and must still print its note.
        if (!c.says.empty()) {
            EXPECT_NE(run.err.find(c.says), std::string::npos) << shown << "\n" << run.err;
        } else if (c.program == host) {  // (Qt may talk on orrin-panel's)
            EXPECT_EQ(run.err, "") << shown;
        }
    }
}

}  // namespace
}  // namespace orrin::test
