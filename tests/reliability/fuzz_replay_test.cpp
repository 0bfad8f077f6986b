// The fuzz targets' committed inputs, replayed through the same drivers in
// every build: the seed corpora, and each input that once made a target fail
// (fuzz/regressions/TARGET/), one after another in a freshly loaded module,
// as a fuzzer runs them.
#include "fuzz_drivers.h"
#include "fuzz_inputs.h"
#include "host_fixture.h"

namespace orrin::test {
namespace {

using fuzz::bytes_of;
using fuzz::committed_inputs;

using FuzzReplay = HostTest;

TEST_F(FuzzReplay, HostScriptInputs) {
    const auto files = committed_inputs(ORRIN_FUZZ_DIR, "host_script");
    EXPECT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const std::vector<uint8_t> data = bytes_of(file);
        fuzz::run_script_input(host(), data.data(), data.size());
    }
}

TEST_F(FuzzReplay, ModuleTokenInputs) {
    const auto files = committed_inputs(ORRIN_FUZZ_DIR, "module_tokens");
    EXPECT_FALSE(files.empty());
    fuzz::TokenDriver driver(host());
    EXPECT_GT(driver.tokens().size(), 50u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const std::vector<uint8_t> data = bytes_of(file);
        EXPECT_EQ(driver.run(data.data(), data.size()), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace orrin::test
