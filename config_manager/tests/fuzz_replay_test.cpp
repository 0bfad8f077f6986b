// The configuration manager's fuzz inputs, replayed through the same drivers
// in every build: the seed corpora (fuzz/corpus/TARGET/) and each input that
// once made a target fail (fuzz/regressions/TARGET/).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "trimset_drivers.h"

namespace trimset::fuzz {
namespace {

std::vector<std::filesystem::path> InputsOf(const std::string& target) {
    std::vector<std::filesystem::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        const std::filesystem::path dir = std::filesystem::path(TRIMSET_FUZZ_DIR) / kind / target;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

using Driver = std::optional<std::string> (*)(const uint8_t*, std::size_t);

struct Target {
    const char* name;
    Driver driver;
};

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, EveryCommittedInputKeepsTheRules) {
    const auto files = InputsOf(GetParam().name);
    EXPECT_FALSE(files.empty());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> data{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
        EXPECT_EQ(GetParam().driver(data.data(), data.size()), std::nullopt) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         ::testing::Values(Target{"profile_file", RunProfileInput},
                                           Target{"parser", RunSplitFieldsInput},
                                           Target{"load_manager", RunLoadManagerInput},
                                           Target{"panel_config", RunPanelConfigInput}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trimset::fuzz
