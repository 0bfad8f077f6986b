// module_options.h - the options that every command of orrin-host and
// orrin-panel takes, before or after the command, read once here:
//
//   --module FILE          Orrin.gau for this machine, or the simulator's
//                          32-bit Windows DLL (run under the CPU emulator);
//                          by default the Orrin.gau beside the program
//   --x87-precision P      single, double (the default, Windows' own) or
//                          extended: the precision the DLL computes with
#pragma once

#include <filesystem>
#include <vector>

#include "command_options.h"
#include "module_loader.h"

namespace orrin::host {

extern const std::vector<OptionSpec> kModuleOptions;

// The module a command runs, and how.
struct ModuleChoice {
    std::filesystem::path file;
    ModuleOptions options;
};

// Throws UsageError for a precision that is none of the three.
ModuleChoice module_choice(const CommandOptions& options);

}  // namespace orrin::host
