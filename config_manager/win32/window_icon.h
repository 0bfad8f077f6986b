// The window's 32 x 32 icon, drawn when the program starts: a trainer's
// silhouette on a blue disc, as the Qt window shows it.
#pragma once

#include <windows.h>

namespace trimset::win32 {

// The icon, or nullptr when it cannot be drawn; the caller destroys it.
HICON CreateWindowIcon();

}  // namespace trimset::win32
