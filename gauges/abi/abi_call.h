/*
 * abi_call.h - the calling convention of every function that crosses the
 * boundary between the gauge module and its host.
 *
 * The simulator calls 32-bit Windows gauge modules with __stdcall; on every
 * other target (x86_64 Windows, Linux) there is one convention and the macro
 * is empty.
 */
#ifndef ORRIN_ABI_CALL_H
#define ORRIN_ABI_CALL_H

#if defined(_WIN32) && !defined(_WIN64)
#define ORRIN_CALL __stdcall
#else
#define ORRIN_CALL
#endif

#endif
