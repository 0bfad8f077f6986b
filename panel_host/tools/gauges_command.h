// gauges_command.h - "orrin-host gauges": every gauge of the module with its
// own size, as JSON lines in the module's order:
//
//   {"index": 1, "gauge": "Airspeed", "width": 700, "height": 700,
//    "size_x_mm": 700, "panel_cfg": "gauge00=Orrin!Airspeed, 0, 0, 700, 700"}
//
// width and height are the pixels of the gauge's background bitmap, the size
// it is drawn at when a Panel.cfg line gives no size; "panel_cfg" is a line
// placing it at the top-left corner of a window at that size. --text prints
// the same as a table.
#pragma once

#include <vector>

#include "command_options.h"
#include "module_options.h"

namespace orrin::host {

extern const std::vector<OptionSpec> kGaugesOptions;  // besides the module's
extern const char* const kGaugesUsage;

// Returns the exit status: 0, or 3 when a gauge's size could not be read
// (its width, height and line are null, and standard error says why).
// Throws UsageError for words after the command, HostError for a module that
// does not load.
int gauges_command(const ModuleChoice& module, const CommandOptions& options);

}  // namespace orrin::host
