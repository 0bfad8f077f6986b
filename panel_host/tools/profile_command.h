// profile_command.h - "orrin-host profile": what each gauge of an aircraft's
// panel costs per update, as JSON lines, slowest first.
//
//   profile --aircraft DIR [--module FILE] [--updates N] [--bitmaps DIR]
//
// Every gauge of the windows the Panel.cfg shows gets N panel updates (100
// by default), one gauge after another in drawing order, N times round; each
// is printed once as
//   {"gauge": "KX165A Navcom1", "median_us": 4.2, "updates": 100, "loader": "native"}
// with the median time of its updates in microseconds. The panel's problems
// go to standard error as render reports them. Exit status 0, or 2 for bad
// usage or a Panel.cfg that cannot be read.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "module_loader.h"

namespace orrin::render {

extern const char* const kProfileUsage;

int profile_command(const std::filesystem::path& module_file,
                    const host::ModuleOptions& module_options,
                    const std::vector<std::string>& args);

}  // namespace orrin::render
