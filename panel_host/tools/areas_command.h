// areas_command.h - "orrin-host areas GAUGE": the gauge's size, then its
// mouse areas, as JSON lines, one an area in list order:
//
//   {"gauge": "KX165A Navcom1", "width": 1000, "height": 322, "size_x_mm": 1000}
//   {"gauge": "KX165A Navcom1", "area": 1, "x": 192, "y": 198, "width": 68,
//    "height": 45, "cursor": "hand", "event": "0x10070", "name": "COM 1 swap",
//    "help_id": 42765, "help": "Frequency transfer (help id 42765)",
//    "buttons": ["left"], "repeat": false}
//
// The size is that of the gauge's background bitmap in pixels (null when it
// cannot be read). x, y, width and height of an area are the gauge's pixels,
// as clicks address them. "event" is the key event a click sends, or
// "handler" when the gauge's own handler answers it; "name" says what a
// click does: the simulator's name for the event, when it has one, or for a
// handler the words of the tool tip over it. "help_id" and "help" are the
// tool tip the workbench shows over the area's centre (0 and null for none).
#pragma once

#include <vector>

#include "command_options.h"
#include "module_options.h"

namespace orrin::host {

extern const std::vector<OptionSpec> kAreasOptions;  // besides the module's

// The one word is the gauge's name, in any letter case; --bitmaps DIR holds
// a Linux module's bitmaps. Returns the exit status: 0, or 3 when the gauge's
// size could not be read; throws UsageError without one gauge name, HostError for a gauge
// the module lacks (with the names near it) or a module that does not load.
int areas_command(const ModuleChoice& module, const CommandOptions& options);

}  // namespace orrin::host
