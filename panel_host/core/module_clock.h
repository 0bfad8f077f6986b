// module_clock.h - the calendar clock the loaded module sees.
//
// The module reads the wall clock through the C library's time(). The host
// program provides time() itself (exported from the executable, so that the
// dynamic linker binds the module's calls to it): it answers the real clock,
// or the seconds a script set.
#pragma once

#include <cstdint>

namespace orrin::host {

// From now on the module sees seconds.
void set_module_clock(int64_t seconds);

// The real clock again.
void clear_module_clock();

// What time() answers now.
int64_t module_clock_seconds();

}  // namespace orrin::host
