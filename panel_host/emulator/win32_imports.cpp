/*
 * Holds the table of Windows functions offered to an emulated DLL, its lookup, and the time
 * arithmetic behind its one row. The function takes the host's clock when one is set and the
 * system clock otherwise, then writes the tick count into the DLL's memory as two 32-bit words.
 */
#include "win32_imports.h"

#include <chrono>
#include <limits>

#include "ascii_case.h"
#include "emulated_dll.h"

namespace orrin::host {

namespace {

constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;
constexpr uint64_t kTicksPerSecond = 10'000'000;

// VOID GetSystemTimeAsFileTime(LPFILETIME lpSystemTimeAsFileTime): the
// present UTC time, low 32 bits of the count first.
uint32_t get_system_time_as_file_time(Win32Context& context, const uint32_t* args) {
    const uint64_t ticks =
        context.unix_seconds ? filetime_from_unix_seconds(context.unix_seconds()) : filetime_now();
    context.dll.write_u32(args[0], static_cast<uint32_t>(ticks));
    context.dll.write_u32(args[0] + 4, static_cast<uint32_t>(ticks >> 32));
    return 0;
}

constexpr Win32Import kImports[] = {
    {"KERNEL32.dll", "GetSystemTimeAsFileTime", 1, get_system_time_as_file_time},
};

}  // namespace

const Win32Import* find_win32_import(std::string_view dll, std::string_view function) {
    // The DLL name matches in any case, but the function name must match exactly.
    for (const Win32Import& row : kImports)
        if (equal_ignoring_case(row.dll, dll) && row.function == function) return &row;
    return nullptr;
}

uint64_t filetime_from_unix_seconds(int64_t unix_seconds) {
    // The last second whose tick count still fits in 64 bits. Testing both limits before the sum
    // keeps the addition and the multiplication from overflowing; 0 gives 116444736000000000.
    constexpr int64_t kLatest =
        static_cast<int64_t>(std::numeric_limits<uint64_t>::max() / kTicksPerSecond) -
        kSecondsFrom1601To1970;
    if (unix_seconds <= -kSecondsFrom1601To1970) return 0;
    if (unix_seconds > kLatest) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(unix_seconds + kSecondsFrom1601To1970) * kTicksPerSecond;
}

uint64_t filetime_now() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    const int64_t since_1970 =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Both terms are already in ticks of 100 ns, so the fraction of a second is kept.
    return static_cast<uint64_t>(since_1970) +
           static_cast<uint64_t>(kSecondsFrom1601To1970) * kTicksPerSecond;
}

}  // namespace orrin::host
