// pe_module_driver.h - what the pe_module fuzz target does with one input,
// apart from libFuzzer so that the tests replay its inputs too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace orrin::fuzz {

// Instructions one call into the module may run while fuzzing: enough for a
// real module's start-up and any gauge's update, small enough that a
// mutated loop ends quickly.
constexpr uint64_t kPeModuleInstructionBudget = 2'000'000;

// Loads the bytes as a gauge module file: the PE reader and the loader, and
// under the emulator the DLL's start-up. For a file that loads, every gauge
// is updated once under kPeModuleInstructionBudget. A HostError is the clean
// refusal of a bad file or the fault of its code: answered as its message
// (nothing when the file loaded and ran). Anything else escapes.
std::optional<std::string> run_pe_module_input(const uint8_t* data, std::size_t size);

}  // namespace orrin::fuzz
