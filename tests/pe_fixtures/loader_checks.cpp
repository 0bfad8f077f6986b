// loader_checks.cpp - a DLL that shows whether it was loaded as Windows
// loads it: relocated pointers, a TLS callback before the entry point, the
// clock import, a host function called back, x87 results at the thread's
// precision, and the faults the host must catch.
#include "fixture_abi.h"

extern "C" __declspec(dllimport) void STDCALL GetSystemTimeAsFileTime(u32* file_time);

// Start-up, as digits in the order it ran: 1 for the TLS callback, 2 for
// the entry point.
static u32 startup_steps = 0;

// Relocated on load: a pointer held in data.
static int answer = 41;
int* answer_pointers[] = {&answer};

typedef void(STDCALL* DetachHook)(u32 steps);
static DetachHook on_detach = 0;

// ---- thread-local storage: a directory of our own, found by the linker ----
typedef void(STDCALL* TlsCallback)(void* instance, u32 reason, void* reserved);
static void STDCALL on_tls_event(void*, u32 reason, void*) {
    if (reason == DLL_ATTACH) startup_steps = startup_steps * 10 + 1;
}
TlsCallback tls_callbacks[] = {on_tls_event, 0};
u32 _tls_index = 0;
struct TlsDirectory {
    const void* data_begin;
    const void* data_end;
    u32* index;
    TlsCallback* callbacks;
    u32 zero_fill;
    u32 characteristics;
};
extern "C" __attribute__((used))
const TlsDirectory _tls_used = {0, 0, &_tls_index, tls_callbacks, 0, 0};

extern "C" int STDCALL fixture_entry(void*, u32 reason, void*) {
    if (reason == DLL_ATTACH) startup_steps = startup_steps * 10 + 2;
    if (reason == DLL_DETACH && on_detach != 0) on_detach(startup_steps);
    return 1;
}

FIXTURE_EXPORT u32 STDCALL startup_order() { return startup_steps; }
FIXTURE_EXPORT int STDCALL add_ints(int a, int b) { return a + b; }
FIXTURE_EXPORT int STDCALL read_through_pointer() { return *answer_pointers[0] + 1; }
FIXTURE_EXPORT void STDCALL set_detach_hook(DetachHook hook) { on_detach = hook; }

FIXTURE_EXPORT void STDCALL read_clock(u32* file_time) { GetSystemTimeAsFileTime(file_time); }

typedef int(STDCALL* HostAdd)(int a, int b);
FIXTURE_EXPORT int STDCALL call_host(HostAdd add, int a, int b) { return add(a, b) * 10 + 1; }

// (1 + 1e-10) - 1 in the x87 unit: 0 at single precision, and a different
// last bit at extended precision than at double.
volatile double one = 1.0;
volatile double tiny = 1e-10;
FIXTURE_EXPORT double STDCALL x87_tiny_difference() { return (one + tiny) - one; }

FIXTURE_EXPORT void STDCALL write_null() { *(volatile int*)0 = 1; }
FIXTURE_EXPORT void STDCALL write_own_code() { *(volatile unsigned char*)(void*)&add_ints = 0x90; }
FIXTURE_EXPORT void STDCALL spin_forever() {
    for (;;) __asm__ volatile("");
}
FIXTURE_EXPORT void STDCALL run_invalid_instruction() { __asm__ volatile("ud2"); }
FIXTURE_EXPORT int STDCALL divide(int a, int b) { return a / b; }
FIXTURE_EXPORT void STDCALL halt() { __asm__ volatile("hlt"); }
FIXTURE_EXPORT __attribute__((noinline)) int STDCALL recurse(int depth) {
    volatile char frame[256];
    frame[0] = static_cast<char>(depth);
    return recurse(depth + 1) + frame[0];
}

// The sum of count bytes from from: the test points it at the bitmaps'
// section, which the loader reads from the file only when touched.
FIXTURE_EXPORT u32 STDCALL sum_bytes(const unsigned char* from, u32 count) {
    u32 sum = 0;
    for (u32 i = 0; i < count; ++i) sum += from[i];
    return sum;
}
