// The configuration manager's fuzz inputs, replayed through the same drivers
// in every build: the seed corpora (fuzz/corpus/TARGET/) and each input that
// once made a target fail (fuzz/regressions/TARGET/).
#include <gtest/gtest.h>

#include "fuzz_inputs.h"
#include "trimset_drivers.h"

namespace trimset::fuzz {
namespace {

using Driver = std::optional<std::string> (*)(const uint8_t*, std::size_t);

struct Target {
    const char* name;
    Driver driver;
};

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, EveryCommittedInputKeepsTheRules) {
    const auto files = orrin::fuzz::committed_inputs(TRIMSET_FUZZ_DIR, GetParam().name);
    EXPECT_FALSE(files.empty());
    for (const auto& file : files) {
        const std::vector<uint8_t> data = orrin::fuzz::bytes_of(file);
        EXPECT_EQ(GetParam().driver(data.data(), data.size()), std::nullopt) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         ::testing::Values(Target{"profile_file", RunProfileInput},
                                           Target{"parser", RunSplitFieldsInput},
                                           Target{"load_manager", RunLoadManagerInput}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trimset::fuzz
