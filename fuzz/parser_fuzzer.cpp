// libFuzzer target: SplitFields: arbitrary text split at a chosen separator.
// A broken rule stops the run like a crash.
#include <cstdio>
#include <cstdlib>

#include "trimset_drivers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (const auto broken = trimset::fuzz::RunSplitFieldsInput(data, size)) {
        std::fprintf(stderr, "parser: %s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
