// areas_command.h - "orrin-host areas GAUGE": the gauge's mouse areas as JSON
// lines, one an area in list order:
//
//   {"gauge": "KX165A Navcom1", "area": 3, "x": 306, "y": 153, "width": 82,
//    "height": 82, "cursor": "up", "event": "0x10065", "name": "COM 1 MHz up",
//    "help_id": 0, "buttons": ["left"], "repeat": true}
//
// x, y, width and height are the gauge's pixels, as clicks address them.
// "event" is the key event a click sends, or "handler" when the gauge's own
// handler answers it; "name" is the simulator's name for the event, when it
// has one.
#pragma once

#include "command_options.h"
#include "module_options.h"

namespace orrin::host {

// The one word is the gauge's name, in any letter case. Returns the exit
// status, 0; throws UsageError without one gauge name, HostError for a gauge
// the module lacks (with the names near it) or a module that does not load.
int areas_command(const ModuleChoice& module, const CommandOptions& options);

}  // namespace orrin::host
