// The packet reader's fuzz inputs, replayed through the same driver in every
// build: the seed corpus (fuzz/corpus/flightgear_packet/) and each input that
// once made the target fail (fuzz/regressions/flightgear_packet/).
#include <gtest/gtest.h>

#include "flightgear_packet_driver.h"
#include "fuzz_inputs.h"

namespace orrin::test {
namespace {

TEST(FuzzReplay, FlightGearPacketInputs) {
    const auto files = fuzz::committed_inputs(ORRIN_FUZZ_DIR, "flightgear_packet");
    EXPECT_FALSE(files.empty());
    for (const auto& file : files) {
        const std::vector<uint8_t> data = fuzz::bytes_of(file);
        EXPECT_EQ(fuzz::run_flightgear_packet_input(data.data(), data.size()), std::nullopt)
            << file;
    }
}

}  // namespace
}  // namespace orrin::test
