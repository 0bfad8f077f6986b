// loader_checks_sse.cpp - the x87 sum of loader_checks.cpp in SSE2, which
// the x87 precision control does not touch.
#include "fixture_abi.h"

extern volatile double one;
extern volatile double tiny;
FIXTURE_EXPORT double STDCALL sse_tiny_difference() { return (one + tiny) - one; }
