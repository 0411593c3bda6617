#pragma once
// Win32 events over a mutex and a condition variable: auto-reset events wake one waiter and
// clear themselves, manual-reset ones stay set until reset. A handle made here is released
// with CloseHandle.
#include "platform/win32/WinTypes.h"

#ifndef INFINITE
#define INFINITE 0xFFFFFFFFu
#endif
#ifndef WAIT_OBJECT_0
#define WAIT_OBJECT_0 0x00000000u
#endif
#ifndef WAIT_TIMEOUT
#define WAIT_TIMEOUT 0x00000102u
#endif
#ifndef WAIT_FAILED
#define WAIT_FAILED 0xFFFFFFFFu
#endif

struct SECURITY_ATTRIBUTES;
typedef SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;

HANDLE CreateEvent(LPSECURITY_ATTRIBUTES securite, BOOL manuel, BOOL etatInitial, LPCSTR nom);
BOOL SetEvent(HANDLE evenement);
BOOL ResetEvent(HANDLE evenement);
// WAIT_OBJECT_0 when the event was set within the delay (an auto-reset event is then clear
// again), WAIT_TIMEOUT otherwise, WAIT_FAILED for a handle that is not an event.
DWORD WaitForSingleObject(HANDLE evenement, DWORD millisecondes);
BOOL CloseHandle(HANDLE evenement);
