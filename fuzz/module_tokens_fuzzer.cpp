// libFuzzer target: every gauge of the module driven by arbitrary token
// bytes, clock readings and clicks. A text written past its element's
// buffer stops the run; the sanitizers stop it on anything undefined.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_drivers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static orrin::host::PanelHost host(ORRIN_MODULE_PATH);
    static orrin::fuzz::TokenDriver driver(host);
    const auto faults = driver.run(data, size);
    for (const auto& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    if (!faults.empty()) std::abort();
    return 0;
}
