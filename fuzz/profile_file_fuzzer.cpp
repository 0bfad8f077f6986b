// libFuzzer target: profile files: one key written into arbitrary text, then read back.
// A broken rule stops the run like a crash.
#include <cstdio>
#include <cstdlib>

#include "trimset_drivers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (const auto broken = trimset::fuzz::RunProfileInput(data, size)) {
        std::fprintf(stderr, "profile_file: %s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
