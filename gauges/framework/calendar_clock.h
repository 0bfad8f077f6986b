// calendar_clock.h - the computer's calendar clock, in whole seconds.
//
// Timed annunciations (test phases, flashing lamps, elapsed-time counters) run
// on the wall clock, not simulator time. Every gauge reads it here, held in
// 64 bits on every build so that nothing changes in 2038.
//
// On Windows the module reads the system time (GetSystemTimeAsFileTime) itself
// rather than through a C runtime, whose 32-bit time() would wrap in 2038. On
// Linux it takes the C library's time(), which a host may provide itself to
// set the clock the module sees.
#pragma once

#include <cstdint>

namespace orrin {

int64_t calendar_seconds();

}  // namespace orrin
