// The Windows calendar clock's arithmetic: system time ticks (100 ns since
// 1601) to Unix seconds, across the epoch, past 2038 and at the ends of the
// tick range.
#include <gtest/gtest.h>

#include <cstdint>

#include "calendar_clock.h"

namespace orrin {
namespace {

TEST(CalendarClock, SystemTicksBecomeUnixSecondsRoundedDown) {
    constexpr uint64_t kEpochTicks = 116444736000000000;  // 1970-01-01 00:00:00 UTC
    const struct {
        uint64_t ticks;
        int64_t seconds;
    } cases[] = {
        {kEpochTicks, 0},
        {kEpochTicks + 9999999, 0},
        {kEpochTicks + 10000000, 1},
        {kEpochTicks - 1, -1},  // the last tick of 1969 lies in second -1
        {kEpochTicks - 10000000, -1},
        {kEpochTicks - 10000001, -2},
        {kEpochTicks + 2147483647ull * 10000000, 2147483647},  // 2038-01-19 03:14:07
        {kEpochTicks + 2147483648ull * 10000000, 2147483648},
        {kEpochTicks + 2147483700ull * 10000000 + 5, 2147483700},
        {0, -11644473600},  // 1601-01-01
        {UINT64_MAX, 1844674407370 - 11644473600},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unix_seconds_from_system_ticks(c.ticks), c.seconds) << c.ticks;
}

}  // namespace
}  // namespace orrin
