// libFuzzer target: the panel host's script reader, running arbitrary text
// against the loaded gauge module.
#include <cstddef>
#include <cstdint>

#include "fuzz_drivers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // One host for the whole run: the module stays loaded, as libFuzzer
    // keeps counting coverage in it.
    static orrin::host::PanelHost host(ORRIN_MODULE_PATH);
    orrin::fuzz::run_script_input(host, data, size);
    return 0;
}
