// libFuzzer target: the panel host's Panel.cfg reader on arbitrary text.
// A broken rule stops the run like a crash.
#include <cstdio>
#include <cstdlib>

#include "trimset_drivers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (const auto broken = trimset::fuzz::RunPanelConfigInput(data, size)) {
        std::fprintf(stderr, "panel_config: %s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
