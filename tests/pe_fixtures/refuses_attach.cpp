// refuses_attach.cpp - a DLL whose entry point answers FALSE to
// DLL_PROCESS_ATTACH.
#include "fixture_abi.h"

extern "C" int STDCALL fixture_entry(void*, u32 reason, void*) {
    return reason == DLL_ATTACH ? 0 : 1;
}
FIXTURE_EXPORT int STDCALL unused() { return 0; }
