// gauge_names.h - what the host says about a gauge name the module lacks:
// the message points at the nearest names of the module's table
// ("Vertical Speeed": did you mean "Vertical Speed"?).
#pragma once

#include <string>
#include <string_view>

#include "panel_host.h"

namespace orrin::host {

// " (did you mean "Vertical Speed"?)", or empty when no gauge name is near.
std::string gauge_name_hint(const PanelHost& host, std::string_view typed);

}  // namespace orrin::host
