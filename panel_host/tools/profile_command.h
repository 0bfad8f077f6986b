// profile_command.h - "orrin-host profile": what each gauge of an aircraft's
// panel costs per update, as JSON lines, slowest first, without drawing.
//
//   profile --aircraft DIR [--updates N] [--bitmaps DIR]
//
// Every gauge of the windows the Panel.cfg shows gets N panel updates (100
// by default), one gauge after another in drawing order, N times round; each
// is printed once as
//   {"gauge": "KX165A Navcom1", "median_us": 4.2, "updates": 100, "loader": "native"}
// with the median time of its updates in microseconds. What the panel's
// placement finds goes to standard error as render reports it. Exit status
// 0; 2 for bad usage or a Panel.cfg that cannot be used; 3 when the panel
// left something out (the lines on standard error).
#pragma once

#include <vector>

#include "command_options.h"
#include "module_options.h"

namespace orrin::host {

// profile's options, besides the module's.
extern const std::vector<OptionSpec> kProfileOptions;
extern const char* const kProfileUsage;

int profile_command(const ModuleChoice& module, const CommandOptions& options);

}  // namespace orrin::host
