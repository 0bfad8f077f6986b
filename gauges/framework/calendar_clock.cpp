#include "calendar_clock.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <ctime>
#endif

namespace orrin {

// 1970-01-01 lies 11,644,473,600 s after 1601-01-01. The tick count divides
// unsigned, so the seconds since 1601 (below 2^41) are rounded down and fit.
int64_t unix_seconds_from_system_ticks(uint64_t ticks_since_1601) {
    constexpr uint64_t kTicksPerSecond = 10000000;
    constexpr int64_t kSeconds1601To1970 = 11644473600;
    return static_cast<int64_t>(ticks_since_1601 / kTicksPerSecond) - kSeconds1601To1970;
}

#ifdef _WIN32

int64_t calendar_seconds() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return unix_seconds_from_system_ticks((uint64_t{now.dwHighDateTime} << 32) | now.dwLowDateTime);
}

#else

int64_t calendar_seconds() { return static_cast<int64_t>(std::time(nullptr)); }

#endif

}  // namespace orrin
