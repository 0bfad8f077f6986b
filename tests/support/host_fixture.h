// host_fixture.h - a freshly loaded gauge module in a panel host, for tests
// that drive gauges through the host's API.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "panel_host.h"
#include "simulator_variables.h"

namespace orrin::test {

// The module under test and the orrin-host program of this build.
const char* module_path();
const char* host_path();

class HostTest : public ::testing::Test {
   protected:
    void SetUp() override;
    void TearDown() override;

    host::PanelHost& host() { return *host_; }

    // The gauge named name; fails the test when the module has none.
    GAUGEHDR* gauge(std::string_view name);

    // One panel update of the gauge, then its elements as the host shows them.
    std::vector<host::ElementView> update_and_show(std::string_view name);

    // Element of a gauge by its index in drawing order (from 1).
    host::ElementView element(std::string_view gauge_name, int index);

    void token(uint32_t id, double value) { host_->tokens().set_float64(id, value); }
    void token_int(uint32_t id, int32_t value) { host_->tokens().set_int32(id, value); }

    host::ClickResult click(std::string_view gauge_name, int32_t x, int32_t y,
                            host::MouseButton button = host::MouseButton::left);

    std::vector<host::KeyEvent> events() { return host_->take_events(); }

   private:
    std::unique_ptr<host::PanelHost> host_;
};

// A point in a gauge's pixels, where a test clicks.
struct Spot {
    int32_t x, y;
};

// A gauge of the radio stack, its avionics bus powered from the start.
class RadioTest : public HostTest {
   public:
    // Key events with how many times each came in a row.
    using EventRuns = std::vector<std::pair<uint32_t, int>>;

   protected:
    static constexpr double kAvionicsBusOnVolts = 28.0;

    void SetUp() override;

    void avionics_bus(double volts) { token(ORRIN_TOKEN_AVIONICS_BUS_VOLTS, volts); }

    // The key events sent since the last call; a radio's knobs and buttons
    // send every event with value 0.
    EventRuns event_runs();
};

// Runs orrin-host with a script given as text; returns its exit status and
// fills out and err with what it printed. extra_args go before the run
// command (--module ...), run_args after it (--sim).
int run_host_script(const std::string& script, std::string& out, std::string& err,
                    const std::vector<std::string>& extra_args = {},
                    const std::vector<std::string>& run_args = {});

}  // namespace orrin::test
