// win32_imports.h - the Windows functions a DLL under the emulator may import.
//
// One row per function, each doing what Windows documents for it. A DLL that
// imports anything else is refused when it loads, naming the function.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace orrin::host {

class EmulatedDll;

// What an imported function can reach: the DLL's memory and the clock the
// host chose.
struct Win32Context {
    EmulatedDll& dll;
    const std::function<int64_t()>& unix_seconds;
};

struct Win32Import {
    std::string_view dll;       // "KERNEL32.dll"; compared without regard to case
    std::string_view function;  // "GetSystemTimeAsFileTime"
    uint32_t arg_words;         // 32-bit arguments the function pops (stdcall)
    uint32_t (*behaviour)(Win32Context& context, const uint32_t* args);
};

// The row for dll!function, or nullptr.
const Win32Import* find_win32_import(std::string_view dll, std::string_view function);

// A FILETIME (100 ns ticks since 1601-01-01 UTC) for seconds since 1970;
// held to 0 for times before 1601 and to the largest count the 64 bits take.
uint64_t filetime_from_unix_seconds(int64_t unix_seconds);

// The present time as a FILETIME, to the 100 ns tick.
uint64_t filetime_now();

}  // namespace orrin::host
