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

// Windows system time, 100 ns ticks since 1601-01-01 UTC, as whole seconds
// since 1970-01-01 UTC, rounded down (a time before 1970 stays on the second
// that holds it). Every tick count has its answer.
int64_t unix_seconds_from_system_ticks(uint64_t ticks_since_1601);

}  // namespace orrin
