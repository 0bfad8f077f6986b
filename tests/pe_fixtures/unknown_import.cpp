// unknown_import.cpp - a DLL that imports a Windows function the emulator
// does not provide.
#include "fixture_abi.h"

extern "C" __declspec(dllimport) int STDCALL Beep(u32 frequency, u32 duration_ms);

extern "C" int STDCALL fixture_entry(void*, u32, void*) { return 1; }
FIXTURE_EXPORT int STDCALL beep() { return Beep(440, 100); }
