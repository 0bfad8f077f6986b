// libFuzzer target: the load manager: unit changes, stored weights and typed box text.
// A broken rule stops the run like a crash.
#include <cstdio>
#include <cstdlib>

#include "trimset_drivers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (const auto broken = trimset::fuzz::RunLoadManagerInput(data, size)) {
        std::fprintf(stderr, "load_manager: %s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
