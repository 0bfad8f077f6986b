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
// has one. A gauge the module lacks is an error (exit 2).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "panel_host.h"

namespace orrin::host {

// args: the gauge's name, in any letter case. Returns the exit status: 0, or
// 1 for bad arguments; throws HostError for a gauge the module lacks.
int areas_command(PanelHost& host, const std::vector<std::string>& args, std::ostream& out,
                  std::ostream& err);

}  // namespace orrin::host
