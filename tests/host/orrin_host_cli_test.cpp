// orrin-host's answers to a module it cannot use: a clear message and a
// non-zero exit, never a crash.
#include <gtest/gtest.h>

#include <string>

#include "host_fixture.h"

namespace orrin::test {
namespace {

TEST(OrrinHostCommandLine, RefusesModulesItCannotUse) {
    const struct {
        const char* module;
        const char* message;
    } cases[] = {
        {"/nonexistent/Orrin.gau", "/nonexistent/Orrin.gau: no such file"},
        {ORRIN_NO_EXPORTS_MODULE_PATH, "does not export ImportTable and Linkage"},
        {ORRIN_HOST_PATH, "cannot be loaded"},  // an executable, not a module
    };
    for (const auto& c : cases) {
        std::string out, err;
        EXPECT_EQ(run_host_script("gauges\n", out, err, {"--module", c.module}), 1) << c.module;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(out, "");
    }
}

TEST(OrrinHostCommandLine, RunsTheFixtureModuleAndListsItsTable) {
    std::string out, err;
    EXPECT_EQ(run_host_script("gauges\n", out, err, {"--module", ORRIN_FIXTURE_MODULE_PATH}), 0)
        << err;
    EXPECT_EQ(out,
              "{\"index\": 1, \"name\": \"Needles\", \"size_x_mm\": 40, \"background\": \"0x10\"}\n"
              "{\"index\": 2, \"name\": \"Kinds\", \"size_x_mm\": 40, \"background\": \"0x20\"}\n"
              "{\"index\": 3, \"name\": \"Mouse\", \"size_x_mm\": 40, \"background\": \"0x30\"}\n");
}

}  // namespace
}  // namespace orrin::test
