// flightgear_command.h - orrin-host's commands for the link to FlightGear:
//
//   orrin-host flightgear [--port [HOST:]PORT] --record FILE [--seconds S]
//       records FlightGear's stream into a flight file (docs/scenario_format.md):
//       from the first packet on, for S seconds or until interrupted
//   orrin-host flightgear --protocol DIR
//       writes the link's protocol file, DIR/Protocol/orrin.xml, for
//       FlightGear's --data=DIR (scripts/flightgear does this)
//
// and what `run --flightgear` adds to a host script run.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "flightgear_link.h"
#include "json_line.h"

namespace orrin::tools {

extern const char* const kFlightGearUsage;

// Runs the flightgear command; returns its exit status.
int flightgear_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The link's state as a script's `link` prints it.
host::JsonLine link_state_line(const flightgear::LinkStatus& status);

// Reads the value of --flightgear[=[HOST:]PORT]: the default address for
// an empty value, nothing when the value is not an address.
std::optional<flightgear::LinkAddress> flightgear_option_address(const std::string& value);

}  // namespace orrin::tools
