// libFuzzer target: the panel host's Panel.cfg reader on arbitrary text.
// A broken rule stops the run like a crash.
#include <cstdio>
#include <cstdlib>

#include "panel_config_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (const auto broken = orrin::fuzz::run_panel_config_input(data, size)) {
        std::fprintf(stderr, "panel_config: %s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
