// The window's 32 x 32 icon, made when the program starts from the pixels
// the core draws (icon_pixels.h), as the Qt window shows it.
#pragma once

#include <windows.h>

namespace trimset::win32 {

// The icon, or nullptr when it cannot be made; the caller destroys it.
HICON CreateWindowIcon();

}  // namespace trimset::win32
