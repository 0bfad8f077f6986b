// libFuzzer target: arbitrary files as the 32-bit Windows gauge module. The
// PE reader, the loader and the DLL's start-up under the emulator may refuse
// a file only with a HostError; a file that loads has every gauge updated
// once under a small instruction budget. A crash, a hang, another exception
// or a sanitizer report stops the run.
#include <cstddef>
#include <cstdint>

#include "pe_module_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    orrin::fuzz::run_pe_module_input(data, size);
    return 0;
}
