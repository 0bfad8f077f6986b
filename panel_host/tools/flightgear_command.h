// flightgear_command.h - orrin-host's commands for the link to FlightGear:
//
//   orrin-host flightgear [--port [HOST:]PORT] --record FILE [--seconds S]
//       records FlightGear's stream into a flight file (docs/scenario_format.md):
//       from the first packet on, for S seconds or until interrupted
//   orrin-host flightgear --protocol DIR
//       writes the link's protocol file, DIR/Protocol/orrin.xml, for
//       FlightGear's --data=DIR (scripts/flightgear does this)
//
// and what `run --flightgear` and `orrin-panel --flightgear` share: the
// option --flightgear[=[HOST:]PORT] and the link's state as a script prints it.
// Options are read as every command reads them (command_options.h); the exit
// statuses are the table of exit_status.h.
#pragma once

#include <optional>
#include <vector>

#include "command_options.h"
#include "flightgear_link.h"
#include "json_line.h"
#include "module_options.h"

namespace orrin::tools {

extern const char* const kFlightGearUsage;
extern const std::vector<host::OptionSpec> kFlightGearOptions;

// Runs the flightgear command (the module is not used); returns its exit
// status, throws host::UsageError for a command line it cannot use.
int flightgear_command(const host::ModuleChoice& module, const host::CommandOptions& options);

// --flightgear, alone (127.0.0.1 and the port scripts/flightgear sets up) or
// with =[HOST:]PORT.
inline constexpr host::OptionSpec kFlightGearOption{"--flightgear", false, true};

// Where --flightgear listens, nothing when it was not given; a UsageError
// when its value is no [HOST:]PORT.
std::optional<flightgear::LinkAddress> flightgear_address(const host::CommandOptions& options);

// The link's state as a script's `link` prints it.
host::JsonLine link_state_line(const flightgear::LinkStatus& status);

}  // namespace orrin::tools
