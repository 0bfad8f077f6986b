// The program's one window, frm_Main, over the settings core: its controls
// come from the shared control table, every edit, click and command is handed
// to the core, and the core's texts are copied back onto the controls.
#pragma once

#include <windows.h>

#include <filesystem>

namespace trimset::win32 {

// The whole life of the program for the aircraft in `folder`: the window
// built and filled from the aircraft's files, shown, and served until it is
// closed. Returns the program's exit status.
int RunTrimset(HINSTANCE instance, const std::filesystem::path& folder, int show_command);

}  // namespace trimset::win32
