// The Panel.cfg reader's fuzz inputs, replayed through the same driver in
// every build: the seed corpus (fuzz/corpus/panel_config/) and each input
// that once made the target fail (fuzz/regressions/panel_config/).
#include <gtest/gtest.h>

#include "fuzz_inputs.h"
#include "panel_config_driver.h"

namespace orrin::test {
namespace {

TEST(PanelConfigFuzzReplay, CommittedInputs) {
    const auto files = fuzz::committed_inputs(ORRIN_FUZZ_DIR, "panel_config");
    EXPECT_FALSE(files.empty());
    for (const auto& file : files) {
        const std::vector<uint8_t> data = fuzz::bytes_of(file);
        EXPECT_EQ(fuzz::run_panel_config_input(data.data(), data.size()), std::nullopt) << file;
    }
}

}  // namespace
}  // namespace orrin::test
