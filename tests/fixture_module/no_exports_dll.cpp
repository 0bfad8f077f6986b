// no_exports_dll.cpp - a 32-bit Windows DLL that is not a gauge module: it
// exports neither ImportTable nor Linkage.
#include <stdint.h>

#include "abi_call.h"

extern "C" {
__declspec(dllexport) int32_t ORRIN_CALL not_a_gauge_module() { return 0; }
int32_t ORRIN_CALL DllEntry(void*, uint32_t, void*) { return 1; }
}
