#include "calendar_clock.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <ctime>
#endif

namespace orrin {

#ifdef _WIN32

// FILETIME counts 100 ns ticks since 1601-01-01 UTC; 1970-01-01 is
// 11,644,473,600 s later. Unsigned ticks in 64 bits cover 58,000 years, so
// the seconds since 1970 always fit: floor division keeps a time before 1970
// on the second that holds it.
int64_t calendar_seconds() {
    constexpr int64_t kTicksPerSecond = 10000000;
    constexpr int64_t kSeconds1601To1970 = 11644473600;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const uint64_t ticks = (uint64_t{now.dwHighDateTime} << 32) | now.dwLowDateTime;
    const int64_t seconds_since_1601 = static_cast<int64_t>(ticks / kTicksPerSecond);
    return seconds_since_1601 - kSeconds1601To1970;
}

#else

int64_t calendar_seconds() { return static_cast<int64_t>(std::time(nullptr)); }

#endif

}  // namespace orrin
