// render_command.h - "orrin-host render": draws one gauge, or the panel of an
// aircraft folder, to a PNG file after an optional host script.
//
//   render --gauge NAME --out FILE.png [--script SCRIPT] [--bitmaps DIR]
//   render --aircraft DIR --out FILE.png [--script SCRIPT] [--bitmaps DIR]
//
// A gauge is drawn at its background's size; an aircraft's panel at the size
// of its main window, from DIR/Panel/Panel.cfg. The folder of FILE.png is made
// when it is missing. The script's output goes to
// standard output. Unreadable Panel.cfg lines, gauges the module lacks and
// missing bitmaps are reported on standard error and do not stop the render.
// Exit status: 0 drawn, 1 bad arguments or unusable files, 2 bad script line
// (orrin-host adds 2 for a module that cannot be loaded or goes wrong).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "module_loader.h"

namespace orrin::render {

// A module carrying its bitmaps as resources (a Windows DLL) is drawn with
// those unless --bitmaps names a folder.
int render_command(const std::filesystem::path& module_file,
                   const host::ModuleOptions& module_options, const std::vector<std::string>& args);

}  // namespace orrin::render
