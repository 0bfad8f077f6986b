// fixture_abi.h - what the fixture DLLs share: they are built without a C
// runtime, so each has its own entry point and declares the one or two
// Windows functions it imports itself.
#pragma once

typedef unsigned int u32;

#define FIXTURE_EXPORT extern "C" __declspec(dllexport)
#define STDCALL __attribute__((stdcall))

enum { DLL_DETACH = 0, DLL_ATTACH = 1 };

// The entry point the linker is told about (-Wl,--entry).
extern "C" int STDCALL fixture_entry(void* instance, u32 reason, void* reserved);
