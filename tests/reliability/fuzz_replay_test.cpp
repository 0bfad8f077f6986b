// The fuzz targets' committed inputs, replayed through the same drivers in
// every build: the seed corpora, and each input that once made a target fail
// (fuzz/regressions/TARGET/), one after another in a freshly loaded module,
// as a fuzzer runs them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz_drivers.h"
#include "host_fixture.h"

namespace orrin::test {
namespace {

std::vector<std::filesystem::path> inputs_of(const std::string& target) {
    std::vector<std::filesystem::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        const std::filesystem::path dir = std::filesystem::path(ORRIN_FUZZ_DIR) / kind / target;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t> bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using FuzzReplay = HostTest;

TEST_F(FuzzReplay, HostScriptInputs) {
    const auto files = inputs_of("host_script");
    EXPECT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const std::vector<uint8_t> data = bytes_of(file);
        fuzz::run_script_input(host(), data.data(), data.size());
    }
}

TEST_F(FuzzReplay, ModuleTokenInputs) {
    const auto files = inputs_of("module_tokens");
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
