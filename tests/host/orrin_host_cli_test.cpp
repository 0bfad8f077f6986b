// orrin-host's answers to a module it cannot use: a clear message and exit
// status 2, never a crash; and to a 32-bit DLL that goes wrong while it runs
// under the emulator: the gauge, the element and the callback named, and
// nothing of the script run after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "host_fixture.h"

namespace orrin::test {
namespace {

// The path is a macro set by the build; when it is empty, the tests below that need Windows files
// skip themselves instead of failing.
bool have_windows_builds() { return !std::string_view(ORRIN_FAULTING_DLL_PATH).empty(); }

// A file of the given bytes in the test's temporary folder.
std::string scratch_file(const std::string& name, const std::string& bytes) {
    // The same name gives the same path on every run; opening the stream for writing empties
    // whatever an earlier run left there.
    const auto path = std::filesystem::temp_directory_path() / ("orrin-cli-" + name);
    // The unnamed stream closes at the end of this statement, so the bytes are on file before the
    // path is handed out. Binary mode keeps line feeds and zero bytes exactly as given.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

TEST(OrrinHostCommandLine, RefusesModulesItCannotUse) {
    const struct {
        std::string module;
        const char* message;
    } cases[] = {
        {"/nonexistent/Orrin.gau", "/nonexistent/Orrin.gau: no such file"},
        {ORRIN_NO_EXPORTS_MODULE_PATH, "does not export ImportTable and Linkage"},
        {ORRIN_HOST_PATH, "cannot be loaded"},  // an executable, not a module
        {scratch_file("text.gau", "gauge00=Orrin!Airspeed\n"), "not a module"},
    };
    for (const auto& c : cases) {
        std::string out, err;
        // The script asks for the gauge list, which a loaded module would print; the empty output
        // checked below therefore shows that the refusal came before the script had any effect.
        EXPECT_EQ(run_host_script("gauges\n", out, err, {"--module", c.module}), 2) << c.module;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(out, "");
    }
}

TEST(OrrinHostCommandLine, RefusesWindowsFilesThatAreNoUsableModule) {
    if (!have_windows_builds()) GTEST_SKIP() << "no Windows builds here";
    // The 64-bit case looks only for the module's own path in the message, and the cut file only
    // for its name, so the rest of the wording may change. The cut file is 2 + 62 = 64 bytes: the
    // length of a DOS header, with nothing behind it.
    const struct {
        std::string module;
        const char* message;
    } cases[] = {
        {ORRIN_NO_EXPORTS_DLL_PATH, "does not export ImportTable and Linkage"},
        {ORRIN_WIN64_MODULE_PATH, ORRIN_WIN64_MODULE_PATH},  // a 64-bit DLL
        {scratch_file("cut.gau", std::string("MZ") + std::string(62, '\0')), "cut.gau"},
    };
    for (const auto& c : cases) {
        std::string out, err;
        EXPECT_EQ(run_host_script("gauges\n", out, err, {"--module", c.module}), 2) << c.module;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(out, "");
    }
    std::string out, err;
    // "single" is one of the accepted values, so this refusal is about the kind of module and not
    // about the option's value.
    EXPECT_EQ(run_host_script("gauges\n", out, err, {"--x87-precision", "single"}), 2);
    EXPECT_NE(err.find("applies to a 32-bit Windows module only"), std::string::npos) << err;
    // The other way round: the module is a 32-bit one and the value is wrong, so the message has
    // to list the values that are accepted.
    EXPECT_EQ(run_host_script("gauges\n", out, err,
                              {"--module", ORRIN_WIN32_MODULE_PATH, "--x87-precision", "half"}),
              2);
    EXPECT_NE(err.find("single, double or extended"), std::string::npos) << err;
}

TEST(OrrinHostCommandLine, NamesWhereAFaultingDllWentWrongAndRunsNoFurther) {
    if (!have_windows_builds()) GTEST_SKIP() << "no Windows builds here";
    // One case for each kind of callback that goes wrong: a needle's, a mouse handler and an
    // icon's. The expected texts stop after the colon, so the description of the fault itself is
    // not compared.
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"update Faulty\n", "gauge \"Faulty\", element 2 (needle), update callback: "},
        {"click Faulty 10 10\n", "gauge \"Faulty\", mouse area 1, mouse handler: "},
        {"update Endless\n", "gauge \"Endless\", element 2 (icon), update callback: "},
    };
    for (const auto& c : cases) {
        std::string out, err;
        // The echo line is the probe: had the script gone on after the fault, its word would turn
        // up in the output, which must stay empty.
        EXPECT_EQ(run_host_script(std::string(c.script) + "echo after\n", out, err,
                                  {"--module", ORRIN_FAULTING_DLL_PATH}),
                  2)
            << c.script;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(out, "") << c.script;
    }
}

TEST(OrrinHostCommandLine, RunsTheFixtureModuleAndListsItsTable) {
    std::string out, err;
    EXPECT_EQ(run_host_script("gauges\n", out, err, {"--module", ORRIN_FIXTURE_MODULE_PATH}), 0)
        << err;
    // The whole output is compared, so the order of the fields, the spacing and the numbering from
    // 1 are all part of what scripts may rely on.
    EXPECT_EQ(out,
              "{\"index\": 1, \"name\": \"Needles\", \"size_x_mm\": 40, \"background\": \"0x10\"}\n"
              "{\"index\": 2, \"name\": \"Kinds\", \"size_x_mm\": 40, \"background\": \"0x20\"}\n"
              "{\"index\": 3, \"name\": \"Mouse\", \"size_x_mm\": 40, \"background\": \"0x30\"}\n");
}

// --help and help list the commands; a script's help lists its own. A
// wrong command gets one line of usage, not the whole text.
TEST(OrrinHostCommandLine, HelpListsTheCommands) {
    for (const char* ask : {"--help", "help"}) {
        std::string out, err;
        EXPECT_EQ(run_host_script("", out, err, {ask}), 0) << ask;
        for (const char* command : {"run [--sim] SCRIPT", "render", "profile", "areas GAUGE",
                                    "--compare REF.png", "exit status"})
            EXPECT_NE(out.find(command), std::string::npos) << ask << ": " << command << "\n"
                                                            << out;
        // Help that was asked for is a normal result: it goes to the output with status 0, and the
        // error stream stays empty.
        EXPECT_EQ(err, "");
    }
    std::string out, err;
    EXPECT_EQ(run_host_script("help\n", out, err), 0) << err;
    for (const char* line :
         {"{\"command\": \"token ID VALUE\", \"does\": ",
          "{\"command\": \"click GAUGE X Y [left|right]\", ", "{\"command\": \"help\", "})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;

    EXPECT_EQ(run_host_script("", out, err, {"frobnicate"}), 2);
    // Two line ends are one for the message that names the command and one for the line of usage.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_NE(err.find("unknown command frobnicate"), std::string::npos) << err;
}

}  // namespace
}  // namespace orrin::test
