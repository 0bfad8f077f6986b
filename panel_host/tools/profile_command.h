// profile_command.h - "orrin-host profile": what each gauge of an aircraft's
// panel costs per update, as JSON lines, slowest first.
//
//   profile --aircraft DIR [--updates N] [--script FILE] [--bitmaps DIR]
//
// The panel runs N frames (20 by default: the second the workbench's cost
// box shows) as the workbench runs them (update_frame.h): twenty a second,
// each updating every gauge of the windows shown once, in drawing order,
// and then drawing the panel; only the updates are timed (update_profile.h,
// as the workbench times them). The script, when given, runs first: it sets tokens
// and opens the pop-ups whose gauges are to be measured. Each gauge is
// printed once, at the first line that places it, as
//   {"gauge": "KX165A Navcom1", "window": "30", "line": 41, "median_us": 4.2,
//    "updates": 100, "loader": "native"}
// with the window's ident (its section when it has none), the Panel.cfg
// line, and the median time of one update in microseconds. What the panel's
// placement finds goes to standard error as render reports it. Exit status
// (exit_status.h) 0; 2 for bad usage, a bad script line or a Panel.cfg that
// cannot be used; 3 when the panel left something out (the lines on
// standard error).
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
