// finding_report.h - how orrin-host's render and profile tell what they
// found in a Panel.cfg: one line each on standard error with the file and
// line, in file order,
//
//   orrin-host: aircraft/Panel/Panel.cfg line 7: gauge "Clock" at 590, 0 (250 x 250) reaches ...
//
// and, when one window is drawn alone, the findings of the other windows as
// notes ("orrin-host: note: ..."), which do not count.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

#include "panel_finding.h"

namespace orrin::host {

// Prints the findings; answers whether any of them counts: every finding
// does, but those of another window than only_window when it is given.
bool report_findings(const std::filesystem::path& cfg, const std::vector<PanelFinding>& findings,
                     std::optional<std::size_t> only_window, std::ostream& err);

}  // namespace orrin::host
